/*
 * Compiles the shipped layouts twice, once as written and once with the keys of their JSON objects
 * reversed, and expects both results to mean the same. Two compiled layouts are compared as text:
 * a dump walks the widget tree, then the animations, and prints for a widget both its compiled
 * settings and what a freshly made widget reports. Because the maker runs too, a setting that goes
 * astray only when the widget is built still shows as a difference. A setting the dump does not
 * print is not compared, so a new property needs a place in it.
 */
#include "engine/ui/LayoutCompiler.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <typeinfo>

#include "engine/core/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include "support/ShippedLayouts.h"

namespace {

// The prefix keeps a file and a frame of the same name apart in the dump. A type other than File
// prints as "frame:".
std::string image(const engine::ImageSource& i) {
    return (i.type == engine::ImageSourceType::File ? "file:" : "frame:") + i.name;
}

// The settings of a compiled widget and those its maker gives the widget it makes.
void describe(const engine::WidgetSpec& s, std::ostringstream& out) {
    // The int casts matter for the output: a scoped enum cannot be streamed as it is, and a
    // byte-sized number would come out as a character.
    const auto& lp = s.layoutParameter;
    out << s.name << " tag " << s.tag << " at " << s.position.x << "," << s.position.y << " size "
        << s.size.width << "x" << s.size.height << " anchor " << s.hasAnchor << s.anchor.x << ","
        << s.anchor.y << " scale " << s.scaleX << "," << s.scaleY << " rot " << s.rotation
        << " vis " << s.visible << " z " << s.z << " touch " << s.hasTouch << s.touch << " op "
        << int(s.opacity) << " color " << int(s.color.r) << "," << int(s.color.g) << ","
        << int(s.color.b) << " margin " << lp.margin.left << "," << lp.margin.top << ","
        << lp.margin.right << "," << lp.margin.bottom << " gravity " << int(lp.gravity) << " rel "
        << lp.relativeName << "/" << lp.relativeToWidgetName << "/" << int(lp.align);
    // The RefPtr has to live to the end of the function, since p and the pointers cast from it
    // below only borrow the widget.
    engine::RefPtr<engine::Widget> w = s.make();
    const engine::Widget* p = w.get();
    // typeid looks at the object behind p, so it names the concrete class the maker chose. The
    // spelling depends on the compiler, which does no harm because both dumps come from the same
    // run.
    out << " " << typeid(*p).name() << " size " << w->getContentSize().width << "x"
        << w->getContentSize().height << " touch " << w->isTouchEnabled();
    // These casts are separate ifs and not an else chain, so a widget that is several of these
    // types prints a part for each of them.
    if (auto* l = dynamic_cast<const engine::Layout*>(p))
        out << " bg " << int(l->getBackGroundColorType()) << " " << int(l->getBackGroundColor().r)
            << "," << int(l->getBackGroundColor().g) << "," << int(l->getBackGroundColor().b) << " "
            << int(l->getBackGroundColorOpacity()) << " " << image(l->getBackGroundImage())
            << " clip " << l->isClippingEnabled() << " type " << int(l->getLayoutType());
    if (auto* v = dynamic_cast<const engine::ScrollView*>(p))
        out << " dir " << int(v->getDirection()) << " bounce " << v->isBounceEnabled()
            << " inertia " << v->isInertiaScrollEnabled() << " inner "
            << v->getInnerContainerSize().width << "x" << v->getInnerContainerSize().height;
    if (auto* v = dynamic_cast<const engine::ListView*>(p))
        out << " margin " << v->getItemsMargin() << " gravity " << int(v->getGravity());
    if (auto* b = dynamic_cast<const engine::Button*>(p))
        out << " " << image(b->getNormalImage()) << " " << image(b->getPressedImage()) << " "
            << image(b->getDisabledImage()) << " 9 " << b->isScale9Enabled() << " insets "
            << b->getCapInsets().origin.x << "," << b->getCapInsets().size.height << " title "
            << b->getTitleText() << " " << b->getTitleFontName() << " " << b->getTitleFontSize()
            << " " << int(b->getTitleColor().g) << " zoom " << b->isPressedActionEnabled() << " "
            << b->getZoomScale();
    if (auto* i = dynamic_cast<const engine::ImageView*>(p))
        out << " " << image(i->getImage()) << " 9 " << i->isScale9Enabled() << " insets "
            << i->getCapInsets().origin.y << "," << i->getCapInsets().size.width;
    if (auto* t = dynamic_cast<const engine::Text*>(p))
        out << " text " << t->getString() << " font " << t->getFontName() << " " << t->getFontSize()
            << " color " << int(t->getTextColor().r) << "," << int(t->getTextColor().a) << " area "
            << t->getTextAreaSize().width << "x" << t->getTextAreaSize().height << " align "
            << int(t->getTextHorizontalAlignment()) << int(t->getTextVerticalAlignment())
            << " shadow " << t->hasShadow() << " outline " << t->hasOutline();
    if (auto* b = dynamic_cast<const engine::LoadingBar*>(p))
        out << " " << image(b->getImage()) << " dir " << int(b->getDirection()) << " "
            << b->getPercent();
    if (auto* c = dynamic_cast<const engine::CheckBox*>(p)) out << " selected " << c->isSelected();
    if (auto* sl = dynamic_cast<const engine::Slider*>(p)) out << " percent " << sl->getPercent();
    if (auto* e = dynamic_cast<const engine::EditBox*>(p))
        out << " " << e->getText() << "/" << e->getPlaceHolder() << " " << e->getFontSize() << " "
            << e->getMaxLength() << " " << int(e->getInputMode()) << " "
            << image(e->getBackground());
    if (auto* a = dynamic_cast<const engine::TextAtlas*>(p))
        out << " " << a->getString() << " " << a->getCharMapFile();
    out << "\n";
    // Children follow their parent in list order, so two trees that differ only in the order of
    // siblings give different dumps.
    for (const auto& c : s.children) describe(c, out);
}

// Covers a whole layout: the tree first, through the overload above, then the animations in their
// stored order.
std::string describe(const engine::LayoutSpec& layout) {
    std::ostringstream out;
    describe(layout.root, out);
    for (const auto& a : layout.animations) {
        out << "animation " << a->name << " " << a->duration << "\n";
        for (const auto& t : a->tracks) {
            out << " " << t.widgetPath << " " << int(t.property);
            // A key with time 0, value 1, 0, 0 and ease 0 prints as " 0:1,0,0/0". All three value
            // components are printed, whatever the track's property uses.
            for (const auto& k : t.keys)
                out << " " << k.time << ":" << k.value[0] << "," << k.value[1] << "," << k.value[2]
                    << "/" << int(k.ease);
            out << "\n";
        }
    }
    return out.str();
}

// The value as compact JSON with every object's keys in reverse order: the
// type's properties before its type, children before the name.
std::string reversedKeys(const engine::Value& v) {
    std::string out;
    if (v.isMap()) {
        const auto& entries = v.entries();
        // The reversal reaches nested objects through the recursion: entries "type": "Text",
        // "name": "t" come out as {"name":"t","type":"Text"}. An empty out marks the first entry,
        // which is the one without a comma before it.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            out += (out.empty() ? "" : ",") + engine::Value(it->first).toJson() + ":" +
                   reversedKeys(it->second);
        return "{" + out + "}";
    }
    if (v.isList()) {
        // Lists keep their order because it carries meaning: a position [10, 20] turned into [20,
        // 10] would be another layout. Only the objects inside them are reversed.
        for (const engine::Value& item : v.items())
            out += (out.empty() ? "" : ",") + reversedKeys(item);
        return "[" + out + "]";
    }
    return v.toJson();
}

TEST(LayoutCompilerTest, EveryShippedLayoutMeansTheSameWithItsKeysInAnyOrder) {
    for (const std::string& file : testsupport::shippedLayouts()) {
        const std::string text = testsupport::shippedLayoutText(file);
        const std::string reversed = reversedKeys(engine::parseJson(text));
        // Compiling the same text twice would say nothing about key order, so an unchanged text
        // ends the test here.
        ASSERT_NE(reversed, text);
        std::string why;
        auto asWritten = engine::compileLayout(text, &why);
        // The ASSERTs guard the dereferences below. A failed one leaves the whole test, so later
        // files are not tried, while a mismatch in the comparison lets the loop go on.
        ASSERT_TRUE(asWritten) << file << ": " << why;
        auto inReverse = engine::compileLayout(reversed, &why);
        ASSERT_TRUE(inReverse) << file << ": " << why;
        EXPECT_EQ(describe(*inReverse), describe(*asWritten)) << file;
    }
}

}  // namespace

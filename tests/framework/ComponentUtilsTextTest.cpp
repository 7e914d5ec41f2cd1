// The text operations of the UI kit: tip-line labels in both segment forms,
// chat text split into faces and text, label pairs and the typewriter.
#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/ComponentUtils.h"
#include "component/TipLineLabel.h"
#include "engine/ui/Text.h"

namespace frameworktest {
namespace {

using component::ComponentUtils;
using engine::Value;

// A null size or color is left out of the map rather than stored, so such a segment shows the
// label's defaults: size 24 and opaque white where the label is made without arguments.
Value seg(const char* content, Value size = {}, Value color = {}) {
    Value s = Value::map({{"content", content}});
    if (!size.isNull()) s.set("foneSize", size);
    if (!color.isNull()) s.set("color", color);
    return s;
}

class ComponentUtilsTextTest : public UiKitFixture {
protected:
    // A child that is not a Text comes back as null from the cast.
    static engine::Text* label(engine::Node* node, std::size_t i) {
        return dynamic_cast<engine::Text*>(node->getChildren().at(i).get());
    }
    // Flattens the items into one string, images as [path] and text as <text>, so that kind, order
    // and split points are compared at once. For "a#b" the result is "<a><#b>".
    static std::string chat(const Value& items) {
        std::string out;
        for (const Value& item : items.items()) {
            out += item.has("img") ? "[" + item.get("img").asText() + "]" : "<" + item.get("txt").asText() + ">";
        }
        return out;
    }
};

TEST_F(ComponentUtilsTextTest, SegmentsStandSideBySideInBothForms) {
    auto named = ComponentUtils::createRichLabel();
    EXPECT_EQ(named->getContentSize(), (engine::Size{0, 0}));
    // The outer list holds lines and each inner list holds the segments of one line. The second
    // segment gives neither size nor color, and its &#37; entity must arrive as a percent sign.
    named->setString(Value::list({Value::list({seg("攻击", 18, "#ff0000"), seg("+50&#37;")})}));
    ASSERT_EQ(named->getChildrenCount(), 2u);
    engine::Text* first = label(named.get(), 0);
    engine::Text* second = label(named.get(), 1);
    EXPECT_EQ(first->getFontSize(), 18);
    EXPECT_EQ(first->getTextColor(), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(second->getString(), "+50%");
    EXPECT_EQ(second->getFontSize(), 24);
    EXPECT_EQ(second->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
    const engine::Size a = first->getMeasuredSize(), b = second->getMeasuredSize();
    // Positions come from measured widths: the second label starts where the first ends, and the
    // box is the sum of the widths by the taller height.
    EXPECT_DOUBLE_EQ(second->getPositionX(), a.width);
    EXPECT_EQ(named->getContentSize(), (engine::Size{a.width + b.width, std::max(a.height, b.height)}));

    auto listed = ComponentUtils::createRichLabel("", 24, {}, 2);
    // Here a segment is itself a list read by position: text, size, color. A shorter list leaves
    // the rest at the defaults, as {"提升"} does.
    listed->setString(Value::list({Value::list({Value::list({"防御", 20, "#00ff00"}), Value::list({"提升"})})}));
    EXPECT_EQ(label(listed.get(), 0)->getTextColor(), (engine::Color4B{0, 255, 0, 255}));
    EXPECT_EQ(label(listed.get(), 0)->getFontSize(), 20);
    EXPECT_EQ(label(listed.get(), 1)->getFontSize(), 24);
    EXPECT_EQ(label(listed.get(), 1)->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
}

TEST_F(ComponentUtilsTextTest, LinesStackDownwardsAndABreakStaysInsideItsSegment) {
    auto node = ComponentUtils::createRichNodeWithString("", 22);
    // The break turns into a newline within one label, so two lines with one segment each give two
    // children, not three.
    node->setString(Value::list({Value::list({seg("第一<br/>行")}), Value::list({seg("第二行")})}));
    ASSERT_EQ(node->getChildrenCount(), 2u);
    engine::Text* broken = label(node.get(), 0);
    engine::Text* below = label(node.get(), 1);
    EXPECT_EQ(broken->getString(), "第一\n行");
    const double h1 = broken->getMeasuredSize().height, h2 = below->getMeasuredSize().height;
    EXPECT_GT(h1, h2) << "two lines of text in one label";
    EXPECT_DOUBLE_EQ(node->getContentSize().height, h1 + h2);
    // Heights are counted from the bottom: the upper label sits at h1 + h2 and the lower one at
    // h2.
    EXPECT_DOUBLE_EQ(broken->getPositionY() - below->getPositionY(), h1) << "the next line starts under the tallest";
    EXPECT_DOUBLE_EQ(broken->getPositionY(), h1 + h2) << "the node's box holds the text";

    const engine::Size kept = node->getContentSize();
    // A value that is not a list removes the labels but leaves the content size as the last list
    // set it.
    node->setString(Value("not a list"));
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(node->getContentSize(), kept);
}

TEST_F(ComponentUtilsTextTest, ChatTextSplitsIntoFacesAndText) {
    struct Case {
        const char* text;
        const char* items;
    };
    // Empty text still gives one empty text item. A face name that opens the text counts even
    // without its #, as in "笑呀#哭", while a # with no full face name after it stays in the text, as
    // "#莫" does.
    for (const Case& c : {
             Case{"", "<>"},
             Case{"你好", "<你好>"},
             Case{"你好#笑", "<你好>[images/faceIcon/face_1.png]"},
             Case{"#笑你好", "[images/faceIcon/face_1.png]<你好>"},
             Case{"a#b", "<a><#b>"},
             Case{"#", "<#>"},
             Case{"笑呀#哭", "[images/faceIcon/face_1.png]<呀>[images/faceIcon/face_10.png]"},
             Case{"x#ab", "<x><#ab>"},
             Case{"#莫言#莫", "[images/faceIcon/face_2.png]<#莫>"},
         }) {
        EXPECT_EQ(chat(ComponentUtils::getChatItem(configData, c.text)), c.items) << c.text;
    }
}

TEST_F(ComponentUtilsTextTest, LabelPairsShowWhatTheEntriesGiveAndNoMoreThanTheLabels) {
    // Holds the references, since the two lists passed to renderLabel carry bare pointers.
    std::vector<engine::RefPtr<engine::Text>> owned;
    std::vector<engine::Text*> names, values;
    for (int i = 0; i < 10; ++i) {
        owned.push_back(engine::Text::create("old"));
        (i < 5 ? names : values).push_back(owned.back().get());
    }
    auto entry = [](const char* txt) { return Value::map({{"txt", txt}}); };
    // Entries alternate between the lists: 0 and 1 fill names[0] and values[0], 2 and 3 fill the
    // second pair.
    ComponentUtils::renderLabel(Value::list({entry("攻击"), Value::map({{"txt", 120}, {"color", "#ff0000"}, {"font", 18}}),
                                             entry("防御"), Value::map({{"color", "#00ff00"}})}),
                                names, values);
    EXPECT_EQ(names[0]->getString(), "攻击");
    EXPECT_EQ(values[0]->getString(), "120");
    EXPECT_EQ(values[0]->getFontSize(), 18);
    EXPECT_EQ(values[0]->getTextColor(), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_TRUE(names[1]->isVisible());
    EXPECT_FALSE(values[1]->isVisible()) << "no txt hides its label";
    for (int k = 2; k < 5; ++k) EXPECT_FALSE(names[k]->isVisible() || values[k]->isVisible()) << k;

    Value many = Value::list();
    // Fourteen entries make seven pairs. Pair k takes entries 2k and 2k + 1, so the fifth shows 8
    // and 9 and the last two pairs have no labels.
    for (int i = 0; i < 14; ++i) many.push(entry(std::to_string(i).c_str()));
    ComponentUtils::renderLabel(many, names, values);
    EXPECT_EQ(names[4]->getString(), "8");
    EXPECT_EQ(values[4]->getString(), "9") << "pairs past the fifth are ignored";
    ComponentUtils::renderLabel(many, {names[0], names[1]}, {values[0], values[1]});
    EXPECT_EQ(values[1]->getString(), "3");
}

TEST_F(ComponentUtilsTextTest, TheTypewriterShowsOneCharacterEveryTenthOfASecond) {
    auto text = engine::Text::create();
    stage.scene->addChild(text);
    int done = 0;
    // The text mixes three-byte characters with a one-byte letter, so the steps must count
    // characters, not bytes. Five characters at 100 ms each fill 500 ms: the callback has not run
    // at 490 and has run once by 600.
    utils->renderTextByOneWord(text.get(), "天下三分a", engine::Callback::lambda([&] { ++done; }));
    std::vector<std::string> seen;
    for (int ms = 10; ms <= 600; ms += 10) {
        stepMs(10);
        if (ms % 100 == 0) seen.push_back(text->getString());
        if (ms == 490) {
            EXPECT_EQ(done, 0);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"天", "天下", "天下三", "天下三分", "天下三分a", "天下三分a"}));
    EXPECT_EQ(done, 1);

    auto gone = engine::Text::create();
    stage.scene->addChild(gone);
    utils->renderTextByOneWord(gone.get(), "出师表", engine::Callback::lambda([&] { ++done; }));
    stepMs(150);
    // One character is out after 150 ms. The local reference keeps the label alive after its
    // removal, so its text can still be read, and done stays at the 1 left by the first run.
    gone->removeFromParent();
    stepMs(400);
    EXPECT_EQ(gone->getString(), "出") << "a label taken away stops the typewriter";
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace frameworktest

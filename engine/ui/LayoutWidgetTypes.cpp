/*
 * Turns the type name and the properties of one widget in a layout file into a function that
 * builds configured widgets. A make function first reads and checks the properties through the
 * PropertyReader, then returns a lambda holding copies of the values, which creates and sets up a
 * new widget on each call. The lambdas keep no reference to the reader, so they can run many times
 * and after it is gone. A bad property does not stop this: the error stays in the reader and a
 * maker is returned all the same, so callers must look at both.
 */
#include "engine/ui/LayoutWidgetTypes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace engine {

namespace {

// The ranges docs/layout-format.md gives; a file outside them is refused,
// so that a layout cannot ask the text renderer for an image it must refuse.
constexpr int MAX_FONT_SIZE = 256;
constexpr int MAX_OUTLINE_SIZE = 32;
// Checked for each side on its own: [4096, 4096] passes, [4097, 10] is refused. The message in
// readTextProps spells the number out, so the two change together.
constexpr double MAX_AREA_SIDE = 4096;
constexpr double MAX_SHADOW_OFFSET = 64;

struct ImageProps {
    bool scale9 = false;
    Rect capInsets;
};

ImageProps readImageProps(PropertyReader& p) { return {p.flag("scale9"), p.rect("capInsets")}; }

struct LayoutProps {
    BackGroundColorType colorType = BackGroundColorType::None;
    Color3B color = Color3B::white(), endColor = Color3B::white();
    uint8_t opacity = 255;
    ImageSource image;
    ImageProps imageProps;
    bool clipping = false;
    LayoutType layoutType = LayoutType::Absolute;
};

// The position of a name in a choice list is cast to the enum, so the list and the enum must stay
// in the same order: "solid" is at 1 and becomes the enumerator with value 1. clipsByDefault
// differs by caller: a plain layout passes false, scroll and page views pass true.
LayoutProps readLayoutProps(PropertyReader& p, bool clipsByDefault) {
    LayoutProps l;
    l.colorType = static_cast<BackGroundColorType>(
        p.choice("backgroundColorType", {"none", "solid", "gradient"}));
    l.color = p.color("backgroundColor");
    // Without an end colour the start colour is used twice, so a gradient looks like a solid fill.
    l.endColor = p.color("backgroundEndColor", l.color);
    // Clamped before the cast, as uint8_t would wrap: 300 becomes 255 here, not 44. An opacity out
    // of range is thus corrected, while a font size out of range is refused.
    l.opacity = static_cast<uint8_t>(std::clamp(p.integer("backgroundOpacity", 255), 0, 255));
    l.image = p.image("backgroundImage");
    l.imageProps = readImageProps(p);
    l.clipping = p.flag("clipping", clipsByDefault);
    l.layoutType = static_cast<LayoutType>(
        p.choice("layoutType", {"absolute", "vertical", "horizontal", "relative"}));
    return l;
}

void applyLayoutProps(Layout& w, const LayoutProps& l) {
    w.setBackGroundColorType(l.colorType);
    w.setBackGroundColor(l.color, l.endColor);
    w.setBackGroundColorOpacity(l.opacity);
    // With no image given the nine-slice settings have nothing to act on, and the widget keeps its
    // own.
    if (!l.image.empty()) {
        w.setBackGroundImageScale9Enabled(l.imageProps.scale9);
        w.setBackGroundImageCapInsets(l.imageProps.capInsets);
        w.setBackGroundImage(l.image);
    }
    w.setClippingEnabled(l.clipping);
    w.setLayoutType(l.layoutType);
}

struct TextProps {
    std::string text, font;
    int fontSize = 24;
    Color4B color{255, 255, 255, 255};
    Size area;
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    bool shadow = false, outline = false;
    TextShadow shadowStyle;
    TextOutline outlineStyle;
};

TextProps readTextProps(PropertyReader& p) {
    TextProps t;
    t.text = p.text("text");
    t.font = p.text("font");
    t.fontSize = p.integerIn("fontSize", 1, MAX_FONT_SIZE, 24);
    t.color = p.color4("textColor", t.color);
    t.area = p.size("areaSize");
    // wrongType records the error and returns; the oversized area stays in t, and the refusal
    // rests on the caller looking at the reader's error.
    if (t.area.width > MAX_AREA_SIDE || t.area.height > MAX_AREA_SIDE)
        p.wrongType("areaSize", "a list [width, height] of sizes from 0 to 4096");
    t.hAlign = static_cast<TextHAlign>(p.choice("hAlign", {"left", "center", "right"}));
    t.vAlign = static_cast<TextVAlign>(p.choice("vAlign", {"top", "center", "bottom"}));
    // Either key switches the shadow on, and the other then takes its default: shadowColor alone
    // gives an offset of (2, -2).
    t.shadow = p.has("shadowColor") || p.has("shadowOffset");
    t.shadowStyle.color = p.color4("shadowColor", t.shadowStyle.color);
    t.shadowStyle.offset = [&] {
        Vec2 o = p.point("shadowOffset", {2, -2});
        if (std::abs(o.x) > MAX_SHADOW_OFFSET || std::abs(o.y) > MAX_SHADOW_OFFSET)
            p.wrongType("shadowOffset", "a list [x, y] of offsets from -64 to 64");
        return Size(o.x, o.y);
    }();
    // Same rule as for the shadow: outlineColor alone gives an outline of size 1. A given
    // outlineSize of 0 still switches the outline on.
    t.outline = p.has("outlineColor") || p.has("outlineSize");
    t.outlineStyle.color = p.color4("outlineColor", t.outlineStyle.color);
    t.outlineStyle.size = p.integerIn("outlineSize", 0, MAX_OUTLINE_SIZE, 1);
    return t;
}

// Reads nothing, so a property that no other code asks the reader for is reported as unknown by
// finish().
WidgetMaker makeWidget(PropertyReader&) {
    return [] { return Widget::create(); };
}

WidgetMaker makeLayout(PropertyReader& p) {
    LayoutProps l = readLayoutProps(p, false);
    return [l] {
        RefPtr<Layout> w = Layout::create();
        applyLayoutProps(*w, l);
        return RefPtr<Widget>(w);
    };
}

WidgetMaker makeButton(PropertyReader& p) {
    ImageSource normal = p.image("normal"), pressed = p.image("pressed"),
                disabled = p.image("disabled");
    ImageProps image = readImageProps(p);
    std::string title = p.text("title"), font = p.text("titleFont");
    Color3B titleColor = p.color("titleColor");
    int titleSize = p.integer("titleFontSize", 24);
    bool zoom = p.flag("pressedZoom");
    double zoomScale = p.number("zoomScale", 0.1);
    return [=] {
        RefPtr<Button> b = Button::create(normal, pressed, disabled);
        b->setScale9Enabled(image.scale9);
        b->setCapInsets(image.capInsets);
        b->setTitleText(title);
        b->setTitleFontName(font);
        b->setTitleColor(titleColor);
        b->setTitleFontSize(titleSize);
        b->setPressedActionEnabled(zoom);
        b->setZoomScale(zoomScale);
        return RefPtr<Widget>(b);
    };
}

WidgetMaker makeImageView(PropertyReader& p) {
    ImageSource source = p.image("image");
    ImageProps image = readImageProps(p);
    return [=] {
        RefPtr<ImageView> v = ImageView::create();
        v->setScale9Enabled(image.scale9);
        v->setCapInsets(image.capInsets);
        v->loadTexture(source);
        return RefPtr<Widget>(v);
    };
}

WidgetMaker makeText(PropertyReader& p) {
    TextProps t = readTextProps(p);
    return [t] {
        RefPtr<Text> w = Text::create(t.text, t.font, t.fontSize);
        w->setTextColor(t.color);
        w->setTextAreaSize(t.area);
        w->setTextHorizontalAlignment(t.hAlign);
        w->setTextVerticalAlignment(t.vAlign);
        if (t.shadow) w->enableShadow(t.shadowStyle);
        if (t.outline) w->enableOutline(t.outlineStyle);
        return RefPtr<Widget>(w);
    };
}

struct ScrollProps {
    LayoutProps layout;
    ScrollDirection direction = ScrollDirection::Vertical;
    Size innerSize;
    bool bounce = false, inertia = true;
};

// Shared by scroll views and lists, which differ in the bounce default: false for a scroll view,
// true for a list.
ScrollProps readScrollProps(PropertyReader& p, bool bounceByDefault) {
    ScrollProps s;
    s.layout = readLayoutProps(p, true);
    // The 1 is an index into the names, so an absent direction means "vertical".
    s.direction = static_cast<ScrollDirection>(
        p.choice("direction", {"none", "vertical", "horizontal", "both"}, 1));
    // Lists read this key too, so finish() accepts it there, but applyScrollProps leaves it out: a
    // list sizes its inner container from its items.
    s.innerSize = p.size("innerSize");
    s.bounce = p.flag("bounce", bounceByDefault);
    s.inertia = p.flag("inertia", true);
    return s;
}

void applyScrollProps(ScrollView& v, const ScrollProps& s) {
    applyLayoutProps(v, s.layout);
    v.setDirection(s.direction);
    v.setBounceEnabled(s.bounce);
    v.setInertiaScrollEnabled(s.inertia);
}

WidgetMaker makeScrollView(PropertyReader& p) {
    ScrollProps s = readScrollProps(p, false);
    // The inner size is set once the view has its own size (inner sizes are never smaller).
    return [s] {
        RefPtr<ScrollView> v = ScrollView::create();
        applyScrollProps(*v, s);
        v->setInnerContainerSize(s.innerSize);
        return RefPtr<Widget>(v);
    };
}

WidgetMaker makeListView(PropertyReader& p) {
    ScrollProps s = readScrollProps(p, true);
    double margin = p.number("itemsMargin");
    // The names follow the order of ListViewGravity; the default 2 is CenterHorizontal, as in a
    // new ListView.
    auto gravity = static_cast<ListViewGravity>(
        p.choice("itemGravity",
                 {"left", "right", "centerHorizontal", "top", "bottom", "centerVertical"}, 2));
    // readScrollProps accepts all four directions; a list lays out along one axis, so "none" and
    // "both" are refused here.
    if (s.direction == ScrollDirection::Both || s.direction == ScrollDirection::None)
        p.wrongType("direction", "\"vertical\" or \"horizontal\" for a list");
    return [=] {
        RefPtr<ListView> v = ListView::create();
        applyScrollProps(*v, s);
        // applyScrollProps knows the view as a ScrollView; this call goes to
        // ListView::setDirection, which also marks the layout out of date.
        v->setDirection(s.direction);
        v->setItemsMargin(margin);
        v->setGravity(gravity);
        return RefPtr<Widget>(v);
    };
}

// Reads the layout properties but no scroll ones: PageView's constructor sets direction, bounce
// and inertia, so a "direction" given for a page view stays unread here.
WidgetMaker makePageView(PropertyReader& p) {
    LayoutProps l = readLayoutProps(p, true);
    return [l] {
        RefPtr<PageView> v = PageView::create();
        applyLayoutProps(*v, l);
        return RefPtr<Widget>(v);
    };
}

WidgetMaker makeCheckBox(PropertyReader& p) {
    ImageSource back = p.image("background"), backSelected = p.image("backgroundSelected"),
                cross = p.image("cross"), backDisabled = p.image("backgroundDisabled"),
                crossDisabled = p.image("crossDisabled");
    bool selected = p.flag("selected");
    return [=] {
        RefPtr<CheckBox> c = CheckBox::create(back, cross);
        c->loadTextureBackGroundSelected(backSelected);
        c->loadTextureBackGroundDisabled(backDisabled);
        c->loadTextureFrontCrossDisabled(crossDisabled);
        c->setSelected(selected);
        return RefPtr<Widget>(c);
    };
}

WidgetMaker makeSlider(PropertyReader& p) {
    ImageSource bar = p.image("bar"), progress = p.image("progressBar"), ball = p.image("ball"),
                ballPressed = p.image("ballPressed"), ballDisabled = p.image("ballDisabled");
    ImageProps image = readImageProps(p);
    // Whole numbers, unlike the loading bar's percent: 50.5 is refused here and accepted there.
    int percent = p.integerIn("percent", 0, 100, 0);
    return [=] {
        RefPtr<Slider> s = Slider::create();
        s->setScale9Enabled(image.scale9);
        s->setCapInsets(image.capInsets);
        s->loadBarTexture(bar);
        s->loadProgressBarTexture(progress);
        s->loadSlidBallTextureNormal(ball);
        s->loadSlidBallTexturePressed(ballPressed);
        s->loadSlidBallTextureDisabled(ballDisabled);
        s->setPercent(percent);
        return RefPtr<Widget>(s);
    };
}

WidgetMaker makeLoadingBar(PropertyReader& p) {
    ImageSource source = p.image("image");
    ImageProps image = readImageProps(p);
    auto direction = static_cast<LoadingBarDirection>(p.choice("direction", {"left", "right"}));
    double percent = p.numberIn("percent", 0, 100, 0);
    return [=] {
        RefPtr<LoadingBar> b = LoadingBar::create();
        b->setScale9Enabled(image.scale9);
        b->setCapInsets(image.capInsets);
        b->loadTexture(source);
        b->setDirection(direction);
        b->setPercent(percent);
        return RefPtr<Widget>(b);
    };
}

WidgetMaker makeEditBox(PropertyReader& p) {
    ImageSource background = p.image("background");
    Rect insets = p.rect("capInsets");
    std::string text = p.text("text"), placeholder = p.text("placeholder");
    int maxLength = p.integer("maxLength");
    int fontSize = p.integerIn("fontSize", 1, MAX_FONT_SIZE, 20);
    Color3B color = p.color("fontColor"),
            placeholderColor = p.color("placeholderColor", {160, 160, 160});
    auto mode = static_cast<EditBoxInputMode>(p.choice(
        "inputMode", {"any", "email", "numeric", "phone", "url", "decimal", "singleLine"}));
    // Noted before the maker's cast to std::size_t, where -1 would turn into the largest value.
    if (maxLength < 0) p.wrongType("maxLength", "0 or more");
    return [=] {
        RefPtr<EditBox> e = EditBox::create({}, background);
        e->setCapInsets(insets);
        e->setText(text);
        e->setPlaceHolder(placeholder);
        e->setMaxLength(static_cast<std::size_t>(maxLength));
        e->setFontSize(fontSize);
        e->setFontColor(color);
        e->setPlaceholderFontColor(placeholderColor);
        e->setInputMode(mode);
        return RefPtr<Widget>(e);
    };
}

WidgetMaker makeTextAtlas(PropertyReader& p) {
    std::string sheet = p.text("charMapFile"), text = p.text("text"),
                start = p.text("startChar", "0");
    // The default 1 lies in the range, so an absent size does not give a cell of zero width or
    // height.
    int itemWidth = p.integerIn("itemWidth", 1, 1024, 1),
        itemHeight = p.integerIn("itemHeight", 1, 1024, 1);
    if (sheet.empty()) p.wrongType("charMapFile", "an image file");
    // size() counts bytes, so a character that takes two bytes in UTF-8 is refused as well.
    if (start.size() != 1) p.wrongType("startChar", "one character");
    // The check above records an error but does not return, so an empty text can get here and
    // falls back to '0'.
    const char first = start.empty() ? '0' : start[0];
    return [=] {
        return RefPtr<Widget>(TextAtlas::create(text, sheet, itemWidth, itemHeight, first));
    };
}

using Compiler = WidgetMaker (*)(PropertyReader&);

// Built on the first call and shared from then on. Names match exactly, so "button" is not found.
// A new widget type needs a make function and a row here.
const std::map<std::string, Compiler, std::less<>>& compilers() {
    static const std::map<std::string, Compiler, std::less<>> table = {
        {"Widget", makeWidget},
        {"Layout", makeLayout},
        {"Button", makeButton},
        {"ImageView", makeImageView},
        {"Text", makeText},
        {"ScrollView", makeScrollView},
        {"ListView", makeListView},
        {"PageView", makePageView},
        {"CheckBox", makeCheckBox},
        {"Slider", makeSlider},
        {"LoadingBar", makeLoadingBar},
        {"EditBox", makeEditBox},
        {"TextAtlas", makeTextAtlas},
    };
    return table;
}

}  // namespace

// Two outcomes need checking by the caller: an empty maker for an unknown type, and an error in
// the reader for a known type with bad properties.
WidgetMaker compileWidgetType(const std::string& type, PropertyReader& props) {
    auto it = compilers().find(type);
    if (it == compilers().end()) return {};
    return it->second(props);
}

}  // namespace engine

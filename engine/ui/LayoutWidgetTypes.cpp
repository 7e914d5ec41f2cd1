#include "engine/ui/LayoutWidgetTypes.h"

#include <algorithm>
#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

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

LayoutProps readLayoutProps(PropertyReader& p, bool clipsByDefault) {
    LayoutProps l;
    l.colorType = static_cast<BackGroundColorType>(
        p.choice("backgroundColorType", {"none", "solid", "gradient"}));
    l.color = p.color("backgroundColor");
    l.endColor = p.color("backgroundEndColor", l.color);
    l.opacity = static_cast<uint8_t>(std::clamp(p.integer("backgroundOpacity", 255), 0, 255));
    l.image = p.image("backgroundImage");
    l.imageProps = readImageProps(p);
    l.clipping = p.flag("clipping", clipsByDefault);
    l.layoutType =
        static_cast<LayoutType>(p.choice("layoutType", {"absolute", "vertical", "horizontal"}));
    return l;
}

void applyLayoutProps(Layout& w, const LayoutProps& l) {
    w.setBackGroundColorType(l.colorType);
    w.setBackGroundColor(l.color, l.endColor);
    w.setBackGroundColorOpacity(l.opacity);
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
    t.fontSize = p.integer("fontSize", 24);
    t.color = p.color4("textColor", t.color);
    t.area = p.size("areaSize");
    t.hAlign = static_cast<TextHAlign>(p.choice("hAlign", {"left", "center", "right"}));
    t.vAlign = static_cast<TextVAlign>(p.choice("vAlign", {"top", "center", "bottom"}));
    t.shadow = p.has("shadowColor") || p.has("shadowOffset");
    t.shadowStyle.color = p.color4("shadowColor", t.shadowStyle.color);
    t.shadowStyle.offset = [&] {
        Vec2 o = p.point("shadowOffset", {2, -2});
        return Size(o.x, o.y);
    }();
    t.outline = p.has("outlineColor") || p.has("outlineSize");
    t.outlineStyle.color = p.color4("outlineColor", t.outlineStyle.color);
    t.outlineStyle.size = p.integer("outlineSize", 1);
    if (t.fontSize <= 0) p.fail("property \"fontSize\" must be above 0");
    return t;
}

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

using Compiler = WidgetMaker (*)(PropertyReader&);

const std::map<std::string, Compiler, std::less<>>& compilers() {
    static const std::map<std::string, Compiler, std::less<>> table = {
        {"Widget", makeWidget},       {"Layout", makeLayout}, {"Button", makeButton},
        {"ImageView", makeImageView}, {"Text", makeText},
    };
    return table;
}

}  // namespace

WidgetMaker compileWidgetType(const std::string& type, PropertyReader& props) {
    auto it = compilers().find(type);
    if (it == compilers().end()) return {};
    return it->second(props);
}

}  // namespace engine

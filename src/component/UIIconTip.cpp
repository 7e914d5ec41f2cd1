/*
 * Fills the card once, in the constructor, from a record that must already carry its `name`,
 * `color` and `dec`: the labels read these before the icon copy is built at the end. A tap leads
 * through a one-shot timer to finalize, which the cleanup of the tree and the destructor also
 * reach, so closing has to stand being run more than once. Without a layout root the constructor
 * stops early, and the object then lives only as long as its caller holds it.
 */
#include "component/UIIconTip.h"

#include "component/UIIcon.h"
#include "component/UiServices.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "game/const/TextWords.h"
#include "game/manager/TimerManager.h"

namespace component {

namespace {
engine::Color4B opaque(const engine::Color3B& c) { return {c.r, c.g, c.b, 255}; }
}  // namespace

engine::RefPtr<UIIconTip> UIIconTip::create(UiServices& services, engine::Node* parent,
                                            const engine::Value& record) {
    return engine::RefPtr<UIIconTip>(new UIIconTip(services, parent, record));
}

UIIconTip::UIIconTip(UiServices& services, engine::Node* parent, const engine::Value& record)
    : Ref("UIIconTip"), _services(services), _uiSkin(services.layouts, "UIIconTip") {
    if (!_uiSkin.root) return;
    if (parent) parent->addChild(_uiSkin.root, Z_ORDER);
    auto* other = dynamic_cast<engine::Text*>(getChildByName("mainPanel/OtherLab"));
    auto* name = dynamic_cast<engine::Text*>(getChildByName("mainPanel/nameTxt"));
    auto* num = dynamic_cast<engine::Text*>(getChildByName("mainPanel/numTxt"));
    auto* info = dynamic_cast<engine::Text*>(getChildByName("mainPanel/infoTxt"));
    if (other) {
        other->setString("");
        if (record.has("otherInfo")) other->setString(record["otherInfo"].asText());
        // The extra line's colour comes in two forms, a text for color16ToC3b or a map of
        // channels; with anything else the label keeps the colour of the layout.
        const engine::Value color = record["otherColor"];
        if (color.isText())
            other->setTextColor(opaque(framework::ColorUtils::color16ToC3b(color.asText())));
        if (color.isMap()) {
            // Each channel is cut to 8 bits, so the map has to hold 0 to 255: a 256 would turn
            // into 0.
            other->setTextColor({static_cast<uint8_t>(color["r"].asInt()),
                                 static_cast<uint8_t>(color["g"].asInt()),
                                 static_cast<uint8_t>(color["b"].asInt()), 255});
        }
    }
    if (name) {
        name->setString(record["name"].asText());
        const int quality = static_cast<int>(record["color"].asInt());
        // A quality without a colour of its own falls back to white.
        name->setTextColor(opaque(framework::ColorUtils::getColorByQuality(quality).value_or(
            engine::Color3B{255, 255, 255})));
    }
    if (num) {
        // If word 103 is lacking or the formatting fails, the label ends up empty instead of
        // keeping the layout's sample text.
        num->setString(framework::formatPrintf(game::TextWords::getTextWord(103).value_or(""),
                                               {engine::Value(record["num"].asInt(0))})
                           .value_or(""));
    }
    const engine::Value dec = record["dec"];
    if (info) {
        // The plain label is hidden for a list but still serves as the anchor: the tip lines take
        // over its position and its parent, and so its coordinate space. A `dec` that is neither
        // text nor list shows nothing.
        info->setVisible(dec.isText());
        if (dec.isText()) info->setString(dec.asText());
        if (dec.isList()) {
            _tipLines = TipLineLabel::create(TipLineLabel::DEFAULT_FONT_SIZE, 2);
            _tipLines->setPosition(info->getPosition());
            if (engine::Node* holder = info->getParent()) holder->addChild(_tipLines);
            _tipLines->setString(dec);
        }
    }
    if (engine::Widget* container = getChildByName("mainPanel/iconContainer")) {
        _icon = engine::make<UIIcon>(services, container, record);
        // Not a touch target, so a tap on the copy closes the card like a tap anywhere on it.
        _icon->setTouchEnabled(false);
        const engine::Size size = container->getContentSize();
        _icon->setPosition(size.width / 2, size.height / 2);
    }
    services.utils.addTouchEventListener(_uiSkin.root.get(),
                                         engine::Callback::of<&UIIconTip::onTap>(this));
    _self.hold(this);
    _self.closeWithTree(_uiSkin.root.get(), engine::Callback::of<&UIIconTip::finalize>(this));
}

UIIconTip::~UIIconTip() { finalize(); }

// The teardown waits for the timer, so the tree is not taken down inside the touch callback of its
// own root.
void UIIconTip::onTap() {
    _services.timers.addOnce(CLOSE_DELAY_MS, engine::Callback::of<&UIIconTip::finalize>(this),
                             this);
}

void UIIconTip::finalize() {
    _self.release();
    if (_icon) _icon->finalize();
    _icon = nullptr;
    _uiSkin.finalize();
}

}  // namespace component

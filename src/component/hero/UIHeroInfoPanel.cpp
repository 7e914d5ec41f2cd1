/*
 * Builds the card of one hero type once, in the constructor, and afterwards only hides it and
 * tears it down. The skin's root goes onto the host panel, the dialog frame is built on that root,
 * and the skin's main panel is adopted into the frame; draw then fills that adopted panel. Once
 * drawn, the object holds itself, so a caller need not keep the reference it gets from create.
 * Closing runs hide and then finalize from a timer; the cleanup of the widget tree and the
 * destructor lead to finalize as well.
 */
#include "component/hero/UIHeroInfoPanel.h"

#include <string>

#include "component/UIIcon.h"
#include "component/UISecLvPanelBg.h"
#include "component/UiServices.h"
#include "component/hero/HeroLook.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/PlainText.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/TimerManager.h"
#include "game/proxy/HeroProxy.h"

namespace component {

using engine::Value;
using framework::BasicPanel;

engine::RefPtr<UIHeroInfoPanel> UIHeroInfoPanel::create(UiServices& services, BasicPanel& panel,
                                                        int64_t heroType) {
    return engine::RefPtr<UIHeroInfoPanel>(new UIHeroInfoPanel(services, panel, heroType));
}

UIHeroInfoPanel::UIHeroInfoPanel(UiServices& services, BasicPanel& panel, int64_t heroType)
    : Ref("UIHeroInfoPanel"),
      _services(services),
      _skin(services.layouts, LAYOUT),
      _heroType(heroType) {
    engine::Widget* root = _skin.getRootNode();
    // Without a root the object stays an empty shell: no frame, no content and no hold on itself,
    // so it lives only as long as the caller's reference.
    if (!root) return;
    root->setName(LAYOUT);
    root->setLocalZOrder(Z_ORDER);
    panel.addChild(_skin.root);
    SecLvPanelBgOptions options;
    options.closeBtnType = 1;
    options.callBack = engine::Callback::of<&UIHeroInfoPanel::hide>(this);
    _frame = std::make_unique<UISecLvPanelBg>(services, root, engine::Callback(), options);
    _frame->setContentHeight(CONTENT_HEIGHT);
    _frame->setTitle(TITLE);
    _frame->setBackGroundColorOpacity(BACKGROUND_OPACITY);
    // From here on the content is looked up below _panel, which is why draw and getChildByName use
    // it and not the skin.
    _panel = _frame->adoptMainPanel(_skin, PANEL_Z);
    draw(panel);
    _self.hold(this);
    // The host may clean up its tree while the card is open; this ends the hold then, so the card
    // does not outlive its widgets.
    _self.closeWithTree(root, engine::Callback::of<&UIHeroInfoPanel::finalize>(this));
}

UIHeroInfoPanel::~UIHeroInfoPanel() { finalize(); }

engine::Widget* UIHeroInfoPanel::getChildByName(const std::string& path) const {
    return BasicPanel::child(_panel, path);
}

bool UIHeroInfoPanel::isVisible() const { return _skin.root && _skin.isVisible(); }

void UIHeroInfoPanel::draw(BasicPanel& panel) {
    if (!_panel) return;
    const game::ConfigRow type = _services.configData.getConfigById("HeroConfig", Value(_heroType));
    const engine::Color3B quality = HeroLook::nameColour(type.getInt("color"));
    // Writes a text and gives its label the quality colour; the lambda is used for the name and
    // the three ratings, so they match.
    const auto tinted = [this, &quality](const std::string& path, const std::string& text) {
        BasicPanel::setText(_panel, path, text);
        if (auto* label = BasicPanel::child<engine::Text>(_panel, path))
            label->setTextColor({quality.r, quality.g, quality.b, 255});
    };
    tinted("nameLab", type.getText("name"));
    BasicPanel::setText(_panel, "lvLab", "Lv.1");
    for (const char* rating : {"lead", "brave", "sta"})
        tinted(std::string("ratingPanel/") + rating + "Lab",
               framework::plainNumberText(type[rating]));
    if (engine::Widget* holder = getChildByName("iconPanel")) {
        UIIconOptions options;
        options.showCount = false;
        _icon = engine::make<UIIcon>(_services, holder, HeroLook::iconRecord(_heroType), options);
        // The icon here is only a picture: a tap on it must not act as a tap on a hero icon
        // elsewhere does.
        _icon->setTouchEnabled(false);
        const engine::Size size = holder->getContentSize();
        _icon->setPosition(size.width / 2, size.height / 2);
    }
    if (auto* heroes = panel.proxy<game::HeroProxy>()) {
        // The store is asked about a made-up record, level 1 without stars, so the card does not
        // depend on the player owning this hero.
        const Value attributes = heroes->getHeroAllAttr(
            Value::map({{"heroLv", 1}, {"heroStar", 0}, {"heroId", _heroType}}), false);
        for (int k = 1; k <= HeroLook::ATTRIBUTES; ++k) {
            const std::string cell = "attrPanel/attr" + std::to_string(k);
            // Attributes count from 1 and the list from 0, so attribute 4 is read from index 3 and
            // shown in cell attr4.
            const Value entry = attributes.at(static_cast<std::size_t>(k - 1));
            BasicPanel::setText(_panel, cell + "/nameLab", entry["text"].asText());
            BasicPanel::setText(_panel, cell + "/valueLab",
                                HeroLook::attributeText(k, entry["base"].asReal()));
            _services.textures.updateImageView(
                BasicPanel::child<engine::ImageView>(_panel, cell + "/iconImg"),
                heroes->getIconPath(k));
        }
    }
    BasicPanel::setText(_panel, "talentLab", HeroLook::talentText(_services.configData, type));
    _services.textures.updateImageView(BasicPanel::child<engine::ImageView>(_panel, "talentImg"),
                                       HeroLook::talentBadge(type.getInt("color")));
}

void UIHeroInfoPanel::hide() {
    // The card disappears at once, but finalize destroys the frame whose close button may be
    // making this call, so it is left to a timer that fires after the call has returned.
    _skin.setVisible(false);
    _services.timers.addOnce(CLOSE_DELAY_MS, engine::Callback::of<&UIHeroInfoPanel::finalize>(this),
                             this);
}

// Can be reached more than once, for instance from the timer and again from the destructor, so
// each pointer is cleared after use and tested before it. The icon goes first because it sits
// inside the panel that the frame holds, and _panel is cleared because it points into that frame.
void UIHeroInfoPanel::finalize() {
    _self.release();
    if (_icon) _icon->finalize();
    _icon = nullptr;
    if (_frame) _frame->finalize();
    _frame.reset();
    _panel = nullptr;
    _skin.finalize();
}

}  // namespace component

#include "modules/shop/panel/ShopPanel.h"

#include <algorithm>

#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "game/const/GamePowerConfig.h"
#include "modules/GameOf.h"
#include "modules/shop/panel/ShopGainPanel.h"
#include "modules/shop/panel/ShopGrowUpPanel.h"
#include "modules/shop/panel/ShopResourcePanel.h"
#include "modules/shop/panel/ShopSpecialPanel.h"
#include "modules/shop/view/ShopView.h"

namespace game {

using engine::Value;

void ShopPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void ShopPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    const char* tabs[] = {ShopResourcePanel::NAME, ShopGainPanel::NAME, ShopGrowUpPanel::NAME,
                          ShopSpecialPanel::NAME};
    for (std::size_t i = 0; i < 4; ++i) _tabs->addTabPanel(tabs[i], getTextWord(TAB_TEXTS[i]));
    _tabs->setTabSelectByName(ShopResourcePanel::NAME);
}

void ShopPanel::onClosePanelHandler() { static_cast<ShopView&>(getView()).hideModuleHandler(); }

void ShopPanel::setFirstPanelShow(const Value& data) {
    GC_PANEL_GUARD();
    if (data.has("panelName")) return;
    resetTabSelectByName(ShopResourcePanel::NAME);
}

void ShopPanel::resetTabSelectByName(const std::string& panelName) {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setTabSelectByName(panelName);
}

component::UITabControl* ShopPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

Value ShopPanel::getShopConfigDataByType(framework::BasicPanel& from, int64_t type) {
    Value records = Value::list();
    Game* game = gameOf(from.getView().getState());
    if (!game) return records;
    ConfigDataManager& tables = game->uiServices().configData;
    for (const ConfigRow& row : tables.getConfigDataBySortKey("ShopConfig", "sort")) {
        if (row.getInt("type") != type) continue;
        records.push(Value::map({{"shopData", row.toValue()},
                                 {"itemData", tables.getConfigById("ItemConfig", row.get("itemID")).toValue()},
                                 {"power", GamePowerConfig::Item}}));
    }
    return records;
}

void ShopPanel::setLabelColor(engine::Text* label, int64_t color) {
    if (!label) return;
    using framework::ColorUtils;
    engine::Color3B colour = ColorUtils::wordWhiteColor;
    switch (color) {
        case 2: colour = ColorUtils::wordGreenColor; break;
        case 3: colour = ColorUtils::wordBlueColor; break;
        case 4: colour = ColorUtils::wordPurpleColor; break;
        case 5: colour = ColorUtils::wordOrangeColor; break;
        default: break;
    }
    label->setTextColor(engine::Color4B(colour, 255));
}

}  // namespace game

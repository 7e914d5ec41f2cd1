/*
 * Fills a read-only dialog from one formation record, the hero store's level for it and the level
 * tables. Each show reads all of this anew, so the panel keeps no state between shows, and the OK
 * button just hides it.
 */
#include "modules/heroHall/panel/HeroFormationCheckPanel.h"

#include "engine/ui/ImageView.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/HeroProxy.h"
#include "modules/heroHall/FormationLevels.h"
#include "modules/heroHall/panel/HeroHallFormationPanel.h"

namespace game {

using engine::Value;

void HeroFormationCheckPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    setLocalZOrder(PanelLayer::UI_Z_ORDER_1);
    if (auto* ok = child("mainPanel/okBtn")) addTouchEventListener(ok, take<&HeroFormationCheckPanel::onOkTouch>());
}

void HeroFormationCheckPanel::onOkTouch() {
    GC_PANEL_GUARD();
    hide();
}

void HeroFormationCheckPanel::onShowHandler(const Value& data) {
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    auto* heroes = proxy<HeroProxy>();
    // Data that is not a map leaves the widgets as they were.
    if (!services || !game || !heroes || !data.isMap()) return;
    ConfigDataManager& config = services->configData();
    TextureManager& textures = game->uiServices().textures;
    const int64_t id = data["ID"].asInt();
    const int64_t held = heroes->getFormationById(id);
    // A formation with no level yet is previewed at level 1: held 0 gives "Lv.1" and the locked
    // mark, held 7 gives "Lv.7" and the max mark.
    const int64_t level = held > 0 ? held : 1;
    if (auto* picture = child<engine::ImageView>("mainPanel/iconImg"))
        textures.updateImageView(picture, HeroHallFormationPanel::pictureOf(id));
    // The mark follows held, not the previewed level. Any level above 0 gets the max mark, which
    // fits because the formations tab opens this dialog for an unlocked formation only once it has
    // reached lvmax.
    if (auto* mark = child<engine::ImageView>("mainPanel/markImg"))
        textures.updateImageView(mark, held > 0 ? MAX_MARK : LOCKED_MARK);
    setText("mainPanel/nameLab", "Lv." + std::to_string(level) + " " + data["name"].asText());
    const ConfigRow row = FormationLevels::row(config, id, level);
    setText("mainPanel/descLab", row.getText("info"));
    const Value values = row.getJson("property");
    for (int j = 1; j <= ATTRIBUTE_LINES; ++j) {
        const std::string line = "mainPanel/attrLab" + std::to_string(j);
        const bool shown = j <= static_cast<int>(values.size());
        framework::setShown(child(line), shown);
        if (!shown) continue;
        // Widget names count from 1, the list from 0. A pair is [ResourceConfig id, value].
        const Value pair = values.at(j - 1);
        setText(line, config.getConfigById("ResourceConfig", pair.at(0)).getText("name") + " " +
                          framework::plainNumberText(pair.at(1)));
    }
}

}  // namespace game

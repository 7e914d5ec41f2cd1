/*
 * Shows one strategics for reading only: onShowHandler takes the map built by HeroStrategicsPanel,
 * works out the level with HeroStrategicsText and fills the labels and pictures from that level's
 * row. The dialog sends no request, and its button just hides it.
 */
#include "modules/heroTrain/panel/HeroStrategicsCheckPanel.h"

#include "component/UiServices.h"
#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/PlainText.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/RoleAccess.h"
#include "modules/heroTrain/panel/HeroStrategicsText.h"
#include "modules/heroTrain/panel/HeroTrainLook.h"

namespace game {

using engine::Value;

HeroStrategicsCheckPanel::HeroStrategicsCheckPanel(framework::BasicView& view,
                                                   const std::string& name)
    : BasicPanel(view, name, Value(CONTENT_HEIGHT), nullptr, false, "HeroStrategicsCheckPanel") {}

void HeroStrategicsCheckPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE);
    setLocalZOrder(PanelLayer::UI_Z_ORDER_1);
}

void HeroStrategicsCheckPanel::registerEvents() {
    if (engine::Widget* button = child("mainPanel/okBtn"))
        addTouchEventListener(button, take<&HeroStrategicsCheckPanel::onOkTouch>());
}

void HeroStrategicsCheckPanel::onShowHandler(const Value& data) {
    Game* game = gameOf(getView().getState());
    if (!game || !data.isMap()) return;
    ConfigDataManager& tables = game->services().configData();
    const Value strategics = data["bfData"];
    const int64_t id = strategics["ID"].asInt();
    const int64_t learned = HeroStrategicsText::learnedLevel(data["heroData"], id);
    // A strategics not yet learned (level 0) is named and described at level 1.
    const int64_t level = learned > 0 ? learned : 1;
    if (auto* icon = child<engine::ImageView>("mainPanel/iconImg"))
        game->uiServices().textures.updateImageView(
            icon, "images/heroWarcraft/" + std::to_string(id) + ".png");
    // Only learned or not is tested here. The top-level mark fits because HeroStrategicsPanel
    // opens this dialog for a learned strategics only once it is no longer below lvmax; another
    // caller would have to keep to that.
    if (auto* mark = child<engine::ImageView>("mainPanel/markImg"))
        game->uiServices().textures.updateImageView(mark, learned > 0 ? HeroTrainLook::MAX_MARK : NOT_OPEN_IMAGE);
    setText("mainPanel/nameLab", "Lv." + std::to_string(level) + " " + strategics["name"].asText());
    setText("mainPanel/infoLab",
            HeroStrategicsText::info(tables, id, level,
                                     HeroStrategicsText::command(proxy<RoleAccess>())));
    const Value properties = HeroStrategicsText::levelRow(tables, id, level).getJson("property");
    // Each entry is a pair of resource id and value, at index j - 1 for label j. A level with one
    // property clears attr2Lab, so text from an earlier show does not stay.
    for (int j = 1; j <= PROPERTIES; ++j) {
        const Value entry = properties[j - 1];
        setText("mainPanel/attr" + std::to_string(j) + "Lab",
                entry.isNull() ? ""
                               : tables.getConfigById("ResourceConfig", entry[0]).getText("name") +
                                     " " + framework::plainNumberText(entry[1]));
    }
}

void HeroStrategicsCheckPanel::onOkTouch() {
    GC_PANEL_GUARD();
    hide();
}

}  // namespace game

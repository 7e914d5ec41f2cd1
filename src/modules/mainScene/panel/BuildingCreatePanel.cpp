/*
 * Fills a list with the buildings one empty site accepts and turns a tap into a build request or a
 * tip. onShowHandler decodes the site's allowed types into rows; renderBuildingItem draws each row
 * and leaves it as a property on the item and its create button, from where the touch handlers
 * read it back. A create request goes out for the site index kept at the latest showing, so the
 * panel has to be shown before a create makes sense. Covering and uncovering the city are paired
 * across the show and hide handlers.
 */
#include "modules/mainScene/panel/BuildingCreatePanel.h"

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/mainScene/panel/CityPanelAccess.h"

namespace game {

using engine::Value;

namespace {

// The row travels on the touched node itself, so one listener serves an item through all its
// redraws.
constexpr const char* ROW_PROPERTY = "buildingRow";
// Marks an item whose listeners are already attached.
constexpr const char* WIRED_PROPERTY = "createWired";

}  // namespace

BuildingCreatePanel::BuildingCreatePanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(true), view.getLayer(std::string(ModuleLayer::UI_3_LAYER)),
                 false, "BuildingCreatePanel") {}

void BuildingCreatePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    setBgType(ModulePanelBgType::NONE);
    Game* game = gameOf(getView().getState());
    engine::Node* list = getChildByName("buildingListView");
    if (game && list && topAdaptivePanel()) {
        framework::NodeUtils::adaptiveListView(game->services().timerManager(), list,
                                               GlobalConfig::downHeight, topAdaptivePanel());
    }
}

void BuildingCreatePanel::onShowHandler(const Value& siteRow) {
    BasicPanel::onShowHandler(siteRow);
    coverCity(getView(), true);
    _siteIndex = siteRow["ID"].asInt32();
    BuildingProxy* store = proxy<BuildingProxy>();
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("buildingListView");
    // The city is already covered here; onHideHandler uncovers it even when this returns with no
    // list drawn.
    if (!store || !game || !list) return;
    const Value types = framework::StringUtils::jsonDecode(siteRow["canbulid"].asText());
    Value rows = Value::list();
    // Text that does not decode to a list leaves the rows empty.
    if (types.isList()) {
        for (const Value& type : types.items()) {
            // The row is cloned before buildingType is added, so the addition does not reach the
            // store's configuration.
            Value row = store->getBuildingConfigInfo(type.asInt32(), 0).toValue().clone();
            row.set("buildingType", type);
            rows.push(row);
        }
    }
    component::ComponentUtils::renderListView(game->uiServices(), list, rows, Value(),
                                              take<&BuildingCreatePanel::renderBuildingItem>(),
                                              false, true);
}

void BuildingCreatePanel::renderBuildingItem(const Value& args) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* item = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!game || !item) return;
    const Value row = args.at(2);
    // The arguments hold the item at 1, its row at 2 and its position, counted from 0, at 3.
    const int64_t position = args.at(3).asInt();
    const int type = row["buildingType"].asInt32();
    if (auto* picture = dynamic_cast<engine::ImageView*>(item->getChildByName("buildingImg"))) {
        game->uiServices().textures.updateImageView(
            picture, framework::formatPrintf("images/buildingIcon/building_%d.png", {Value(type)})
                         .value_or(""));
        picture->setTouchEnabled(false);
    }
    auto* name = dynamic_cast<engine::Text*>(item->getChildByName("nameTxt"));
    if (name) name->setString(row["name"].asText());
    if (auto* info = dynamic_cast<engine::Widget*>(item->getChildByName("infoBtn"))) {
        info->setTouchEnabled(false);
        if (name) {
            // The right edge of an unscaled name, whatever its anchor: at x 100 with width 80, an
            // anchor of 0 gives 180 and an anchor of 0.5 gives 140, so the info button goes to 200
            // or 160.
            const double nameEnd = name->getPositionX() +
                                   name->getMeasuredSize().width * (1 - name->getAnchorPoint().x);
            info->setPositionX(nameEnd + INFO_BUTTON_GAP);
        }
    }
    if (auto* time = dynamic_cast<engine::Text*>(item->getChildByName("timeTxt"))) {
        time->setString(framework::TimeUtils::getStandardFormatTimeString6(
            static_cast<double>(row["time"].asInt())));
    }
    auto* create = dynamic_cast<engine::Widget*>(item->getChildByName("createBtn"));
    // Both row properties are renewed at each render, outside the wiring check below, so a reused
    // item does not act on its former row.
    if (create) create->setProperty(ROW_PROPERTY, row);
    item->setProperty(ROW_PROPERTY, row);
    // Attaching again at each redraw could make one tap run its handler several times.
    if (!item->hasProperty(WIRED_PROPERTY)) {
        item->setProperty(WIRED_PROPERTY, Value(true));
        addTouchEventListener(create, take<&BuildingCreatePanel::onCreateBtnTouch>());
        item->setTouchEnabled(true);
        addTouchEventListener(item, take<&BuildingCreatePanel::onInfoBtnTouch>());
        storeWidget("createBtn" + std::to_string(position + 1), create);
    }
}

void BuildingCreatePanel::onCreateBtnTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    BuildingProxy* store = proxy<BuildingProxy>();
    if (!sender || !store) return;
    const Value row = sender->getProperty(ROW_PROPERTY);
    store->onTriggerNet280001Req(Value::map({{"index", _siteIndex},
                                             {"buildingType", row["type"]},
                                             {"type", BuildingProxy::PAY_RESOURCES}}));
    onClosePanelHandler();
}

void BuildingCreatePanel::onInfoBtnTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!sender || !game) return;
    // The tip is made at the first tap and kept for later ones. It stays null when no factory is
    // set or the factory returns none, and the next tap tries again.
    if (!_tip) {
        if (!game->cityDialogs().showBuildingTip) {
            framework::logger::info("BuildingCreatePanel: no building tip to show");
            return;
        }
        _tip = game->cityDialogs().showBuildingTip(*this);
        if (!_tip) return;
    }
    _tip->updateBuilding(sender->getProperty(ROW_PROPERTY));
}

void BuildingCreatePanel::onClosePanelHandler() {
    BasicPanel::onClosePanelHandler();
    hide();
}

void BuildingCreatePanel::onHideHandler() {
    BasicPanel::onHideHandler();
    coverCity(getView(), false);
}

void BuildingCreatePanel::finalize() {
    // The tip was made against this panel, so it is finalized before the panel's own base.
    if (_tip) _tip->finalize();
    _tip.reset();
    BasicPanel::finalize();
}

}  // namespace game

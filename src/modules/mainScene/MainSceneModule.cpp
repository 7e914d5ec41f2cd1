/*
 * Connects the main scene's view with the rest of the game. The view's events go out as
 * application notifications, while server replies and proxy updates come in and are handed to the
 * view, replies only if they succeeded. Entering the scene is the central step: it starts the
 * view, plays the login sound, may schedule a gift claim, shows the rank notice, and sends a
 * player without a name to role creation. The handlers work on the view that initModule creates.
 */
#include "modules/mainScene/MainSceneModule.h"

#include "framework/module/ReplyCode.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/RedPointAccess.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/mainScene/event/MainSceneEvent.h"
#include "modules/mainScene/panel/MainScenePanel.h"
#include "modules/mainScene/view/MainSceneView.h"

namespace game {

namespace {

using engine::Value;

}  // namespace

MainSceneModule::MainSceneModule(const std::string& stateName)
    : BasicModule(stateName, "MainSceneModule") {
    isFullScreen = false;
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_2_LAYER);
}

// The cast holds because initModule sets a MainSceneView and nothing else. The handlers use the
// result without a null check, so they must not run before initModule.
MainSceneView* MainSceneModule::getMainSceneView() const {
    return static_cast<MainSceneView*>(getView());
}

void MainSceneModule::initModule() {
    BasicModule::initModule();
    // The view has to exist before the listeners below, since the first three are added to it.
    setView(
        framework::BasicView::create<MainSceneView>(engine::RefPtr<engine::Node>(getRootNode())));
    framework::BasicView* view = getView();
    view->addEventListener(MainSceneEvent::HIDE_OTHER_EVENT,
                           engine::Callback::of<&MainSceneModule::onHideOtherHandler>(this));
    view->addEventListener(MainSceneEvent::MOVESCENE_SEND,
                           engine::Callback::of<&MainSceneModule::onMoveSceneHandler>(this));
    view->addEventListener(MainSceneEvent::HIDE_MAIN_BTN,
                           engine::Callback::of<&MainSceneModule::onHideMainBtnHandler>(this));
    // Server replies are addressed by a pair of numbers, the module and the command; scene events
    // use a pair of names in the same way.
    addEventListener(Value(int64_t{AppEvent::NET_M2}), Value(int64_t{AppEvent::NET_M2_C20301}),
                     engine::Callback::of<&MainSceneModule::onEndGuideResp>(this));
    const std::string building = std::string(GameProxys::Building);
    addProxyEventListener(building, std::string(AppEvent::PROXY_BUILDING_UPDATE),
                          engine::Callback::of<&MainSceneModule::onBuildingUpdate>(this));
    addProxyEventListener(building, std::string(AppEvent::BUILDING_LEVEL_UP),
                          engine::Callback::of<&MainSceneModule::onBuildingLevelUp>(this));
    addProxyEventListener(std::string(GameProxys::Soldier),
                          std::string(AppEvent::PROXY_SOLIDER_MOFIDY),
                          engine::Callback::of<&MainSceneModule::onSoldierMofidy>(this));
    addProxyEventListener(std::string(GameProxys::Role),
                          std::string(AppEvent::PROXY_LEGION_MAINSCENE_BUILDING_UPDATE),
                          engine::Callback::of<&MainSceneModule::onLegionBuildingUpdate>(this));
    addEventListener(Value(std::string(AppEvent::SCENE_EVENT)),
                     Value(std::string(AppEvent::SCENE_ENTER_EVENT)),
                     engine::Callback::of<&MainSceneModule::onEnterScene>(this));
    addEventListener(Value(int64_t{AppEvent::NET_M9}), Value(int64_t{AppEvent::NET_M9_C90001}),
                     engine::Callback::of<&MainSceneModule::onItemUseResp>(this));
    addEventListener(Value(int64_t{AppEvent::NET_M10}), Value(int64_t{AppEvent::NET_M10_C100007}),
                     engine::Callback::of<&MainSceneModule::onItemBuyResp>(this));
    addEventListener(Value(int64_t{AppEvent::NET_M28}), Value(int64_t{AppEvent::NET_M28_C280017}),
                     engine::Callback::of<&MainSceneModule::onHelpAskedResp>(this));
    // Stays false until onEnterScene has run through its notices.
    _isEnterScene = false;
}

void MainSceneModule::onShowOtherHandler(const Value& record) {
    // The opened screen shows the viewed building, so it is set first.
    if (auto* buildings = proxy<BuildingProxy>())
        buildings->setBuildingPos(static_cast<int>(record["buildingType"].asInt()),
                                  static_cast<int>(record["buildingIndex"].asInt()));
    // Only the module name travels with the message; the building is passed through the proxy.
    // Without a BuildingProxy the screen is still asked to open.
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     Value::map({{"moduleName", record["moduleName"]}}));
}

void MainSceneModule::onHideOtherHandler(const Value& record) {
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_CLOSE_EVENT),
                     record);
}

void MainSceneModule::onMoveSceneHandler(const Value& record) {
    sendNotification(std::string(AppEvent::SCENE_EVENT),
                     std::string(AppEvent::SCENEMAP_MOVE_UPDATE), record);
}

void MainSceneModule::onHideMainBtnHandler(const Value& hide) {
    // The toolbar answers it when there is one.
    sendNotification(std::string(AppEvent::SCENE_EVENT), std::string(AppEvent::HIDE_MAIN_BTN),
                     hide);
}

// Answers the same command that sendGiftClaim sends, so a claim made after entering the scene also
// ends up here. A failed reply changes neither the gift nor the guide.
void MainSceneModule::onEndGuideResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    if (auto* role = proxy<RoleProxy>()) role->getNewGift();
    getMainSceneView()->onEndGuide();
}

void MainSceneModule::onBuildingUpdate(const Value& record) {
    getMainSceneView()->updateBuildingInfo(record);
}

void MainSceneModule::onBuildingLevelUp(const Value& record) {
    getMainSceneView()->onShowBuildingUpEffect(record);
}

void MainSceneModule::onSoldierMofidy() { getMainSceneView()->onSoldierMofidy(); }

void MainSceneModule::onLegionBuildingUpdate() { getMainSceneView()->updateLegionBuildingInfo(); }

void MainSceneModule::onEnterScene() {
    auto* role = proxy<RoleProxy>();
    // Without a RoleProxy the name is empty, which leads to role creation below just as an unnamed
    // role does.
    const std::string roleName = role ? role->getRoleName() : std::string();
    getMainSceneView()->onEnterScene();
    if (Game* game = gameOf(getGameState())) game->audioManager().playEffect(LOGIN_SOUND);
    // The claim needs both a gift still open and a local entry for the last guide step, so a
    // player who has no such entry on this device sends nothing here.
    if (role && role->hasNewGift() &&
        getLocalData("guide" + std::to_string(END_GUIDE_ID)).has_value()) {
        // The claim is delayed rather than sent during the entry itself; addOnce makes it a single
        // request per entry.
        services()->timerManager().addOnce(
            GIFT_CLAIM_DELAY_MS, engine::Callback::of<&MainSceneModule::sendGiftClaim>(this), this);
    }
    showRankNotice(roleName);
    _isEnterScene = true;
    if (auto* redPoints = proxy<RedPointAccess>()) redPoints->setToolbarRedPonintInfo();
    // A named player is done here. For the others the role creation screen is opened first, and
    // then this module hides itself.
    if (!roleName.empty()) return;
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     Value::map({{"moduleName", std::string(ModuleName::CreateRoleModule)},
                                 {"isPerLoad", true}}));
    onHideSelfHandler();
}

// The request carries no data; its answer arrives in onEndGuideResp.
void MainSceneModule::sendGiftClaim() {
    sendServerMessage(AppEvent::NET_M2, AppEvent::NET_M2_C20301, Value::map());
}

void MainSceneModule::showRankNotice(const std::string& roleName) {
    auto* role = proxy<RoleProxy>();
    if (!role) return;
    // Taken even when no notice follows, so it is not shown at a later entry.
    const int64_t rankId = role->getPreid();
    // The size counts bytes, so "A" gets no notice and "Al" does. A rank id of 0 or less means
    // there is no rank to announce.
    if (roleName.size() <= 1 || rankId <= 0) return;
    ConfigRow row = services()->configData().getConfigById("MilitaryRankConfig", Value(rankId));
    // A rank without a configuration row is passed over silently, as is a text that can't be
    // formatted with the name and prestige.
    if (!row) return;
    std::optional<std::string> notice = framework::formatPrintf(
        getTextWord(RANK_NOTICE_TEXT), {row.get("name"), row.get("prestige")});
    if (notice) showSysMessage(*notice);
}

// A refused use leaves the view as it was, because the view hears only of a success; onItemBuyResp
// treats a purchase the same way.
void MainSceneModule::onItemUseResp(const Value& reply) {
    if (framework::replySucceeded(reply)) getMainSceneView()->onItemUseResp();
}

void MainSceneModule::onHelpAskedResp(const Value& reply) {
    // Only the server's yes means the members were asked.
    if (framework::replySucceeded(reply)) showSysMessage(MainScenePanel::HELP_ASKED_TOAST);
}

void MainSceneModule::onItemBuyResp(const Value& reply) {
    if (framework::replySucceeded(reply)) getMainSceneView()->onItemBuyResp();
}

}  // namespace game

// The toolbar's event buttons, its red dots and the legion-melee icon.
#include "component/UiServices.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "game/GameOf.h"
#include "game/const/GameConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/HttpRequestManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/ActivityAccess.h"
#include "game/manager/access/BattleActivityAccess.h"
#include "game/proxy/RoleProxy.h"
#include "modules/toolbar/panel/ToolbarPanel.h"

namespace game {

namespace {

using engine::Value;
namespace P = PlayerPowerDefine;

// The red-dot slot each dot of the panel shows; slot 10 has none.
const char* dotOfSlot(int64_t slot) {
    // Maps a slot number from the counter list to a node path. Slots without a dot give nullptr,
    // which onUpdateTipsResp skips. setDot appends "/dotNum" to the path, so the paths must not
    // end in a slash.
    switch (slot) {
        case 1: return "mainPanel/btnListView/btnItem1/dot";
        case 2: return "mainPanel/btnListView/btnItem2/dot";
        case 3: return "mainPanel/btnListView/btnItem3/dot";
        case 4: return "mainPanel/btnListView/btnItem4/dot";
        case 5: return "mainPanel/btnListView/btnItem5/dot";
        case 6: return "mainPanel/btnListView/btnItem6/dot";
        case 7: return "funcPanel3/lotteryEpBtn/dot";
        case 8: return "mainPanel/btnListView/btnItem8/dot";
        case 9: return "funcPanel3/treasureBtn/dot";
        case 11: return "funcPanel3/activBtn/dot";
        case 12: return "funcPanel3/openServerBtn/dot";
        case 13: return "funcPanel3/activityCenter/btn/dot";
        case 14: return "funcPanel3/legionGiftBtn/btn/dot";
        default: return nullptr;
    }
}

constexpr int ACTIVITY_CENTRE_SLOT = 13;
// Length of each of the three pulse steps (grow, hold, shrink), so one round takes 1.5 seconds.
constexpr double HELPER_PULSE_SECONDS = 0.5;
// The allDay value that stops an update from opening the gift screen. A tap ignores it.
constexpr int64_t GIFT_DRAWN_TODAY = -1;
constexpr int64_t LOGIN_GIFTS_RUN = 1;

}  // namespace

// Wires the event buttons and then sets the state of those that depend on level or running
// activities.
void ToolbarPanel::registerEventButtons() {
    GC_PANEL_GUARD();
    // `published`: the name the tutorial finds the button under.
    auto wire = [this](const char* path, const engine::Callback& callback,
                       const char* published = nullptr) {
        // A path that is missing or is not a widget is skipped, so a layout without one of these
        // buttons still gets the others wired.
        auto* w = dynamic_cast<engine::Widget*>(getChildByName(path));
        if (!w) return;
        addTouchEventListener(w, callback);
        if (published) storeWidget(published, w);
    };
    wire("funcPanel3/shopBtn/btn", take<&ToolbarPanel::onShopBtnTouch>());
    wire("funcPanel3/lotteryEpBtn/btn", take<&ToolbarPanel::onLotteryEpBtnTouch>());
    wire("funcPanel3/treasureBtn/btn", take<&ToolbarPanel::onTreasureBtnTouch>(), "treasureBtn");
    wire("funcPanel3/openServerBtn", take<&ToolbarPanel::onOpenServerTouch>(), "openServerGiftBtn");
    wire("funcPanel3/activBtn/btn", take<&ToolbarPanel::onActivBtnTouch>(), "activBtn");
    wire("funcPanel3/noticeBtn/btn", take<&ToolbarPanel::onNoticeTouch>());
    wire("funcPanel3/legionGiftBtn/btn", take<&ToolbarPanel::onLGiftTouch>());
    wire("funcPanel3/activityCenter/btn", take<&ToolbarPanel::onActivityCenterTouch>());
    wire("funcPanel2/littleHelperBtn", take<&ToolbarPanel::onOpenHelper>());
    wire("mainPanel/worlordsImg", take<&ToolbarPanel::onWorlordsImgTouch>());
    // The button is wired above but starts hidden.
    if (engine::Node* lottery = getChildByName("funcPanel3/lotteryEpBtn"))
        lottery->setVisible(false);
    if (engine::Node* helper = getChildByName("funcPanel2/littleHelperBtn")) {
        using namespace engine;
        // The two scales cancel out: 1.25 times 0.8 is 1, so each round ends at the size it began
        // with. If one factor is changed alone, the button grows or shrinks a little more with
        // each repeat.
        helper->runAction(RepeatForever::create(Sequence::create(
            ScaleBy::create(HELPER_PULSE_SECONDS, 1.25), DelayTime::create(HELPER_PULSE_SECONDS),
            ScaleBy::create(HELPER_PULSE_SECONDS, 0.8))));
    }
    // Above this level everything under funcPanel2 is removed, including the helper just wired and
    // the empty-plot notice. Later lookups there must therefore cope with a null node.
    // updateBuildingInfo stops at the same level before it reaches the notice.
    if (roleValue(P::POWER_level) > HELPER_MAX_LEVEL)
        if (engine::Node* helpers = getChildByName("funcPanel2")) helpers->removeAllChildren();
    auto* activity = proxy<ActivityAccess>();
    // Without the activity proxy a null value is passed, which hides the gift button.
    onUpdateLegionGift(activity ? activity->getDataById(LEGION_GIFT_ACTIVITY) : Value());
    onUpdateWarlordsStats();
}

// Shows a red dot with its number. Zero or less hides the dot and clears the number. A dot without
// a number child is still switched on or off.
void ToolbarPanel::setDot(const std::string& path, int64_t count) {
    GC_PANEL_GUARD();
    engine::Node* dot = getChildByName(path);
    if (!dot) return;
    dot->setVisible(count > 0);
    if (auto* number = dynamic_cast<engine::Text*>(getChildByName(path + "/dotNum")))
        number->setString(count > 0 ? std::to_string(count) : "");
}

// Applies a list of slot counters. A null list means the one kept by ActivityAccess is used, and
// if that is null too the dots stay as they are. Slots not in the list are left unchanged.
void ToolbarPanel::onUpdateTipsResp(const Value& list) {
    GC_PANEL_GUARD();
    Value counters = list;
    if (counters.isNull()) {
        auto* activity = proxy<ActivityAccess>();
        if (activity) counters = activity->getTipsList();
        if (counters.isNull()) return;
    }
    for (const Value& counter : counters.items()) {
        const int64_t slot = counter["type"].asInt();
        const char* dot = dotOfSlot(slot);
        if (!dot) continue;
        // The activity centre can itself be hidden, so its visibility is worked out again before
        // its dot is set.
        if (slot == ACTIVITY_CENTRE_SLOT) onUpdateLimitBtn();
        setDot(dot, counter["num"].asInt());
    }
}

// The centre is shown while the limited and battle activities together number more than zero. A
// missing proxy counts as 0, so either source alone can keep the button visible.
void ToolbarPanel::onUpdateLimitBtn() {
    GC_PANEL_GUARD();
    auto* activity = proxy<ActivityAccess>();
    auto* battle = proxy<BattleActivityAccess>();
    const int64_t running = (activity ? activity->getLimitActivityCount() : 0) +
                            (battle ? battle->getActivityCount() : 0);
    if (engine::Node* centre = getChildByName("funcPanel3/activityCenter"))
        centre->setVisible(running > 0);
}

// Writes to the same dot as slot 13 of onUpdateTipsResp, so whichever call comes last decides the
// number shown.
void ToolbarPanel::onUpdatePkgNum(const Value& count) {
    GC_PANEL_GUARD();
    setDot("funcPanel3/activityCenter/btn/dot", count.asInt());
}

void ToolbarPanel::onUpdateLegionGift(const Value& activity) {
    GC_PANEL_GUARD();
    if (engine::Node* gift = getChildByName("funcPanel3/legionGiftBtn"))
        gift->setVisible(!activity.isNull());
}

// Serves both a tap and a data update, told apart by fromUpdate. A tap opens the screen that fits
// the gift type, while an update opens at most the TigerMachineModule screen.
void ToolbarPanel::openServerGift(const Value& /*sender*/, bool fromUpdate) {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    if (!role) return;
    const Value gift = role->getOpenServerData();
    if (gift.isNull()) {
        // The server has told no open-server gift: a tap says so rather than nothing.
        if (!fromUpdate) framework::logger::warn("ToolbarPanel: no open-server gift to show");
        return;
    }
    // For this type an update opens nothing; the screen appears only on a tap.
    if (gift["type"].asInt() == LOGIN_GIFTS_RUN) {
        if (!fromUpdate) openModule("OpenServerGiftModule");
        return;
    }
    // An update stops here when allDay is -1, so the screen does not open by itself. A tap with
    // the same data still opens it.
    if (fromUpdate && gift["allDay"].asInt() == GIFT_DRAWN_TODAY) return;
    openModule("TigerMachineModule");
}

void ToolbarPanel::onUpdateWarlordsStats() {
    GC_PANEL_GUARD();
    auto* icon = child<engine::ImageView>("mainPanel/worlordsImg");
    auto* battle = proxy<BattleActivityAccess>();
    if (!icon) return;
    const int64_t state = battle ? battle->getWarlordsWorldState() : 0;
    // States 1 to 3 show the icon, other values hide it. State 1 uses daily_8.png, states 2 and 3
    // use daily_7.png. Without the battle proxy the state is 0, so the icon is hidden.
    const bool shown = state >= 1 && state <= 3;
    icon->setVisible(shown);
    Game* game = gameOf(getView().getState());
    if (shown && game)
        game->uiServices().textures.updateImageView(
            icon, state == 1 ? "images/team/daily_8.png" : "images/team/daily_7.png");
}

void ToolbarPanel::onShopBtnTouch() {
    GC_PANEL_GUARD();
    openModule("ShopModule");
}

void ToolbarPanel::onLotteryEpBtnTouch() {
    GC_PANEL_GUARD();
    openModule("LotteryEquipModule");
}

void ToolbarPanel::onTreasureBtnTouch() {
    GC_PANEL_GUARD();
    openModule("TreasureModule");
}

void ToolbarPanel::onActivBtnTouch() {
    GC_PANEL_GUARD();
    openModule("ActivityModule");
}

void ToolbarPanel::onOpenServerTouch() {
    GC_PANEL_GUARD();
    // False marks this as a tap, so a missing gift is logged and an allDay of -1 does not block
    // the screen.
    openServerGift(Value(), false);
}

void ToolbarPanel::onNoticeTouch() {
    GC_PANEL_GUARD();
    // The dot is cleared before the game is looked up, so it goes away even when the page cannot
    // be opened.
    if (engine::Node* dot = getChildByName("funcPanel3/noticeBtn/dot")) dot->setVisible(false);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    const GameConfig& config = getView().services()->gameConfig();
    // The parameters are escaped: a channel or OS name must not reshape the address.
    const std::string address = HttpRequestManager::packUrlByParams(
        config.admincenter_api_url, Value::map({{"game_id", config.gameId},
                                                {"os", config.osName},
                                                {"plat_id", config.platformChanleId},
                                                {"service", "Notice.GetNotice"}}));
    game->sdkManager().showWebHtmlView(address);
}

void ToolbarPanel::onLGiftTouch() {
    GC_PANEL_GUARD();
    // The mark is set before the module is opened, so it is already in place when ActivityModule
    // starts.
    if (auto* activity = proxy<ActivityAccess>()) activity->setTmpToLegionGiftID(true);
    openModule("ActivityModule");
}

void ToolbarPanel::onActivityCenterTouch() {
    GC_PANEL_GUARD();
    openModule("ActivityCenterModule");
}

void ToolbarPanel::onOpenHelper() {
    GC_PANEL_GUARD();
    openModule("LittleHelperModule");
}

void ToolbarPanel::onWorlordsImgTouch() {
    GC_PANEL_GUARD();
    // The tap opens no screen here. It only sends the request for this activity, and without the
    // proxy nothing happens.
    if (auto* battle = proxy<BattleActivityAccess>())
        battle->onTriggerNet330000Req(WARLORDS_ACTIVITY);
}

}  // namespace game

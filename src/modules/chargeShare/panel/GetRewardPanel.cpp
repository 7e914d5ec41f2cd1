/*
 * Draws a list row for each open package and keeps the remaining times current while the page is
 * shown. onShowHandler fills the list from the activity store and starts a one-second timer, which
 * onHideHandler stops. A tap on a claim button remembers the row's pos and sends the tier's id;
 * removeItem later uses that pos to drop the package and draw the list again. So pos ties row,
 * countdown and claim together, while id names a tier that several packages may share.
 */
#include "modules/chargeShare/panel/GetRewardPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/chargeShare/panel/ChargeSharePanel.h"

namespace game {

using engine::Callback;
using engine::Value;

namespace {

constexpr int64_t SECOND_MS = 1000;

}  // namespace

void GetRewardPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void GetRewardPanel::initPanel() {
    BasicPanel::initPanel();
    if (auto* list = child<engine::ListView>("ListView_1")) initListView(list);
}

void GetRewardPanel::onShowHandler(const Value& /*data*/) {
    auto* activities = proxy<ActivityProxy>();
    if (activities) initView(activities->returnInfo());
    // The timer is registered by callback and owner, and onHideHandler must pass the same pair to
    // remove it.
    if (Services* s = getView().services()) s->timerManager().add(SECOND_MS, take<&GetRewardPanel::update>(), this);
}

void GetRewardPanel::onHideHandler() {
    if (Services* s = getView().services()) s->timerManager().remove(take<&GetRewardPanel::update>(), this);
}

// Finds the tier's config row and resolves the first entry of its reward list. Without services or
// a matching tier the result is a null Value, which renderRow detects with isMap.
Value GetRewardPanel::getNameById(const Value& tierId) {
    GC_PANEL_GUARD(Value());
    Services* services = getView().services();
    if (!services) return Value();
    ConfigDataManager& tables = services->configData();
    const ConfigRow tier = tables.getConfigById("LegionShareConfig", tierId);
    return tier ? tables.getRewardConfigById(tier.getJson("reward").at(0)) : Value();
}

void GetRewardPanel::initView(const Value& packages) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("ListView_1");
    if (!game || !list) return;
    // Anything that is not a list is replaced by an empty one, so the renderer is handed a list in
    // either case.
    component::ComponentUtils::renderListView(game->uiServices(), list, packages.isList() ? packages : Value::list(),
                                              Value(), take<&GetRewardPanel::renderRow>(), false, true);
}

void GetRewardPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    auto* main = dynamic_cast<ChargeSharePanel*>(getPanel(ChargeSharePanel::NAME));
    if (!row || !game) return;
    // Argument 1 is the row widget and argument 2 the package it shows.
    const Value package = args.at(2);
    // update reads this back from the row to find the package's countdown.
    row->setProperty("pos", package["pos"]);
    const Value reward = getNameById(package["id"]);
    if (auto* name = child<engine::Text>(row, "pkg_name"); name && reward.isMap()) {
        name->setString(reward["name"].asText());
        if (main) name->setTextColor(engine::Color4B(main->getColor(reward["color"].asInt()), 255));
    }
    setText(row, "lab_time", package["player"].asText());
    const int64_t now = game->services().clock().wallSeconds();
    // timeLeft was valid at the moment stored in time, so the seconds since then come off:
    // timeLeft 3600, time 1000 and a clock of 1600 leave 3000. A negative result is drawn as 0.
    const double left = static_cast<double>(package["timeLeft"].asInt() - (now - package["time"].asInt()));
    setText(row, "lab_name", framework::TimeUtils::getStandardFormatTimeString6(left < 0 ? 0 : left) + getTextWord(LEFT_TEXT));
    if (auto* claim = child<engine::Button>(row, "Button_15")) {
        claim->setTitleText(getTextWord(CLAIM_TEXT));
        claim->setProperty("pos", package["pos"]);
        claim->setProperty("id", package["id"]);
        // The mark keeps a button that is drawn again from getting a second listener, while pos
        // and id above are renewed on each draw so that the tap claims the package now in the row.
        if (!claim->hasProperty("wired")) {
            claim->setProperty("wired", true);
            addTouchEventListener(claim, take<&GetRewardPanel::getReward>());
        }
    }
    engine::Widget* holder = child(row, "img_icon");
    // A package without reward data keeps its texts and claim button and gets no icon.
    if (!holder || !reward.isMap()) return;
    component::UIIconOptions options;
    options.panel = this;
    _icons.showCentred(game->uiServices(), holder, holder,
                       Value::map({{"power", reward["power"]}, {"typeid", reward["typeid"]}, {"num", reward["num"]}}), options);
}

void GetRewardPanel::update() {
    GC_PANEL_GUARD();
    auto* activities = proxy<ActivityProxy>();
    auto* list = child<engine::ListView>("ListView_1");
    if (!activities || !list) return;
    for (const auto& row : list->getItems()) {
        const int64_t left =
            activities->getRemainTime(ActivityProxy::getScheduKey(ActivityProxy::PKG_KEY, row->getProperty("pos").asInt()));
        // A countdown of 0 leaves the row's label as it stands.
        if (left != 0)
            setText(row.get(), "lab_name",
                    framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(left)) + getTextWord(LEFT_TEXT));
    }
}

void GetRewardPanel::getReward(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* activities = proxy<ActivityProxy>();
    if (!sender || !activities) return;
    // removeItem gets no argument, so the tapped row is remembered here; the id in the request
    // could not tell two packages of one tier apart.
    _claimedPos = sender->getProperty("pos").asInt();
    activities->onTriggerNet230006Req(Value::map({{"id", sender->getProperty("id")}}));
}

void GetRewardPanel::removeItem() {
    GC_PANEL_GUARD();
    auto* activities = proxy<ActivityProxy>();
    if (!activities) return;
    showSysMessage(getTextWord(CLAIMED_TEXT));
    // The package leaves the store before the list is drawn from it again, otherwise its row would
    // come back.
    activities->removeInfo(_claimedPos);
    initView(activities->returnInfo());
}

}  // namespace game

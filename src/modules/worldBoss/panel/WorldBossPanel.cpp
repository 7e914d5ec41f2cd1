/*
 * Drives the boss page by copying the activity record from BattleActivityProxy into _activityData
 * and redrawing widgets from that copy. Opening the page sends a request, showView schedules
 * layOut, and layOut fills the fields that initView reads before it sets _init. From then on
 * update advances the countdowns and the boss's walk, while the store's events patch the copy and
 * the labels. Attack runs are handed to the stage, whose strike-end callback leads back to
 * BattleProxy. A finished boss goes through bossDied and resetData, which mark the activity closed
 * before initView draws the kill list.
 */
#include "modules/worldBoss/panel/WorldBossPanel.h"

#include <cmath>

#include "component/UICCBLayer.h"
#include "component/UIMovieClip.h"
#include "component/UIParticle.h"
#include "component/UITip.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/manager/TimerManager.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/BattleActivityProxy.h"
#include "game/proxy/BattleProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/worldBoss/panel/InspireBanner.h"
#include "modules/worldBoss/panel/InspirePanel.h"
#include "modules/worldBoss/panel/WorldBossHpBar.h"
#include "modules/worldBoss/panel/WorldBossTeamSetPanel.h"
#include "modules/worldBoss/view/WorldBossView.h"

namespace game {

using engine::Callback;
using engine::Value;
using framework::StringUtils;

namespace {

constexpr int BOSS_TEAM = 4;
// Boss states as the store reports them. CLOSED_STATE is separate from WorldBossPanel::CLOSED,
// which is 2 and is the type sent when the page closes.
constexpr int64_t CLOSED_STATE = 0, PREPARING = 1, FIGHTING = 2;
constexpr const char* SPARKS = "huohua";
constexpr int SPARKS_Z = 100;
constexpr const char* SMOKE = "rgb-boss-smoke";
constexpr int HP_LABEL_Z = 3;
constexpr int TOP_Z = 10;
// The inspire banner flies at the button's left end, clear of its title.
constexpr const char* INSPIRE_BTN = "bottomPanel/inspireBtn";
constexpr double INSPIRE_BANNER_X = 20, INSPIRE_BANNER_Y = 34;

// Without a store the answer is 0, which callers treat like a countdown that has run out.
int64_t remainOf(const framework::BasicPanel& panel, const std::string& key) {
    auto* store = panel.proxy<BattleActivityProxy>();
    return store ? store->getRemainTime(key) : 0;
}

// A missing RoleProxy yields level 0, so the MIN_LEVEL checks refuse the action instead of letting
// it through.
int64_t roleLevelOf(const framework::BasicPanel& panel) {
    auto* role = panel.proxy<RoleProxy>();
    return role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_level) : 0;
}

// A member whose count is present and not 0 in the saved world boss team.
bool hasBossTeam(const framework::BasicPanel& panel) {
    // No soldier access, no entry under BOSS_TEAM, or members whose counts are all 0 make the team
    // count as empty.
    auto* soldiers = panel.proxy<SoldierAccess>();
    if (!soldiers) return false;
    const auto& teams = soldiers->onGetTeamInfo();
    const auto team = teams.find(BOSS_TEAM);
    if (team == teams.end()) return false;
    for (const Value& member : team->second["members"].items())
        if (member.has("num") && member["num"].asInt() != 0) return true;
    return false;
}

// If the pattern can't be formatted, the raw pattern is shown, so a label gets some text rather
// than none.
std::string formatted(const std::string& pattern, const Value& arg) {
    return framework::formatPrintf(pattern, {arg}).value_or(pattern);
}

}  // namespace

void WorldBossPanel::finalize() {
    if (_rankPanel) _rankPanel->finalize();
    _rankPanel = nullptr;
    // The stage was handed a raw pointer to the boss model by makeBossModel, so it is finalized
    // before the model is.
    if (_stage) _stage->finalize();
    _stage = nullptr;
    if (_bossModel) _bossModel->finalize();
    _bossModel = nullptr;
    if (_smoke) _smoke->finalize();
    _smoke = nullptr;
    if (_sparks) _sparks->finalize();
    _sparks.reset();
    if (_inspireBanner) _inspireBanner->finalize();
    _inspireBanner.reset();
    // The base class goes last, after the members built on top of this panel's widgets have been
    // finalized and released.
    BasicPanel::finalize();
}

void WorldBossPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::BATTLE);
    setTitle(true, TITLE_IMAGE, true);
    for (const char* bar : {"topPanel", "bottomPanel"})
        if (engine::Widget* w = child(bar)) w->setLocalZOrder(TOP_Z);
    for (const char* label : {"topPanel/infoPanel/HpBgImg/numLab", "topPanel/infoPanel/HpBgImg/percentLab"})
        if (engine::Widget* w = child(label)) w->setLocalZOrder(HP_LABEL_Z);
    // The banner is planted on the button widget itself, so its offsets are relative to the
    // button.
    _inspireBanner = InspireBanner::plant(child(INSPIRE_BTN), INSPIRE_BANNER_X, INSPIRE_BANNER_Y);
    // Without a Game the stage, smoke and sparks stay null and _myName stays empty. That is why
    // later methods test these members before using them.
    Game* game = gameOf(getView().getState());
    if (!game) return;
    engine::Widget* boss = child("middlePanel/bossPanel");
    // The order of the array sets the slot numbers: Panel_1 to Panel_3 serve other players' runs
    // and Panel_My the player's own.
    _stage = engine::make<WorldBossStage>(
        game->uiServices(), game->services().scheduler(),
        std::array<engine::Widget*, WorldBossStage::SLOTS>{child("middlePanel/Panel_1"), child("middlePanel/Panel_2"),
                                                           child("middlePanel/Panel_3"), child("middlePanel/Panel_My")},
        boss);
    // Closes the loop that sendAttackReq opens: the stage reports the end of the own strike, and
    // onOwnStrikeEnd then fetches the held battle.
    _stage->setOnOwnStrikeEnd(Callback::bind(this, [this] { onOwnStrikeEnd(); }, "WorldBossPanel.ownStrikeEnd"));
    if (boss) {
        boss->setVisible(false);
        boss->setPosition({BOSS_X, BOSS_Y});
        {
            _smoke = component::UICCBLayer::create(game->uiServices().files, SMOKE, boss);
            if (_smoke) {
                _smoke->setBlendAdditive(false);
                // Starts hidden; updateBossInfo shows it once a single HP segment is left.
                _smoke->setVisible(false);
            }
        }
    }
    // The sparks hang on the panel's parent rather than on the boss widget, so hiding the boss
    // does not hide them. initView, showFailure and resetData switch their visibility themselves.
    _sparks = std::make_unique<component::UIParticle>(getParent(), SPARKS);
    if (engine::Node* sparks = _sparks->getRootNode()) {
        sparks->setLocalZOrder(SPARKS_Z);
        sparks->setVisible(false);
    }
    if (auto* role = proxy<RoleProxy>()) _myName = role->getRoleName();
}

void WorldBossPanel::registerEvents() {
    // A path with no matching child is skipped, so a layout lacking one of the buttons still gets
    // the others wired.
    auto wire = [this](const char* path, const Callback& handler) {
        if (auto* w = child(path)) addTouchEventListener(w, handler);
    };
    wire("topPanel/setBtn", take<&WorldBossPanel::showTeamPanel>());
    wire("bottomPanel/tipsBtn", take<&WorldBossPanel::showTips>());
    wire("bottomPanel/attackBtn", take<&WorldBossPanel::sendAttackReq>());
    wire(INSPIRE_BTN, take<&WorldBossPanel::sendInspireReq>());
    wire("bottomPanel/rankBtn", take<&WorldBossPanel::showRankPanel>());
    wire("bottomPanel/titleBgImg/autoCB", take<&WorldBossPanel::autoBattle>());
}

void WorldBossPanel::onShowHandler(const Value& /*data*/) {
    // Drops attacks still queued from an earlier showing before new data is asked for.
    if (_stage) _stage->clearQueues();
    // Must come before the request below, because activityId() reads its value from _itemData.
    _itemData = static_cast<WorldBossView&>(getView()).getCurActivityData();
    auto* store = proxy<BattleActivityProxy>();
    if (store) store->onTriggerNet320000Req(Value::map({{"activityId", activityId()}}));
    if (auto* cool = child("bottomPanel/coolLab")) cool->setVisible(false);
    // Reports the page as shown with type 1; onClosePanelHandler sends the matching type 2.
    if (store) store->onTriggerNet320007Req(Value::map({{"type", SHOWN}}));
}

bool WorldBossPanel::isInit() {
    GC_PANEL_GUARD(false);
    return _init;
}

int64_t WorldBossPanel::getBattleState() {
    GC_PANEL_GUARD(0);
    return _battleState;
}

// The panel keeps ownership. The result is null until initPanel has built the stage, and again
// after finalize.
WorldBossStage* WorldBossPanel::getStage() {
    GC_PANEL_GUARD(nullptr);
    return _stage.get();
}

int64_t WorldBossPanel::activityId() {
    GC_PANEL_GUARD(0);
    return _itemData["activityId"].asInt();
}

// Reads the store on every call instead of caching, so a state written by setStateById in
// resetData is seen by the initView that follows. Without a store the boss counts as closed.
int64_t WorldBossPanel::bossState() {
    GC_PANEL_GUARD(CLOSED_STATE);
    auto* store = proxy<BattleActivityProxy>();
    return store ? store->getStateById(_itemData["activityId"].asInt()) : CLOSED_STATE;
}

// Only a boolean true means failure; null or any other value leads to the normal layout, which
// runs LAYOUT_DELAY_MS later through a one-shot timer.
void WorldBossPanel::showView(const Value& failed) {
    GC_PANEL_GUARD();
    stopBgMove();
    if (failed.isBool() && failed.asBool()) {
        showFailure();
        return;
    }
    if (Services* services = getView().services())
        services->timerManager().addOnce(LAYOUT_DELAY_MS, take<&WorldBossPanel::layOut>(), this);
}

// Shows the description panel with an empty kill list and zero damage, and disables attack and
// inspire, without touching _activityData.
void WorldBossPanel::showFailure() {
    GC_PANEL_GUARD();
    if (_sparks && _sparks->getRootNode()) _sparks->getRootNode()->setVisible(false);
    if (auto* desc = child("descPanel")) desc->setVisible(true);
    if (auto* info = child("topPanel/infoPanel")) info->setVisible(false);
    setButtonsTouch(false);
    setText("bottomPanel/titleBgImg/numLab", "0");
    setKillInfo(Value::list());
}

// Takes a fresh record from the store and derives the fields initView needs. Damage text and
// activity length must be set before initView runs, since it writes the one and divides by the
// other.
void WorldBossPanel::layOut() {
    GC_PANEL_GUARD();
    auto* store = proxy<BattleActivityProxy>();
    if (!store) return;
    _activityData = store->getBossInfoById(activityId());
    _damageText = StringUtils::formatNumberByK(_activityData["myDamage"]);
    if (bossState() != CLOSED_STATE) bgShow();
    // Used as a duration, whatever the key suggests: initView subtracts the remaining time from it
    // and update divides the walk by it. It must therefore be in the same unit as getRemainTime.
    _activityLength = _activityData["endActivityTime"].asReal();
    initView();
    // Set last, so update and the buttons that check it don't work on a record that is only half
    // laid out.
    _init = true;
}

void WorldBossPanel::showRank() {
    GC_PANEL_GUARD();
    auto* store = proxy<BattleActivityProxy>();
    // A rank of 0 or less, which includes a missing store, shows the "not ranked" text instead of
    // a number.
    const int64_t rank = store ? store->getMyRank() : 0;
    setText("bottomPanel/titleBgImg/descLab",
            rank <= 0 ? getTextWord(NOT_RANKED_TEXT) : formatted(getTextWord(RANK_TEXT), Value(rank)));
}

void WorldBossPanel::setButtonsTouch(bool on) {
    GC_PANEL_GUARD();
    for (const char* path : {"bottomPanel/inspireBtn", "bottomPanel/attackBtn"})
        if (auto* w = child(path)) w->setTouchEnabled(on);
}

// Redraws the whole page from _activityData and the store's state. It runs from layOut, at the end
// of preparation and after a boss is finished, so whatever must survive a redraw has to be in
// _activityData rather than just in a widget or member.
void WorldBossPanel::initView() {
    GC_PANEL_GUARD();
    setText("bottomPanel/titleBgImg/numLab", _damageText);
    showRank();
    if (auto* desc = child("descPanel")) desc->setVisible(false);
    if (auto* info = child("topPanel/infoPanel")) info->setVisible(true);
    // The auto-fight state is reloaded from the record here. updateAutoBattleState and resetData
    // therefore write autoFight back into it; otherwise the next redraw would bring the old value
    // back.
    _battleState = _activityData["autoFight"].asInt();
    if (auto* box = child<engine::CheckBox>("bottomPanel/titleBgImg/autoCB")) box->setSelected(_battleState == 1);
    hideBossTalk();
    setButtonsTouch(true);
    if (auto* rank = child("bottomPanel/rankBtn")) rank->setTouchEnabled(true);
    engine::Widget* boss = child("middlePanel/bossPanel");
    // Hidden while the model is rebuilt and moved, then shown again near the end. In the closed
    // state the method returns early and the boss stays hidden.
    if (boss) boss->setVisible(false);
    const int64_t state = bossState();
    if (state == CLOSED_STATE) {
        if (_smoke) _smoke->setVisible(false);
        // The own slot is left out of this loop; resetData is the one that resets all slots, the
        // own one included.
        if (_stage)
            for (int slot = 1; slot < WorldBossStage::OWN_SLOT; ++slot) _stage->resetSlot(slot);
        if (auto* desc = child("descPanel")) desc->setVisible(true);
        if (auto* info = child("topPanel/infoPanel")) info->setVisible(false);
        setButtonsTouch(false);
        setKillInfo(_activityData["killerName"]);
        return;
    }
    // A boss is out again, so updateView may pass pushed attacks to the stage once more.
    _bossDie = false;
    if (state == PREPARING) {
        if (_smoke) _smoke->setVisible(false);
        if (boss) boss->setPosition({BOSS_X, BOSS_Y});
    }
    // A remaining time of 0 is replaced by the full length, which puts the boss at its starting
    // point rather than at the end of its walk.
    double left = static_cast<double>(remainOf(*this, BattleActivityProxy::endKey(activityId())));
    if (left == 0) left = _activityLength;
    // Recomputes the position from elapsed time, so a page opened midway shows the boss where it
    // should be. With a length of 1800 and 900 left, x = 400 + 900 / 1800 * 200 = 500.
    placeBoss(BOSS_X + _zeroDivisors.divide(_activityLength - left, _activityLength, "world boss activity length") *
                           BOSS_WALK);
    // An icon of 12 gives images/barrack2Icon/12.png; if formatting fails the path is empty.
    const std::string head = framework::formatPrintf(HEAD_IMAGE, {_activityData["bossIcon"]}).value_or("");
    auto* image = child<engine::ImageView>("topPanel/infoPanel/headIconImg");
    if (Game* game = gameOf(getView().getState()); image && game) game->uiServices().textures.updateImageView(image, head);
    setText("topPanel/infoPanel/titleBgImg/nameLab", _activityData["name"].asText());
    setText("middlePanel/bossPanel/nameBgImg/teamNameLab", _activityData["name"].asText());
    if (_sparks && _sparks->getRootNode()) _sparks->getRootNode()->setVisible(state != PREPARING);
    if (Services* services = getView().services()) {
        // The boss speaks only while fighting, so any other state reached here cancels the
        // repeating timer.
        if (state == FIGHTING) {
            services->timerManager().add(TALK_PERIOD_MS, take<&WorldBossPanel::showBossTalk>(), this);
        } else {
            services->timerManager().remove(take<&WorldBossPanel::showBossTalk>(), this);
        }
    }
    makeBossModel();
    if (boss) boss->setVisible(true);
    // Runs after makeBossModel and decides the smoke's visibility from the HP, overriding what was
    // set for the preparing state above.
    updateBossInfo(_activityData["nowHp"].asInt(), _activityData["totalHp"].asInt());
}

// Keeps x in _bossX as a double, because update adds fractions of a pixel to it and needs the
// running total.
void WorldBossPanel::placeBoss(double x) {
    GC_PANEL_GUARD();
    _bossX = x;
    if (engine::Widget* boss = child("middlePanel/bossPanel")) boss->setPositionX(x);
}

// Replaces the model instead of reusing it, since a redraw may bring another bossIcon. The old one
// is finalized first, even when no holder or Game is there to build a new one.
void WorldBossPanel::makeBossModel() {
    GC_PANEL_GUARD();
    engine::Widget* holder = child("middlePanel/bossPanel/teamImg");
    Game* game = gameOf(getView().getState());
    if (_bossModel) _bossModel->finalize();
    _bossModel = nullptr;
    if (!holder || !game) return;
    _bossModel = engine::make<component::SpineModel>(game->uiServices().spineModels,
                                                      static_cast<int>(_activityData["bossIcon"].asInt()), holder);
    _bossModel->playAnimation("run", true);
    // The stage works with the current model, so it has to be told each time a new one is made.
    if (_stage) _stage->setBossModel(_bossModel.get());
    _bossModel->setScale(BOSS_SCALE);
    const engine::Size size = _bossModel->getContentSize();
    const double h = size.height, w = size.width;
    if (auto* plate = child("middlePanel/bossPanel/nameBgImg"))
        plate->setPosition({-13 * BOSS_SCALE, plate->getContentSize().height / 2 + h * BOSS_SCALE});
    if (auto* talk = child("middlePanel/bossPanel/teamImg/talkImg")) {
        // Moves the speech bubble to the model's left edge, half the scaled width from the centre:
        // a width of 100 gives x = -55.
        talk->setPosition({-w / 2 * BOSS_SCALE, talk->getContentSize().height / 2 + h * BOSS_SCALE});
        talk->setLocalZOrder(1);
    }
    if (_smoke) _smoke->setPosition(20 * BOSS_SCALE, h * BOSS_SCALE * 0.5);
}

// WorldBossHpBar turns the raw HP into a segment count, a percent text and three stacked bars;
// this method just copies them to the widgets.
void WorldBossPanel::updateBossInfo(int64_t nowHp, int64_t totalHp) {
    GC_PANEL_GUARD();
    const WorldBossHpBar bar = WorldBossHpBar::of(nowHp, totalHp, _zeroDivisors);
    setText("topPanel/infoPanel/HpBgImg/percentLab", bar.percentText());
    setText("topPanel/infoPanel/HpBgImg/numLab", "×" + std::to_string(bar.segments));
    // Smoke marks the last segment, and goes away again if a later update reports a different
    // count.
    if (_smoke) _smoke->setVisible(bar.segments == 1);
    for (int i = 0; i < 3; ++i) {
        auto* hp = child<engine::LoadingBar>("topPanel/infoPanel/HpBgImg/HpBar" + std::to_string(i + 1));
        if (!hp) continue;
        hp->setPercent(bar.bars[i].percent);
        // The draw order changes along with the fill, so each bar's z must be set together with
        // its percent.
        hp->setLocalZOrder(bar.bars[i].z);
    }
}

void WorldBossPanel::update(int /*ms*/) {
    // Stays idle before layOut, after closing, and after an attack reply whose state isn't
    // FIGHTING.
    if (!_init) return;
    const int64_t state = bossState();
    auto* time = child("topPanel/infoPanel/titleBgImg/timeLab");
    // The distance for a single call: with a length of 1800 it is 200 / 1800, about 0.11 px, so
    // 1800 calls cover the whole walk.
    const double step = _zeroDivisors.divide(BOSS_WALK, _activityLength, "world boss activity length");
    if (state == PREPARING || state == FIGHTING) {
        const bool preparing = state == PREPARING;
        // Preparation counts down to the start of the fight, fighting to the end of the activity;
        // each has its own key in the store.
        const int64_t left =
            remainOf(*this, preparing ? BattleActivityProxy::readKey(activityId()) : BattleActivityProxy::endKey(activityId()));
        setText("topPanel/infoPanel/titleBgImg/timeLab",
                formatted(getTextWord(preparing ? PREPARE_TEXT : FIGHT_TEXT),
                     Value(framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(left)))));
        if (time) time->setVisible(left > 0);
        placeBoss(_bossX + step);
        // When preparation runs out, the redraw replaces the x built up by the steps so far with
        // one computed from the end timer.
        if (preparing && left == 0) {
            _bossDie = false;
            initView();
        }
    }
    const int64_t cool = remainOf(*this, BattleActivityProxy::coldDownKey(activityId()));
    if (auto* label = child("bottomPanel/coolLab")) label->setVisible(cool > 0);
    if (cool > 0)
        setText("bottomPanel/coolLab",
                formatted(getTextWord(COOL_TEXT), Value(framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(cool)))));
    // Cached for sendAttackReq, so the flag there is as old as the last update call.
    // cancelColdDown clears it directly instead of waiting for the next one.
    _isColdDowning = cool > 0;
}

// Every refusal returns before createAction, so a refused tap neither occupies the own slot nor
// reaches the server. The closed state has no check here; initView disables the button's touch for
// it.
void WorldBossPanel::sendAttackReq() {
    GC_PANEL_GUARD();
    if (!_init) return;
    // Level 29 is refused and level 30 passes.
    if (roleLevelOf(*this) < MIN_LEVEL) {
        showSysMessage(getTextWord(LEVEL_TEXT));
        return;
    }
    if (bossState() == PREPARING) {
        showSysMessage(PREPARING_REFUSAL);
        return;
    }
    if (_battleState == 1) {
        showSysMessage(getTextWord(AUTO_ON_REFUSED_TEXT));
        return;
    }
    // An own run is still on the stage, so a second tap is ignored without a message.
    if (_stage && _stage->isSlotBusy(WorldBossStage::OWN_SLOT)) return;
    if (!hasBossTeam(*this)) {
        showSysMessage(getTextWord(EMPTY_TEAM_TEXT));
        return;
    }
    // Offers to clear the cool-down instead of attacking. The attack itself isn't resumed after
    // the confirmation; the player has to tap again.
    if (_isColdDowning) {
        showMessageBox(formatted(getTextWord(CLEAR_COOL_TEXT), Value(remainOf(*this, BattleActivityProxy::coldDownKey(activityId())))),
                       take<&WorldBossPanel::onClearColdDownOk>());
        return;
    }
    // The run starts before the server has answered, so its damage isn't known yet: 0 is passed
    // and its display is turned off.
    createAction(Value::map({{"icon", _activityData["teamIcon"]}, {"damage", 0}, {"name", _myName}}), false, true);
    _ownRunPending = true;
    // Has to come before the request, so that the hold is in place when the resulting battle
    // arrives.
    if (auto* battles = proxy<BattleProxy>()) battles->startWorldBossAttack();
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet320001Req();
}

void WorldBossPanel::onClearColdDownOk() {
    GC_PANEL_GUARD();
    // The dialog may have stayed open while the cool-down ran out, so the time is read again and
    // no request is sent for one already over.
    if (remainOf(*this, BattleActivityProxy::coldDownKey(activityId())) <= 0) {
        showSysMessage(getTextWord(COOL_ENDED_TEXT));
        return;
    }
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet320009Req();
}

void WorldBossPanel::showMyAttack(const Value& reply) {
    GC_PANEL_GUARD();
    if (_activityData.isNull()) return;
    // A reply that isn't a map carries no result, so the own slot is released at once; a normal
    // reply releases it after OWN_SLOT_FREE_MS.
    if (!reply.isMap()) {
        if (_stage) _stage->freeSlot(WorldBossStage::OWN_SLOT);
        return;
    }
    _damageText = StringUtils::formatNumberByK(reply["myDamage"]);
    setText("bottomPanel/titleBgImg/numLab", _damageText);
    if (Services* services = getView().services())
        services->timerManager().addOnce(OWN_SLOT_FREE_MS, take<&WorldBossPanel::freeOwnSlot>(), this);
    // When the reply says the boss is no longer fighting, this stops update and makes the guarded
    // buttons refuse until the next layOut.
    _init = reply["state"].asInt() == FIGHTING;
}

void WorldBossPanel::freeOwnSlot() {
    GC_PANEL_GUARD();
    if (_stage) _stage->freeSlot(WorldBossStage::OWN_SLOT);
}

// Clears the cool-down in the store as well as on the page; if just the flag were cleared, the
// next update would set it again from the store.
void WorldBossPanel::cancelColdDown() {
    GC_PANEL_GUARD();
    if (auto* store = proxy<BattleActivityProxy>()) store->cancelColdDown(activityId());
    _isColdDowning = false;
    if (auto* cool = child("bottomPanel/coolLab")) cool->setVisible(false);
}

// The refusal paths set the box back explicitly, so its tick doesn't drift from _battleState after
// a tap that had no effect. Preparation isn't refused here, unlike a manual attack.
void WorldBossPanel::autoBattle() {
    GC_PANEL_GUARD();
    auto* box = child<engine::CheckBox>("bottomPanel/titleBgImg/autoCB");
    if (!box) return;
    if (!_init) {
        box->setSelected(false);
        return;
    }
    if (roleLevelOf(*this) < MIN_LEVEL) {
        showSysMessage(getTextWord(LEVEL_TEXT));
        box->setSelected(false);
        return;
    }
    if (_battleState == 1) {
        // Auto-fight is still on until the server confirms the stop, so the tick stays while the
        // question is open.
        box->setSelected(true);
        showMessageBox(getTextWord(STOP_AUTO_TEXT), take<&WorldBossPanel::onStopAutoOk>(),
                       take<&WorldBossPanel::onStopAutoCancel>());
        return;
    }
    if (!hasBossTeam(*this)) {
        showSysMessage(getTextWord(EMPTY_TEAM_TEXT));
        box->setSelected(false);
        return;
    }
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet320008Req(Value::map({{"type", 1}}));
    // Ticked ahead of the reply, while _battleState keeps its old value. updateAutoBattleState
    // then confirms the tick or takes it back.
    box->setSelected(true);
}

void WorldBossPanel::onStopAutoOk() {
    GC_PANEL_GUARD();
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet320008Req(Value::map({{"type", 0}}));
}

void WorldBossPanel::onStopAutoCancel() {
    GC_PANEL_GUARD();
    if (auto* box = child<engine::CheckBox>("bottomPanel/titleBgImg/autoCB")) box->setSelected(_battleState == 1);
}

void WorldBossPanel::updateAutoBattleState(const Value& reply) {
    GC_PANEL_GUARD();
    auto* box = child<engine::CheckBox>("bottomPanel/titleBgImg/autoCB");
    // rs 0 means accepted: record, member and box all take the replied type. Any other value puts
    // the box back to the state still in force.
    if (reply["rs"].asInt() == 0) {
        const int64_t type = reply["type"].asInt();
        _activityData.set("autoFight", type);
        _battleState = type;
        if (box) box->setSelected(type == 1);
        showSysMessage(getTextWord(type == 1 ? AUTO_ON_TEXT : AUTO_OFF_TEXT));
        return;
    }
    if (box) box->setSelected(_battleState == 1);
}

void WorldBossPanel::updateView(const Value& push) {
    GC_PANEL_GUARD();
    if (_activityData.isNull()) return;
    showRank();
    // Only the current HP is taken from the push; the total comes from the record loaded by
    // layOut.
    updateBossInfo(push["nowHp"].asInt(), _activityData["totalHp"].asInt());
    // Once the boss is dead, late pushes still refresh rank and HP but start no more runs.
    if (_bossDie) return;
    startAction(push["infos"]);
}

void WorldBossPanel::showRankPanel() {
    GC_PANEL_GUARD();
    if (!_init) return;
    // Asks at once, then every 300000 ms (five minutes) until onRankPanelClosed removes the timer.
    // The panel itself is created by updateRankView when the first reply arrives.
    sendRankInfoReq();
    if (Services* services = getView().services())
        services->timerManager().add(RANK_REFRESH_MS, take<&WorldBossPanel::sendRankInfoReq>(), this);
}

void WorldBossPanel::sendRankInfoReq() {
    GC_PANEL_GUARD();
    if (auto* store = proxy<BattleActivityProxy>())
        store->onTriggerNet320006Req(Value::map({{"monsterId", _activityData["monsterId"]}}));
}

void WorldBossPanel::updateRankView(const Value& reply) {
    GC_PANEL_GUARD();
    showRank();
    auto* store = proxy<BattleActivityProxy>();
    Value rows = Value::list();
    for (const Value& row : reply["ranks"].items()) {
        // Works on a clone because the rank panel's rows need a rankValue key, and adding it to
        // the row directly could alter the reply.
        Value shown = row.clone();
        shown.set("rankValue", row["damage"]);
        rows.push(shown);
    }
    const Value own = Value::map({{"rank", store ? store->getMyRank() : 0}, {"rankValue", _damageText}});
    const Value record = Value::map({{"rankData", Value::map({{"activityRankInfos", rows}, {"myRankInfo", own}})},
                                     {"num", _damageText},
                                     {"rankID", reply["rankId"]},
                                     {"titleText", getTextWord(RANK_TITLE_TEXT)}});
    // Later replies, such as those from the refresh timer, refill the existing panel instead of
    // building a second one.
    if (_rankPanel) {
        _rankPanel->updateData(record);
        return;
    }
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _rankPanel = engine::make<component::UIRankPanel>(game->uiServices(), getParent(), *this,
                                                      Callback::bind(this, [this] { onRankPanelClosed(); },
                                                                     "WorldBossPanel.rankClosed"),
                                                      record);
}

void WorldBossPanel::onRankPanelClosed() {
    GC_PANEL_GUARD();
    if (Services* services = getView().services())
        services->timerManager().remove(take<&WorldBossPanel::sendRankInfoReq>(), this);
}

component::UIRankPanel* WorldBossPanel::getRankPanel() {
    GC_PANEL_GUARD(nullptr);
    return _rankPanel.get();
}

void WorldBossPanel::setTeamIcon(const Value& icon) {
    GC_PANEL_GUARD();
    // Kept in the record because sendAttackReq takes the icon of the own run from there.
    if (_activityData.isMap()) _activityData.set("teamIcon", icon);
}

void WorldBossPanel::bossDied(const Value& push) {
    GC_PANEL_GUARD();
    // Stored before resetData, since the redraw it leads to fills the kill list from this key.
    if (_activityData.isMap()) _activityData.set("killerName", push["killerName"]);
    _bossDie = true;
    // isKill 1 plays the death animation first; any other value goes straight to the closed page.
    resetData(push["isKill"].asInt() == 1);
}

// Ends the fight on the page and in the store, then redraws through initView, either directly or
// from onBossDieEnd once the animation is over.
void WorldBossPanel::resetData(bool killed) {
    GC_PANEL_GUARD();
    if (Services* services = getView().services())
        services->timerManager().remove(take<&WorldBossPanel::showBossTalk>(), this);
    stopBgMove();
    if (_sparks && _sparks->getRootNode()) _sparks->getRootNode()->setVisible(false);
    if (auto* box = child<engine::CheckBox>("bottomPanel/titleBgImg/autoCB")) box->setSelected(false);
    _battleState = 0;
    if (_activityData.isMap()) _activityData.set("autoFight", 0);
    if (auto* store = proxy<BattleActivityProxy>()) {
        // Must precede the redraw: initView asks the store for the state and takes its closed
        // branch because of this write.
        store->setStateById(activityId(), CLOSED_STATE);
        store->updateActivityState(activityId());
    }
    cancelColdDown();
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->resetWorldBossTeam();
    if (_stage)
        for (int slot = 1; slot <= WorldBossStage::SLOTS; ++slot) _stage->resetSlot(slot);
    // Without a model there is no animation whose end could trigger the redraw, so that case falls
    // through to initView below.
    if (killed && _bossModel) {
        _bossModel->playAnimation("die", false, take<&WorldBossPanel::onBossDieEnd>());
        return;
    }
    initView();
}

void WorldBossPanel::onBossDieEnd() {
    GC_PANEL_GUARD();
    initView();
}

void WorldBossPanel::activityEnd() { GC_PANEL_GUARD(); }

void WorldBossPanel::showBossTalk() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    std::uniform_int_distribution<int> pick(1, TALKS);
    // pick gives 1 to 3, so the text ids run from 280170 to 280172.
    setText("middlePanel/bossPanel/teamImg/talkImg/textLab", getTextWord(FIRST_TALK_TEXT - 1 + pick(game->uiServices().random)));
    if (auto* talk = child("middlePanel/bossPanel/teamImg/talkImg")) talk->setVisible(true);
    // The bubble stays for 2 of the 6 seconds between two talks.
    if (Services* services = getView().services())
        services->timerManager().addOnce(TALK_SHOWN_MS, take<&WorldBossPanel::hideBossTalk>(), this);
}

void WorldBossPanel::hideBossTalk() {
    GC_PANEL_GUARD();
    if (auto* talk = child("middlePanel/bossPanel/teamImg/talkImg")) talk->setVisible(false);
}

void WorldBossPanel::setKillInfo(const Value& names) {
    GC_PANEL_GUARD();
    // Rows count from 1 and the arrays from 0: row 6 is bg_info6 and uses names[5] and
    // UNIT_NAMES[5]. KILL_UNITS must not exceed the size of UNIT_NAMES, or the lookup runs past
    // its end.
    for (int i = 1; i <= KILL_UNITS; ++i) {
        const std::string row = "descPanel/bg_info" + std::to_string(i) + "/";
        setText(row + "bossinfo", framework::formatPrintf(KILL_LINE, {Value(UNIT_NAMES[i - 1])}).value_or(""));
        const Value name = names.at(static_cast<std::size_t>(i - 1));
        // A name that is missing, not text or empty shows the unit as not killed.
        setText(row + "playerinfo", name.isText() && !name.asText().empty() ? name.asText() : NOT_KILLED);
    }
}

void WorldBossPanel::showTips() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    std::vector<std::string> texts;
    // Sixteen consecutive text ids, 280106 to 280121, one per line.
    for (int i = 0; i < TIP_LINES; ++i) texts.push_back(getTextWord(FIRST_TIP_TEXT + i));
    component::UITip::showPlainLines(game->uiServices(), getParent(), texts);
}

void WorldBossPanel::showTeamPanel() {
    GC_PANEL_GUARD();
    // Checked before _init, so a player below the level gets the message even while the data is
    // still loading. sendInspireReq checks in the opposite order.
    if (roleLevelOf(*this) < MIN_LEVEL) {
        showSysMessage(getTextWord(LEVEL_TEXT));
        return;
    }
    if (!_init) return;
    // The cast holds only while this panel is created by a WorldBossView; the same applies to the
    // other casts of getView() here.
    static_cast<WorldBossView&>(getView()).getWorldBossTeamSetPanel()->show(_activityData["name"]);
}

void WorldBossPanel::sendInspireReq() {
    GC_PANEL_GUARD();
    if (!_init) return;
    if (roleLevelOf(*this) < MIN_LEVEL) {
        showSysMessage(getTextWord(LEVEL_TEXT));
        return;
    }
    static_cast<WorldBossView&>(getView()).getInspirePanel()->show();
}

void WorldBossPanel::startAction(const Value& infos) {
    GC_PANEL_GUARD();
    if (!_stage) return;
    // Name and auto-fight state are passed again before every batch, because the state can change
    // between two pushes.
    _stage->setSelf(_myName, _battleState == 1);
    _stage->startAction(infos);
}

void WorldBossPanel::commonShowAction(const Value& entry) {
    GC_PANEL_GUARD();
    if (!_stage) return;
    _stage->setSelf(_myName, _battleState == 1);
    _stage->commonShowAction(entry);
}

void WorldBossPanel::createAction(const Value& entry, bool showDamage, bool own) {
    GC_PANEL_GUARD();
    if (_stage) _stage->createAction(entry, showDamage, own);
}

void WorldBossPanel::showDamgeText(const Value& damage) {
    GC_PANEL_GUARD();
    if (_stage) _stage->showDamgeText(damage);
}

void WorldBossPanel::onOwnStrikeEnd() {
    GC_PANEL_GUARD();
    // The flag lets one attack fetch one battle: it is cleared before the call, and a strike
    // ending after the page was closed finds it false and does nothing.
    if (!_ownRunPending) return;
    _ownRunPending = false;
    if (auto* battles = proxy<BattleProxy>()) battles->getWorldBossBattle();
}

// Stops timers and stage first, then settles a pending own battle, and hides the module last.
// Clearing _ownRunPending along with the drop keeps a late strike end from asking for a battle
// that is gone.
void WorldBossPanel::onClosePanelHandler() {
    stopBgMove();
    if (Services* services = getView().services()) {
        services->timerManager().remove(take<&WorldBossPanel::showBossTalk>(), this);
        services->timerManager().remove(take<&WorldBossPanel::sendRankInfoReq>(), this);
    }
    if (_stage) {
        _stage->clearQueues();
        _stage->stopPulses();
    }
    if (_ownRunPending) {
        _ownRunPending = false;
        if (auto* battles = proxy<BattleProxy>()) battles->dropWorldBossBattle();
    }
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet320007Req(Value::map({{"type", CLOSED}}));
    // Makes update and the guarded buttons idle until the next opening has gone through layOut
    // again.
    _init = false;
    static_cast<WorldBossView&>(getView()).hideModuleHandler();
}

}  // namespace game

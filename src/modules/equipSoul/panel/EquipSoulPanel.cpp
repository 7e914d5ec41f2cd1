/*
 * Draws the general's souls as list rows and carries out the spending of points. draw reads
 * everything anew from the store and the tables, writes the soul bonuses back to the store and
 * hands one record per soul to renderRow. A touch on the next free point sends the request and
 * remembers in _tapped what was touched; the store's answer arrives in onSoulLevelUp, which runs
 * the bar segment and then lets applyLevelUp update the store and draw again. A reset asks for
 * confirmation and goes through the gold check before its request is sent.
 */
#include "modules/equipSoul/panel/EquipSoulPanel.h"

#include "component/ComponentUtils.h"
#include "component/shop/GoldCheck.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/module/BasicView.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/EquipProxy.h"
#include "modules/equipSoul/view/EquipSoulView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* ROW_TEXT = "增加武将%s上限%s";
constexpr const char* BAR_TIMER = "barTimer";
constexpr const char* LIT_POINT = "images/equipSoul/greenPoint.png";
constexpr const char* LOCKED_POINT = "images/equipSoul/lock.png";
constexpr const char* NEXT_POINT = "images/equipSoul/nullPoint.png";
constexpr const char* FULL_SEGMENT = "images/equipSoul/brownline.png";
constexpr const char* EMPTY_SEGMENT = "images/equipSoul/grayBar.png";
constexpr const char* BAR_PICTURE = "images/equipSoul/greenBar.png";

const char* caption(int64_t soulId) {
    static constexpr const char* CAPTIONS[] = {"生命", "攻击", "命中", "闪避", "暴击", "抗暴"};
    // The captions stand in the order of the soul ids, starting at 1; an id outside 1 to 6 gets an
    // empty caption.
    return soulId >= 1 && soulId <= 6 ? CAPTIONS[soulId - 1] : "";
}

}  // namespace

void EquipSoulPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE, true);
    _listView = child<engine::ListView>("topPanel/infoLv");
}

void EquipSoulPanel::registerEvents() {
    addTouchEventListener(child("bottomPanel/resetBtn"), take<&EquipSoulPanel::onResetTouch>());
}

void EquipSoulPanel::onShowHandler(const Value& /*data*/) { draw(); }

void EquipSoulPanel::onClosePanelHandler() {
    if (auto* equips = proxy<EquipProxy>())
        equips->sendNotification(AppEvent::PROXY_UPDATE_TOUCH_STATE);
    static_cast<EquipSoulView&>(getView()).hideModuleHandler();
}

void EquipSoulPanel::picture(engine::Node* image, const std::string& path) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    // A missing child or a node that is not an image is passed over, so callers may hand in the
    // result of child untested.
    if (auto* view = dynamic_cast<engine::ImageView*>(image); view && game)
        game->uiServices().textures.updateImageView(view, path);
}

void EquipSoulPanel::draw() {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    Game* game = gameOf(getView().getState());
    if (!equips || !game) return;
    ConfigDataManager& tables = game->services().configData();
    _generalId = equips->getCurrentPos();
    _potential = tables.getConfigById("GeneralsConfig", Value(_generalId)).getInt("potential");
    _record = equips->getInfoById(_generalId);
    // The points open to the general are the table's value for its level less one, and the loop
    // below takes off what each soul has used. A table value of 21 with souls at 5 and 3 leaves 21
    // - 1 - 8 = 12.
    _freePoints = tables.getInfoFindByOneKey("GeneralsExpConfig", "level", _record["generalLevel"])
                      .getInt("potentialpoint") -
                  1;
    // Emptied first, or levels of the general drawn before would still count when a reset is asked
    // for.
    _soulLevels.clear();
    Value rows = Value::list();
    for (const Value& soul : _record["generalSoul"].items()) {
        const int64_t soulId = soul["id"].asInt();
        const int64_t level = soul["generallevel"].asInt();
        // The product is made a double before the division, so the decimals survive: a potential
        // of 150 at level 3 gives 4.5 per cent.
        const double bonus = static_cast<double>(_potential * level) / 100;
        const int64_t cost = tables.getConfigById("GeneralsSoulConfig", Value(soulId)).getInt("pointneed");
        _soulLevels[soulId] = level;
        equips->setPlusById(_generalId, soulId, bonus);
        _freePoints -= soul["num"].asInt();
        rows.push(Value::map({{"id", soulId}, {"level", level}, {"bonus", bonus}, {"cost", cost}}));
    }
    // Sent after the loop, so that whoever reads the store on this notice finds the new bonuses of
    // all the souls.
    equips->sendNotification(AppEvent::PROXY_UPDATE_EQUIP_MAINVIEW);
    if (_freePoints < 0) _freePoints = 0;
    setText("bottomPanel/numLab", std::to_string(_freePoints));
    if (_listView)
        component::ComponentUtils::renderListView(game->uiServices(), _listView, rows, Value(),
                                                  take<&EquipSoulPanel::renderRow>(), false, true);
}

std::array<engine::ProgressTimer*, EquipSoulPanel::POINTS> EquipSoulPanel::barsOf(Widget* row) {
    GC_PANEL_GUARD({});
    std::array<engine::ProgressTimer*, POINTS> bars{};
    Game* game = gameOf(getView().getState());
    for (int i = 1; i <= POINTS; ++i) {
        Widget* segment = child(row, "img" + std::to_string(i));
        if (!segment) continue;
        // A segment gets its timer once. It is kept under a fixed name and found again at the next
        // rendering, so repeated draws do not pile up timers.
        auto* timer = dynamic_cast<engine::ProgressTimer*>(segment->getChildByName(BAR_TIMER));
        auto* bar = child<engine::LoadingBar>(segment, "bar");
        if (!timer && bar && game) {
            // Taken from the bar before the timer is made, then given to the timer so that it lies
            // along the same segment.
            const double rotation = bar->getRotation();
            timer = component::ComponentUtils::addProgressbar(game->uiServices(), bar, BAR_PICTURE,
                                                              SEGMENT_SECONDS);
            if (timer) {
                timer->setName(BAR_TIMER);
                timer->setRotation(rotation);
                timer->setScale(1);
            }
        }
        // Stays null when the segment has no timer and none could be made; callers test the entry
        // before using it.
        bars[i - 1] = timer;
    }
    return bars;
}

void EquipSoulPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value record = args.at(2);
    const int64_t soulId = record["id"].asInt();
    const int64_t level = record["level"].asInt();
    // The record stays on the row so that onPointTouch can read the soul's id and cost from the
    // point's parent.
    row->setProperty("soul", record);
    picture(child(row, "titleImg"), "images/equipSoul/" + std::to_string(soulId) + ".png");
    setText(row, "lvLab", std::to_string(level));
    const std::string bonus = framework::plainText(record["bonus"]) + "%";
    setText(row, "descLab",
            framework::formatPrintf(ROW_TEXT, {Value(std::string(caption(soulId))), Value(bonus)})
                .value_or(""));
    // The row shows progress within one round of POINTS levels. If POINTS were 6, level 8 would
    // give r = 2: points 1 and 2 lit, point 3 next, 4 to 6 locked. At a multiple of POINTS the row
    // starts over with nothing lit.
    const int r = static_cast<int>(level % POINTS);
    for (int i = 1; i <= POINTS; ++i) {
        Widget* point = child(row, "pointImg" + std::to_string(i));
        if (!point) continue;
        picture(point, i <= r ? LIT_POINT : i == r + 1 ? NEXT_POINT : LOCKED_POINT);
        point->setProperty("place", Value(i));
        // Set on every point, not just the next one, because a point that was next at an earlier
        // drawing must stop taking touches.
        point->setTouchEnabled(i == r + 1);
        if (i == r + 1) addTouchEventListener(point, take<&EquipSoulPanel::onPointTouch>());
    }
    // Segments lie between points, so r lit points have r - 1 filled segments. The segment after
    // those gets the full picture too but its timer stays at 0: with r = 2, segment 1 is full and
    // segment 2 is the one the next level-up will run.
    const int b = r == 0 ? 0 : r - 1;
    const auto bars = barsOf(row);
    for (int i = 1; i <= POINTS; ++i) {
        const bool full = b > 0 && i <= b;
        picture(child(row, "img" + std::to_string(i)), full || i == b + 1 ? FULL_SEGMENT : EMPTY_SEGMENT);
        if (bars[i - 1]) bars[i - 1]->setPercentage(full ? 100 : 0);
    }
}

void EquipSoulPanel::onPointTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* point = dynamic_cast<Widget*>(touch["sender"].asObject());
    auto* equips = proxy<EquipProxy>();
    if (!point || !equips) return;
    if (_freePoints <= 0) {
        showSysMessage("潜力点不足");
        return;
    }
    auto* row = dynamic_cast<Widget*>(point->getParent());
    const Value soul = row ? row->getProperty("soul") : Value();
    // The answer brings only a number, so the soul, its cost, the place and the row are kept here
    // for onSoulLevelUp and applyLevelUp.
    _tapped = {soul["id"].asInt(), soul["cost"].asInt(),
               static_cast<int>(point->getProperty("place").asInt()), row};
    equips->onTriggerNet290004Req(
        Value::map({{"id", _generalId}, {"soulid", _tapped.soulId}, {"soulnum", _tapped.cost}}));
}

void EquipSoulPanel::onSoulLevelUp(const Value& num) {
    GC_PANEL_GUARD();
    showSysMessage("将魂升级成功");
    // The touched place is one past the lit points, so r is the number lit before the level-up and
    // also the segment to run: touching point 3 runs segment 2. Touching point 1 has no segment
    // before it, and then, as when the row is gone, the change is applied at once.
    const int r = _tapped.place - 1;
    Widget* row = _tapped.row.get();
    if (r < 1 || r >= POINTS || !row) {
        applyLevelUp(num);
        return;
    }
    if (engine::ProgressTimer* bar = barsOf(row)[r - 1]) {
        // Put back to empty first so that the run to 100 covers the whole segment.
        bar->setPercentage(0);
        component::ComponentUtils::setPercent(bar, 100);
    }
    // The wait matches the segment's running time. Drawing sooner would render the row again and
    // set the bar's percentage in the middle of its run.
    getPanelRoot()->runAction(engine::Sequence::create(
        engine::DelayTime::create(SEGMENT_SECONDS),
        engine::CallFunc::create(engine::Callback::bind(
            this, [this, num] { applyLevelUp(num); }, "EquipSoulPanel apply"))));
}

void EquipSoulPanel::applyLevelUp(const Value& num) {
    GC_PANEL_GUARD();
    // The store has to change before the drawing, since draw takes levels and points from there
    // and not from the number received.
    if (auto* equips = proxy<EquipProxy>())
        equips->updateData(_tapped.soulId, _generalId, num, _tapped.cost);
    draw();
}

void EquipSoulPanel::onResetTouch() {
    GC_PANEL_GUARD();
    bool anyLevel = false;
    for (const auto& [soul, level] : _soulLevels) anyLevel = anyLevel || level > 0;
    // With no soul above level 0, or no souls at all, the player gets a message instead of the
    // question, and nothing is sent.
    if (!anyLevel) {
        showSysMessage("将魂等级全部为0，无需重置");
        return;
    }
    showMessageBox(RESET_TEXT, take<&EquipSoulPanel::onResetConfirmed>());
}

void EquipSoulPanel::onResetConfirmed() {
    GC_PANEL_GUARD();
    // Copied so that the request names the general for whom the reset was confirmed, even if a
    // later draw changes _generalId before the callback runs.
    const int64_t generalId = _generalId;
    GoldCheck::isShowRechargeUI(
        *this, Value::map({{"money", RESET_PRICE},
                           {"callFunc", engine::Callback::bind(
                                            this,
                                            [this, generalId] {
                                                if (auto* equips = proxy<EquipProxy>())
                                                    equips->onTriggerNet290005Req(
                                                        Value::map({{"id", generalId}}));
                                            },
                                            "EquipSoulPanel reset")}}));
}

}  // namespace game

/*
 * Two paths lead through this dialog. A show with a position number loads the general there, draws
 * card, pills and bar at rest, and keeps a clone in _oldInfo as what the screen shows. A show with
 * anything else compares the proxy's present record of that same general with _oldInfo and runs
 * the bar over the difference, with _lastInfo as the starting point and _currentMaxExp as the
 * scale of the experience figure. A general with no further level skips the run and gets the full
 * texts. The repeating label tick has to come off the timer manager whenever a run ends or is cut
 * short.
 */
#include "modules/equip/panel/EquipHeroUpPanel.h"

#include <cmath>

#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/PlainText.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/proxy/EquipProxy.h"
#include "modules/equip/event/EquipEvent.h"
#include "modules/equip/panel/EquipLoadingBar.h"
#include "modules/equip/view/EquipView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* INFO = "mainPanel/topPanel/infoPanel/";
constexpr const char* CARD = "mainPanel/topPanel/HeroCardImg";
constexpr const char* FULL_TEXT = "已满级";
constexpr const char* GENERAL_PICTURE = "images/equip/wjsmall.png";
constexpr double ICON_X = 40, ICON_Y = 80;

// Paths under the info panel are written short and completed here: "loadingLab" becomes
// "mainPanel/topPanel/infoPanel/loadingLab".
std::string info(const char* path) { return std::string(INFO) + path; }

}  // namespace

EquipHeroUpPanel::EquipHeroUpPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(CONTENT_HEIGHT), nullptr, false, "EquipHeroUpPanel") {}

void EquipHeroUpPanel::finalize() {
    // The tick was added with this panel as its owner, so it comes off the timer manager before
    // the bar it reads is given up.
    if (Services* services = getView().services(); services && _labelTick)
        services->timerManager().remove(_labelTick, this);
    _labelTick = {};
    for (auto& icon : _uiicon) {
        if (icon) icon->finalize();
        icon = nullptr;
    }
    _loadingBar = nullptr;
    BasicPanel::finalize();
}

void EquipHeroUpPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE);
}

void EquipHeroUpPanel::registerEvents() {
    for (int i = 1; i <= PILLS; ++i) {
        Widget* pill = child("mainPanel/downPanel/touchPanel" + std::to_string(i));
        if (!pill) continue;
        // The number travels on the widget, so one handler serves all the pills and reads back
        // which one was tapped.
        pill->setProperty("pill", Value(i));
        addTouchEventListener(pill, take<&EquipHeroUpPanel::onPillTouch>());
    }
}

int64_t EquipHeroUpPanel::expNeed(int64_t level) {
    GC_PANEL_GUARD(0);
    Game* game = gameOf(getView().getState());
    // Without a game the need is 0, so callers test it before dividing by it.
    return game ? game->services()
                      .configData()
                      .getInfoFindByOneKey("GeneralsExpConfig", "level", Value(level))
                      .getInt("expneed")
                : 0;
}

int64_t EquipHeroUpPanel::potentialPoint(int64_t level) {
    GC_PANEL_GUARD(0);
    Game* game = gameOf(getView().getState());
    return game ? game->services()
                      .configData()
                      .getInfoFindByOneKey("GeneralsExpConfig", "level", Value(level))
                      .getInt("potentialpoint")
                : 0;
}

// A level is the highest when the table has no row for the next one, so the end of
// GeneralsExpConfig sets the limit. With no game to ask, the answer is true, which keeps
// onPillTouch from sending a pill.
bool EquipHeroUpPanel::isHighest(int64_t level) {
    GC_PANEL_GUARD(true);
    Game* game = gameOf(getView().getState());
    return !game || !game->services().configData().getInfoFindByOneKey("GeneralsExpConfig", "level",
                                                                       Value(level + 1));
}

// The points granted so far stand in the row of the level before. A general of level 10 reads row
// 9; if that row gives 45 and the souls hold 20 and 10, then 15 are free.
int64_t EquipHeroUpPanel::freePotential(const Value& record) {
    GC_PANEL_GUARD(0);
    int64_t free = potentialPoint(record["generalLevel"].asInt() - 1);
    for (const Value& soul : record["generalSoul"].items()) free -= soul["num"].asInt();
    return free;
}

int EquipHeroUpPanel::getPos() {
    GC_PANEL_GUARD(0);
    return _pos;
}

Value EquipHeroUpPanel::getOldInfo() {
    GC_PANEL_GUARD(Value());
    return _oldInfo;
}

void EquipHeroUpPanel::onShowHandler(const Value& data) {
    if (!data.isNumber()) {
        updateView();
        return;
    }
    _pos = static_cast<int>(data.asInt());
    auto* equips = proxy<EquipProxy>();
    if (!equips) return;
    const Value record = equips->getGeneralinfoByPos(_pos);
    if (record.isNull()) return;
    // A run left over from the last general would go on moving the bar and rewriting the figure
    // over the new values.
    stopRun();
    // The first call makes the bar, so it has to come before a percentage is set below.
    updateTops(record);
    updateNums();
    // The clone is the starting point that updateView later measures the gain from, so it must not
    // follow changes to the proxy's record.
    _oldInfo = record.clone();
    if (isHighest(record["generalLevel"].asInt())) {
        showHighest(record);
        return;
    }
    const int64_t need = expNeed(record["generalLevel"].asInt());
    // The bar takes 0 to 100: 30 experience of 120 needed gives 25. A need of 0 gives an empty bar
    // instead of a division by zero.
    if (_loadingBar) _loadingBar->setPercentage(need > 0 ? 100.0 * record["exp"].asInt() / need : 0);
    showLabels(record);
}

void EquipHeroUpPanel::updateTops(const Value& record) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    const ConfigRow row = game->services().configData().getConfigById("GeneralsConfig",
                                                                      record["generalId"]);
    // The general's colour number picks the pictures: colour 3 loads wujiangBg3.png and tiao3.png.
    const std::string colour = std::to_string(row.getInt("color"));
    game->uiServices().textures.updateImageView(child<engine::ImageView>(CARD),
                                                "images/equip/wujiangBg" + colour + ".png");
    game->uiServices().textures.updateImageView(
        child<engine::ImageView>(std::string(CARD) + "/lvAndNameImg"),
        "images/equip/tiao" + colour + ".png");
    game->uiServices().textures.updateImageView(
        child<engine::ImageView>(std::string(CARD) + "/roleImg"), GENERAL_PICTURE);
    setText(std::string(CARD) + "/lvAndNameImg/nameLab", row.getText("name"));
    if (auto* name = child<engine::Text>(info("nameLVLab"))) {
        if (auto c = framework::ColorUtils::getColorByQuality(static_cast<int>(row.getInt("color"))))
            name->setTextColor(engine::Color4B(*c, 255));
    }
    setText(info("daibingPanel/daibingInfoLab"), "");
    // Made once and kept until finalize, since it takes the place of the layout's own widget.
    if (!_loadingBar) {
        if (auto* widget = child<engine::LoadingBar>(info("loadingBar")))
            _loadingBar = engine::make<EquipLoadingBar>(game->uiServices(), widget, BAR_IMAGE,
                                                        take<&EquipHeroUpPanel::onBarEnd>());
    }
}

// Writes the figures of one record, real or stepped, and sets _currentMaxExp on the way.
// onLabelTimer scales the bar by that value, so showing a level here also changes what the running
// figure counts up to.
void EquipHeroUpPanel::showLabels(const Value& record) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    const int64_t level = record["generalLevel"].asInt();
    const std::string name =
        game->services().configData().getConfigById("GeneralsConfig", record["generalId"]).getText("name");
    setText(info("nameLVLab"), name + " Lv." + std::to_string(level));
    _currentMaxExp = expNeed(level);
    setText(info("loadingLab"),
            framework::plainText(record["exp"]) + "/" + std::to_string(_currentMaxExp));
    setText(info("daibingPanel/daibingliangLab"), framework::plainText(record["command"]));
    setText(std::string(CARD) + "/lvAndNameImg/lvLab", std::to_string(level));
    setText(info("qianliPanel/qianliLab"), std::to_string(freePotential(record)));
    // The gain is the difference of two rows, with the same shift by one as in freePotential: at
    // level 10 it is row 10 less row 9.
    setText(info("qianliPanel/qianliInfoLab"),
            "（下级+" + std::to_string(potentialPoint(level) - potentialPoint(level - 1)) + ")");
}

void EquipHeroUpPanel::showHighest(const Value& record) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    const int64_t level = record["generalLevel"].asInt();
    const std::string name =
        game->services().configData().getConfigById("GeneralsConfig", record["generalId"]).getText("name");
    setText(std::string(CARD) + "/lvAndNameImg/lvLab", std::to_string(level));
    setText(info("nameLVLab"), name + " Lv." + std::to_string(level));
    setText(info("qianliPanel/qianliLab"), std::to_string(freePotential(record)));
    setText(info("daibingPanel/daibingliangLab"), framework::plainText(record["command"]));
    setText(info("qianliPanel/qianliInfoLab"), FULL_TEXT);
    setText(info("loadingLab"), FULL_TEXT);
    if (_loadingBar) _loadingBar->setPercentage(100);
}

void EquipHeroUpPanel::updateView() {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    if (!equips || _oldInfo.isNull()) return;
    // The general is found by the id last shown and not by position, so the two records compared
    // belong to the same general.
    const Value record = equips->getInfoById(_oldInfo["generalId"].asInt());
    if (record.isNull()) return;
    updateNums();
    stopRun();
    const int64_t newLevel = record["generalLevel"].asInt();
    // With no further level there is no need to measure against, so the bar jumps to full without
    // a run and the levels gained are not toasted.
    if (isHighest(newLevel)) {
        _oldInfo = record.clone();
        showHighest(record);
        return;
    }
    // From here _lastInfo is where the run starts and _oldInfo becomes where it ends. _oldInfo
    // must hold the new record before the run begins, because onBarEnd shows it and the next
    // refresh starts from it.
    _lastInfo = _oldInfo;
    _currentMaxExp = expNeed(_lastInfo["generalLevel"].asInt());
    showLabels(_oldInfo);
    const int64_t need = expNeed(newLevel);
    // Going from level 5 to 7 gives 2, so the bar fills twice before it comes to rest at the new
    // level's percent. A gain within the level gives 0.
    const int levels = static_cast<int>(newLevel - _lastInfo["generalLevel"].asInt());
    _oldInfo = record.clone();
    if (!_loadingBar) return;
    _loadingBar->runActions(need > 0 ? 100.0 * record["exp"].asInt() / need : 0, levels,
                            take<&EquipHeroUpPanel::onLevelStep>());
    _labelTick = take<&EquipHeroUpPanel::onLabelTimer>();
    if (Services* services = getView().services())
        services->timerManager().add(LABEL_TIMER_MS, _labelTick, this);
}

void EquipHeroUpPanel::onLevelStep(const Value& step) {
    GC_PANEL_GUARD();
    showSysMessage("武将升级成功!");
    // Steps count from the level the run started at: from level 5, step 2 shows level 7. Only the
    // level differs in the clone, so command and experience stay as before the run until onBarEnd.
    Value stepped = _lastInfo.clone();
    stepped.set("generalLevel", _lastInfo["generalLevel"].asInt() + step.asInt());
    showLabels(stepped);
}

void EquipHeroUpPanel::onLabelTimer() {
    GC_PANEL_GUARD();
    if (!_loadingBar) return;
    // Rounded down, so the figure does not run ahead of the bar: 33.4 percent of 200 is 66.8 and
    // shows as 66.
    const auto done = static_cast<int64_t>(
        std::floor(_loadingBar->getCurrentPercent() * static_cast<double>(_currentMaxExp) / 100));
    setText(info("loadingLab"), std::to_string(done) + "/" + std::to_string(_currentMaxExp));
}

void EquipHeroUpPanel::onBarEnd() {
    GC_PANEL_GUARD();
    if (Services* services = getView().services(); services && _labelTick)
        services->timerManager().remove(_labelTick, this);
    // The tick's last figure was rounded from the bar; the record puts the exact numbers in its
    // place.
    showLabels(_oldInfo);
}

// Stopping the bar's actions also drops the end callback queued behind them, so onBarEnd will not
// run and the tick has to be removed here. The bar stays at the percent it had reached.
void EquipHeroUpPanel::stopRun() {
    GC_PANEL_GUARD();
    if (Services* services = getView().services(); services && _labelTick)
        services->timerManager().remove(_labelTick, this);
    if (_loadingBar) _loadingBar->stopAllActions();
}

void EquipHeroUpPanel::updateNums() {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    Game* game = gameOf(getView().getState());
    if (!equips || !game) return;
    const auto held = equips->getExpDan();
    for (int i = 1; i <= PILLS; ++i) {
        // Pills count from 1 and the held array from 0: pill 1 is item 3401 with held[0], pill 5
        // is item 3405 with held[4].
        const Value record = Value::map({{"typeid", FIRST_PILL + i},
                                         {"num", held[i - 1]},
                                         {"power", GamePowerConfig::Item}});
        // An existing icon just takes the new count. The experience a pill gives comes from the
        // item table and is written once, when its icon is made.
        if (_uiicon[i - 1]) {
            _uiicon[i - 1]->updateData(record);
            continue;
        }
        Widget* cell = child("mainPanel/downPanel/expPanle" + std::to_string(i));
        if (!cell) continue;
        _uiicon[i - 1] = engine::make<component::UIIcon>(game->uiServices(), cell, record);
        _uiicon[i - 1]->setPosition(ICON_X, ICON_Y);
        const ConfigRow row = game->services().configData().getConfigById("ItemConfig", Value(FIRST_PILL + i));
        if (auto* exp = child<engine::Text>(cell, "expLab")) {
            exp->setString(framework::plainText(row.getJson("effect").at(0).at(0)));
            if (auto c = framework::ColorUtils::getColorByQuality(static_cast<int>(row.getInt("color"))))
                exp->setTextColor(engine::Color4B(*c, 255));
        }
    }
}

void EquipHeroUpPanel::onPillTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* pill = dynamic_cast<Widget*>(touch["sender"].asObject());
    auto* equips = proxy<EquipProxy>();
    if (!pill || !equips) return;
    const int i = static_cast<int>(pill->getProperty("pill").asInt());
    if (equips->getExpDan()[i - 1] <= 0) {
        showSysMessage("当前此经验丹数量不足");
        return;
    }
    const Value general = equips->getGeneralinfoByPos(_pos);
    // An empty position gets the same toast as a general at the highest level, and neither sends a
    // request.
    if (general.isNull() || isHighest(general["generalLevel"].asInt())) {
        showSysMessage("武将已满级!");
        return;
    }
    // This only asks for the change; count, level and bar stay as they are until a refresh brings
    // the new record.
    dispatchEvent(EquipEvent::LV_UP_HERO,
                  Value::map({{"id", general["generalId"]}, {"useId", FIRST_PILL + i}}));
}

void EquipHeroUpPanel::onHideHandler() {
    stopRun();
    if (framework::BasicPanel* main = getPanel(EquipView::MAIN_PANEL)) main->show();
}

}  // namespace game

/*
 * Shows one equipment item with the stored items that can be fed to it, and turns the player's
 * choice into an upgrade request. onOpenUpPanel sets the current id, then updateTopInfo fills the
 * top from the config tables and updateListData rebuilds the list and the choice. Cell touches and
 * the filter dialog both end in useids, which getTotalExp sums and onUpSure sends. A refresh
 * compares the new state with oldData and lets the loading bar drive onLevelStep and onBarEnd,
 * while a timer drives onLabelTick. That timer and the bar's actions must be stopped before the
 * texts are set directly.
 */
#include "modules/equip/panel/EquipUpNewPanel.h"

#include <algorithm>
#include <cmath>

#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/proxy/EquipProxy.h"
#include "modules/equip/event/EquipEvent.h"

namespace game {

namespace {

using engine::Value;
namespace Look = EquipItemLook;

constexpr const char* AT_TOP_LEVEL = "该装备已达到最大等级！";
constexpr const char* NOTHING_CHOSEN = "请选择你需要吞噬的装备！";
constexpr const char* ASK_PURPLE =
    "提示：您要吞噬的强化材料中含有紫色品质的装备，是否确认消耗进行强化操作？";
// Both replace numbers when the level row asks for no more experience: FULL_VALUE where the next
// bonus stands, FULL_EXP over the bar.
constexpr const char* FULL_VALUE = "已满级";
constexpr const char* FULL_EXP = "满级";
// These positions are relative to the parent node each clip is given, not to the panel.
const engine::Vec2 FIRE_AT{294, 117};
const engine::Vec2 BEAM_AT{175, 20};
const engine::Vec2 BLAST_AT{40, 75};

std::string filter(const std::string& name) { return std::string(EquipUpNewPanel::FILTER) + name; }

// Builds the label over the bar: 30 of 120 gives "30/120". The settled text and the counting text
// both come from here, so they keep one format.
std::string expText(int64_t exp, int64_t need) {
    return std::to_string(exp) + "/" + std::to_string(need);
}

// Linear search by value. It runs once per listed item when the total or the request is worked
// out, so the cost grows with listed items times chosen ids.
bool contains(const Value& ids, const Value& id) {
    for (const Value& i : ids.items())
        if (i == id) return true;
    return false;
}

}  // namespace

void EquipUpNewPanel::finalize() {
    // The timer's callback points into this panel, so it is removed before the members it uses are
    // torn down.
    if (Services* services = getView().services())
        services->timerManager().remove(_labelTick, this);
    _effects.finalize();
    // A clip may be null here: _fire and _beam are made in initPanel, and _blast not before the
    // first playEquipLvUpEffect.
    for (auto* clip : {&_fire, &_beam, &_blast})
        if (*clip) (*clip)->finalize();
    lodingBar = nullptr;
    BasicPanel::finalize();
}

void EquipUpNewPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    _listView = child<engine::ListView>("mainPanle/ListView");
    auto place = [](const char* name, engine::Node* parent, engine::Vec2 at) {
        auto clip = std::make_unique<component::UIMovieClip>(name);
        clip->setParent(parent);
        clip->setPosition(at.x, at.y);
        return clip;
    };
    _fire = place(FIRE_CLIP, getChildByName("mainPanle/topPanel"), FIRE_AT);
    _fire->play(true);
    _beam = place(BEAM_CLIP, getChildByName("mainPanle/topPanel/lodingBgImg/effectPanel"), BEAM_AT);
    // The beam stays hidden until a level step plays it, and onBeamEnd hides it again.
    _beam->setVisible(false);
    addTouchEventListener(child("mainPanle/downPanel/upBtn"), take<&EquipUpNewPanel::onUpTouch>());
    addTouchEventListener(child("mainPanle/downPanel/chooseBtn"),
                          take<&EquipUpNewPanel::onChooseTouch>());
    // One handler serves all six toggles and tells them apart by the sender's node name, so the
    // names in TOGGLES must match the nodes of the layout.
    for (const char* toggle : TOGGLES)
        addTouchEventListener(child(filter(toggle)), take<&EquipUpNewPanel::onToggleTouch>());
    addTouchEventListener(child("maskPanel/filterPanel/submitBtn"), take<&EquipUpNewPanel::onSubmitTouch>());
    for (const char* close : {"cancelBtn", "closeBtn"})
        addTouchEventListener(child(filter(close)), take<&EquipUpNewPanel::onFilterCloseTouch>());
    if (Game* game = gameOf(getView().getState()))
        game->uiServices().textures.updateButtonNormal(
            child<engine::Button>("maskPanel/filterPanel/closeBtn"), CLOSE_IMAGE);
    showFilter(false);
}

// Stops the run before the base class closes the panel, so that neither the label timer nor the
// bar's actions go on behind a closed panel.
void EquipUpNewPanel::onClosePanelHandler() {
    stopBar();
    BasicPanel::onClosePanelHandler();
}

// Halts a run where it stands without writing any text or percentage. Callers that need settled
// values call onBarEnd as well or set the texts themselves.
void EquipUpNewPanel::stopBar() {
    GC_PANEL_GUARD();
    if (Services* services = getView().services())
        services->timerManager().remove(_labelTick, this);
    if (lodingBar) lodingBar->stopAllActions();
}

Value EquipUpNewPanel::getUseids() {
    GC_PANEL_GUARD(Value::list());
    return useids;
}

Value EquipUpNewPanel::getListedItems() {
    GC_PANEL_GUARD(Value::list());
    return _listed;
}

EquipLoadingBar* EquipUpNewPanel::getLoadingBar() {
    GC_PANEL_GUARD(nullptr);
    return lodingBar.get();
}

// Looks the item up afresh by _currId on each call, so a caller sees what the proxy holds now. The
// result is null when the proxy is missing, which updateTopInfo checks for.
Value EquipUpNewPanel::currentItem() {
    GC_PANEL_GUARD(Value());
    auto* equips = proxy<EquipProxy>();
    return equips ? equips->getSoldierById(_currId) : Value();
}

void EquipUpNewPanel::onOpenUpPanel(const Value& id) {
    GC_PANEL_GUARD();
    // A null id means the current item changed and should be animated; any other id is an opening.
    // _currId has to be set before the two calls below, since the top looks the item up by it and
    // the list leaves that item out.
    const bool refreshing = id.isNull();
    if (!refreshing) _currId = id;
    updateTopInfo(refreshing);
    updateListData();
}

// Reads one attribute's bonus from the given level row and formats it as a percentage. Callers get
// the next level's bonus by passing the row id plus one, which relies on successive levels having
// successive ids in WarriorProConfig.
std::string EquipUpNewPanel::bonusText(int64_t rowId, int64_t attribute) {
    GC_PANEL_GUARD(std::string());
    Services* services = getView().services();
    if (!services) return "";
    return Look::percentText(
        Look::bonusOf(services->configData().getConfigById("WarriorProConfig", Value(rowId)),
                      attribute));
}

// Collects the item's present state in a Snapshot, then either shows it at once or starts a run
// towards it from the state in oldData. If the item or a service is missing, the top keeps what it
// shows.
void EquipUpNewPanel::updateTopInfo(bool refreshing) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    const Value item = currentItem();
    if (!services || !game || item.isNull()) return;
    ConfigDataManager& tables = services->configData();
    const ConfigRow row = Look::typeRow(tables, item);
    const ConfigRow level = Look::levelRow(tables, item);
    // The attribute number does two jobs: it picks the caption, as an offset from
    // CAPTION_TEXT_BASE, and the bonus read from the level row.
    const int64_t attribute = item["upproperty"].asInt();
    const std::string name = row.getText("name");
    const std::string caption =
        getTextWord(Look::CAPTION_TEXT_BASE + static_cast<int>(attribute)) + "：";

    Snapshot now;
    now.lv = item["level"].asInt();
    now.str = name + "Lv." + std::to_string(now.lv);
    now.ID = level.getInt("ID");
    now.currentVale = bonusText(now.ID, attribute);

    if (auto* label = child<engine::Text>("mainPanle/topPanel/nameLvLab")) {
        label->setString(now.str);
        if (auto colour = framework::ColorUtils::getColorByQuality(
                static_cast<int>(row.getInt("quality"))))
            label->setTextColor(engine::Color4B(*colour, 255));
    }
    auto& textures = game->uiServices().textures;
    if (auto* frame = child<engine::ImageView>("mainPanle/topPanel/roleBgImg")) {
        textures.updateImageView(frame, Look::framePicture(row.getInt("quality")));
        _effects.update(frame, row);
    }
    if (auto* picture = child<engine::ImageView>("mainPanle/topPanel/roleBgImg/roleImg"))
        textures.updateImageView(picture, Look::iconPicture(row));
    setText("mainPanle/topPanel/currentImg/effectLab", caption);
    setText("mainPanle/topPanel/currentImg/valueLab", now.currentVale);

    const int64_t need = level.getInt("expneed");
    // A need of zero marks the top level. Returning here also keeps the percentage below from
    // dividing by zero, and _isFull makes onUpTouch refuse further feeding.
    if (need == 0) {
        // The texts change at once: a run still going would put the old ones back.
        stopBar();
        setText("mainPanle/topPanel/nextImg/valueLab", FULL_VALUE);
        setText("mainPanle/topPanel/lodingBgImg/lodingValueLab", FULL_EXP);
        _isFull = true;
        return;
    }
    // Has to be cleared again because the panel is reused: the item shown before may have been at
    // its top level.
    _isFull = false;
    const int64_t exp = item["exp"].asInt();
    now.nextValue = bonusText(now.ID + 1, attribute);
    // With 30 experience of 120 needed, percent is 25.0 and the label reads "30/120". The casts
    // keep the fraction that integer division would drop.
    now.percent = 100.0 * static_cast<double>(exp) / static_cast<double>(need);
    now.percentStr = expText(exp, need);
    setText("mainPanle/topPanel/nextImg/effectLab", caption);
    setText("mainPanle/topPanel/nextImg/valueLab", now.nextValue);
    setText("mainPanle/topPanel/lodingBgImg/lodingValueLab", now.percentStr);
    // The bar wrapper is made once, at the first item that still needs experience, and then
    // reused. Until then lodingBar is null, which is why the other methods test it.
    if (!lodingBar) {
        lodingBar = engine::make<EquipLoadingBar>(
            game->uiServices(), child<engine::LoadingBar>("mainPanle/topPanel/lodingBgImg/lodingBar"),
            BAR_IMAGE, take<&EquipUpNewPanel::onBarEnd>());
    }
    // On an opening there is nothing to animate from, so the bar jumps to its place and the
    // snapshot becomes the starting point of the next refresh.
    if (!refreshing) {
        lodingBar->setPercentage(now.percent);
        oldData = now;
    } else {
        // The lines above have already written the new texts. This puts the old snapshot back, so
        // the run starts from what the player last saw, and it also settles an earlier run still
        // under way. It must come before oldData is replaced.
        onBarEnd();
        stopBar();
        // The level steps need the old level and row id, while onBarEnd needs the new snapshot in
        // oldData when the run finishes. Hence the copy, which the step callback captures by
        // value.
        const Snapshot before = oldData;
        oldData = now;
        // The taken callback is kept because removing the timer needs the same one again.
        _labelTick = take<&EquipUpNewPanel::onLabelTick>();
        services->timerManager().add(LABEL_TICK_MS, _labelTick, this);
        // The level difference tells the bar how many levels to run through: from level 10 to
        // level 12 it is 2.
        lodingBar->runActions(now.percent, static_cast<int>(now.lv - before.lv),
                              engine::Callback::bind(this, [this, before, name, attribute](
                                                               const Value& step) {
                                  const int64_t k = step.asInt();
                                  // A step is an offset from the old state. With level 10 at row
                                  // 210 before the run, step 2 stands for level 12 at row 212.
                                  Value level = Value::map(
                                      {{"k", k}, {"lv", before.lv + k}, {"ID", before.ID + k}});
                                  level.set("name", name);
                                  level.set("attribute", attribute);
                                  onLevelStep(level);
                              }));
    }
    // onLabelTick turns the bar's percentage into experience with this figure; during a run
    // onLevelStep replaces it with the need of the level reached.
    currentMaxExp = need;
}

// Called by the bar's run with the map built in updateTopInfo. It moves the name and both bonus
// texts to the level reached and plays the beam; the experience label is left to the timer.
void EquipUpNewPanel::onLevelStep(const Value& level) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    if (!services) return;
    if (_beam) {
        _beam->setVisible(true);
        _beam->play(false, take<&EquipUpNewPanel::onBeamEnd>());
    }
    const int64_t rowId = level["ID"].asInt();
    const int64_t attribute = level["attribute"].asInt();
    setText("mainPanle/topPanel/nameLvLab", level["name"].asText() + "Lv." + std::to_string(level["lv"].asInt()));
    setText("mainPanle/topPanel/currentImg/valueLab", bonusText(rowId, attribute));
    setText("mainPanle/topPanel/nextImg/valueLab", bonusText(rowId + 1, attribute));
    const Value item = currentItem();
    // The need depends on both level and quality, so the row is found by the two together. From
    // here on the label counts against this level's need.
    currentMaxExp = services->configData()
                        .getInfoFindByTwoKey("WarriorProConfig", "lv", level["lv"], "quality",
                                             item["quality"])
                        .getInt("expneed");
}

void EquipUpNewPanel::onBeamEnd() {
    GC_PANEL_GUARD();
    if (_beam) _beam->setVisible(false);
}

// Writes the snapshot in oldData to the labels and the bar and stops the counting. At the end of a
// run oldData holds the new state, so this lands on exact values whatever the last tick showed.
// Called before a new run, it restores the old state instead.
void EquipUpNewPanel::onBarEnd() {
    GC_PANEL_GUARD();
    if (Services* services = getView().services())
        services->timerManager().remove(_labelTick, this);
    setText("mainPanle/topPanel/nameLvLab", oldData.str);
    setText("mainPanle/topPanel/currentImg/valueLab", oldData.currentVale);
    setText("mainPanle/topPanel/nextImg/valueLab", oldData.nextValue);
    setText("mainPanle/topPanel/lodingBgImg/lodingValueLab", oldData.percentStr);
    if (lodingBar) lodingBar->setPercentage(oldData.percent);
}

void EquipUpNewPanel::onLabelTick() {
    GC_PANEL_GUARD();
    if (!lodingBar) return;
    // Converts the bar's moving percentage back into experience: 33.3 percent of 200 is 66.6,
    // shown as "66/200". Rounding down keeps the label from running ahead of the bar.
    const auto exp = static_cast<int64_t>(
        std::floor(lodingBar->getCurrentPercent() * static_cast<double>(currentMaxExp) / 100));
    setText("mainPanle/topPanel/lodingBgImg/lodingValueLab", expText(exp, currentMaxExp));
}

// Experience one item gives when fed. For type 1 it comes from the row of the item's level, so it
// can differ between levels; other types take a figure from their type row.
int64_t EquipUpNewPanel::feedValue(const Value& item) {
    GC_PANEL_GUARD(0);
    Services* services = getView().services();
    if (!services) return 0;
    ConfigDataManager& tables = services->configData();
    if (item["type"].asInt() == 1) return Look::levelRow(tables, item).getInt("exp");
    return Look::typeRow(tables, item).getInt("eatedExp");
}

// Sums over the listed items, not over useids, so a chosen id that is no longer listed adds
// nothing.
int64_t EquipUpNewPanel::getTotalExp() {
    GC_PANEL_GUARD(0);
    int64_t total = 0;
    for (const Value& item : _listed.items())
        if (contains(useids, item["id"])) total += feedValue(item);
    return total;
}

// Reads the stored items afresh and starts the choice over: items chosen by hand are dropped, and
// those whose quality is marked true are chosen instead. An empty map therefore leaves nothing
// chosen.
void EquipUpNewPanel::updateListData(const std::map<int, bool>& chosenQualities) {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    if (!equips || !game || !services || !_listView) return;
    tb = chosenQualities;
    useids = Value::list();
    _listed = Value::list();
    for (const Value& item : equips->getEquipAllHome().items()) {
        // The item being upgraded must not be offered as its own food.
        if (item["id"] == _currId) continue;
        _listed.push(item);
        auto marked = tb.find(static_cast<int>(item["quality"].asInt()));
        // A quality missing from the map counts as not chosen. Using find keeps the lookup from
        // adding entries to tb.
        if (marked != tb.end() && marked->second) useids.push(item["id"]);
    }
    Value rows = Value::list();
    // Cuts the list into rows of four; the inner bound keeps the last row short. Ten items give
    // rows of 4, 4 and 2.
    for (std::size_t i = 0; i < _listed.size(); i += CELLS_PER_ROW) {
        Value row = Value::list();
        for (std::size_t k = i; k < std::min(_listed.size(), i + CELLS_PER_ROW); ++k)
            row.push(_listed.at(k));
        rows.push(row);
    }
    // The label shows 0 until onShowTotal runs after the delay and writes the sum for the new
    // choice.
    setText("mainPanle/downPanel/allExpLab", "0");
    services->timerManager().addOnce(TOTAL_DELAY_MS, take<&EquipUpNewPanel::onShowTotal>(), this);
    component::ComponentUtils::renderListView(game->uiServices(), _listView, rows, Value(),
                                              take<&EquipUpNewPanel::renderRow>());
}

void EquipUpNewPanel::onShowTotal() {
    GC_PANEL_GUARD();
    setText("mainPanle/downPanel/allExpLab", std::to_string(getTotalExp()));
}

// Called by the list view for one row: argument 1 is the row widget, argument 2 the group of items
// built in updateListData.
void EquipUpNewPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value items = args.at(2);
    for (int k = 0; k < CELLS_PER_ROW; ++k) {
        engine::Widget* cell = child(row, "roleBgImg" + std::to_string(k + 1));
        // Cells are named from 1 but counted from 0. With two items in the row, roleBgImg1 and
        // roleBgImg2 are filled and the other two hidden.
        const bool has = k < static_cast<int>(items.size());
        framework::setShown(cell, has);
        if (cell && has) fillCell(cell, items.at(static_cast<std::size_t>(k)));
    }
}

void EquipUpNewPanel::fillCell(engine::Widget* cell, const Value& item) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    const ConfigRow row = Look::typeRow(services->configData(), item);
    auto& textures = game->uiServices().textures;
    // The item travels with its cell: onCellTouch reads the id back from this property, so it must
    // be renewed whenever the cell shows another item.
    cell->setProperty("data", item);
    if (auto* frame = dynamic_cast<engine::ImageView*>(cell))
        textures.updateImageView(frame, Look::framePicture(row.getInt("quality")));
    _effects.update(cell, row);
    if (auto* picture = child<engine::ImageView>(cell, "roleImg"))
        textures.updateImageView(picture, Look::iconPicture(row));
    setText(cell, "expLab", "经验" + std::to_string(feedValue(item)));
    if (auto* level = child<engine::TextAtlas>(cell, "lvLab"))
        level->setString(framework::plainNumberText(item["level"]));
    // The tick is taken from useids on every fill, so a row drawn again still shows the current
    // choice.
    framework::setShown(child(cell, "chooseImg"), contains(useids, item["id"]));
    addTouchEventListener(cell, take<&EquipUpNewPanel::onCellTouch>());
}

// Toggles one item by rebuilding the choice without its id and adding the id at the end if it was
// absent. From 7, 9 a touch on 7 leaves 9, while a touch on 5 gives 7, 9, 5.
void EquipUpNewPanel::onCellTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* cell = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    Services* services = getView().services();
    if (!cell || !services) return;
    const Value id = cell->getProperty("data")["id"];
    Value kept = Value::list();
    bool chosen = true;
    for (const Value& i : useids.items()) {
        if (i == id) chosen = false;
        else kept.push(i);
    }
    if (chosen) kept.push(id);
    useids = kept;
    // Updates just this cell's tick, which spares rebuilding the list and keeps the rest of the
    // choice as it is.
    framework::setShown(child(cell, "chooseImg"), chosen);
    services->timerManager().addOnce(TOTAL_DELAY_MS, take<&EquipUpNewPanel::onShowTotal>(), this);
}

// Checks in order: top level reached, nothing chosen, then whether a valuable item needs
// confirming. The request goes out at once if no chosen item calls for the question.
void EquipUpNewPanel::onUpTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    if (_isFull) {
        showSysMessage(AT_TOP_LEVEL);
        return;
    }
    bool asks = false;
    bool any = false;
    for (const Value& item : _listed.items()) {
        if (!contains(useids, item["id"])) continue;
        any = true;
        // Both conditions must hold for the same item: quality 4 with an attribute of 0 does not
        // ask, quality 4 with attribute 2 does.
        asks |= item["quality"].asInt() >= ASKING_QUALITY && item["upproperty"].asInt() != 0;
    }
    if (!any) {
        showSysMessage(NOTHING_CHOSEN);
        return;
    }
    if (asks) {
        showMessageBox(ASK_PURPLE, take<&EquipUpNewPanel::onUpSure>());
        return;
    }
    onUpSure();
}

// Reached directly from onUpTouch or from the message box. The ids are read at this moment, so
// after a confirmation the current choice is sent, not a copy from when the box opened.
void EquipUpNewPanel::onUpSure() {
    GC_PANEL_GUARD();
    Value ids = Value::list();
    // The current item is left out here as well, so the request cannot name it as its own
    // material.
    for (const Value& id : useids.items())
        if (id != _currId) ids.push(id);
    dispatchEvent(EquipEvent::UP_EQUIP_REQ, Value::map({{"id", _currId}, {"useids", ids}}));
}

void EquipUpNewPanel::showFilter(bool shown) {
    GC_PANEL_GUARD();
    framework::setShown(child("maskPanel"), shown);
}

void EquipUpNewPanel::setMark(const char* toggle, bool on) {
    GC_PANEL_GUARD();
    framework::setShown(child(filter(toggle) + "/img"), on);
}

// Opens the dialog with no marks. Clearing choosePanel together with the pictures keeps the two in
// step; the list's own choice stays untouched until submit.
void EquipUpNewPanel::onChooseTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    choosePanel.clear();
    for (const char* toggle : TOGGLES) setMark(toggle, false);
    showFilter(true);
}

void EquipUpNewPanel::onToggleTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const std::string name = sender->getName();
    // The last entry of TOGGLES, index 5, is the button for all qualities. It switches everything
    // on, and touching it again does not switch anything off.
    if (name == TOGGLES[QUALITIES]) {
        for (const char* toggle : TOGGLES) setMark(toggle, true);
        for (int quality = 1; quality <= QUALITIES; ++quality) choosePanel[quality] = true;
        return;
    }
    for (int quality = 1; quality <= QUALITIES; ++quality) {
        if (name != TOGGLES[quality - 1]) continue;
        // A quality not touched yet is created as false by the map, so its first touch turns it
        // on. Toggle index 3, violetBtn, stands for quality 4.
        const bool on = !choosePanel[quality];
        choosePanel[quality] = on;
        setMark(TOGGLES[quality - 1], on);
        // Any single change takes the mark off the all button, even when the five qualities have
        // been switched on one by one.
        setMark(TOGGLES[QUALITIES], false);
    }
}

// Applies the marks by rebuilding the list, which replaces the whole choice. Submitting with no
// marks clears it.
void EquipUpNewPanel::onSubmitTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    showFilter(false);
    updateListData(choosePanel);
}

// Leaves the list as it was. Marks set in the meantime have no effect, because onChooseTouch
// clears them at the next opening.
void EquipUpNewPanel::onFilterCloseTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    showFilter(false);
}

void EquipUpNewPanel::playEquipLvUpEffect() {
    GC_PANEL_GUARD();
    // The clip is made on first use and kept; onBlastEnd hides it, so it must be made visible
    // again before each play.
    if (!_blast) {
        _blast = std::make_unique<component::UIMovieClip>(BLAST_CLIP);
        _blast->setParent(getChildByName("mainPanle/topPanel/roleBgImg/roleImg"));
        _blast->setPosition(BLAST_AT.x, BLAST_AT.y);
    }
    _blast->setVisible(true);
    _blast->play(false, take<&EquipUpNewPanel::onBlastEnd>());
}

void EquipUpNewPanel::onBlastEnd() {
    GC_PANEL_GUARD();
    if (_blast) _blast->setVisible(false);
}

}  // namespace game

/*
 * Lets the player pick one soldier type and a count for a team slot, then passes the choice to the
 * _confirm callback. The constructor builds the layout, frame and slider and ends in updateData(),
 * which also serves later openings. That call works out the limit, renders the rows and preselects
 * the first cell through the same onCellTouch() a real touch uses. _current, _chosenType and
 * _chosenCount hold the selection that onSliderMove() adjusts and onSureTouch() sends. Closing
 * only schedules the hiding, so a new opening must cancel a hide that is still waiting.
 */
#include "component/team/UITeamMessPanel.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "component/UIMoveBtn.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/ServiceLife.h"
#include "game/manager/TimerManager.h"
#include "game/manager/access/RoleAccess.h"

namespace game {

namespace {

using engine::Value;
using engine::Widget;
using framework::BasicPanel;

// Prefix that getChildByName() puts before each path, so callers name widgets relative to the
// body.
constexpr const char* BODY = "mainPanel/";

std::string cellName(int i) { return "panel" + std::to_string(i); }

}  // namespace

UITeamMessPanel::UITeamMessPanel(component::UiServices& services, BasicPanel& host,
                                 const Value& list, int slot, Confirm confirm,
                                 int64_t counsellorId)
    : Ref("UITeamMessPanel"),
      _services(services),
      _host(host),
      _life(engine::make<ServiceLife>("UITeamMessPanel")),
      _confirm(std::move(confirm)),
      _slot(slot) {
    engine::Node* parent = host.getParent();
    _skin = std::make_unique<component::UISkin>(services.layouts, LAYOUT);
    Widget* root = _skin->getRootNode();
    // Without a root _listView stays null, and updateData() then does nothing.
    if (!root) return;
    // Touches outside the dialog reach the frame's dimming layer.
    root->setTouchEnabled(false);
    if (parent) parent->addChild(_skin->root, LAYOUT_Z);
    component::UISecLvPanelBg::Options options;
    options.closeBtnType = 1;
    options.callBack = engine::Callback::bind(
        _life.get(), [this] { onCloseTouch(); }, "UITeamMessPanel close");
    _frame = std::make_unique<component::UISecLvPanelBg>(services, parent, engine::Callback(),
                                                         options);
    _frame->setContentHeight(FRAME_HEIGHT);
    _frame->setTitle(TITLE_IMAGE, true);
    // The frame hangs on the host's parent beside the layout, not inside it. Its order of 5
    // against the layout's 100 keeps it behind the dialog's content.
    _frame->setLocalZOrder(FRAME_Z);
    _frame->setBackGroundColorOpacity();

    // A bare pointer into the layout; finalize() clears it before the layout goes.
    _listView = dynamic_cast<engine::ListView*>(getChildByName("ListView_6"));
    auto wire = [this](const char* name, void (UITeamMessPanel::*handler)()) {
        if (Widget* button = getChildByName(name))
            _services.utils.addTouchEventListener(
                button, engine::Callback::bind(
                            _life.get(), [this, handler] { (this->*handler)(); },
                            "UITeamMessPanel button"));
    };
    wire("giveUpBtn", &UITeamMessPanel::onGiveUpTouch);
    wire("sureBtn", &UITeamMessPanel::onSureTouch);
    if (Widget* exit = getChildByName("exitBtn")) exit->setTouchEnabled(false);
    if (Widget* holder = getChildByName("MovebtnPanel")) {
        component::MoveBtnConfig config;
        // Only a starting value; onCellTouch() sets the real count for the chosen type.
        config.count = 1;
        config.moveCallback = engine::Callback::bind(
            _life.get(), [this](const Value& count) { onSliderMove(count); },
            "UITeamMessPanel slider");
        _slider = engine::make<component::UIMoveBtn>(services, holder, config, 1);
        _slider->setPos(0, 0);
    }
    // Must stay last: it selects a cell, and that needs the list view and the slider in place.
    updateData(list, slot, counsellorId);
}

UITeamMessPanel::~UITeamMessPanel() { finalize(); }

// Does nothing on a second call, so the destructor may follow an explicit finalize(). The waiting
// hide is removed while _life still exists, and the slider goes before the layout that holds it.
void UITeamMessPanel::finalize() {
    if (!_skin) return;
    if (_hideCall) _services.timers.remove(_hideCall, _life.get());
    if (_slider) _slider->finalize();
    _slider = nullptr;
    if (_frame) _frame->finalize();
    _frame.reset();
    _listView = nullptr;
    _skin->finalize();
    _skin.reset();
    _life = nullptr;
}

Widget* UITeamMessPanel::getChildByName(const std::string& path) const {
    return _skin ? _skin->getChildByName(BODY + path) : nullptr;
}

// Stays true for the short delay after a close, until the timer hides the layout.
bool UITeamMessPanel::isVisible() const { return _skin && _skin->isVisible(); }

void UITeamMessPanel::updateData(const Value& list, int slot, int64_t counsellorId) {
    if (!_skin || !_listView) return;
    auto* role = _host.proxy<RoleAccess>();
    // Command of the player plus that of the counsellor: 100 and 20 give a limit of 120. A
    // counsellor id of 0 or less, or a missing role proxy, adds 0.
    _limit = (role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_command) : 0) +
             (counsellorId > 0
                  ? _services.configData.getConfigById("CounsellorConfig", Value(counsellorId))
                        .getInt("command")
                  : 0);
    _slot = slot;
    _listView->jumpToTop();
    Value rows = Value::list();
    // Cuts the flat list into rows of three, opening a new row when there is none or the last is
    // full. Seven entries become rows of 3, 3 and 1; an empty list gives no rows.
    for (const Value& entry : list.items()) {
        if (rows.size() == 0 || rows.at(rows.size() - 1).size() == CELLS_PER_ROW)
            rows.push(Value::list());
        Value(rows.at(rows.size() - 1)).push(entry);
    }
    // A dialog closed and opened again within the delay still has its hide waiting, which would
    // make the new opening vanish.
    if (_hideCall) _services.timers.remove(_hideCall, _life.get());
    _skin->setVisible(true);
    _frame->setVisible(true);
    component::ComponentUtils::renderListView(
        _services, _listView, rows, Value(),
        engine::Callback::bind(
            _life.get(), [this](const Value& args) { renderRow(args); }, "UITeamMessPanel row"),
        false, true);
    // Comes after the rendering because it reads the "entry" property that renderRow() stores on
    // the cells.
    selectFirstCell();
}

// Fills one row from the list renderer's arguments: the row widget at 1 and its entries at 2.
void UITeamMessPanel::renderRow(const Value& args) {
    auto* row = dynamic_cast<Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value entries = args.at(2);
    row->setVisible(entries.size() > 0);
    for (int i = 0; i < CELLS_PER_ROW; ++i) {
        auto* cell = BasicPanel::child(row, cellName(i));
        if (!cell) continue;
        // A short last row has no entry for its remaining cells. They read as null and are hidden,
        // so a row of one entry shows panel0 alone.
        const Value entry = entries.at(static_cast<std::size_t>(i));
        cell->setVisible(!entry.isNull());
        if (entry.isNull()) continue;
        // Touch and slider handlers take the type and number from here, so the cell needs no link
        // back to the list.
        cell->setProperty("entry", entry);
        setRest(cell, entry["num"].asInt());
        if (Widget* dot = BasicPanel::child(cell, "dot"); dot && !cell->hasProperty("scaled")) {
            cell->setProperty("scaled", true);
            dot->setScale(DOT_SCALE);
        }
        component::ComponentUtils::SoldierSlot soldier;
        soldier.soldierType = entry["typeid"].asInt();
        soldier.mode = 0;
        component::ComponentUtils::updateSoliderPos(_services, cell, soldier);
        // Clears a mark that a reused cell may still carry from an earlier selection.
        showMark(cell, false);
        // Wired once per cell. The listener holds the cell weakly and onCellTouch() reads the
        // entry at touch time, so a later drawing changes only the property.
        if (!cell->hasProperty("wired")) {
            cell->setProperty("wired", true);
            cell->setTouchEnabled(true);
            engine::WeakRef<Widget> held(cell);
            _services.utils.addTouchEventListener(
                cell, engine::Callback::bind(
                          _life.get(),
                          [this, held] {
                              if (Widget* c = held.get()) onCellTouch(c);
                          },
                          "UITeamMessPanel cell"));
        }
    }
}

void UITeamMessPanel::selectFirstCell() {
    const auto& items = _listView->getItems();
    if (items.empty()) return;
    Widget* first = BasicPanel::child(items.front().get(), cellName(0));
    if (!first || !first->hasProperty("entry")) return;
    setRest(first, 0);
    const int64_t num = first->getProperty("entry")["num"].asInt();
    if (auto* count = dynamic_cast<engine::Text*>(getChildByName("useCount")))
        count->setString(std::to_string(std::min(num, _limit)));
    onCellTouch(first);
}

// Makes a cell the current choice, with as many soldiers as number and limit allow.
void UITeamMessPanel::onCellTouch(Widget* cell) {
    Widget* previous = _current.get();
    if (previous && previous != cell) {
        showMark(previous, false);
        // Gives the cell left behind its full number back, since the slider had taken the chosen
        // count off its label.
        setRest(previous, previous->getProperty("entry")["num"].asInt());
    }
    // Set before the slider is moved, because onSliderMove() writes to whichever cell is current.
    _current = engine::WeakRef<Widget>(cell);
    showMark(cell, true);
    const Value entry = cell->getProperty("entry");
    // With 500 free and a limit of 120 the count starts at 120; with 80 free it starts at 80.
    const int64_t n = std::min(entry["num"].asInt(), _limit);
    _chosenType = entry["typeid"].asInt();
    if (_slider) _slider->setEnterCount(static_cast<int>(n));
    // Stored here as well, so the choice is complete even when the layout has no slider.
    _chosenCount = n;
    if (auto* count = dynamic_cast<engine::Text*>(getChildByName("useCount")))
        count->setString(std::to_string(n));
}

void UITeamMessPanel::onSliderMove(const Value& count) {
    Widget* cell = _current.get();
    if (!cell) return;
    const int64_t c = count.asInt();
    // Counts from the entry's full number, not from the label, so repeated moves do not add up:
    // 500 free and 120 chosen leave 380.
    setRest(cell, cell->getProperty("entry")["num"].asInt() - c);
    _chosenCount = c;
    if (auto* label = dynamic_cast<engine::Text*>(getChildByName("useCount")))
        label->setString(std::to_string(c));
}

void UITeamMessPanel::onGiveUpTouch() { close(); }

void UITeamMessPanel::onCloseTouch() { close(); }

void UITeamMessPanel::onSureTouch() {
    // Type 0 means that no cell has been chosen yet, and nothing is sent. The count is passed as
    // it stands and can be 0, for instance when the limit is 0.
    if (_confirm && _chosenType > 0) _confirm(_slot, _chosenType, _chosenCount);
    close();
}

// Takes the mark off at once, while the dialog itself goes with the delay.
void UITeamMessPanel::close() {
    if (Widget* cell = _current.get()) showMark(cell, false);
    hideLater();
}

void UITeamMessPanel::hideLater() {
    // finalize() drops _life. A close that comes after it must not set a timer.
    if (!_life) return;
    _hideCall = engine::Callback::bind(
        _life.get(),
        [this] {
            // Hides the two parts separately because the frame is not a child of the layout.
            if (_skin) _skin->setVisible(false);
            if (_frame) _frame->setVisible(false);
        },
        "UITeamMessPanel hide");
    _services.timers.addOnce(HIDE_DELAY_MS, _hideCall, _life.get());
}

// Writes the number left on the cell; a cell without the label is passed over.
void UITeamMessPanel::setRest(Widget* cell, int64_t rest) const {
    if (auto* label = dynamic_cast<engine::Text*>(BasicPanel::child(cell, "infoImg/rest")))
        label->setString(std::to_string(rest));
}

void UITeamMessPanel::showMark(Widget* cell, bool shown) const {
    if (Widget* mark = BasicPanel::child(cell, "Image_19/selectImg")) mark->setVisible(shown);
}

}  // namespace game

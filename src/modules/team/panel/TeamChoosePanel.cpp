/*
 * Lets the player pick a soldier type and a count for one slot of a team set-up. onMakeCurrData
 * stores the slot and its owner, draws the grid and selects the first cell; touching a cell or
 * moving the slider then changes the chosen type and count, which confirm hands to the owner. Each
 * cell carries its own entry as a property, so selection and slider read the data from the cell
 * and not from the list. The limit is read when the panel is shown, so showing has to come before
 * filling for the cap to be current.
 */
#include "modules/team/panel/TeamChoosePanel.h"

#include <algorithm>

#include "component/BarrackLook.h"
#include "component/ComponentUtils.h"
#include "component/UIMoveBtn.h"
#include "component/team/TeamSlotBoard.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/access/RoleAccess.h"

namespace game {

namespace {

using barrack::showNode;
using engine::Value;
using engine::Widget;

constexpr const char* BODY = "Image_3/";

std::string at(const char* name) { return std::string(BODY) + name; }

std::string cellName(int i) { return "panel" + std::to_string(i); }

}  // namespace

// The slider's callback is bound to this panel, so the slider is shut down before the panel
// itself.
void TeamChoosePanel::finalize() {
    if (_slider) _slider->finalize();
    _slider = nullptr;
    _rowModel = nullptr;
    BasicPanel::finalize();
}

void TeamChoosePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    _listView = child<engine::ListView>(at("ListView_6"));
    // The list's one row is the template of every row.
    if (_listView && _listView->getItemCount() > 0) {
        // The reference is taken before the row leaves the list; without it the removal could free
        // the template.
        _rowModel = engine::RefPtr<Widget>(_listView->getItem(0));
        _listView->removeItem(0);
    }
    addTouchEventListener(child(at("sureBtn")), take<&TeamChoosePanel::onSureTouch>());
    addTouchEventListener(child(at("giveUpBtn")), take<&TeamChoosePanel::onGiveUpTouch>());
}

void TeamChoosePanel::onShowHandler(const Value& /*data*/) {
    auto* role = proxy<RoleAccess>();
    // Without a role proxy the limit is 0, and every selection then starts at a count of 0.
    _limit = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_command) : 0;
}

// A slot of 0 or below means slot 1. The owner is held weakly, so this panel doesn't keep a closed
// set-up alive.
void TeamChoosePanel::onMakeCurrData(const Value& list, TeamSlotBoard* owner, int slot) {
    GC_PANEL_GUARD();
    _slot = slot > 0 ? slot : 1;
    _owner = engine::WeakRef<TeamSlotBoard>(owner);
    drawGrid(list);
    if (_listView && _listView->getItemCount() > 0)
        if (Widget* first = child(_listView->getItem(0), cellName(0))) selectCell(first);
}

void TeamChoosePanel::drawGrid(const Value& list) {
    GC_PANEL_GUARD();
    if (!_listView || !_rowModel) return;
    // Rows are reused for new entries, so the old selection must not outlive the redraw.
    _current = nullptr;
    // Rounds up: 7 entries give (7 + 2) / 3 = 3 rows, 6 give 2, and an empty list gives none.
    const std::size_t rows = (list.size() + CELLS_PER_ROW - 1) / CELLS_PER_ROW;
    while (_listView->getItemCount() > rows) _listView->removeItem(_listView->getItemCount() - 1);
    while (_listView->getItemCount() < rows) {
        engine::RefPtr<Widget> row = _rowModel->clone();
        row->setVisible(true);
        _listView->pushBackCustomItem(row);
    }
    Game* game = gameOf(getView().getState());
    for (std::size_t r = 0; r < rows; ++r) {
        Widget* row = _listView->getItem(r);
        for (int i = 0; i < CELLS_PER_ROW; ++i) {
            Widget* cell = child(row, cellName(i));
            // Row 2, cell 1 reads entry 7. With 7 entries (0 to 6) that place has no entry, so the
            // cell is hidden.
            const Value entry = list.at(r * CELLS_PER_ROW + static_cast<std::size_t>(i));
            showNode(cell, !entry.isNull());
            if (!cell || entry.isNull()) continue;
            cell->setProperty("entry", entry);
            // Until a cell is selected it shows the full free number and no remainder.
            setText(cell, "infoImg/select", std::to_string(entry["num"].asInt()));
            setText(cell, "infoImg/rest", "");
            // A reused cell may still carry the mark of an earlier selection.
            showNode(child(cell, "Image_19/selectImg"), false);
            if (game) {
                component::ComponentUtils::SoldierSlot soldier;
                soldier.soldierType = entry["typeid"].asInt();
                soldier.mode = 0;
                component::ComponentUtils::updateSoliderPos(game->uiServices(), cell, soldier);
            }
            // The flag on the cell keeps a redraw from adding a second touch listener to a reused
            // row. The template is never wired itself, so each clone starts without the flag.
            if (!cell->getProperty("wired").asBool()) {
                cell->setProperty("wired", true);
                cell->setTouchEnabled(true);
                addTouchEventListener(cell, take<&TeamChoosePanel::onCellTouch>());
            }
        }
    }
    _listView->jumpToTop();
}

void TeamChoosePanel::onCellTouch(const Value& touch) {
    GC_PANEL_GUARD();
    if (auto* cell = dynamic_cast<Widget*>(touch["sender"].asObject())) selectCell(cell);
}

// Moves the mark to this cell and starts its count at the highest allowed. The earlier cell keeps
// the count it last showed, but only the current cell's type and count are used on confirm.
void TeamChoosePanel::selectCell(Widget* cell) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (Widget* previous = _current.get(); previous && previous != cell)
        showNode(child(previous, "Image_19/selectImg"), false);
    // Must be set before the slider moves, since onSliderMove writes to the labels of the current
    // cell.
    _current = engine::WeakRef<Widget>(cell);
    showNode(child(cell, "Image_19/selectImg"), true);
    const Value entry = cell->getProperty("entry");
    _chosenType = entry["typeid"].asInt();
    // With 500 free soldiers and a command of 300 the count starts at 300; with 120 free it starts
    // at 120.
    const int64_t n = std::min(entry["num"].asInt(), _limit);
    if (!_slider && game) {
        component::MoveBtnConfig config;
        config.count = 1;
        config.moveCallback = engine::Callback::bind(
            this, [this](const Value& count) { onSliderMove(count); }, "TeamChoosePanel slider");
        _slider = engine::make<component::UIMoveBtn>(game->uiServices(), child(at("MovebtnPanel")),
                                                     config, 1);
        _slider->setPos(0, 0);
    }
    // The knob goes to n, which the slider reports at once.
    if (_slider) _slider->setEnterCount(static_cast<int>(n));
    // Set directly as well, so the count and its label are right even when no slider could be
    // made.
    _chosenCount = n;
    setText(at("useCount"), std::to_string(n));
}

void TeamChoosePanel::onSliderMove(const Value& count) {
    GC_PANEL_GUARD();
    Widget* cell = _current.get();
    if (!cell) return;
    const int64_t c = count.asInt();
    _chosenCount = c;
    setText(cell, "infoImg/select", std::to_string(c));
    // The remainder is counted from all the free soldiers, not from the limit: 300 chosen of 500
    // leaves 200.
    setText(cell, "infoImg/rest", std::to_string(cell->getProperty("entry")["num"].asInt() - c));
    setText(at("useCount"), std::to_string(c));
}

void TeamChoosePanel::onSureTouch() {
    GC_PANEL_GUARD();
    // If the owner is gone or no type was chosen, confirm only closes the panel.
    if (TeamSlotBoard* owner = _owner.get(); owner && _chosenType > 0)
        owner->setPuppetById(_slot, _chosenType, _chosenCount);
    hide();
}

void TeamChoosePanel::onGiveUpTouch() {
    GC_PANEL_GUARD();
    hide();
}

}  // namespace game

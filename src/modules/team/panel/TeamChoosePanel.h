#pragma once
// The troop screen's panel form of the slot chooser: a dialog of the free
// soldier types, three to a row, each cell with the count chosen and the
// count left; a slider (made at the first cell touched) sets the count of
// the current cell, at most the player's command as read on each show, and
// confirm puts that many soldiers of that type into the owner's slot. The
// grid is built in place on every filling: rows added from the list's
// template as needed, surplus rows removed.
#include <cstdint>
#include <string>

#include "component/UIMoveBtn.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class TeamSlotBoard;

class TeamChoosePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TeamChoosePanel";
    static constexpr double FRAME_HEIGHT = 759;
    static constexpr int TITLE_TEXT = 335;
    static constexpr int CELLS_PER_ROW = 3;

    TeamChoosePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(FRAME_HEIGHT), nullptr, false, "TeamChoosePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    // The free types {typeid, num, sort}, the set-up whose slot is filled, the slot (0: 1).
    void onMakeCurrData(const engine::Value& list, TeamSlotBoard* owner, int slot = 0);
    void onCellTouch(const engine::Value& touch);
    void onSliderMove(const engine::Value& count);
    void onSureTouch();
    void onGiveUpTouch();

private:
    void drawGrid(const engine::Value& list);
    void selectCell(engine::Widget* cell);

    engine::ListView* _listView = nullptr;
    engine::RefPtr<engine::Widget> _rowModel;
    engine::RefPtr<component::UIMoveBtn> _slider;
    engine::WeakRef<engine::Widget> _current;
    engine::WeakRef<TeamSlotBoard> _owner;
    int _slot = 1;
    int64_t _limit = 0;
    int64_t _chosenType = 0;
    int64_t _chosenCount = 0;
};

}  // namespace game

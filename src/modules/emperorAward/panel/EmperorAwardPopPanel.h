#pragma once
// The emperor award's pick popup for one choice tier: the tier's candidates
// four to a row, those the player may pick first, the VIP- or level-gated
// ones after them with the condition instead of a name. A tap toggles an
// open candidate, up to the tier's number of picks; confirming with exactly
// that many stores them as the tier's picks. A tier already claimed shows
// its claimed picks read-only. The frame has no close button: confirming is
// the only way out. The award panel makes it once and reuses it.
#include <cstdint>
#include <vector>

#include "component/DialogShell.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace framework {
class BasicPanel;
}

namespace game {

class Game;

class EmperorAwardPopPanel : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "EmperorAwardPopPanel";
    static constexpr const char* TITLE = "选择物品";
    static constexpr const char* PICK_LIMIT = "最多选择%d个奖励";
    static constexpr const char* PICK_COUNT = "请选择%d个奖励";
    static constexpr int PER_ROW = 4;
    static constexpr double LIST_WIDTH = 525;

    EmperorAwardPopPanel(Game& game, engine::Node* parent, framework::BasicPanel& owner);
    ~EmperorAwardPopPanel() override;

    // Opens for the tier; `onConfirm` runs after picks are stored.
    void open(int64_t tierId, int64_t choicenum, engine::Callback onConfirm);
    void onCellTouch(const engine::Value& touch);
    void onSureTouch();
    void hide();
    bool isVisible() const;
    engine::Widget* getChildByName(const std::string& path) const;
    // Candidate IDs in the order shown.
    const std::vector<int64_t>& getShown() const { return _shown; }
    const std::vector<int64_t>& getPicks() const { return _picks; }
    void finalize();

    // {list height, frame height, lift} for a number of rows.
    struct Size {
        double list, frame, lift;
    };
    static Size sizeFor(std::size_t rows);

private:
    void fill(const engine::Value& candidates, bool locked, engine::ListView* list, std::size_t& index);

    Game& _game;
    framework::BasicPanel& _owner;
    component::DialogShell _shell;
    double _listY = 0;
    int64_t _tierId = 0;
    int64_t _choicenum = 0;
    bool _readOnly = false;
    std::vector<int64_t> _shown;
    std::vector<int64_t> _picks;
    engine::Callback _onConfirm;
};

}  // namespace game

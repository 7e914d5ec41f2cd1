#pragma once
// The instance screen's adventures tab: a row per adventure the server
// lists, in its order, with the stars won, the box, the stage reached and
// the attempts left. The row at position 1, 2 or 3 opens at level 10, 18 or
// 35; it opens the adventure's dungeon map (or the limited expedition for
// adventure 4).
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class ExplorePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ExplorePanel";
    static constexpr int LEVEL_TEXT = 608, LEVEL_TAIL_TEXT = 609;
    static constexpr int64_t LEVELS[] = {10, 18, 35};

    ExplorePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ExplorePanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void rebuild();
    engine::ListView* getList();

private:
    void renderRow(const engine::Value& args);
    void onRowTouch(const engine::Value& row);

    engine::ListView* _list = nullptr;
};

}  // namespace game

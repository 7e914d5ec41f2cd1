#pragma once
// The instance screen's campaign tab: a row per listed chapter, newest
// first, the newest showing the military rank it needs, and unless every
// chapter is passed a grey, untouchable row on top for the chapter after
// it. A row opens the dungeon map on its chapter, or offers the commander
// screen when the rank is too low. The energy shows as "x/20".
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class WorkPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "WorkPanel";
    static constexpr int LOCK_TEXT = 604, LOCK_TAIL_TEXT = 605;
    static constexpr int RANK_TEXT = 610, RANK_TAIL_TEXT = 611;
    static constexpr int64_t NEWEST = 1, LOCKED = 2;

    WorkPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "WorkPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void rebuild();
    // The rows as last built, top first.
    engine::Value getRows();
    engine::ListView* getList();

private:
    void renderRow(const engine::Value& args);
    void onRowTouch(const engine::Value& row);

    engine::ListView* _list = nullptr;
    engine::Value _rows;
};

}  // namespace game

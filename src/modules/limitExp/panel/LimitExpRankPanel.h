#pragma once
// The limited expedition's ranking: the player's own place (or "not
// ranked" outside 1 to 100) and grade, and the list in the order received;
// the first three places wear medals and a coloured name, even places a
// separator.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class LimitExpRankPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LimitExpRankPanel";
    static constexpr int TITLE_TEXT = 1900, UNRANKED_TEXT = 4001;
    static constexpr int64_t LAST_PLACE = 100;
    static constexpr double HEIGHT = 700;

    LimitExpRankPanel(framework::BasicView& view, const std::string& name);

    void initPanel() override;
    // The expedition state.
    void onShowHandler(const engine::Value& info) override;
    void renderRow(const engine::Value& args);

private:
    engine::ListView* _list = nullptr;
};

}  // namespace game

#pragma once
// The legion activity ranking: a popup listing the members by their
// activity rank with their job and activity points, the first three with a
// medal, every other row on a striped background. Every show scrolls to the top and asks for a fresh
// list; its frame's close button hides it.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class LegionWelfareActiveTipPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionWelfareActiveTipPanel";
    static constexpr int CONTENT_HEIGHT = 670;
    static constexpr int TITLE_TEXT = 3415;
    static constexpr int TIP_TEXT = 3409;
    static constexpr int LEADER_TEXT = 3410;
    static constexpr int DEPUTY_TEXT = 3411;
    static constexpr int MEMBER_TEXT = 3412;
    static constexpr int64_t MEDALS = 3;

    LegionWelfareActiveTipPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "LegionWelfareActiveTipPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    // The 220012 reply's `menberInfo`: {activityrank, name, job, activityvalue}, in any order.
    void updateMenberActivity(const engine::Value& members);
    void renderRow(const engine::Value& args);

private:
    engine::ListView* _listView = nullptr;
};

}  // namespace game

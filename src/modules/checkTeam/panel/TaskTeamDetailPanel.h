#pragma once
// One task team's detail, the content the task-team detail screen and the
// troop screen's detail panel share: its status, fighting capacity, load,
// soldiers against their maximum, and the time left of a march (types 1
// and 2) or of a collection (type 3), filled once per show from the record
// shown; the times are not refreshed while it stays open.
//
// The line-up block under it is left to the read-only set-up component.
#include <string>

#include "component/team/UITeamMiPanel.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class TaskTeamDetailPanel : public framework::BasicPanel {
public:
    static constexpr const char* TITLE_IMAGE = "teamInfo";
    static constexpr int Z_ORDER = 1000;
    static constexpr int MARCHING_TEXT = 7050;
    static constexpr int RETURNING_TEXT = 7051;
    static constexpr int COLLECTING_TEXT = 7052;
    static constexpr int STATIONED_TEXT = 7053;
    static constexpr int COLLECTED_TEXT = 7054;
    static constexpr int DEFENDING_TEXT = 4023;
    static constexpr int STAYING_TEXT = 4030;

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

protected:
    TaskTeamDetailPanel(framework::BasicView& view, const std::string& name,
                        const std::string& kind)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, kind) {}

private:
    void fill(const engine::Value& record);
    void showLineUp(const engine::Value& record);
    void showNamed(const char* name, bool shown);

    engine::RefPtr<UITeamMiPanel> _lineUp;
};

}  // namespace game

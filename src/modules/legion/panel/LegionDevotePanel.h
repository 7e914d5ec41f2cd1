#pragma once
// The contribution tab: the legion's members by their contribution place,
// each with the job, the total and this week's contribution; a row opens the
// member card.
#include "modules/legion/panel/LegionMemberListPanel.h"

namespace game {

class LegionDevotePanel : public LegionMemberListPanel {
public:
    static constexpr const char* NAME = "LegionDevotePanel";
    static constexpr int SORT_BY_DEVOTE = 2;

    LegionDevotePanel(framework::BasicView& view, const std::string& name)
        : LegionMemberListPanel(view, name, "LegionDevotePanel", {"devoteListView", SORT_BY_DEVOTE, "devoterank"}) {}

protected:
    void renderMember(component::UiServices& ui, engine::Widget* row, const engine::Value& record) override;
};

}  // namespace game

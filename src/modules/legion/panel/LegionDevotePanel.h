#pragma once
// The contribution tab: the legion's members by their contribution place,
// each with the job, the total and this week's contribution; a row opens the
// member card. It is drawn from the store on every showing and on each member
// update while shown, when an open card of a member still listed is drawn
// again with that member's newer record.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionDevotePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionDevotePanel";
    static constexpr int SORT_BY_DEVOTE = 2;

    LegionDevotePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LegionDevotePanel") {}

    void onShowHandler(const engine::Value& data) override;
    void onLegionMemberUpdate();

private:
    void renderList();
    void renderRow(const engine::Value& args);
    void onRowTap(const engine::Value& touch);

    engine::Value _touchedId;
};

}  // namespace game

#pragma once
// The legion window's member tab: the members by their place in the legion
// by fighting capacity, the first three with a medal and a coloured name,
// the player's own row highlighted and every odd place striped. A touched
// row opens the member card; a member update redraws the list and, while the
// card shows, the card with the touched member's new record (a member no
// longer listed leaves the card as it was).
#include <map>

#include "component/UIHeadImg.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionMemberPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionMemberPanel";
    static constexpr const char* LIST = "memberListView";
    static constexpr int SORT_BY_CAPACITY = 1;

    LegionMemberPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LegionMemberPanel") {}

    void finalize() override;
    void onShowHandler(const engine::Value& data) override;
    void onLegionMemberUpdate();

private:
    void renderList();
    void renderRow(const engine::Value& args);
    void onRowTap(const engine::Value& touch);

    engine::Value _touchedId;
    std::map<const engine::Widget*, engine::RefPtr<component::UIHeadImg>> _heads;
};

}  // namespace game

#pragma once
// The legion window's member tab: the members by their place in the legion
// by fighting capacity, each with its job badge, level, capacity and head; a
// touched row opens the member card.
#include <map>

#include "component/UIHeadImg.h"
#include "engine/core/Ref.h"
#include "modules/legion/panel/LegionMemberListPanel.h"

namespace game {

class LegionMemberPanel : public LegionMemberListPanel {
public:
    static constexpr const char* NAME = "LegionMemberPanel";
    static constexpr const char* LIST = "memberListView";
    static constexpr int SORT_BY_CAPACITY = 1;

    LegionMemberPanel(framework::BasicView& view, const std::string& name)
        : LegionMemberListPanel(view, name, "LegionMemberPanel", {LIST, SORT_BY_CAPACITY, "capityrank"}) {}

    void finalize() override;

protected:
    void renderMember(component::UiServices& ui, engine::Widget* row, const engine::Value& record) override;

private:
    std::map<const engine::Widget*, engine::RefPtr<component::UIHeadImg>> _heads;
};

}  // namespace game

#pragma once
// A legion window tab that lists the members in one of the store's rankings:
// drawn from the store on every showing and on each member update while
// shown, the player's own row highlighted, every odd place striped and the
// first three marked. A touched row opens the member card; a member update
// draws an open card again with the touched member's newer record (a member
// no longer listed leaves the card as it was). A tab names its list, its
// order and its place field, and fills the rest of each row.
#include <string>

#include "component/UiServices.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionProxy;

class LegionMemberListPanel : public framework::BasicPanel {
public:
    struct Ranking {
        const char* list;   // the list view's name
        int sortBy;         // LegionProxy::getSortedList's order
        const char* place;  // the record's field of the member's place
    };

    LegionMemberListPanel(framework::BasicView& view, const std::string& name, const char* layout, Ranking ranking)
        : BasicPanel(view, name, engine::Value(), nullptr, false, layout), _ranking(ranking) {}

    void onShowHandler(const engine::Value& data) override;
    void onLegionMemberUpdate();

protected:
    // What the tab shows of a member besides its place, name and job title.
    virtual void renderMember(component::UiServices& ui, engine::Widget* row, const engine::Value& record) = 0;

private:
    void renderList();
    void renderRow(const engine::Value& args);
    void onRowTap(const engine::Value& touch);

    Ranking _ranking;
    engine::Value _touchedId;
};

}  // namespace game

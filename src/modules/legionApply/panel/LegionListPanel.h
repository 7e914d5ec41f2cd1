#pragma once
// The join window's list tab: the server's legions by rank, the join filter
// (open legions with room), the search by name and the row that opens a
// legion's detail. It keeps the last full list, the list shown last (the full
// list or a search result) and the row drawn last for each legion id.
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/EditBox.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionListPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionListPanel";
    static constexpr int SEARCH_LENGTH = 18;
    static constexpr int SEARCH_PLACEHOLDER_TEXT = 3141;
    static constexpr const char* SEARCH_BACKGROUND = "images/gui/Windows.png";
    static constexpr int EMPTY_SEARCH_TEXT = 3142;
    static constexpr int RANK_TEXT = 3126;
    static constexpr int APPLY_TEXT = 3124;
    static constexpr int WITHDRAW_TEXT = 3125;
    static constexpr int COUNT_FONT = 22;
    static constexpr const char* COUNT_COLOUR = "#25ef3c";

    LegionListPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LegionListPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    // A new full list, drawn.
    void updateLegionList(const engine::Value& list);
    // Search results, drawn without replacing the full list.
    void updateLegionList2(const engine::Value& list);
    // An application's reply: marks that legion of the full list applied
    // (type 1) or not and redraws its row.
    void updateLegionInfo(const engine::Value& legionId, int64_t type);

private:
    void renderListView(const engine::Value& list);
    void renderRow(const engine::Value& args);
    void renderItem(engine::Widget* row, const engine::Value& record);
    void onRowTap(const engine::Value& touch);
    void onSearchTap();
    void onResetTap();
    void onJoinBoxChange();

    engine::RefPtr<engine::EditBox> _searchBox;
    engine::Value _fullList = engine::Value::list();
    engine::Value _shownList = engine::Value::list();
    std::map<std::string, engine::WeakRef<engine::Widget>> _rowsById;
};

}  // namespace game

#pragma once
// The all-legions tab: the server's legions by rank with the player's own
// legion moved to the front, the search by name and the row that opens a
// legion's detail. It asks for the list on every showing and keeps the last
// full list; search results replace what is drawn until the reset or the
// next showing.
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/EditBox.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionAllListPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionAllListPanel";
    static constexpr int SEARCH_LENGTH = 18;
    static constexpr int SEARCH_PLACEHOLDER_TEXT = 3141;
    static constexpr int EMPTY_SEARCH_TEXT = 3142;

    LegionAllListPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LegionAllListPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    // The full list of a 220100 answer, kept and drawn.
    void onLegionAllListResp(const engine::Value& list);
    // Search results, drawn without being kept.
    void onSearchLegionInfos(const engine::Value& list);

private:
    void renderList(const engine::Value& list);
    void renderRow(const engine::Value& args);
    void onRowTap(const engine::Value& touch);
    void onSearchTap();
    void onResetTap();

    engine::RefPtr<engine::EditBox> _searchBox;
    engine::Value _allList = engine::Value::list();
};

}  // namespace game

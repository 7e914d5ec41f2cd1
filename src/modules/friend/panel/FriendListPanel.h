#pragma once
// The friends tab: a row per friend, or the one player a search found, and
// a bar with the search input, the friend count and the bless-all button.
// A friend's row has its bless button (dimmed once blessed today); a found
// player who is no friend has the add button instead. A tap on a row or its
// head asks for the player's card. Each show draws every friend from the
// top; a hide ends the search. A store update of one record (an add) shows
// that record alone, an empty one every friend, the search mode kept; the
// bless-all button is bright while a row shown can be blessed.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/EditBox.h"
#include "framework/module/BasicPanel.h"
#include "modules/friend/panel/FriendRowHeads.h"

namespace engine {
class ListView;
}

namespace game {

class FriendListPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "FriendListPanel";
    static constexpr int SEARCH_LENGTH = 10;
    static constexpr int SEARCH_PLACEHOLDER_TEXT = 1104, ADD_TEXT = 1105, BLESS_TEXT = 1107, BLESSED_TEXT = 1108;

    FriendListPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "FriendListPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;

    // A store update: the one record added, or none for every friend.
    void onFriendInfoUpdate(const engine::Value& records);
    void onFriendSearch(const engine::Value& info);
    // Leaves the search and draws every friend.
    void endSearch();
    void renderRow(const engine::Value& args);
    void onRowTap(const engine::Value& touch);
    void onAddTap(const engine::Value& touch);
    void onBlessTap(const engine::Value& touch);
    void onSearchTap(const engine::Value& touch);
    void onBlessAllTap(const engine::Value& touch);
    bool isSearching() {
        GC_PANEL_GUARD(false);
        return _searching;
    }

private:
    void drawRows(const engine::Value& records);

    bool _searching = false;
    engine::ListView* _listView = nullptr;
    engine::RefPtr<engine::EditBox> _searchBox;
    FriendRowHeads _heads;
};

}  // namespace game

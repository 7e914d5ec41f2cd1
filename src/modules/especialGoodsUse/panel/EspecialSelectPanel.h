#pragma once
// The special items' target choice: four groups of players the player
// knows, one at a time behind four tabs (legion members other than the
// player, recent contacts, friends, bookmarked player cities). Ticking an
// entry marks it (`isSelect`, written on the shared record) and makes it the
// chosen one, ticking it again forgets it; at most one record of the shown
// group is marked. Choose puts the chosen record's name into the input
// dialog and hides; with nothing chosen it shows text 4015. Every show and
// every tab press clears the marks and forgets the choice; the recent
// contacts are read anew on each tab press, the other groups on each show.
// A head's tap asks for that player's card (by name for a bookmark).
#include <map>

#include "component/UIHeadImg.h"
#include "component/UIWatchPlayerInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"

namespace game {

class EspecialSelectPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EspecialSelectPanel";
    static constexpr int CONTENT_HEIGHT = 760;
    static constexpr int TITLE_TEXT = 339;
    static constexpr int NOTHING_CHOSEN_TEXT = 4015;
    static constexpr int FIGHT_TEXT = 1217;
    enum Group : int { LEGION = 1, RECENT = 2, FRIENDS = 3, BOOKMARKS = 4 };

    EspecialSelectPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false,
                     "EspecialSelectPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void onTabTouch(const engine::Value& touch);
    void onTickTouch(const engine::Value& touch);
    void onChooseTouch();
    void onHeadTouch(const engine::Value& touch);
    void renderRow(const engine::Value& args);
    // A player card (the 140001 reply) while the choice is shown.
    void onPlayerInfoResp(const engine::Value& card);
    component::UIWatchPlayerInfo* getWatchPlayInfoPanel() {
        GC_PANEL_GUARD(nullptr);
        return _watchPlayInfoPanel.get();
    }

    // The records of a group as last read; the chosen one, or null.
    engine::Value getRecords(int group);
    engine::Value getChosen();
    int getShownGroup();

private:
    void selectGroup(int group);
    void clearMarks();
    void renderGroup(int group);

    std::map<int, engine::Value> _records;
    engine::Value _lastData;
    int _shownGroup = LEGION;
    std::map<const engine::Widget*, engine::RefPtr<component::UIHeadImg>> _heads;
    engine::RefPtr<component::UIWatchPlayerInfo> _watchPlayInfoPanel;
};

}  // namespace game

#pragma once
// The composer's recipient picker: legion members other than the player,
// recent contacts, friends and bookmarked player cities, one list at a time
// behind four tabs. Each tab's entries are taken the first time it opens and
// kept for the life of the mail window; the recent contacts come from the
// server (20400, asked through the window) and are listed when the answer
// arrives. A mark lives only while its tab is the current one: opening a tab
// clears the marks, so confirm never mixes two tabs. Confirm replaces the
// composer's names with the current tab's marked names joined by ";", or
// toasts that nothing was chosen. Select all, on the legion tab only,
// marks or unmarks every member.
#include <array>
#include <map>

#include "component/UIHeadImg.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/EditBox.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class MailSelectFriendPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "MailSelectFriendPanel";
    static constexpr int CONTENT_HEIGHT = 770;
    static constexpr int TITLE_TEXT = 339;
    static constexpr int Z_ORDER = 111;
    static constexpr int NOTHING_CHOSEN_TEXT = 1206;
    static constexpr int FIGHT_TEXT = 1217;
    static constexpr int LIST_TAG = 50000;  // plus the tab's position
    enum Tab : int { NONE = 0, LEGION = 1, RECENT = 2, FRIENDS = 3, BOOKMARKS = 4 };

    MailSelectFriendPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "MailSelectFriendPanel") {}

    void finalize() override;
    void initPanel() override;
    // {nameEditBox}: the composer's name box.
    void onShowHandler(const engine::Value& data) override;

    void onGetFriendsHandle(int tab);
    void onTabTouch(const engine::Value& touch);
    void onChooseTouch(const engine::Value& touch);
    void onAllTouch();
    void onConfirmTouch();
    void onLaterPersonResp(const engine::Value& infos);
    void renderRow(const engine::Value& args);

    int getCurrentTab() {
        GC_PANEL_GUARD(NONE);
        return _current;
    }
    engine::ListView* getListView(int tab);
    // The entries of a tab as taken, each with its mark `isSelect`.
    engine::Value getEntries(int tab);

private:
    void clearMarks(int tab);
    void setAll(bool on);
    void render(int tab);

    engine::WeakRef<engine::EditBox> _nameBox;
    int _current = NONE;
    bool _allOn = false;
    std::array<engine::Value, 5> _entries;
    std::array<bool, 5> _taken{};
    std::map<const engine::Widget*, engine::RefPtr<component::UIHeadImg>> _heads;
};

}  // namespace game

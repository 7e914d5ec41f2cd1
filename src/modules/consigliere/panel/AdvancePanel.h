#pragma once
// Advancing six counsellors of one quality (the tab, 1 to 4; tab 4 takes
// exactly quality 4) into one of the next. The candidates are the tab's
// types with free copies, highest `sort` first; six material slots take one
// copy each (auto-choose fills the empty ones from the first candidates, a
// filled slot's tap empties it and opens the choice), and the seventh shows
// the counsellor the last advance won. Stones short of the tab's cost are
// offered for STONE_GOLD gold each before the request.
//
// A manual advance locks the panel's touches until its reply; the lock is
// also lifted whenever the panel shows and on a reconnection, so a reply
// lost with the connection leaves nothing stuck. The one-key advance asks
// the server to advance every six copies of the tab's quality.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class AdvancePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "AdvancePanel";
    static constexpr const char* TITLE_IMAGE = "advanced";
    static constexpr int TABS = 4;
    static constexpr int SLOTS = 6;
    static constexpr int RESULT_SLOT = 7;
    static constexpr int64_t STONE = 4023;
    static constexpr int64_t STONE_GOLD = 15;
    static constexpr double GLIDE_SECONDS = 0.3;
    static constexpr double REVEAL_SECONDS = 0.8;
    static constexpr const char* LOCKED_TOAST = "协议数据未返回，稍候~~";
    static constexpr const char* ONE_KEY_QUESTION = "目前可以进阶%d个文官，是否消耗%d个进阶石进行一键进阶";
    static constexpr const char* RESULT_PLACEHOLDER = "images/consigliere/j09.png";
    static constexpr const char* EMPTY_PLACEHOLDER = "images/common/dot.png";
    static constexpr int TAB_TEXTS[TABS] = {270001, 270002, 270003, 270022};
    // The name of the quality a tab wins, for the description.
    static constexpr int WON_TEXTS[TABS] = {270002, 270003, 270022, 270035};
    static constexpr int TIP_TEXT = 270031;
    static constexpr int DESCRIPTION_TEXT = 270032;
    static constexpr int AUTO_TEXT = 270033;
    static constexpr int ONE_KEY_TEXT = 270034;
    static constexpr int TOO_FEW_TEXT = 270042;
    static constexpr int NOTHING_TO_CHOOSE_TEXT = 270043;
    static constexpr int NOTHING_TO_TAP_TEXT = 270044;
    static constexpr int ADVANCED_TEXT = 270045;
    static constexpr int ADVANCE_TEXT = 270048;
    static constexpr int STONES_TEXT = 270053;

    struct Candidate {
        int64_t typeId;
        int64_t count;
        int64_t sort;
    };

    AdvancePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "AdvancePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void topBtnCall(const engine::Value& touch);
    void autoChoose();
    void middleBtnCall(const engine::Value& touch);
    // The choice's ticked entries: entry number -> type.
    void updateView(const engine::Value& ticked);
    void sendAdvanceReq();
    void sendOneKeyAdvReq();
    void advanceSuccess(const engine::Value& reply);
    // The store changed.
    void onUpdateView();
    void onReconnect();

    int getTab();
    bool isTouchLocked();
    const std::vector<Candidate>& getCandidates() {
        GC_PANEL_GUARD(_candidates);
        return _candidates;
    }
    const std::vector<int64_t>& getChosen() {
        GC_PANEL_GUARD(_chosen);
        return _chosen;
    }
    // The type in a slot (1 to 7), 0 for none.
    int64_t getSlotType(int slot) {
        GC_PANEL_GUARD(0);
        return _slots[slot - 1];
    }
    engine::Node* getSlot(int slot);

private:
    void resetData(int tab);
    void rebuildCandidates();
    void sortCandidates();
    void fillSlot(int slot, int64_t typeId);
    void clearSlot(int slot);
    void clearResultSlot();
    int64_t stonesPerAdvance();
    // The stones box when `stones` are short of what is held, else `then` at once.
    void payStones(int64_t stones, const engine::Callback& then);
    void send();
    void oneKeySend();
    void revealWon(int64_t won);
    void onResultTap();

    std::vector<Candidate> _candidates;
    std::vector<int64_t> _chosen;
    std::array<int64_t, RESULT_SLOT> _slots{};
    std::array<engine::Vec2, RESULT_SLOT> _homes{};
    engine::Value _won;
    component::RowIcons _costs;
    int _tab = 1;
    bool _touchLock = false;
    bool _lastOneKey = false;
};

}  // namespace game

#pragma once
// The open-server gift's list: one row per DayLandConfig day with its title,
// its four rewards and its state from the role store: claimable days show
// the claim button, claimed days text 1112, days not reached text 1111. A
// claim asks the server at once and marks the row claimed; the role store's
// update after the reply redraws the list. Every show redraws the list and,
// 100 ms later, brings the current day into view.
#include <cstdint>
#include <map>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class OpenServerGiftPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "OpenServerGiftPanel";
    static constexpr const char* TITLE_IMAGE = "serverGift";
    static constexpr int DAY_TITLE_TEXT = 2101;
    static constexpr int NOT_REACHED_TEXT = 1111;
    static constexpr int CLAIMED_TEXT = 1112;
    static constexpr int64_t CLAIMED = 0, NOT_REACHED = 1, CLAIMABLE = 2;
    static constexpr double JUMP_DELAY = 0.1;
    static constexpr int SLOTS = 4;

    OpenServerGiftPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "OpenServerGiftPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void updateOpenServerView();
    void renderRow(const engine::Value& args);
    void onClaimTouch(const engine::Value& touch);
    void jumpToCurrentDay();

    engine::ListView* getList();
    int64_t getCanReceiveDays();

private:
    int64_t allDay();

    int64_t _canReceiveDays = 0;
    engine::Widget* _claimedButton = nullptr;
    std::map<const engine::Widget*, engine::RefPtr<component::UIIcon>> _icons;
};

}  // namespace game

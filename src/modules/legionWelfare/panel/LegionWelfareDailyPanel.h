#pragma once
// The daily welfare tab: the legion's welfare level, the build points its
// next level needs against those gathered, the player's contribution, and
// the rewards by welfare level. The first row is today's welfare with its
// claim button, whose state the server's claim state decides, and its
// contribution need (a hint only: the server answers the claim). The next
// range follows; the leader also sees every other range, highest first, and
// the leader alone has the level-up button, usable once the points suffice
// and below the top level. The tab never asks for the record itself.
#include <cstdint>
#include <vector>

#include "component/RowIcons.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/ConfigTable.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class LegionWelfareDailyPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionWelfareDailyPanel";
    static constexpr int MAX_LEVEL_TEXT = 3027;
    static constexpr int RANGE_TEXT = 3029;
    static constexpr int UPGRADE_ASK_TEXT = 3404;
    static constexpr int CLAIM_TEXT = 3416;
    static constexpr int CLAIMED_TEXT = 3417;
    static constexpr int64_t CLAIMED_STATE = 1;
    static constexpr int64_t CLAIM_TYPE = 3;
    static constexpr int MAX_REWARDS = 3;
    static constexpr int OK_TEXT = 100;
    static constexpr int CANCEL_TEXT = 101;

    LegionWelfareDailyPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LegionWelfareDailyPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    // A welfare record {welfarelv, buildNeed, allBuild, myContribute, canGetId, …}.
    void updateData(const engine::Value& record);
    // `iscangetWelf`: 1 claimed today, anything else claimable.
    void onWelfareGetResp(const engine::Value& state);
    void renderRow(const engine::Value& args);
    void onClaimTouch();
    void onUpgradeTouch();

private:
    void onUpgradeOk();

    engine::ListView* _listView = nullptr;
    component::RowIcons _icons;
    engine::Value _canGetId;
    int64_t _myContribute = 0;
    engine::WeakRef<engine::Widget> _claimBtn;
};

}  // namespace game

#pragma once
// The ranking popup an activity screen opens over itself: the player's own
// place, level and score, the ranked rows, a tip button and, behind the gift
// button, the rank rewards of a reward group (CRankingRewardConfig) by
// band. Its record: `rankData` (a ranking: `activityRankInfos`, and
// `myRankInfo` when the server sent one), `num` (the own score shown, else
// the own entry's value), `tipText` (the tip button shows only with one),
// `rankID` (the reward group) and `titleText` (the word for the score,
// "积分" when absent, written back into the record).
//
// The owner makes it once on a parent node, calls updateData to show it
// again with a new record, and finalize from its own finalize. The close
// button runs the owner's callback and hides the popup, which stays built.
#include <memory>
#include <string>
#include <vector>

#include "component/RowIcons.h"
#include "component/UiServices.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {
class ListView;
class Node;
class Widget;
}  // namespace engine

namespace framework {
class BasicPanel;
}

namespace component {

class UIPanelBg;
class UISecLvPanelBg;
class UISkin;

class UIRankPanel : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UIRankPanel";
    static constexpr const char* REWARD_LAYOUT = "UIRankRewardPanel";
    static constexpr const char* TITLE_IMAGE = "rank";
    static constexpr const char* SCORE_WORD = "积分";
    static constexpr const char* NO_OWN_ENTRY_LOG = "DayTurnRankPanel error myInfo == nil !!!";
    static constexpr int NOT_RANKED_TEXT = 1701, REWARD_TITLE_TEXT = 1325, ONE_PLACE_TEXT = 250027,
                         BAND_TEXT = 250028, FIRST_HEADER_TEXT = 280005;
    static constexpr double REWARD_HEIGHT = 720;
    static constexpr int TIP_FONT = 20;
    static constexpr int REWARD_SLOTS = 3;

    UIRankPanel(UiServices& services, engine::Node* parent, framework::BasicPanel& owner, engine::Callback onClose,
                engine::Value record);
    ~UIRankPanel() override;

    void updateData(engine::Value record);
    // The title: the image "images/titleIcon/<name>.png" with the image flag, else the name as text.
    void setTitle(bool show, const std::string& name, bool isImage, const std::string& extra = "");
    void finalize();

    bool isVisible() const;
    bool isRewardListVisible() const;
    engine::Widget* getChildByName(const std::string& path) const;
    engine::Widget* getRewardChild(const std::string& path) const;
    // The reward group shown last, and its rows by ascending ID.
    int64_t getRewardGroup() const { return _rewardGroup; }
    const std::vector<engine::Value>& getRewardRows() const { return _rewardRows; }

    void onGiftTouch();
    void onTipTouch();
    void onCloseTouch();
    void onRewardCloseTouch();
    void renderRankRow(const engine::Value& args);
    void renderRewardRow(const engine::Value& args);

private:
    void showRewards();

    UiServices& _services;
    framework::BasicPanel& _owner;
    engine::Callback _onClose;
    engine::Value _record;
    std::unique_ptr<UISkin> _skin;
    std::unique_ptr<UIPanelBg> _background;
    std::unique_ptr<UISkin> _rewardSkin;
    std::unique_ptr<UISecLvPanelBg> _rewardFrame;
    engine::Widget* _rewardPanel = nullptr;
    int64_t _rewardGroup = 0;
    std::vector<engine::Value> _rewardRows;
    RowIcons _icons;
};

}  // namespace component

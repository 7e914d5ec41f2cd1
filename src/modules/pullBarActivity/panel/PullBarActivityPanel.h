#pragma once
// The slot machine's main page: the activity's text and period, three reels
// of the symbols 1 to 4, the pull button with its price and the ten-pull
// box. The free pull goes at once; a paid one asks first and checks the
// gold. A result writes the three symbols of its combination, in a shuffled
// order, into the reels' stopping items, spins the reels to them and 1.6 s
// after the reply lists the combination's rewards (ten times over for a
// ten-pull). A newer result replaces the timers of an older one. A herald
// (model 10003) cheers on the background from the first refresh.
#include <array>
#include <cstdint>
#include <memory>

#include "component/SpineModel.h"
#include "component/UIGetProp.h"
#include "component/UIMovieClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class PullBarActivityPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PullBarActivityPanel";
    static constexpr const char* TITLE_IMAGE = "junduilaba";
    static constexpr const char* NO_RECORD = "获取不到拉霸的信息";
    static constexpr int FREE_TEXT = 1818, PAID_TEXT = 1832, ASK_TEXT = 250006, TIP_TEXT = 250008;
    static constexpr int REELS = 3, ITEMS = 12;
    static constexpr int64_t FREE = 1, SINGLE = 2, TEN = 10;
    static constexpr double SPIN_DELAY = 0.1, REWARD_DELAY = 1.6;
    static constexpr int64_t DEFAULT_GROUP = 101;
    static constexpr int HERALD_MODEL = 10003;
    static constexpr const char* HERALD_ANIMATION = "animation";
    static constexpr double HERALD_SCALE = 2.2;

    PullBarActivityPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "PullBarActivityPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void updateInfo(const engine::Value& played);
    void setSelectState();
    void drawReward();
    void onPayConfirmed();
    void realDraw();
    void setDrawState();
    void showReward();
    void touchHelpBtn();
    void touchTipBtn();

    engine::ListView* getReel(int index);
    // The symbol each reel's stopping item shows.
    std::array<int64_t, REELS> getShownSymbols();
    // The rewards the last result presented.
    engine::Value getShownRewards();
    int64_t getKind();

private:
    engine::Value record();
    void refresh(const engine::Value& labaInfo);
    void setReelPicture(int reel, int item, int64_t symbol);

    int64_t _kind = FREE;
    int64_t _price = 0;
    engine::Value _result;
    engine::Value _shownRewards = engine::Value::list();
    std::array<int64_t, REELS> _symbols{};
    bool _reelsMade = false;
    std::array<std::unique_ptr<component::UIMovieClip>, REELS> _spins;
    std::array<std::unique_ptr<component::UIMovieClip>, REELS> _stops;  // the stop flash over each reel
    engine::RefPtr<component::UIGetProp> _rewardPopup;
    engine::RefPtr<component::SpineModel> _herald;
};

}  // namespace game

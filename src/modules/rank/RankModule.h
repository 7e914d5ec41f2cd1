#pragma once
// The leaderboard window: four boards, the player's own standing and the
// ranked rows of the board shown. It opens over other screens and slides in
// from the left; every showing, the first included, runs the panel's show
// step once more after the panel has shown, and the store's answer redraws
// the board shown. A player card answer shows on the window's card.
#include "framework/module/BasicModule.h"

namespace game {

class RankView;

class RankModule : public framework::BasicModule {
public:
    explicit RankModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    RankView* getRankView() const;

private:
    void onRankInfoUpdate();
    void onWatchPlayerInfo(const engine::Value& reply);
};

}  // namespace game

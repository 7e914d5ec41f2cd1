#pragma once
// The legion melee rankings, opened from the lobby's rank button: a
// full-screen frame of two tabs, the players' win streaks and the legions'
// places, each asking the server for its ranking whenever it is shown and
// drawing the answer that comes while it is. Every opening lands on the win
// streaks.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class WarlordsRankView;

class WarlordsRankModule : public framework::BasicModule {
public:
    explicit WarlordsRankModule(const std::string& stateName);
    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    WarlordsRankView* getWarlordsRankView() const;

private:
    void onMembers(const engine::Value& reply);
    void onLegions(const engine::Value& reply);
};

}  // namespace game

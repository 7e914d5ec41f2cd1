#pragma once
// The fighting-capacity screen: the player's fight value, place on the
// fighting-capacity board and ten rated areas of development, each leading
// to the screen that raises it. It opens over other screens from the role
// bar's power number and slides in from the left; every showing draws the
// areas again and asks the ranking store for fresh boards (which asks the
// server only when its boards are old); a screen opened from here returns
// here when it closes.
#include "framework/module/BasicModule.h"

namespace game {

class FightingCapView;

class FightingCapModule : public framework::BasicModule {
public:
    explicit FightingCapModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onShowOtherHandler(const engine::Value& record) override;
    FightingCapView* getFightingCapView() const;

private:
    void onRankInfoUpdate();
};

}  // namespace game

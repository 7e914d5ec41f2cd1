#pragma once
// The hero training screen: one hero at a time, opened with its record as
// the extra message, on three tabs: level-up by feeding, star-up and
// strategics. The tabs send their requests through the hero store; what
// changed comes back as the store's hero update, which the shown tab takes
// as the success. A refused level-up (a 300001 reply with a non-zero rs) is
// the channel's error toast; the level-up tab only forgets that it waits.
#include "framework/module/BasicModule.h"

namespace game {

class HeroTrainView;

class HeroTrainModule : public framework::BasicModule {
public:
    static constexpr int HERO_MODULE = 30;
    static constexpr int64_t UP_HERO_CMD = 300001;

    explicit HeroTrainModule(const std::string& stateName);

    void initModule() override;
    // The extra message is the hero to train.
    void onOpenModule(const engine::Value& data) override;

    HeroTrainView* getHeroTrainView() const;
};

}  // namespace game

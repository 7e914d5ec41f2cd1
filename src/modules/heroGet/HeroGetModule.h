#pragma once
// The hero reveal: the heroes the player has just gained, one at a time, over
// the whole screen. Only the effect queue opens it, with the new heroes' type
// ids; it closes itself after the last one and hands the queue on.
#include "framework/module/BasicModule.h"

namespace game {

class HeroGetView;

class HeroGetModule : public framework::BasicModule {
public:
    // One above the second-top modules of its layer.
    static constexpr int Z_ORDER = ModuleLayer::UI_Z_ORDER_SEC_TOP + 1;

    explicit HeroGetModule(const std::string& stateName);
    void initModule() override;
    HeroGetView* getHeroGetView() const;
};

}  // namespace game

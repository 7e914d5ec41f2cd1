#pragma once
// The generals hall, the screen of the city's building of type 13: a training
// tab listing every hero, each leading to its training screen, and a
// formations tab where the twenty formations the server has unlocked are
// levelled up with items. It follows the hero store's hero list and its
// formation levels.
#include "framework/module/BasicModule.h"

namespace game {

class HeroHallView;

class HeroHallModule : public framework::BasicModule {
public:
    explicit HeroHallModule(const std::string& stateName);
    void initModule() override;
    HeroHallView* getHeroHallView() const;

private:
    void onHeroUpdate();
    void onFormationUpdate();
};

}  // namespace game

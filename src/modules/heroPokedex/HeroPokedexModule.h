#pragma once
// The hero encyclopedia: every hero of the design data, owned or not, on a
// list with the selected one's portrait, name and base attributes above it.
// It reads only the tables and sends nothing.
#include "framework/module/BasicModule.h"

namespace game {

class HeroPokedexView;

class HeroPokedexModule : public framework::BasicModule {
public:
    explicit HeroPokedexModule(const std::string& stateName);
    void initModule() override;
    HeroPokedexView* getHeroPokedexView() const;
};

}  // namespace game

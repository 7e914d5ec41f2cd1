#pragma once
// The heroes screen: the six troop positions with the heroes standing on
// them, the shown hero's details, the hero list that puts heroes on and
// takes them off, the full detail with its strategics and the arrangement
// dialog that swaps positions. Its panels send the hero requests through
// the hero store; the store's events redraw the shown panels (a hidden one
// catches up at its next show). Every opening shows the main panel, the
// hero list closed.
#include "framework/module/BasicModule.h"

namespace game {

class HeroView;

class HeroModule : public framework::BasicModule {
public:
    explicit HeroModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    // The name of a module, or a record {moduleName, extraMsg}.
    void onShowOtherHandler(const engine::Value& data) override;

    HeroView* getHeroView() const;
};

}  // namespace game

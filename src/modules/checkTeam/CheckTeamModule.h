#pragma once
// The task-team detail screen: one task team's status, fighting capacity,
// load, soldiers, time left and line-up, opened over the city from the HUD's
// march queue and garrison list with the team's record as its extra
// message. It sends nothing; the base module closes it and opens the module
// its view names.
#include "framework/module/BasicModule.h"

namespace game {

class CheckTeamView;

class CheckTeamModule : public framework::BasicModule {
public:
    explicit CheckTeamModule(const std::string& stateName);

    void initModule() override;

    CheckTeamView* getCheckTeamView() const;
};

}  // namespace game

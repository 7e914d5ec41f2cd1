#pragma once
// The limited recruit of a recruit activity, opened by the activity centre:
// draws for gold (one free single draw a day) give fragments of two soldier
// kinds, trained into soldiers once enough are held. While the screen is
// shown the module hands the recruit (230024) and training (230025) replies
// to the view.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class GeneralAndSoldierView;

class GeneralAndSoldierModule : public framework::BasicModule {
public:
    static constexpr int ACTIVITY_MODULE = 23;

    explicit GeneralAndSoldierModule(const std::string& stateName);
    void initModule() override;
    GeneralAndSoldierView* getGeneralAndSoldierView() const;

    void onRecruitResp(const engine::Value& reply);
    void onTrainResp(const engine::Value& reply);
};

}  // namespace game

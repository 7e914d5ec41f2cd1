#pragma once
// The legion science: the science building's level and build points, the
// legion's techs with their levels and experience, and the dialog in which
// a member gives to a tech. The legion store raises the science and the
// contribution events on accepted replies only; the module hands them on.
#include "framework/module/BasicModule.h"

namespace game {

class LegionScienceTechView;

class LegionScienceTechModule : public framework::BasicModule {
public:
    explicit LegionScienceTechModule(const std::string& stateName);

    void initModule() override;
    LegionScienceTechView* getLegionScienceTechView() const;

private:
    void onSciUpgrateResp(const engine::Value& reply);
    void onSciContributeResp(const engine::Value& reply);
};

}  // namespace game

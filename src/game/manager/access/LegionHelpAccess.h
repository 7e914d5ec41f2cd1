#pragma once
// What the player data and the building screens need of the legion help
// (LegionHelpProxy): dropping the other members' requests once the player has
// left the legion, the player's own request once a building's upgrade has
// ended, whether a building may still ask, and the notice after asking; and
// the other members' requests the city's legion hall offers to answer.
#include <cstdint>

#include "game/const/ModuleConfig.h"

namespace game {

class LegionHelpAccess {
public:
    static constexpr std::string_view NAME = GameProxys::LegionHelp;

    virtual ~LegionHelpAccess() = default;
    virtual void deleteAllOtherHelpInfos() = 0;
    // The player asked the legion to help with the building's upgrade.
    virtual void addHelpInfos(int index, int buildingType) = 0;
    // Forgets the player's own request for the building's upgrade.
    virtual void deleteHelpInfos(int index, int buildingType) = 0;
    // True while the building has not asked for help with its upgrade.
    virtual bool isBuildingHelped(int index, int buildingType) const = 0;
    // The notice shown after a help request was sent.
    virtual void showHelp() = 0;
    // The other members' running requests the player can still answer.
    virtual int64_t isCanHelp() const = 0;
    // Answers all of them (M22 C220501).
    virtual void helpOthersBuildings() = 0;
};

}  // namespace game

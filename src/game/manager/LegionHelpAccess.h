#pragma once
// What the player data and the building screens need of the legion help
// (LegionHelpProxy): dropping the other members' requests once the player has
// left the legion, the player's own request once a building's upgrade has
// ended, whether a building may still ask, and the notice after asking.
namespace game {

class LegionHelpAccess {
public:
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
};

}  // namespace game

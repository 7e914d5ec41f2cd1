#pragma once
// What the player data needs of the legion help (LegionHelpProxy): dropping
// the other members' requests once the player has left the legion, and the
// player's own request once a building's upgrade has ended.
namespace game {

class LegionHelpAccess {
public:
    virtual ~LegionHelpAccess() = default;
    virtual void deleteAllOtherHelpInfos() = 0;
    // The player asked the legion to help with the building's upgrade.
    virtual void addHelpInfos(int index, int buildingType) = 0;
    // Forgets the player's own request for the building's upgrade.
    virtual void deleteHelpInfos(int index, int buildingType) = 0;
};

}  // namespace game

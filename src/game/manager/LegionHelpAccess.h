#pragma once
// What the player data needs of the legion help (LegionHelpProxy): dropping
// the other members' requests once the player has left the legion.
namespace game {

class LegionHelpAccess {
public:
    virtual ~LegionHelpAccess() = default;
    virtual void deleteAllOtherHelpInfos() = 0;
};

}  // namespace game

#pragma once
// The generals gallery: every general of the design data on a card carousel,
// with the one in front's level (or that the player lacks it) and its bonus
// on each troop attribute. It reads the tables and the equipment store and
// sends nothing.
#include "framework/module/BasicModule.h"

namespace game {

class EquipImgView;

class EquipImgModule : public framework::BasicModule {
public:
    explicit EquipImgModule(const std::string& stateName);
    void initModule() override;
    EquipImgView* getEquipImgView() const;
};

}  // namespace game

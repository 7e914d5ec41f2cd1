#pragma once
// The function-unlock popup: the functions a level just reached opens, as up
// to three cards over the whole screen. Only the effect queue opens it, with
// {openType, openLevel}; it closes on a touch once its cards are out and
// hands the queue on.
#include "framework/module/BasicModule.h"

namespace game {

class UnlockView;

class UnlockModule : public framework::BasicModule {
public:
    // One above the second-top modules of its layer.
    static constexpr int Z_ORDER = ModuleLayer::UI_Z_ORDER_SEC_TOP + 1;

    explicit UnlockModule(const std::string& stateName);
    void initModule() override;
    UnlockView* getUnlockView() const;
};

}  // namespace game

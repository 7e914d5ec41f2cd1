#pragma once
// The opening story: a full-screen text screen on the pop layer that types a
// short prologue over the opening effect and, once the player taps after its
// end, opens role creation and releases itself.
#include "framework/module/BasicModule.h"

namespace game {

class DramaModule : public framework::BasicModule {
public:
    static constexpr int Z_ORDER = ModuleLayer::UI_Z_ORDER_SEC_TOP + 10000;

    explicit DramaModule(const std::string& stateName);

    void initModule() override;

    void onFinalizeHandler();
};

}  // namespace game

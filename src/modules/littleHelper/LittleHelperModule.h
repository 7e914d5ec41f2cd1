#pragma once
// The help menu: four categories of six topics each (HelperConfig); a topic
// closes the menu and starts its tutorial guide. It opens above the screens
// under it without closing them, keeps nothing and sends nothing.
#include "framework/module/BasicModule.h"

namespace game {

class LittleHelperModule : public framework::BasicModule {
public:
    explicit LittleHelperModule(const std::string& stateName);

    void initModule() override;
};

}  // namespace game

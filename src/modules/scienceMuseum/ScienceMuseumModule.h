#pragma once
// The science academy's screen: the academy's own upgrade on the build tab
// and the research list on the research tab, both working on the building
// the Building proxy views (the opener makes the academy the viewed one).
// It opens over other screens without closing them and slides in from the
// left. Item replies (M9 C90001 use, M10 C100007 buy and use) are answered
// with their success toast whoever sent them, while the screen is shown.
#include "framework/module/BasicModule.h"

namespace game {

class ScienceMuseumView;

class ScienceMuseumModule : public framework::BasicModule {
public:
    explicit ScienceMuseumModule(const std::string& stateName);

    void initModule() override;

    ScienceMuseumView* getScienceMuseumView() const;
};

}  // namespace game

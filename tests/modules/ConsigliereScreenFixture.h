#pragma once
// The counsellor screens' tests: the way from a login to the counsellor
// screen's view, its panels and their buttons.
#include <string>

#include "ActivityScreenFixture.h"
#include "modules/consigliere/ConsigliereModule.h"
#include "modules/consigliere/view/ConsigliereView.h"

namespace entrytest {

struct ConsigliereScreenFixture : ActivityScreenFixture {
    game::ConsigliereView& view() {
        return *dynamic_cast<game::ConsigliereModule*>(state()->getModule("ConsigliereModule"))
                    ->getConsigliereView();
    }
    template <class Panel>
    Panel& panel() {
        return *static_cast<Panel*>(view().getPanel(Panel::NAME));
    }
    // Taps the panel's widget and lets the button's lock and the reply pass.
    void press(framework::BasicPanel& on, const std::string& path) {
        tap(on.getChildByName(path));
        step(0.5);
    }
};

}  // namespace entrytest

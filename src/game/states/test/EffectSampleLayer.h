#pragma once
// The owner record of the effect designer's sample document: the document's
// seven callbacks, each doing nothing. The document itself does not ship;
// the record only has to answer its callbacks by name. It is one record for
// the process, defined when the test state is built: a record already there
// keeps its other keys and gets the seven handlers set on it.
#include <array>
#include <string_view>

#include "engine/core/Value.h"

namespace game {

class EffectSampleLayer {
public:
    static constexpr std::array<std::string_view, 7> HANDLERS = {"onMenuTestClicked",
                                                                 "onSpriteTestClicked",
                                                                 "onButtonTestClicked",
                                                                 "onAnimationsTestClicked",
                                                                 "onParticleSystemTestClicked",
                                                                 "onScrollViewTestClicked",
                                                                 "onTimelineCallbackSoundClicked"};

    // The process's record; null until the first define().
    static engine::Value& global();
    // Makes the global a record when it is not one yet and sets the seven handlers on it.
    static void define();
};

}  // namespace game

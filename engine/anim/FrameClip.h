#pragma once
// Frame clips: the frames "<name>/0000", "<name>/0001" ... of the sheet
// "effect/frame/<name>.plist", in number order, missing numbers skipped and
// none past MAX_FRAMES - 1. A clip with no frames is refused (logged).
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Callback.h"

namespace engine {

class FrameClip {
public:
    static constexpr int MAX_FRAMES = 90;

    static std::string sheetPath(const std::string& name);
    // Adds the sheet to the sprite-frame cache first (it stays there).
    static std::vector<RefPtr<SpriteFrame>> collectFrames(const std::string& name);
    // Null when the clip has no frames.
    static RefPtr<Animation> createAnimation(const std::string& name, double delayPerFrame);
    // The clip played once, then `onEnd` (when given), or looped for ever.
    static RefPtr<Action> createAction(const std::string& name, double delayPerFrame, bool loop,
                                       Callback onEnd = {});
};

}  // namespace engine

/*
 * Builds a clip in layers: createAction asks createAnimation, which asks collectFrames for the
 * sprite frames. Frames come from the sprite-frame cache of the current Graphics, so with no
 * Graphics the clip counts as empty, and the null result passes up through createAnimation and
 * createAction.
 */
#include "engine/anim/FrameClip.h"

#include <cstdio>

#include "engine/action/CallFunc.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/text/Graphics.h"

namespace engine {

std::string FrameClip::sheetPath(const std::string& name) {
    return "effect/frame/" + name + ".plist";
}

std::vector<RefPtr<SpriteFrame>> FrameClip::collectFrames(const std::string& name) {
    std::vector<RefPtr<SpriteFrame>> frames;
    Graphics* g = Graphics::current();
    if (!g) return frames;
    SpriteFrameCache& cache = g->spriteFrames();
    cache.addSpriteFramesWithFile(sheetPath(name));
    for (int i = 0; i < MAX_FRAMES; ++i) {
        char number[16];
        // Padded to four digits to match the names in the sheet: 7 in clip "fire" looks up
        // "fire/0007".
        std::snprintf(number, sizeof number, "%04d", i);
        if (auto frame = cache.getSpriteFrameByName(name + "/" + number)) frames.push_back(frame);
    }
    return frames;
}

RefPtr<Animation> FrameClip::createAnimation(const std::string& name, double delayPerFrame) {
    std::vector<RefPtr<SpriteFrame>> frames = collectFrames(name);
    if (frames.empty()) {
        logError("frame clip \"" + name + "\": no frames in " + sheetPath(name));
        return nullptr;
    }
    return Animation::create(std::move(frames), delayPerFrame);
}

RefPtr<Action> FrameClip::createAction(const std::string& name, double delayPerFrame, bool loop,
                                       Callback onEnd) {
    RefPtr<Animation> animation = createAnimation(name, delayPerFrame);
    if (!animation) return nullptr;
    RefPtr<Animate> animate = Animate::create(animation);
    // Tested before `onEnd`, so a looped clip drops the callback: it has no end to report.
    if (loop) return RepeatForever::create(animate);
    if (onEnd) return Sequence::create(animate, CallFunc::create(std::move(onEnd)));
    return animate;
}

}  // namespace engine

#pragma once
// A skeleton instance on screen: its own pose over shared SkeletonData, and
// one track (track 0) playing an animation, once or looped. It advances on a
// schedule of its own, so it follows the engine time scale (times its own
// scale) and stops with pause(). Tint with setColor, fade with setOpacity
// (and the fade actions). With an outline set, the whole figure is ringed
// in that colour: every region's outlined copy is drawn first, the plain
// regions over them, so the ring shows only around the silhouette, never
// between overlapping parts.
//
// Listeners get a map: "type" ("start", "end", "complete" or "event"),
// "trackIndex", "animation", "loopCount" (laps completed), and for frame
// events "name" and "time". "start" when an animation is set, "complete"
// each time it reaches its end (every lap when looping; a non-looping one
// then holds its last pose), "end" when it is replaced or cleared.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class SkeletonAnimation : public Node {
public:
    static RefPtr<SkeletonAnimation> create(RefPtr<SkeletonData> data);

    // Only track 0 exists. False (logged) for an unknown name or track.
    bool setAnimation(int trackIndex, const std::string& name, bool loop);
    void clearTracks();
    // "" when nothing plays.
    std::string getCurrentAnimationName() const;
    double getTrackTime() const { return _time; }
    void setTimeScale(double s) { _timeScale = s < 0 ? 0 : s; }
    double getTimeScale() const { return _timeScale; }

    void setStartListener(Callback cb) { _onStart = std::move(cb); }
    void setEndListener(Callback cb) { _onEnd = std::move(cb); }
    void setCompleteListener(Callback cb) { _onComplete = std::move(cb); }
    void setEventListener(Callback cb) { _onEvent = std::move(cb); }

    void setOutline(const Color3B& color);

    // Advances the track by dt seconds (before this node's own time scale).
    void update(double dt);

    const SkeletonData& getData() const { return *_data; }
    // The bone's transform to this node's coordinates; identity for an unknown bone.
    AffineTransform boneWorldTransform(const std::string& bone) const;
    // The slot's current colour and attachment name ("" when none).
    Color4B slotColor(const std::string& slot) const;
    std::string slotAttachment(const std::string& slot) const;

    void draw(RenderContext& context, const AffineTransform& toWindow) override;
    // Entering the running scene has the pictures it draws (its pages, and
    // their outlined regions in its outline colour) decoded on the texture
    // thread, for what is drawn some frames later (hidden until then).
    void onEnter() override;

private:
    explicit SkeletonAnimation(RefPtr<SkeletonData> data);
    void tick(const Value& dt);
    void pose();
    void notify(const Callback& listener, const char* type, const SkeletonEvent* event = nullptr);
    // Events in (from, to] not yet `fired` in this frame; false when a
    // listener changed the track.
    bool fireEvents(double from, double to, bool includeStart, std::vector<bool>& fired);
    // The region with the outline baked around it, made on first use (cached
    // with the page textures); null when the region cannot be baked.
    const SpriteFrame* outlinedRegion(int region, int* grownBy);
    void drawSlots(RenderContext& context, const AffineTransform& toWindow, bool outlines);

    struct BonePose {
        double x, y, rotation, scaleX, scaleY;
        AffineTransform world;
    };
    struct SlotPose {
        double color[4];
        int attachment;
    };

    RefPtr<SkeletonData> _data;
    std::vector<BonePose> _bones;
    std::vector<SlotPose> _slots;
    const SkeletonAnimationData* _animation = nullptr;
    bool _loop = false;
    bool _completed = false;  // a non-looping animation that reached its end
    bool _started = false;    // events at time 0 have run
    double _time = 0;
    double _timeScale = 1;
    int _loops = 0;
    unsigned _entry = 0;  // changes whenever the track is set or cleared
    Callback _onStart, _onEnd, _onComplete, _onEvent;
    std::optional<Color3B> _outline;
    struct Outlined {
        RefPtr<SpriteFrame> frame;
        int grownBy = 0;
        bool tried = false;
    };
    std::vector<Outlined> _outlined;  // by region, for the current outline colour
};

}  // namespace engine

#pragma once
// A frame clip on a sprite of its own: the frames "<name>/0000" to
// "<name>/0089" of the sheet "effect/frame/<name>.plist", played once,
// looped, or paired with another action. Every play stops what the sprite
// ran before, so one clip plays one thing at a time. The sprite is added to
// the parent given to setParent and removed from it by finalize; the sheet
// stays in the sprite-frame cache.
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Callback.h"
#include "engine/draw/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace component {

class UIMovieClip {
public:
    static constexpr double DEFAULT_DELAY = 0.04;

    explicit UIMovieClip(std::string name, double delay = DEFAULT_DELAY);
    ~UIMovieClip();
    UIMovieClip(const UIMovieClip&) = delete;
    UIMovieClip& operator=(const UIMovieClip&) = delete;

    void setParent(engine::Node* parent);
    // With an action: the clip n times beside the action, the pair for ever,
    // n = (timeOne + timeTwo) x 2 / (delay x frames), the fraction dropped.
    void play(bool loop = false, engine::Callback callback = {}, double delay = 0,
              engine::RefPtr<engine::FiniteTimeAction> action = {}, double timeOne = 0, double timeTwo = 0);
    void playActionName(const std::string& name, bool loop = false, engine::Callback callback = {},
                        double delay = 0);
    // With an action: the clip, the action, then the callback; without one the callback never runs.
    void playResEffect(bool loop = false, engine::Callback callback = {}, double delay = 0,
                       engine::RefPtr<engine::FiniteTimeAction> action = {});
    struct BirdFlight {
        engine::RefPtr<engine::FiniteTimeAction> move;
        engine::RefPtr<engine::FiniteTimeAction> second;
        double wait = 0;
        int countOne = 1;
        int countTwo = 1;
        std::string clipOne;
        std::string clipTwo;
    };
    // Two clips alternating (clip one first when wait / 2 is whole) while the
    // sprite flies the move, then the second action, then a lap back to (0, 0).
    void playBird(bool loop, engine::Callback callback, double delay, const BirdFlight& flight);
    std::vector<engine::RefPtr<engine::SpriteFrame>> addFrames(const std::string& name) const;
    void finalize();
    void removeFromParent() { finalize(); }

    engine::Sprite* getRootNode() const { return _rootNode.get(); }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name);
    void setPosition(double x, double y);
    double getPositionX() const;
    double getPositionY() const;
    void setVisible(bool visible);
    void setAnchorPoint(double x, double y);
    void setAnchorPoint(const engine::Vec2& point) { setAnchorPoint(point.x, point.y); }
    void setNodeAnchorPoint(double x, double y) { setAnchorPoint(x, y); }
    void setNodeAnchorPoint(const engine::Vec2& point) { setAnchorPoint(point.x, point.y); }
    void setLocalZOrder(int z);
    void setScale(double s);
    void setDir(double x, double y);
    void stopAllActions();
    void runCustomAction(const engine::RefPtr<engine::Action>& action);
    void setRotation(double degrees);
    void setSkewX(double degrees);
    void setSkewY(double degrees);

private:
    // The clip's frames as one timed action of `delay` per frame; null without frames.
    engine::RefPtr<engine::ActionInterval> animate(const std::string& name, double delay) const;

    std::string _name;
    double _delay;
    engine::RefPtr<engine::Sprite> _rootNode;
    engine::Node* _parent = nullptr;
};

}  // namespace component

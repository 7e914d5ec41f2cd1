#pragma once
// One skeleton effect by name on a parent, playing its animation "animation"
// once or looped from an instance of the effect pool. At the first
// completion the runtime reports (looping or not) it finalizes itself 30 ms
// later; finalize leaves the instance on screen 100 ms more, then hands it
// back to the pool and takes the root node off the parent. Until it
// completes or is finalized the running instance keeps the effect alive, so
// a caller may create it and forget it; a pending hand-back that the state's
// end cancels lets its nodes go.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"

namespace component {

class SpineEffectPool;

class SpineEffect : public engine::Ref {
public:
    static constexpr int COMPLETE_FINALIZE_DELAY_MS = 30;
    static constexpr int POOL_DELAY_MS = 100;

    static engine::RefPtr<SpineEffect> create(SpineEffectPool& pool, const std::string& name,
                                              engine::Node* parent, bool isLoop = false,
                                              bool preLoad = false);

    void createEffect(const std::string& name);
    void setPosition(double x, double y);
    void setLocalZorder(int z);
    void setDirection(double dir);
    void setRotation(double degrees);
    void finalize();

    engine::SkeletonAnimation* getEffectNode() const { return _effectNode.get(); }
    engine::Node* getRootNode() const { return _rootNode.get(); }

private:
    SpineEffect(SpineEffectPool& pool, engine::Node* parent, bool isLoop, bool preLoad);
    void onSpineEvent(const engine::Value& event);
    void disconnect();

    SpineEffectPool& _pool;
    // Weak: the running instance's handler holds this effect.
    engine::WeakRef<engine::Node> _rootNode;
    engine::WeakRef<engine::SkeletonAnimation> _effectNode;
    std::string _name;
    bool _isLoop;
    bool _preLoad;
    double _scale = 1;
};

}  // namespace component

#pragma once
// One character model on a parent: a plain root node (position, direction,
// scale, z order and node actions apply to it) holding a skeleton instance
// taken from the model pool, optionally ringed by a black outline. Listeners
// hang under (event, animation) and hear an event only while their animation
// is the one last started with playAnimation, whatever animation the runtime
// names; they stay until removed, and may remove themselves while called.
//
// finalize hands the instance back to the pool (an outlined model 2000 ms
// later, 300 ms for a preloaded one, so it stays visible meanwhile) or, with
// toPool false, drops it; the model forgets its nodes at once, so its later
// node operations do nothing and its getters give 0. A pending hand-back
// holds the instance and lets it go if the state's end cancels it.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {
class Action;
}

namespace component {

class SpineModelPool;

class SpineModel : public engine::Ref {
public:
    static constexpr int STOKE_POOL_DELAY_MS = 2000;
    static constexpr int PRELOAD_STOKE_POOL_DELAY_MS = 300;

    SpineModel(SpineModelPool& pool, int modelType, engine::Node* parent, bool isStoke = false,
               bool preLoad = false);

    void createModel(int modelType);
    void playAnimation(const std::string& name, bool loop = false,
                       const engine::Callback& onComplete = {}, const std::string& eventName = "",
                       const engine::Callback& onEvent = {});
    void addEventLister(const std::string& event, const std::string& animation,
                        const engine::Callback& lister);
    void removeEventLister(const std::string& event, const std::string& animation,
                           const engine::Callback& lister);
    void registerEventHandler();
    void unregisterEventHandler();
    void finalize(bool toPool = true);

    void setPosition(double x, double y);
    engine::Vec2 getPosition() const;
    double getPositionX() const;
    void setPositionX(double x);
    void setLocalZOrder(int z);
    void runAction(const engine::RefPtr<engine::Action>& action);
    void setVisible(bool visible);
    double getScaleX() const;
    double getScaleY() const;
    void setDirection(double dir);
    double getDirection() const { return _dir; }
    void setScale(double scale);
    engine::Size getContentSize() const;
    void setAnchorPoint(double x, double y);
    void runModelAction(const engine::RefPtr<engine::Action>& action);
    void setOpacity(uint8_t opacity);
    void pause();

    engine::SkeletonAnimation* getModelNode() const { return _modelNode.get(); }
    engine::Node* getRootNode() const { return _rootNode.get(); }
    const std::string& getCurAnimation() const { return _curAnimation; }

private:
    void onSpineEvent(const engine::Value& event);

    SpineModelPool& _pool;
    engine::RefPtr<engine::Node> _rootNode;
    engine::RefPtr<engine::SkeletonAnimation> _modelNode;
    int _modelType;
    bool _isStoke;
    bool _preLoad;
    double _dir = 1;
    double _scale = 1;
    std::string _curAnimation;
    // event name -> animation name -> listeners
    std::map<std::string, std::map<std::string, std::vector<engine::Callback>>> _eventListers;
};

}  // namespace component

#pragma once
// A timeline effect ("ccb/ccbi/<name>.ccbi") loaded into a parent node, with
// its "complete" and "pause" callbacks connected, and operations on its whole
// node tree (opacity, pause and resume, cascade flags). A self-finalizing
// layer keeps itself alive until its first completion removes it, so one-shot
// effects can be created and forgotten; removing its node by other means
// releases it too.
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TimelineEffect.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"

namespace component {

class UICCBLayer : public engine::Ref {
public:
    // Connects "complete" and "pause" in the owner record (a new one when
    // none is given) when there is a completion callback or the layer
    // finalizes itself; otherwise the owner record goes to the reader as given.
    static engine::RefPtr<UICCBLayer> create(const engine::FileUtils& files, const std::string& name,
                                             engine::Node* parent, engine::Value owner = {},
                                             engine::Callback completeCallback = {}, bool selfFinalize = false);

    // Called only when a completion handler was connected at creation.
    void setCompleteCallback(engine::Callback callback) { _callback = std::move(callback); }
    void finalize();
    void removeFromParent() { finalize(); }

    // The effect's root node; null once finalised or when the file could not be read.
    engine::TimelineEffect* getLayer() const { return _layer.get(); }
    const engine::Value& owner() const { return _owner; }

    void setPosition(double x, double y);
    void setAnchorPoint(double x, double y);
    void setScale(double s);
    void setLocalZOrder(int z);
    void setVisible(bool visible);
    void addChild(const engine::RefPtr<engine::Node>& child);
    void runAction(const engine::RefPtr<engine::Action>& action);
    void stopAllActions();
    // Horizontal scale (-1 mirrors the effect); both scales from a point.
    void setDir(double sx);
    void setDirection(const engine::Vec2& scales);

    // Over the root and every node below it, depth first.
    void setOpacity(uint8_t opacity);
    void pause();
    // Particle systems and everything below them keep running.
    void pauseNotParticleSystem();
    void resume();
    // Every particle system in the tree (callers pass free).
    void setPositionType(engine::ParticleSystem::PositionType type);
    void setBlendAdditive(bool on);
    static void setCascadeOpacityEnabledChildren(engine::Node* node, bool on);
    static void printDescription(engine::Node* node);
    static bool isParticleSystem(const engine::Node* node);

private:
    UICCBLayer() : Ref("UICCBLayer") {}
    void onComplete();
    void onPause();
    void onNodeEvent(const engine::Value& event);

    engine::RefPtr<engine::TimelineEffect> _layer;
    engine::Value _owner;
    engine::Callback _callback;
    bool _selfFinalize = false;
};

}  // namespace component

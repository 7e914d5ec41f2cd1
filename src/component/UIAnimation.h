#pragma once
// Plays one animation of an armature file ("effect/<name>.ExportJson"),
// loaded in the background, on a parent node at z-order 3000, centred
// horizontally for the screen unless asked otherwise. A non-looping
// animation takes its armature off the parent at its movement event and then
// calls the completion callback; a looping one stays until its parent goes.
// The armature is owned by the parent; this object only points at it.
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {
class ArmatureDataManager;
}

namespace component {

class UIAnimation : public engine::Ref {
public:
    static constexpr int ARMATURE_Z_ORDER = 3000;

    UIAnimation(engine::ArmatureDataManager& armatures, engine::Node* parent, std::string name, bool isLoop,
                engine::Callback callback = {});

    void play(const std::string& animationName = "Animation1", bool isAdaptive = true);
    void setCompleteCallback(engine::Callback callback) { _callback = std::move(callback); }
    // Nothing before the armature exists.
    void pause();
    void resume();
    static void adaptiveArmature(engine::Armature* armature);
    void loadAnimation(engine::Node* parent, const std::string& name, bool isLoop, const std::string& animationName);

    engine::Armature* getArmature() const { return _armature.get(); }

private:
    void onLoaded(const engine::Value& progress);
    void onMovement(const engine::Value& event);

    engine::ArmatureDataManager& _armatures;
    engine::WeakRef<engine::Node> _parent;
    std::string _name;
    bool _isLoop;
    engine::Callback _callback;
    engine::WeakRef<engine::Armature> _armature;
    bool _isAdaptive = true;
    std::string _animationName;
};

}  // namespace component

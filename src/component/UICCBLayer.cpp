/*
 * Loads a timeline effect, connects its callbacks and applies operations to its node tree through
 * walk. The completion of a self-finalizing layer and a cleanup event both lead to finalize, which
 * detaches the node and drops the handler that keeps such a layer alive. After that _layer is null
 * and the operations on the effect do nothing, because they check it or walk from a null root.
 */
#include "component/UICCBLayer.h"

#include <functional>

#include "engine/action/Action.h"
#include "engine/anim/TimelineReader.h"
#include "framework/log/Logger.h"

namespace component {
namespace {

// Visits a node before its children. A visit that returns false skips everything below that node,
// while its siblings are still visited.
void walk(engine::Node* node, const std::function<bool(engine::Node&)>& visit) {
    if (!node || !visit(*node)) return;
    // Loops over a copy that holds references, so a visit may add or remove children without
    // breaking the loop.
    for (const auto& child : std::vector<engine::RefPtr<engine::Node>>(node->getChildren())) walk(child.get(), visit);
}

}  // namespace

engine::RefPtr<UICCBLayer> UICCBLayer::create(const engine::FileUtils& files, const std::string& name,
                                              engine::Node* parent, engine::Value owner,
                                              engine::Callback completeCallback, bool selfFinalize) {
    engine::RefPtr<UICCBLayer> layer(new UICCBLayer());
    layer->_callback = std::move(completeCallback);
    layer->_selfFinalize = selfFinalize;
    if (layer->_callback || selfFinalize) {
        // Handlers need a map to live in, so any other value, including the default null, is
        // replaced by an empty one.
        if (!owner.isMap()) owner = engine::Value::map();
        // A self-finalizing layer is held by its own completion handler until it runs.
        engine::Callback complete =
            selfFinalize ? engine::Callback::lambda([self = layer] { self->onComplete(); }, "UICCBLayer complete")
                         : engine::Callback::of<&UICCBLayer::onComplete>(layer.get());
        owner.set("complete", complete);
        owner.set("pause", engine::Callback::of<&UICCBLayer::onPause>(layer.get()));
    }
    // For a self-finalizing layer this closes a cycle: the layer holds the record, and the
    // record's handler holds the layer. It lasts until finalize erases the handler.
    layer->_owner = owner;
    layer->_layer = engine::TimelineReader(files).readNodeGraphFromFile(engine::TimelineReader::pathOf(name), owner);
    if (!layer->_layer) {
        layer->finalize();  // nothing will ever complete: drop the self-holding handler
        return layer;
    }
    layer->_layer->setSceneEventHandler(engine::Callback::of<&UICCBLayer::onNodeEvent>(layer.get()));
    // Without a parent the effect is still loaded and held by this object, just not attached to a
    // scene.
    if (parent) {
        parent->addChild(layer->_layer);
    } else {
        framework::logger::debug("parent的值为空");
    }
    return layer;
}

void UICCBLayer::onComplete() {
    // The callback or finalize may release the last outside reference; this one keeps the object
    // alive until the method returns.
    engine::RefPtr<UICCBLayer> keep(this);
    // Called before finalize, so the callback can still reach the effect's node through getLayer.
    if (_callback) _callback();
    if (_selfFinalize) finalize();
}

void UICCBLayer::onPause() { framework::logger::info("======pause=========="); }

void UICCBLayer::onNodeEvent(const engine::Value& event) {
    // Removed with cleanup by its parent's owner: nothing will complete it any more.
    if (event.asText() == "cleanup") finalize();
}

void UICCBLayer::finalize() {
    // Erasing the handler below may drop the last reference to this object while the method is
    // still running.
    engine::RefPtr<UICCBLayer> keep(this);
    if (_layer) {
        // Emptied before the node is detached. If the removal leads back into finalize, the second
        // call finds no layer and skips this block.
        engine::RefPtr<engine::TimelineEffect> layer = std::move(_layer);
        _layer = nullptr;
        layer->setSceneEventHandler({});
        layer->removeFromParent();
    }
    // Drops the self-holding completion handler.
    if (_owner.isMap() && _selfFinalize) _owner.erase("complete");
}

void UICCBLayer::setPosition(double x, double y) {
    if (_layer) _layer->setPosition(x, y);
}
void UICCBLayer::setAnchorPoint(double x, double y) {
    if (_layer) _layer->setAnchorPoint({x, y});
}
void UICCBLayer::setScale(double s) {
    if (_layer) _layer->setScale(s);
}
void UICCBLayer::setLocalZOrder(int z) {
    if (_layer) _layer->setLocalZOrder(z);
}
void UICCBLayer::setVisible(bool visible) {
    if (_layer) _layer->setVisible(visible);
}
void UICCBLayer::addChild(const engine::RefPtr<engine::Node>& child) {
    if (_layer) _layer->addChild(child);
}
void UICCBLayer::runAction(const engine::RefPtr<engine::Action>& action) {
    if (_layer) _layer->runAction(action);
}
void UICCBLayer::stopAllActions() {
    if (_layer) _layer->stopAllActions();
}
void UICCBLayer::setDir(double sx) {
    if (_layer) _layer->setScaleX(sx);
}
void UICCBLayer::setDirection(const engine::Vec2& scales) {
    if (_layer) _layer->setScale(scales.x, scales.y);
}

void UICCBLayer::setOpacity(uint8_t opacity) {
    walk(_layer.get(), [opacity](engine::Node& n) {
        n.setOpacity(opacity);
        return true;
    });
}

void UICCBLayer::pause() {
    walk(_layer.get(), [](engine::Node& n) {
        n.pause();
        return true;
    });
}

void UICCBLayer::pauseNotParticleSystem() {
    engine::Node* root = _layer.get();
    walk(root, [root](engine::Node& n) {
        // The root is exempt from the test, so it is paused and its children are visited even if
        // it is a particle system itself.
        if (&n != root && isParticleSystem(&n)) return false;
        n.pause();
        return true;
    });
}

void UICCBLayer::resume() {
    walk(_layer.get(), [](engine::Node& n) {
        n.resume();
        return true;
    });
}

void UICCBLayer::setPositionType(engine::ParticleSystem::PositionType type) {
    walk(_layer.get(), [type](engine::Node& n) {
        // Nodes of other classes are passed over, but the walk still goes on to their children.
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(&n)) particles->setPositionType(type);
        return true;
    });
}

void UICCBLayer::setBlendAdditive(bool on) {
    walk(_layer.get(), [on](engine::Node& n) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(&n)) particles->setBlendAdditive(on);
        return true;
    });
}

void UICCBLayer::setCascadeOpacityEnabledChildren(engine::Node* node, bool on) {
    walk(node, [on](engine::Node& n) {
        n.setCascadeOpacityEnabled(on);
        return true;
    });
}

void UICCBLayer::printDescription(engine::Node* node) {
    walk(node, [](engine::Node& n) {
        framework::logger::debug("%s", "~~printDescription~~" + n.getDescription());
        return true;
    });
}

bool UICCBLayer::isParticleSystem(const engine::Node* node) {
    // Goes by the description text, not by the class as the casts in setPositionType and
    // setBlendAdditive do. A node of another class whose description contains this word also
    // counts.
    return node && node->getDescription().find("ParticleSystem") != std::string::npos;
}

}  // namespace component

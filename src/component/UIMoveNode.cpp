/*
 * Spins a column of images by moving their common root node, while update shifts single images by
 * a whole strip length to keep the window filled. Each image carries its current slot in the
 * "index" property. startMove reads the target's slot to work out the distance, and onMoveEnd
 * rewrites all slots, so the next spin starts from where this one stopped.
 */
#include "component/UIMoveNode.h"

#include "engine/action/CallFunc.h"
#include "engine/action/EaseActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "framework/log/Logger.h"

namespace component {
namespace {
constexpr const char* INDEX = "index";
}

UIMoveNode::UIMoveNode(UiServices& services, const std::vector<std::string>& images, engine::Node* parent)
    : Ref("UIMoveNode"), _services(services), _rootNode(engine::Node::create()) {
    _rootNode->setAnchorPoint({0, 0});
    if (parent) parent->addChild(_rootNode);
    lenght = static_cast<int>(images.size());
    for (int i = 1; i <= lenght; ++i) {
        engine::RefPtr<engine::ImageView> view = engine::ImageView::create();
        const engine::Size size = services.textures.updateImageView(view.get(), images[static_cast<std::size_t>(i - 1)]);
        if (size.width > 0) view->setContentSize(size);
        view->setAnchorPoint({0, 0});
        view->setName(std::to_string(i));
        view->setProperty(INDEX, i);
        // The last image's size remains and serves as the cell height for the whole strip, so the
        // images need equal heights.
        globalSize = view->getContentSize();
        allChild.push_back(view);
    }
    for (int i = 1; i <= lenght; ++i) {
        image(i)->setPosition({0, globalSize.height * (i - 1)});
        _rootNode->addChild(allChild[static_cast<std::size_t>(i - 1)]);
    }
}

UIMoveNode::~UIMoveNode() { finalize(); }

int UIMoveNode::slotOf(int i) const { return static_cast<int>(image(i)->getProperty(INDEX).asInt()); }

void UIMoveNode::startMove(int slot, int target, int turns, double seconds, int dir) {
    if (moveIng) {
        framework::logger::info("正在转啊");
        return;
    }
    if (target < 1 || target > lenght) return;
    // The height is taken once per spin; a setHeight call during the spin counts from the next
    // one.
    parentPosY = _height;
    moveIng = true;
    oldTargetPos = target;
    _windowSlot = slot;
    direction = dir >= 0 ? 1 : -1;
    const int t = slotOf(target);
    const double n = lenght, h = globalSize.height;
    // Adding n keeps the travel in the chosen direction. With n 3, h 100, the target in slot 3,
    // window slot 1 and 2 turns, down gives -(500 + 600) = -1100 and up gives 100 + 600 = 700;
    // both end on slot 1 after whole strips of 300 are taken off.
    const double distance = direction < 0 ? -((n + t - slot) * h + n * h * turns) : (n - t + slot) * h + n * h * turns;
    auto move = engine::EaseSineOut::create(engine::MoveBy::create(seconds, {0, distance}));
    _rootNode->runAction(engine::Sequence::create(move, engine::CallFunc::create(engine::Callback::of<&UIMoveNode::onMoveEnd>(this))));
    _services.timers.add(0, engine::Callback::of<&UIMoveNode::update>(this), this);
}

void UIMoveNode::update() {
    const double n = lenght, h = globalSize.height;
    for (const auto& view : allChild) {
        engine::Vec2 world = _rootNode->convertToWorldSpace(view->getPosition());
        // With 3 images of height 100 and a height of 0, an image at 200 or above moves down by
        // 300 when rising, and one at -50 or below moves up by 300 when falling. Each image wraps
        // at most once per call.
        if (direction > 0 && world.y >= (n - 1) * h + parentPosY) {
            world.y -= n * h;
        } else if (direction < 0 && world.y <= -h / 2 + parentPosY) {
            world.y += n * h;
        } else {
            continue;
        }
        view->setPositionY(_rootNode->convertToNodeSpace(world).y);
    }
}

void UIMoveNode::onMoveEnd() {
    // Slot s for the target, then s + 1, ... for the images after it, both wrapping from n to 1.
    for (int k = 0; k < lenght; ++k) {
        const int i = (oldTargetPos - 1 + k) % lenght + 1;
        // With 3 images, target 3 and window slot 1, image 3 gets slot 1, image 1 slot 2 and image
        // 2 slot 3.
        image(i)->setProperty(INDEX, (_windowSlot - 1 + k) % lenght + 1);
    }
    moveIng = false;
    _services.timers.remove(engine::Callback::of<&UIMoveNode::update>(this), this);
}

void UIMoveNode::setPosition(double x, double y) { _rootNode->setPosition({x, y}); }

void UIMoveNode::finalize() {
    _services.timers.remove(engine::Callback::of<&UIMoveNode::update>(this), this);
    if (!_rootNode) return;
    // Stopping the actions drops a pending onMoveEnd, so a spin cut short never reaches it.
    _rootNode->stopAllActions();
    _rootNode->removeAllChildren();
    _rootNode->removeFromParent();
}

}  // namespace component

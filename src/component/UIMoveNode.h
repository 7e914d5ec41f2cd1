#pragma once
// A vertical reel of images, one wheel of a slot machine: the images stack
// upwards from image 1 and a spin moves the strip with a sine ease-out to
// bring a chosen image to a window slot, whole turns on the way, images
// wrapping from one end of the window to the other every frame while it
// moves. A spin asked for during another is ignored.
#include <string>
#include <vector>

#include "component/UiServices.h"
#include "engine/core/Ref.h"
#include "engine/ui/ImageView.h"

namespace component {

class UIMoveNode : public engine::Ref {
public:
    UIMoveNode(UiServices& services, const std::vector<std::string>& images, engine::Node* parent);
    ~UIMoveNode() override;

    // Spins so that image `target` stands for window slot `slot`; dir >= 0 moves the strip up.
    void startMove(int slot, int target, int turns, double seconds, int dir = -1);
    void update();
    void setHeight(double y) { _height = y; }
    void setPosition(double x, double y);
    void finalize();

    bool isMoving() const { return moveIng; }
    engine::Node* getRootNode() const { return _rootNode.get(); }
    engine::ImageView* image(int i) const { return allChild.at(static_cast<std::size_t>(i - 1)).get(); }
    int slotOf(int i) const;

private:
    void onMoveEnd();

    UiServices& _services;
    engine::RefPtr<engine::Node> _rootNode;
    int lenght = 0;
    std::vector<engine::RefPtr<engine::ImageView>> allChild;
    engine::Size globalSize;
    double _height = 0;
    double parentPosY = 0;
    bool moveIng = false;
    int direction = -1;
    int oldTargetPos = 0;
    int _windowSlot = 1;
};

}  // namespace component

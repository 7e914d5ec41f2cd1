#include "framework/utils/NodeUtils.h"

#include "engine/scene/Director.h"

namespace framework {

namespace {
engine::Director& director() { return *engine::Director::current(); }
}  // namespace

double NodeUtils::getAdaptiveScale() {
    return director().getWinSize().width / director().getVisibleSize().width;
}

double NodeUtils::getAdaptiveScaleY() {
    return director().getWinSize().height / director().getVisibleSize().height;
}

std::pair<double, double> NodeUtils::getCenterPosition() {
    const engine::Size visible = director().getVisibleSize();
    return {visible.width / 2, visible.height / 2};
}

}  // namespace framework

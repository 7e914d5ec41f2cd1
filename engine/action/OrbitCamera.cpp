/*
 * Narrows a node as if it turned away from the viewer, by handing it one factor per angle at each
 * update. Both angles run linearly from a stored start by a stored delta. Nothing is read from the
 * node, so a run begins at the given angles whatever came before.
 */
#include "engine/action/OrbitCamera.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<OrbitCamera> OrbitCamera::create(double duration, double radius, double deltaRadius,
                                        double angleZ, double deltaAngleZ, double angleX,
                                        double deltaAngleX) {
    return RefPtr<OrbitCamera>(
        new OrbitCamera(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX));
}

OrbitCamera::OrbitCamera(double duration, double radius, double deltaRadius, double angleZ,
                         double deltaAngleZ, double angleX, double deltaAngleX)
    : ActionInterval("OrbitCamera", duration),
      _radius(radius),
      _deltaRadius(deltaRadius),
      _angleZ(angleZ),
      _deltaAngleZ(deltaAngleZ),
      _angleX(angleX),
      _deltaAngleX(deltaAngleX) {}

RefPtr<Action> OrbitCamera::clone() const {
    return create(_duration, _radius, _deltaRadius, _angleZ, _deltaAngleZ, _angleX, _deltaAngleX);
}

void OrbitCamera::update(double t) {
    if (!_target) return;
    constexpr double toRadians = std::numbers::pi / 180;
    // Rounded so that a quarter turn ends exactly edge on rather than a hair's width wide.
    auto seen = [](double degrees) {
        // abs keeps the factor between 0 and 1: 60 degrees gives 0.5, and 120 degrees gives 0.5
        // again instead of a negative factor.
        double c = std::abs(std::cos(degrees * toRadians));
        // In double, the cosine of 90 degrees comes out near 6e-17, not 0, because pi is not
        // exact.
        return c < 1e-12 ? 0.0 : c;
    };
    _target->setCameraFactors(seen(_angleZ + _deltaAngleZ * t), seen(_angleX + _deltaAngleX * t));
}

}  // namespace engine

#pragma once
// The node seen by a camera orbiting it: the Z angle turns it about the
// vertical axis through its centre (its width seen × |cos Z|), the X angle
// about the horizontal one (its height × |cos X|). There is no perspective,
// so the radius changes nothing drawn; it is kept for callers that pass it.
// Angles in degrees; the node's own scale is never touched.
#include "engine/action/Action.h"

namespace engine {

class OrbitCamera : public ActionInterval {
public:
    static RefPtr<OrbitCamera> create(double duration, double radius, double deltaRadius,
                                      double angleZ, double deltaAngleZ, double angleX,
                                      double deltaAngleX);
    RefPtr<Action> clone() const override;
    void update(double t) override;

private:
    OrbitCamera(double duration, double radius, double deltaRadius, double angleZ,
                double deltaAngleZ, double angleX, double deltaAngleX);

    double _radius, _deltaRadius;
    double _angleZ, _deltaAngleZ;
    double _angleX, _deltaAngleX;
};

}  // namespace engine

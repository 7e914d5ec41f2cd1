/*
 * Builds and copies a pause, which here carries nothing but its duration.
 */
#include "engine/action/DelayTime.h"

namespace engine {

RefPtr<DelayTime> DelayTime::create(double duration) {
    return RefPtr<DelayTime>(new DelayTime(duration));
}

RefPtr<Action> DelayTime::clone() const { return create(_duration); }

}  // namespace engine

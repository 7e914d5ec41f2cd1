/*
 * Logs the request, then has the base pool make a new instance; idle ones come from pop.
 */
#include "component/SpineEffectPool.h"

#include "framework/log/Logger.h"

namespace component {

engine::RefPtr<engine::SkeletonAnimation> SpineEffectPool::getSpineEffect(const std::string& name) {
    framework::logger::info("SpineEffect getSpineEffect  name=%s ", name);
    return getInstance(name);
}

}  // namespace component

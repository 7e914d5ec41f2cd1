#pragma once
// The one place that lists the proxy classes the executable creates, by
// their GameProxys key, and the keys whose class does not exist yet.
#include <string_view>
#include <vector>

#include "framework/module/BasicProxy.h"

namespace game {

void registerGameProxies(framework::ProxyFactories& proxies);
// GameProxyMap keys without a proxy class so far; shrinks as proxies are written.
const std::vector<std::string_view>& proxiesWithoutClass();

}  // namespace game

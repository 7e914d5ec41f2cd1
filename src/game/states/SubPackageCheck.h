#pragma once
// What a game state asks before it opens a module whose resources come in a
// sub-package: whether that package is present and current. The answer comes
// through `done` with true (open the module) or false (do not), at once or
// after a download. A state makes one on first need and finalises it when it
// ends, after which no answer arrives.
#include <string>

#include "engine/core/Callback.h"

namespace game {

class SubPackageCheck {
public:
    virtual ~SubPackageCheck() = default;
    // `key`: the module's sub-package group.
    virtual void checkModule(const std::string& moduleName, const engine::Callback& done, int key) = 0;
    virtual void finalize() = 0;
};

}  // namespace game

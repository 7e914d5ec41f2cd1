#pragma once
// The owner of a service's timers and callbacks, for services that are not
// themselves reference-counted: the service holds it, so once the service is
// gone what it scheduled calls nothing.
#include <string>

#include "engine/core/Ref.h"

namespace game {

class ServiceLife : public engine::Ref {
public:
    explicit ServiceLife(std::string kind) : Ref(std::move(kind)) {}
};

}  // namespace game

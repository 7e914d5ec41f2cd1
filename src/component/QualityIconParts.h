#pragma once
// What the activity and skill icons draw straight into their container: the
// quality frame, the aperture, the picture, and the count with its badge.
#include <cstdint>
#include <string>

#include "engine/scene/Node.h"

namespace component {

struct UiServices;

void addQualityParts(UiServices& services, engine::Node* container, const std::string& picture,
                     int quality);
// The count as a plain number on the quality's badge.
void addCountBadge(UiServices& services, engine::Node* container, int64_t count, int quality);

}  // namespace component

#pragma once
// One science of the technology model. `state` tells whether the science
// museum had reached the science's required level at launch.
#include <cstdint>

namespace server {

struct Technology {
    int type = 0;
    int level = 0;
    int64_t nextLevelTime = 0;
    int64_t lastBlanceTime = 0;
    int state = 0;
};

}  // namespace server

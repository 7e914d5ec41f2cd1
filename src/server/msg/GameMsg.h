#pragma once
// The messages by which the rule modules hand work to each other, told apart
// by their alternative:
// - BuildTimer, from the build module after it started an upgrade or an order:
//   the system module reports the spent attributes, runs its timer pass and
//   sends `obj` with a fresh building record on (cn, cmd);
// - SystemTimer, after a cancel or a speed-up: the system module sends the
//   notification and has the buildings of `infoList` re-sent;
// - SendTimer, after a queue or auto-upgrade purchase: a timer pass;
// - BuildInfo, from the system module after a pass: the build module sends
//   the records of these [type, index] plots.
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Value.h"
#include "server/pojo/TimerEntry.h"

namespace server {

struct BuildTimer {
    engine::Value m30000;
    int cn = 0;
    int64_t cmd = 0;
    engine::Value obj;
    std::vector<int> powerlist;
};

struct SystemTimer {
    engine::Value m30000;
    std::vector<TimerEntry> infoList;
};

struct SendTimer {};

struct BuildInfo {
    std::vector<std::pair<int, int>> infos;
};

using GameMsg = std::variant<BuildTimer, SystemTimer, SendTimer, BuildInfo>;

}  // namespace server

#pragma once
// The text shown for a server result or a pre-check result: looked up in
// ErrorCodeConfig under "<command>-<|result|>" for a negative result, else
// "<command>+<result>". The network channel shows it as a toast.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace game {

class ConfigDataManager;

namespace ErrorCodeText {

std::string getKey(int64_t commandId, int64_t result);

// For a reply record: its `rc` when present, else its `rs`. The row's `info`
// when the table has the key; else, for a negative result other than -10,
// text 102 followed by the key; else nothing (and nothing for a record
// without a result).
std::optional<std::string> getMessage(ConfigDataManager& config, int64_t commandId,
                                      const engine::Value& record);

}  // namespace ErrorCodeText
}  // namespace game

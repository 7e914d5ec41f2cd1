/*
 * Drops the record: send has an empty body and returns nothing.
 */
#include "game/log/LogUtils.h"

namespace game {

void LogUtils::send(const std::string&, const std::string&, const engine::Value&,
                    const std::string&, const engine::Callback&) {}

}  // namespace game

#pragma once
// A line of the commander tips: segments {content, colour}, all at the tip size.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Value.h"
#include "framework/utils/ColorUtils.h"

namespace game {

inline engine::Value personInfoTipLine(
    std::initializer_list<std::pair<std::string, std::string_view>> segments) {
    engine::Value line = engine::Value::list();
    for (const auto& [content, colour] : segments)
        line.push(engine::Value::map({{"content", content},
                                      {"foneSize", framework::ColorUtils::tipSize20},
                                      {"color", std::string(colour)}}));
    return line;
}

}  // namespace game

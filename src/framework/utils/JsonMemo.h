#pragma once
// The decode memo of the JSON cells of design tables: one decoded value per
// distinct text, frozen and shared by every reader, so that a reader that
// changes one must take a clone() and later readers still see the cell as
// written. Texts that are not JSON are not remembered.
//
// The memo made last and not yet destroyed is the current one (the services
// context owns it, so a rebuilt game starts afresh); StringUtils::jsonDecode
// goes through it.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Value.h"

namespace framework {

class JsonMemo {
public:
    JsonMemo();
    ~JsonMemo();
    JsonMemo(const JsonMemo&) = delete;
    JsonMemo& operator=(const JsonMemo&) = delete;

    static JsonMemo* current();

    // The shared frozen value of the text; null when the text is not JSON.
    engine::Value decode(std::string_view text);
    std::size_t size() const { return _tempMap.size(); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>()(s);
        }
    };

    std::unordered_map<std::string, engine::Value, TextHash, std::equal_to<>> _tempMap;
    JsonMemo* _previous;
};

}  // namespace framework

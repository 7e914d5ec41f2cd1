/*
 * Links each memo to the one that was current before it, and parses a text only when the map has
 * no value for it.
 */
#include "framework/utils/JsonMemo.h"

namespace framework {

namespace {
JsonMemo* currentMemo = nullptr;
}

JsonMemo::JsonMemo() : _previous(currentMemo) { currentMemo = this; }

JsonMemo::~JsonMemo() {
    // Destroying a memo that is not current leaves the current one in place.
    if (currentMemo == this) currentMemo = _previous;
}

JsonMemo* JsonMemo::current() { return currentMemo; }

engine::Value JsonMemo::decode(std::string_view text) {
    auto it = _tempMap.find(text);
    if (it != _tempMap.end()) return it->second;
    engine::Value v = engine::parseJson(text);
    if (v.isNull()) return v;
    v.freeze();
    _tempMap.emplace(std::string(text), v);
    return v;
}

}  // namespace framework

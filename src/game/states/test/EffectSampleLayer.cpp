/*
 * Keeps one function-local record for the process; define() may run again, which replaces the
 * handlers but not the record's other keys.
 */
#include "game/states/test/EffectSampleLayer.h"

#include "engine/core/Callback.h"

namespace game {

engine::Value& EffectSampleLayer::global() {
    static engine::Value record;
    return record;
}

void EffectSampleLayer::define() {
    engine::Value& record = global();
    if (!record.isMap()) record = engine::Value::map();
    for (std::string_view name : HANDLERS)
        record.set(name, engine::Callback::lambda([] {}, std::string(name)));
}

}  // namespace game

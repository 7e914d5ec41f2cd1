/*
 * Checks a share request, asks the chat rules who hears the channel, then builds one record that
 * serves both as the sharer's reply and as the entry put into each hearer's journal.
 */
#include "support/devserver/DevShareRules.h"

#include "support/devserver/DevRole.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int64_t SOLDIER = 1;
constexpr int64_t WORLD = 1, LEGION = 2;

Value rs(int code) { return Value::map({{"rs", code}}); }

}  // namespace

std::optional<Value> DevShareRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    const Value& f = call.fields;
    const int64_t shareType = f["shareType"].asInt();
    const int typeId = f["typeId"].asInt32();
    // A soldier type with a count of zero or less is refused along with other kinds and channels,
    // before the hearers are looked up.
    if (f["type"].asInt() != SOLDIER || (shareType != WORLD && shareType != LEGION) || role.soldier(typeId) <= 0)
        return rs(NOTHING);
    std::vector<DevRole*> others;
    if (!_chat.hearers(role, shareType, others)) return rs(NOT_ALLOWED);
    const Value push = Value::map({{"rs", 0},
                                   {"shareType", shareType},
                                   {"type", SOLDIER},
                                   {"typeId", typeId},
                                   {"soldierInfo", Value::map({{"typeid", typeId}, {"num", role.soldier(typeId)}})},
                                   {"chat", _chat.line(role, shareType, SOLDIER_LINK, call.serverTime)}});
    // This only queues the record; sending it is left to the delivery of each hearer's journal.
    for (DevRole* other : others) other->journal().push(25, 250000, push);
    return push;
}

}  // namespace testsupport

/*
 * Turns a choice from the item list into at most one server message, with the record's type
 * picking both the command and the fields sent.
 */
#include "modules/ResourceItemRequest.h"

#include "framework/module/BasicModule.h"

namespace game {

namespace {

constexpr int ITEM_MODULE = 9;
constexpr int64_t ITEM_USE_CMD = 90001;
constexpr int SHOP_MODULE = 10;
constexpr int64_t ITEM_BUY_CMD = 100007;
constexpr int64_t USE_OWNED = 0;
constexpr int64_t BUY_AND_USE = 1;

}  // namespace

void sendResourceItemRequest(framework::BasicModule& module, const engine::Value& request) {
    // A missing type reads as -1, which matches neither branch; a default of 0 would use up an
    // owned item.
    const int64_t type = request["type"].asInt(-1);
    if (type == USE_OWNED) {
        module.sendServerMessage(
            ITEM_MODULE, ITEM_USE_CMD,
            engine::Value::map({{"typeId", request["itemID"]}, {"num", request["num"]}}));
    } else if (type == BUY_AND_USE) {
        module.sendServerMessage(SHOP_MODULE, ITEM_BUY_CMD,
                                 engine::Value::map({{"id", request["id"]}}));
    }
}

}  // namespace game

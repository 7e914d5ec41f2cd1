/*
 * Hangs a listener on the given module for each of two server replies. When a reply arrives, the
 * listener checks its result code and, on success, shows a system message looked up by text
 * number; a failed reply shows nothing here.
 */
#include "modules/ItemReplyToasts.h"

#include "framework/module/ReplyCode.h"

namespace game {

namespace {

constexpr int64_t ITEM_MODULE = 9;
constexpr int64_t ITEM_USE_CMD = 90001;
constexpr int64_t SHOP_MODULE = 10;
constexpr int64_t ITEM_BUY_CMD = 100007;

void toastOnSuccess(framework::BasicModule& module, int64_t moduleId, int64_t cmdId, int text) {
    // The lambda holds the module by reference, so the module must outlive the listener.
    module.addEventListener(engine::Value(moduleId), engine::Value(cmdId),
                            engine::Callback::lambda([&module, text](const engine::Value& reply) {
                                if (framework::replySucceeded(reply))
                                    module.showSysMessage(module.getTextWord(text));
                            }));
}

}  // namespace

void ItemReplyToasts::listen(framework::BasicModule& module) {
    toastOnSuccess(module, ITEM_MODULE, ITEM_USE_CMD, ITEM_USED_TEXT);
    toastOnSuccess(module, SHOP_MODULE, ITEM_BUY_CMD, ITEM_BOUGHT_TEXT);
}

}  // namespace game

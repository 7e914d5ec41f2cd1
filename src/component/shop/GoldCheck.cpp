/*
 * Compares the player's gold with a price, then either runs the paid action or brings up the
 * recharge prompt. The prompt is found again through a field on its parent node, so panels that
 * resolve to the same parent share it, while the gold is read afresh on each check.
 */
#include "component/shop/GoldCheck.h"

#include "component/shop/UIRecharge.h"
#include "engine/core/Callback.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/RoleProxy.h"

namespace game::GoldCheck {

int64_t getGold(const framework::BasicPanel& host) {
    const RoleProxy* role = host.proxy<RoleProxy>();
    return role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_gold) : 0;
}

void isShowRechargeUI(framework::BasicPanel& host, const engine::Value& sender,
                      engine::Node* parent) {
    // Equal gold is enough: 50 against a price of 50 runs the action, 49 shows the prompt.
    if (getGold(host) < sender["money"].asInt()) {
        showRechargeUI(host, parent);
        return;
    }
    if (const engine::Callback action = sender["callFunc"].asFunction()) action();
}

UIRecharge* getRechargeUI(const engine::Node* parent) {
    return parent ? dynamic_cast<UIRecharge*>(parent->getProperty(PROMPT_FIELD).asObject())
                  : nullptr;
}

void showRechargeUI(framework::BasicPanel& host, engine::Node* parent) {
    // Resolved before the lookup, because the parent decides which prompt is reused.
    if (!parent) parent = host.getParent();
    Game* game = gameOf(host.getView().getState());
    if (!parent || !game) return;
    if (UIRecharge* prompt = getRechargeUI(parent)) {
        prompt->show();
        return;
    }
    // The prompt holds itself while its layout stands in the layer.
    auto prompt = engine::make<UIRecharge>(*game, host);
    parent->setProperty(PROMPT_FIELD, engine::Value(prompt.get()));
}

}  // namespace game::GoldCheck

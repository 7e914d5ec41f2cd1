#include "modules/legionHall/LegionContribution.h"

#include "component/shop/GoldCheck.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/Printf.h"
#include "game/proxy/LegionProxy.h"

namespace game::LegionContribution {

using engine::Value;

void contribute(framework::BasicPanel& panel, const Value& cost, bool enough, const engine::Callback& send) {
    const bool gold = cost["restype"].asInt() == LegionProxy::GOLD_KIND;
    const Value price = cost["reqneed"];
    const engine::Callback refuse = engine::Callback::bind(
        &panel, [&panel] { panel.showSysMessage(panel.getTextWord(SHORT_TEXT)); }, "LegionContribution.short");
    if (!gold) {
        if (enough) {
            send();
        } else {
            refuse();
        }
        return;
    }
    if (!enough) {
        // The check opens the prompt; should the gold suffice after all, it refuses.
        GoldCheck::isShowRechargeUI(panel, Value::map({{"money", price}, {"callFunc", Value(refuse)}}));
        return;
    }
    const engine::Callback confirmed = engine::Callback::bind(
        &panel,
        [&panel, price, send] {
            GoldCheck::isShowRechargeUI(panel, Value::map({{"money", price}, {"callFunc", Value(send)}}));
        },
        "LegionContribution.confirmed");
    const std::string question =
        framework::formatPrintf(panel.getTextWord(GOLD_ASK_TEXT), {price}).value_or(panel.getTextWord(GOLD_ASK_TEXT));
    panel.showMessageBox(question, confirmed);
}

}  // namespace game::LegionContribution

/*
 * Holds the contribution rules and row drawing shared by two panels. giftRows pairs each cost with
 * the player's amount and an open flag, and drawGiftRow puts such a record on a row widget. A tap
 * then goes to contribute, which sends at once, asks first or refuses, by the kind of cost and
 * whether it is covered. Nothing is kept between calls; the caller passes in the panel, the icons
 * and the request.
 */
#include "modules/legionHall/LegionContribution.h"

#include "component/shop/GoldCheck.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/PlayerPowerDefine.h"

namespace game::LegionContribution {

using engine::Value;

// `enough` is the caller's finding from when the row was drawn; for gold the recharge check looks
// at the price again before `send` runs, while a resource goes on `enough` alone.
void contribute(framework::BasicPanel& panel, const Value& cost, bool enough, const engine::Callback& send) {
    const bool gold = cost["restype"].asInt() == LegionProxy::GOLD_KIND;
    const Value price = cost["reqneed"];
    // Built up front because two paths need it: a resource that falls short runs it directly, and
    // the gold prompt takes it as its follow-up.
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
    // Runs only after the player agrees. For a price of 50 the question names 50, and on consent
    // the check gets 50 with `send` as its follow-up, so the request leaves only through that
    // check.
    const engine::Callback confirmed = engine::Callback::bind(
        &panel,
        [&panel, price, send] {
            GoldCheck::isShowRechargeUI(panel, Value::map({{"money", price}, {"callFunc", Value(send)}}));
        },
        "LegionContribution.confirmed");
    // If the text can't be formatted, the raw pattern is shown, so the player is still asked
    // before gold is spent.
    const std::string question =
        framework::formatPrintf(panel.getTextWord(GOLD_ASK_TEXT), {price}).value_or(panel.getTextWord(GOLD_ASK_TEXT));
    panel.showMessageBox(question, confirmed);
}

// Each kind from getResData must have an entry in both `counts` and the amounts, since at() does
// not supply a default for a missing key.
Value giftRows(const LegionProxy& legion, const LegionProxy::CountMap& counts, bool open) {
    const std::map<int64_t, int64_t> amounts = legion.getResNumber();
    Value records = Value::list();
    for (const Value& cost : legion.getResData(counts).items()) {
        const int64_t kind = cost["restype"].asInt();
        const LegionProxy::Count count = counts.at(kind);
        // The limit itself still counts as open: with maxCount 5, a curCount of 5 leaves the row
        // open and 6 closes it. A false `open` closes every row.
        records.push(Value::map(
            {{"cost", cost}, {"amount", amounts.at(kind)}, {"open", open && count.curCount <= count.maxCount}}));
    }
    return records;
}

// Sets every part of the row both ways, colour and marks included, so a widget drawn before for
// another record keeps nothing of it. `amountText` is for display only; the comparison uses the
// record's number.
component::UIIcon* drawGiftRow(component::UiServices& ui, component::RowIcons& icons, engine::Widget* row,
                               const Value& record, const std::string& amountText) {
    using framework::BasicPanel;
    using framework::ColorUtils;
    const Value cost = record["cost"];
    const int64_t kind = cost["restype"].asInt();
    // An exact match is enough: 1000 held against a cost of 1000 shows green and "yes", 999 shows
    // red and "no".
    const bool enough = record["amount"].asInt() >= cost["reqneed"].asInt();
    component::UIIconOptions options;
    options.showCount = false;
    // Gold has its own kind number in the legion's data, so it is swapped for the id the icon
    // uses; other kinds serve as the icon id unchanged.
    const int64_t icon = kind == LegionProxy::GOLD_KIND ? PlayerPowerDefine::POWER_gold : kind;
    component::UIIcon* shown =
        icons.show(ui, row, BasicPanel::child(row, "iconImg"),
                   Value::map({{"power", GamePowerConfig::Resource}, {"typeid", icon}, {"num", 0}}), options);
    BasicPanel::setText(row, "needValue", framework::StringUtils::formatNumberByK3(cost["reqneed"]));
    BasicPanel::setText(row, "curValue", amountText);
    if (auto* label = BasicPanel::child<engine::Text>(row, "curValue"))
        label->setTextColor(engine::Color4B(enough ? ColorUtils::wordGreenColor : ColorUtils::wordRedColor, 255));
    if (auto* yes = BasicPanel::child(row, "yes")) yes->setVisible(enough);
    if (auto* no = BasicPanel::child(row, "no")) no->setVisible(!enough);
    BasicPanel::setText(row, "contribute", "+" + std::to_string(cost["contribute"].asInt()));
    return shown;
}

}  // namespace game::LegionContribution

// The details tab's military rank and boom rows, their tips and the boom refill.
#include <cmath>

#include "component/UIIcon.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/RoleProxy.h"
#include "modules/personInfo/panel/PersonInfoDetailsPanel.h"
#include "modules/personInfo/panel/PersonInfoTipLine.h"
#include "modules/personInfo/view/PersonInfoView.h"

namespace game {

using engine::Value;
using framework::ColorUtils;
namespace P = PlayerPowerDefine;

namespace {

constexpr int RANK_PRESTIGE_TEXT = 509;
constexpr int BOOM_LEVEL_TEXT = 513;
constexpr int BOOM_FULL_TEXT = 534;
constexpr int BOOM_PRICE_TEXT = 530;
constexpr int RANK_RAISED_TEXT = 537;
constexpr int RANK_TOP_TEXT = 549;
constexpr int RANK_LEVEL_TEXT = 548;
constexpr int RANK_TAEL_TEXT = 547;
constexpr int BOOM_ICON = 10205;

// The second number of the first pair of a JSON list of pairs.
int64_t firstPairValue(const ConfigRow& row) {
    // A value of [[7, 120], [8, 30]] yields 120. An empty list, or a value that is no list, yields
    // 0.
    const Value pairs = row.getJson("activeadd");
    return pairs.isList() && pairs.size() > 0 ? pairs[0][1].asInt() : 0;
}

}  // namespace

// Paints the rank row. One refusal text decides everything about the two buttons: if it is empty
// the upgrade button shows, otherwise the grey one does and carries the reason.
void PersonInfoDetailsPanel::renderRankRow(engine::Widget* item, const Snapshot& s) {
    GC_PANEL_GUARD();
    ConfigDataManager& config = getView().services()->configData();
    const ConfigRow cur = config.getConfigById("MilitaryRankConfig", Value(s.mr));
    auto* up = child<engine::Widget>(item, "itemBtn/upBtn");
    auto* grey = child<engine::Widget>(item, "itemBtn/upGreyBtn");
    stopButtonAction(up);
    rowIcon(item, 0, Value::map({{"power", GamePowerConfig::Other},
                                 {"typeid", cur.getInt("icon")},
                                 {"num", 0},
                                 {"color", cur.getInt("quality")}}));
    setText(item, "itemBtn/Label_name", cur.getText("name"));
    setText(item, "itemBtn/Label_detail", formatText(RANK_PRESTIGE_TEXT, cur.getInt("prestige")));
    // The conditions for a promotion stand in the row of the present rank, not in that of the rank
    // to be reached.
    const int64_t captainLv = cur.getInt("captainLv");
    std::string refusal;
    // The order of the checks decides which reason is given, as the first that applies wins. With
    // captainLv 30, a level 25 player who also lacks tael is told about the level only. A
    // captainLv of 0 marks the top rank and must be tested first, since no level is below 0 and
    // the check after it would let the row through.
    if (captainLv == 0) {
        refusal = getTextWord(RANK_TOP_TEXT);
    } else if (s.level < captainLv) {
        refusal = formatText(RANK_LEVEL_TEXT, captainLv);
    } else if (_role && _role->getRoleAttrValue(P::POWER_tael) < cur.getInt("crysneed")) {
        refusal = getTextWord(RANK_TAEL_TEXT);
    }
    if (up) up->setVisible(refusal.empty());
    if (grey) {
        grey->setVisible(!refusal.empty());
        // The reason is stored on the button because the touch handler receives only the sender.
        // It is written on each paint, so an old reason doesn't outlive its cause.
        grey->setProperty("toast", Value(refusal));
        addTouchEventListener(grey, take<&PersonInfoDetailsPanel::onTouchBlackItemBtn>());
    }
    // The pulse and the upgrade listener are added only when nothing stands in the way; the row
    // was cleared of its pulse at the start.
    if (up && refusal.empty()) {
        up->setProperty("selector", Value(0));
        addButtonAction(up);
        addTouchEventListener(up, take<&PersonInfoDetailsPanel::onTouchItemBtnCallBack>());
    }
    auto* row = child<engine::Widget>(item, "itemBtn");
    adaptiveTipBtnPosX(child<engine::Widget>(item, "itemBtn/Label_name"),
                       child<engine::Widget>(item, "itemBtn/tipBtn"));
    if (row) {
        // Rank and level are kept on the row as the arguments for onTipContentMR.
        row->setProperty("selector", Value(0));
        row->setProperty("rank", Value(s.mr));
        row->setProperty("level", Value(s.level));
        addTouchEventListener(row, take<&PersonInfoDetailsPanel::onTouchTipBtnCallBack>());
    }
}

// Shows the toast and the upgrade effect on the row at index 0. It paints no new values, so the
// row's texts change only with the next renderRankRow.
void PersonInfoDetailsPanel::onDetailsMRResp() {
    GC_PANEL_GUARD();
    showSysMessage(getTextWord(RANK_RAISED_TEXT));
    showUpActionByItemIndex(0);
}

// Builds the rank tip: the present rank, the next one, then the conditions for reaching it, in red
// where the player falls short.
Value PersonInfoDetailsPanel::onTipContentMR(int64_t level, int64_t rank) {
    GC_PANEL_GUARD(Value());
    ConfigDataManager& config = getView().services()->configData();
    // The number of rows serves as the highest rank, which holds only while the ids run from 1
    // without gaps. With 12 rows, rank 12 is the top and rank 11 still looks up row 12.
    const int64_t count = static_cast<int64_t>(config.getConfigData("MilitaryRankConfig").size());
    const ConfigRow cur = config.getConfigById("MilitaryRankConfig", Value(rank));
    const bool top = rank >= count;
    // At the top this stays an empty row, and each line below that would read it tests top first.
    const ConfigRow next = top ? ConfigRow() : config.getConfigById("MilitaryRankConfig", Value(rank + 1));
    const std::string& p = _tipPrefix;
    const std::string_view body = ColorUtils::wordColorDark1601, head = ColorUtils::wordColorDark1602,
                           red = ColorUtils::wordColorDark1604;
    const int64_t captainLv = cur.getInt("captainLv");
    // Without a role the tael counts as 0, so a cost above 0 is shown in red.
    const int64_t tael = _role ? _role->getRoleAttrValue(P::POWER_tael) : 0;
    Value lines = Value::list();
    lines.push(personInfoTipLine({{word(50000), head}, {cur.getText("name"), body}}));
    lines.push(personInfoTipLine({{word(50001), head}, {formatText(RANK_PRESTIGE_TEXT, cur.getInt("prestige")), body}}));
    lines.push(personInfoTipLine({{word(50060), head}, {top ? "" : formatText(50061, firstPairValue(cur)), body}}));
    lines.push(personInfoTipLine({{word(50002), head}, {p + (top ? word(50007) : next.getText("name")), body}}));
    lines.push(personInfoTipLine({{word(50003), head},
                        {top ? "" : formatText(RANK_PRESTIGE_TEXT, next.getInt("prestige")), body}}));
    lines.push(personInfoTipLine({{word(50062), head}, {top ? "" : formatText(50061, firstPairValue(next)), body}}));
    lines.push(personInfoTipLine({{word(50004), head},
                        {top ? p : p + formatText(50005, captainLv), level < captainLv ? red : body}}));
    // An empty list takes the place of the cost line at the top, so the tip has eight lines either
    // way.
    lines.push(top ? Value::list()
                   : personInfoTipLine({{formatText(50006, cur.getInt("crysneed")),
                               tael < cur.getInt("crysneed") ? red : body}}));
    return lines;
}

// Paints the boom row. Its three texts, the current value, the cap and the time, are laid out from
// left to right, each placed by the measured width of the one before, so they have to be filled in
// that order.
void PersonInfoDetailsPanel::renderBoomRow(engine::Widget* item, const Snapshot& s) {
    GC_PANEL_GUARD();
    ConfigDataManager& config = getView().services()->configData();
    const ConfigRow cur = config.getInfoFindByOneKey("BoomLevelConfig", "boomlv", Value(s.boomLevel));
    auto* up = child<engine::Widget>(item, "itemBtn/upBtn");
    auto* grey = child<engine::Widget>(item, "itemBtn/upGreyBtn");
    stopButtonAction(up);
    rowIcon(item, 1, Value::map({{"power", GamePowerConfig::Other}, {"typeid", BOOM_ICON}, {"num", 0}, {"color", 1}}));
    setText(item, "itemBtn/Label_name", formatText(BOOM_LEVEL_TEXT, s.boomLevel));
    setText(item, "itemBtn/Label_detail122", "+" + std::to_string(cur.getInt("command")));
    auto* current = child<engine::Text>(item, "itemBtn/Label_detail123");
    auto* cap = child<engine::Text>(item, "itemBtn/Label_detail123R");
    // The danger flag comes from the role and not from the snapshot; it colours the number here
    // and selects the tariff in boomPrice.
    const bool danger = _role && _role->getBoomState().inDanger;
    if (current) {
        current->setString(std::to_string(s.boom));
        const engine::Color3B c = danger ? ColorUtils::wordRedColor : ColorUtils::wordGreenColor;
        current->setTextColor({c.r, c.g, c.b, 255});
    }
    if (cap) {
        cap->setString("/" + std::to_string(s.boomUpLimit));
        if (current) cap->setPositionX(current->getPositionX() + current->getMeasuredSize().width);
    }
    // Reaching the cap exactly counts as full, the same test that onTouchBtnBuyBoom applies.
    const bool full = s.boom >= s.boomUpLimit;
    // Both buttons carry the numbers because both lead to onTouchBtnBuyBoom: the normal one to the
    // price question, the grey one to the toast that the boom is full.
    for (engine::Widget* button : {up, grey}) {
        if (!button) continue;
        button->setProperty("boom", Value(s.boom));
        button->setProperty("boomUpLimit", Value(s.boomUpLimit));
    }
    if (up) {
        up->setVisible(!full);
        up->setTouchEnabled(!full);
        if (!full) addTouchEventListener(up, take<&PersonInfoDetailsPanel::onTouchBtnBuyBoom>());
    }
    if (grey) {
        grey->setVisible(full);
        grey->setTouchEnabled(full);
        if (full) addTouchEventListener(grey, take<&PersonInfoDetailsPanel::onTouchBtnBuyBoom>());
    }
    // Called after the cap has its text and position, as the time is placed behind it. A full boom
    // hides the time.
    renderBoomRemainTime(_role ? _role->getBoomRemainTime() : 0, !full);
    adaptiveTipBtnPosX(child<engine::Widget>(item, "itemBtn/Label_name"),
                       child<engine::Widget>(item, "itemBtn/tipBtn"));
    if (auto* row = child<engine::Widget>(item, "itemBtn")) {
        row->setProperty("selector", Value(1));
        row->setProperty("boomLevel", Value(s.boomLevel));
        addTouchEventListener(row, take<&PersonInfoDetailsPanel::onTouchTipBtnCallBack>());
    }
}

// Looks up its row by itself, so it can renew the time without a snapshot or a paint of the whole
// row. It does nothing if the row or the label is absent.
void PersonInfoDetailsPanel::renderBoomRemainTime(int64_t seconds, bool shown) {
    GC_PANEL_GUARD();
    engine::Widget* item = rowItem(1);
    auto* time = item ? child<engine::Text>(item, "itemBtn/Label_detail124") : nullptr;
    if (!time) return;
    time->setVisible(shown);
    // A hidden label keeps its old text and place; both are set again the next time it is shown.
    if (!shown) return;
    time->setString("(" + framework::TimeUtils::getStandardFormatTimeString8(static_cast<double>(seconds)) + ")");
    time->setTextColor({255, 62, 62, 255});
    if (auto* cap = child<engine::Text>(item, "itemBtn/Label_detail123R"))
        time->setPositionX(cap->getPositionX() + cap->getMeasuredSize().width);
}

int64_t PersonInfoDetailsPanel::boomPrice(int64_t boom, int64_t cap) {
    GC_PANEL_GUARD(0);
    const RoleProxy::BoomState state = _role ? _role->getBoomState() : RoleProxy::BoomState{};
    // Two gold per 50 points or part of 50 up to the danger line, else one up to the cap.
    if (state.inDanger) return static_cast<int64_t>(std::ceil((state.threshold - boom) * 0.02)) * 2;
    // Outside danger each started step costs one: boom 870 with cap 1000 lacks 130 points, which
    // is 2.6 steps, so 3 gold.
    return static_cast<int64_t>(std::ceil((cap - boom) * 0.02));
}

void PersonInfoDetailsPanel::onTouchBtnBuyBoom(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!button) return;
    // Both numbers date from the last paint of the row, so the price matches what the player sees
    // on it.
    const int64_t boom = button->getProperty("boom").asInt();
    const int64_t cap = button->getProperty("boomUpLimit").asInt();
    // Tested before the price is worked out, so boomPrice is not asked for a boom at or above its
    // cap from here.
    if (boom >= cap) {
        showSysMessage(getTextWord(BOOM_FULL_TEXT));
        return;
    }
    const int64_t price = boomPrice(boom, cap);
    showMessageBox(formatText(BOOM_PRICE_TEXT, price),
                   engine::Callback::bind(this, [this, price] { onBoomBuyConfirmed(Value(price)); },
                                          "PersonInfoDetailsPanel.boomBuy"));
}

void PersonInfoDetailsPanel::onBoomBuyConfirmed(const Value& price) {
    GC_PANEL_GUARD();
    // The refill follows the same path as the command upgrade by gold: the request is passed on as
    // a callback next to the price. Index 1 stands for the boom and needs no type.
    auto send = engine::Callback::bind(
        this, [this] { static_cast<PersonInfoView&>(getView()).onSendItemBtn(Value::map({{"index", 1}})); },
        "PersonInfoDetailsPanel.boomSend");
    isShowRechargeUI(Value::map({{"money", price}, {"callFunc", Value(send)}}));
}

Value PersonInfoDetailsPanel::onTipContentBoom(int64_t boomLevel) {
    GC_PANEL_GUARD(Value());
    ConfigDataManager& config = getView().services()->configData();
    const std::vector<ConfigRow> rows = config.getConfigDataBySortId("BoomLevelConfig");
    // Takes the last row in sort order for the highest level, so the table's order must follow
    // boomlv. An empty table gives 0, which makes level 0 and above count as the top.
    const int64_t topLevel = rows.empty() ? 0 : rows.back().getInt("boomlv");
    const ConfigRow cur = config.getInfoFindByOneKey("BoomLevelConfig", "boomlv", Value(boomLevel));
    const bool top = boomLevel >= topLevel;
    // The empty row at the top is not read, since the lines that use it are in the other branch.
    const ConfigRow next = top ? ConfigRow() : config.getInfoFindByOneKey("BoomLevelConfig", "boomlv", Value(boomLevel + 1));
    const std::string& p = _tipPrefix;
    const std::string_view body = ColorUtils::wordColorDark1601, head = ColorUtils::wordColorDark1602,
                           green = ColorUtils::wordColorDark1603, red = ColorUtils::wordColorDark1604;
    Value lines = Value::list();
    lines.push(personInfoTipLine({{word(50023), head}, {word(50042), body}, {std::to_string(boomLevel), green},
                        {word(50043), body}, {std::to_string(cur.getInt("numneed")), green}, {word(50044), body}}));
    lines.push(personInfoTipLine({{word(50040), body}, {formatText(50041, cur.getInt("command")), green}}));
    // Both branches add two lines of six and two pieces in the same colours, apart from their
    // text. Keep the shapes alike when changing one of them.
    if (top) {
        lines.push(personInfoTipLine({{word(50038), head}, {p + word(50039), body}, {p, green}, {p, body}, {p, red}, {p, body}}));
        lines.push(personInfoTipLine({{"", body}, {"", green}}));
    } else {
        lines.push(personInfoTipLine({{word(50038), head}, {p + word(50042), body}, {p + std::to_string(boomLevel + 1), green},
                            {p + word(50043), body}, {p + std::to_string(next.getInt("numneed")), red},
                            {p + word(50044), body}}));
        lines.push(personInfoTipLine({{word(50040), body}, {formatText(50041, next.getInt("command")), green}}));
    }
    // The listing order is the order on screen and not that of the ids: a heading such as 50024 is
    // followed by its body 50029.
    const std::pair<int, std::string_view> rest[] = {{50024, head}, {50029, body}, {50025, head}, {50030, body},
                                                     {50026, head}, {50031, body}, {50032, body}, {50033, body},
                                                     {50034, head}, {50035, body}, {50036, body}, {50037, body}};
    for (const auto& [id, colour] : rest) lines.push(personInfoTipLine({{word(id), colour}}));
    return lines;
}

}  // namespace game

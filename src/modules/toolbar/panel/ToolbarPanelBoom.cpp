// The toolbar's prosperity display and its tip.
#include "component/UITip.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/RoleProxy.h"
#include "modules/toolbar/panel/ToolbarPanel.h"

namespace game {

namespace {

using engine::Value;
using framework::ColorUtils;
namespace P = PlayerPowerDefine;

// Builds one coloured piece of a tip line. A line is a list of these pieces and the tip takes a
// list of lines, so the keys must stay the same for each piece.
Value segment(const std::string& content, std::string_view colour) {
    return Value::map({{"content", content},
                       {"foneSize", ColorUtils::tipSize18},
                       {"color", std::string(colour)}});
}

}  // namespace

// Draws current boom and its cap, then stores a snapshot in _boomRecord that boomTipLines reads
// later. If the role or either text node is absent, it returns early and the previous record stays
// in place.
void ToolbarPanel::updateBoomInfo() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    auto* current = child<engine::Text>("funcPanel4/curBoom");
    auto* cap = child<engine::Text>("funcPanel4/maxBoom");
    if (!role || !current || !cap) return;
    const int64_t boom = role->getRoleAttrValue(P::POWER_boom);
    const int64_t limit = role->getRoleAttrValue(P::POWER_boomUpLimit);
    const bool ruin = role->getBoomState().inDanger;
    current->setString(std::to_string(boom));
    const engine::Color3B colour = ruin ? ColorUtils::wordRedColor : ColorUtils::wordGreenColor;
    current->setTextColor({colour.r, colour.g, colour.b, 255});
    cap->setString(
        framework::formatPrintf(getTextWord(BOOM_CAP_TEXT), {Value(limit)}).value_or(""));
    // The cap text starts where the current value ends. This has to follow setString above,
    // because the measured width changes with the number of digits.
    cap->setPositionX(current->getPositionX() + current->getMeasuredSize().width);
    // The remaining time is kept only while boom is below its limit. With 80 of 100 the proxy's
    // time is stored, with 100 of 100 the record holds 0 and the tip shows no countdown.
    _boomRecord = Value::map({{"boomLevel", role->getRoleAttrValue(P::POWER_boomLevel)},
                              {"isDestroy", ruin},
                              {"remainTime", boom < limit ? role->getBoomRemainTime() : 0},
                              {"boom", boom},
                              {"boomUpLimit", limit}});
    if (auto* area = child<engine::Widget>("funcPanel4/booBgImg")) {
        area->setTouchEnabled(true);
        area->setProperty("record", _boomRecord);
    }
}

// Turns _boomRecord and the BoomLevelConfig rows into tip lines. The role is not read here, so the
// tip shows the values of the last updateBoomInfo, with remainTime replaced by
// updateRemainTimeView. The result has six lines, or ten when isDestroy is set.
Value ToolbarPanel::boomTipLines() {
    GC_PANEL_GUARD(Value());
    ConfigDataManager& config = getView().services()->configData();
    const Value& r = _boomRecord;
    const int64_t level = r["boomLevel"].asInt();
    const ConfigRow row = config.getInfoFindByOneKey("BoomLevelConfig", "boomlv", Value(level));
    const std::vector<ConfigRow> rows = config.getConfigDataBySortId("BoomLevelConfig");
    // The last row in sort order gives the highest level. An empty table gives 0, so a level of 0
    // or more then counts as highest and no next row is looked up.
    const int64_t top = rows.empty() ? 0 : rows.back().getInt("boomlv");
    const bool highest = level >= top;
    const ConfigRow next =
        highest ? ConfigRow()
                : config.getInfoFindByOneKey("BoomLevelConfig", "boomlv", Value(level + 1));
    const std::string p = getTextWord(50059);
    auto word = [this](int id) { return getTextWord(id); };
    // A text that cannot be formatted becomes an empty string, so the line keeps its number of
    // pieces.
    auto formatted = [this](int id, const Value& v) {
        return framework::formatPrintf(getTextWord(id), {v}).value_or("");
    };
    const std::string_view c1 = ColorUtils::wordColorDark1601;
    const std::string_view c2 = ColorUtils::wordColorDark1602;
    const std::string_view c3 = ColorUtils::wordColorDark1603;
    const std::string_view c4 = ColorUtils::wordColorDark1604;
    const int64_t remain = r["remainTime"].asInt();
    const bool ruin = r["isDestroy"].asBool();

    Value lines = Value::list();
    // The countdown piece is present even when there is no time left. It is then empty, which
    // keeps this line at four pieces.
    lines.push(Value::list(
        {segment(word(50054), c2), segment(std::to_string(r["boom"].asInt()), c3),
         segment(formatted(50055, r["boomUpLimit"]), c1),
         segment(remain > 0
                     ? formatted(50056, Value(framework::TimeUtils::getStandardFormatTimeString8(
                                            static_cast<double>(remain))))
                     : "",
                 c4)}));
    lines.push(Value::list({segment(word(5002300), c2), segment(p + word(50042), c1),
                            segment(p + std::to_string(level), c3), segment(p + word(50043), c1),
                            segment(p + std::to_string(row.getInt("numneed")), c3),
                            segment(p + word(50044), c1)}));
    lines.push(Value::list(
        {segment(word(50040), c1), segment(formatted(50041, Value(row.getInt("command"))), c3)}));
    // At the highest level there is no next level to describe. The same two lines are still
    // pushed, with six and two pieces as in the other branch, so the tip keeps its shape.
    if (highest) {
        lines.push(Value::list({segment(word(50038), c2), segment(p + word(50039), c1),
                                segment(p, c3), segment(p, c1), segment(p, c4), segment(p, c1)}));
        lines.push(Value::list({segment("", c1), segment("", c3)}));
    } else {
        lines.push(
            Value::list({segment(word(50038), c2), segment(p + word(50042), c1),
                         segment(p + std::to_string(level + 1), c3), segment(p + word(50043), c1),
                         segment(p + std::to_string(next.getInt("numneed")), c4),
                         segment(p + word(50044), c1)}));
        lines.push(Value::list({segment(word(50040), c1),
                                segment(formatted(50041, Value(next.getInt("command"))), c3)}));
    }
    lines.push(Value::list({segment(word(50047), c2),
                            ruin ? segment(p + word(50049), c4) : segment(p + word(50048), c3)}));
    // The ruined state adds four more lines, one for each text, in the order listed.
    if (ruin)
        for (int id : {50050, 50051, 50052, 50053})
            lines.push(Value::list({segment(word(id), c4)}));
    return lines;
}

// Opens the tip or refreshes the one already on the parent node. It serves both the tap and the
// periodic refresh from updateRemainTimeView, so it must not add a second tip while one is
// showing.
void ToolbarPanel::onBoomTipBtn() {
    GC_PANEL_GUARD();
    engine::Node* parent = getParent();
    Game* game = gameOf(getView().getState());
    if (!parent || !game) return;
    engine::Node* shown = parent->getChildByTag(component::UITip::TAG);
    // A tip that is attached but hidden is logged and left alone, and its lines are not rebuilt.
    if (shown && !shown->isVisible()) {
        framework::logger::error("···uiTip:isVisible() = false!!");
        return;
    }
    _tipLines = boomTipLines();
    component::UITip* tip = _uiTip.get();
    // The existing tip is reused only if it is still under the parent and the weak reference still
    // resolves. Otherwise a new one is created and remembered, and _uiTip does not keep it alive.
    if (!shown || !tip) {
        tip = component::UITip::create(game->uiServices(), parent).get();
        _uiTip = engine::WeakRef<component::UITip>(tip);
    }
    tip->setAllTipLine(_tipLines);
}

// Runs on each update and applies the same rule as updateBoomInfo: at or above the cap the
// remaining time is 0.
void ToolbarPanel::updateFanrong() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    if (!role) return;
    const bool belowCap =
        role->getRoleAttrValue(P::POWER_boom) < role->getRoleAttrValue(P::POWER_boomUpLimit);
    updateRemainTimeView(belowCap ? role->getBoomRemainTime() : 0);
}

void ToolbarPanel::updateRemainTimeView(int64_t seconds) {
    GC_PANEL_GUARD();
    engine::Node* parent = getParent();
    // Without an attached tip this must stop here, because onBoomTipBtn creates a tip when it
    // finds none and the periodic call would open one unasked.
    if (!parent || !parent->getChildByTag(component::UITip::TAG) || _boomRecord.isNull()) return;
    // Only the time changes in the record. Boom, level and cap stay as updateBoomInfo last stored
    // them.
    _boomRecord.set("remainTime", seconds);
    onBoomTipBtn();
}

}  // namespace game

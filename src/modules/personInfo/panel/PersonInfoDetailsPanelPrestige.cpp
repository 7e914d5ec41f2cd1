// The details tab's prestige level row, which leads to the military rank
// rewards page, and its tip.
#include "component/UIIcon.h"
#include "engine/ui/LoadingBar.h"
#include "framework/utils/ColorUtils.h"
#include "framework/module/BasicView.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "modules/personInfo/panel/PersonInfoDetailsPanel.h"
#include "modules/personInfo/panel/PersonInfoTipLine.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

namespace {

constexpr int PRESTIGE_LEVEL_TEXT = 514;
constexpr int PRESTIGE_TOP_TEXT = 553;
constexpr int PRESTIGE_ICON = 10521;
constexpr int ICON_QUALITY = 4;

}  // namespace

void PersonInfoDetailsPanel::renderPrestigeRow(engine::Widget* item, const Snapshot& s) {
    GC_PANEL_GUARD();
    auto* up = child<engine::Widget>(item, "itemBtn/upBtn");
    // Cleared on each paint; only a prestige state of 0 starts the pulse again further down.
    stopButtonAction(up);
    // List index 3 goes with selector 2 here, the reverse of the command row.
    rowIcon(item, 3, Value::map({{"power", GamePowerConfig::Other},
                                 {"typeid", PRESTIGE_ICON},
                                 {"num", 0},
                                 {"color", ICON_QUALITY}}));
    setText(item, "itemBtn/Label_name", formatText(PRESTIGE_LEVEL_TEXT, s.prestigeLevel));
    auto* top = child<engine::Widget>(item, "itemBtn/Label_max");
    auto* frame = child<engine::Widget>(item, "itemBtn/Image_97");
    auto* bar = child<engine::LoadingBar>(item, "itemBtn/Image_97/ProgressBar_98");
    auto* progress = child<engine::Widget>(item, "itemBtn/Image_97/ProgressBar_98/Label_99");
    // The top label and the progress bar exclude each other. A level equal to prestigeMaxLv
    // already counts as the top.
    const bool atTop = s.prestigeLevel >= GlobalConfig::prestigeMaxLv;
    if (top) top->setVisible(atTop);
    // The cast gives the braced list a single element type, as the bar is held as a LoadingBar.
    // Parts absent from the layout are skipped.
    for (engine::Widget* w : {frame, static_cast<engine::Widget*>(bar), progress})
        if (w) w->setVisible(!atTop);
    if (atTop) {
        setText(item, "itemBtn/Label_max", word(PRESTIGE_TOP_TEXT));
    } else {
        // The step needed is looked up by the current prestige level. With 150 prestige and a need
        // of 600 the bar stands at 25 percent and the label reads 150/600.
        const int64_t need = getView().services()->configData()
                                 .getInfoFindByOneKey("PrestigeLvConfig", "prestigelv", Value(s.prestigeLevel))
                                 .getInt("prestigeneed");
        // A level row without a step shows a full bar rather than dividing by it.
        if (bar)
            bar->setPercent(_zeroDivisors.divide(static_cast<double>(s.prestige), static_cast<double>(need),
                                                 "PrestigeLvConfig prestigeneed", 1) * 100);
        setText(item, "itemBtn/Image_97/ProgressBar_98/Label_99",
                std::to_string(s.prestige) + "/" + std::to_string(need));
    }
    adaptiveTipBtnPosX(child<engine::Widget>(item, "itemBtn/Label_name"),
                       child<engine::Widget>(item, "itemBtn/tipBtn"));
    if (auto* row = child<engine::Widget>(item, "itemBtn")) {
        row->setProperty("selector", Value(2));
        addTouchEventListener(row, take<&PersonInfoDetailsPanel::onTouchTipBtnCallBack>());
    }
    // The state is optional. Without it the upgrade button gets no selector, listener or pulse on
    // this paint, while the tip listener above is already bound.
    if (!up || !s.prestageState) return;
    up->setProperty("selector", Value(2));
    addTouchEventListener(up, take<&PersonInfoDetailsPanel::onTouchItemBtnCallBack>());
    // State 0 is the one in which the rewards page enables its buttons, so the pulse points the
    // player there. Any other value keeps the listener but changes neither pulse nor visibility.
    if (*s.prestageState == 0) {
        addButtonAction(up);
        up->setVisible(true);
    }
}

// Unlike the other tips this one takes no level: it is fixed text of five lines, an introduction,
// a heading and three body lines.
Value PersonInfoDetailsPanel::onTipContentPRE() {
    GC_PANEL_GUARD(Value());
    const std::string_view body = ColorUtils::wordColorDark1601, head = ColorUtils::wordColorDark1602;
    Value lines = Value::list();
    lines.push(personInfoTipLine({{word(50018), body}}));
    lines.push(personInfoTipLine({{_tipPrefix + word(50019), head}}));
    for (int id : {50020, 50021, 50022}) lines.push(personInfoTipLine({{word(id), body}}));
    return lines;
}

}  // namespace game

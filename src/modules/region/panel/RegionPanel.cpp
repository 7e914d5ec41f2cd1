/*
 * Draws the outer-region map and routes its taps. initPanel wires the area tiles once, and each
 * showing runs refresh, which gives every area but the hidden one its box marker and info text
 * from the dungeon, role and expedition data and the AdventureConfig rows. A tap passes through
 * the tap lock to openArea, which either returns to the chapter map or checks the level and asks
 * for the dungeon module. The box effects are held in _boxes at the area number minus one, created
 * and dropped by setBox and released in finalize.
 */
#include "modules/region/panel/RegionPanel.h"

#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/LimitExpAccess.h"
#include "game/proxy/DungeonProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/region/event/RegionEvent.h"
#include "modules/region/panel/CenterRegionPanel.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

// Areas count from 1, so area 4 gives "mapPanel/asiaPanel4".
std::string areaPath(int area) { return "mapPanel/asiaPanel" + std::to_string(area); }

}  // namespace

RegionPanel::RegionPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(), nullptr, false, "RegionPanel") {}

void RegionPanel::finalize() {
    // The effects sit on this panel's widgets, so they are finalized and dropped before the base
    // class finalizes the panel.
    for (auto& box : _boxes) {
        if (box) box->finalize();
        box = nullptr;
    }
    BasicPanel::finalize();
}

void RegionPanel::initPanel() {
    BasicPanel::initPanel();
    // The horizontal scale is the inverse of the adaptive scale: 1.25 gives 0.8.
    if (Widget* map = child<Widget>("mapPanel"))
        map->setScaleX(1 / framework::NodeUtils::getAdaptiveScale());
    addTouchEventListener(child<Widget>("closeBtn"), take<&RegionPanel::onCloseBtn>());
    if (Widget* people = child<Widget>("infoPanel/peopleBtn")) people->setVisible(false);
    for (int area = 1; area <= AREAS; ++area) {
        Widget* widget = child<Widget>(areaPath(area));
        if (!widget) continue;
        // Touch is turned off on both overlays, leaving the area widget as the one that takes the
        // tap.
        for (const char* part : {"boxPanel", "infoPanel"})
            if (Widget* inner = child<Widget>(widget, part)) inner->setTouchEnabled(false);
        // Skipped before the listener is added, so the hidden area has no tap handler; onAreaTap
        // refuses it as well.
        if (area == HIDDEN_AREA) {
            widget->setVisible(false);
            continue;
        }
        widget->setTouchEnabled(true);
        // The area is captured by value because the loop variable has moved on by the time a tap
        // arrives.
        addTouchEventListener(widget, engine::Callback::bind(
                                          this, [this, area] { onAreaTap(area); }, "region area"));
    }
}

Widget* RegionPanel::getArea(int area) {
    GC_PANEL_GUARD(nullptr);
    return child<Widget>(areaPath(area));
}

void RegionPanel::onShowHandler(const Value&) { refresh(); }

int64_t RegionPanel::playerLevel() {
    GC_PANEL_GUARD(0);
    auto* role = proxy<RoleProxy>();
    return role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_level) : 0;
}

int64_t RegionPanel::levelNeeded(int area) {
    GC_PANEL_GUARD(0);
    Services* services = getView().services();
    // The way back is answered before the table lookup and needs no row. Level 0 never locks,
    // since the callers test for a player level below it.
    if (area == BACK_AREA || !services) return 0;
    return services->configData()
        .getInfoFindByOneKey("AdventureConfig", "type", Value(area))
        .getInt("level");
}

void RegionPanel::refresh() {
    GC_PANEL_GUARD();
    auto* dungeons = proxy<DungeonProxy>();
    const Value boxes = dungeons ? dungeons->getBoxes() : Value();
    bool chapterBox = false;
    const Value chapters = dungeons ? dungeons->getDungeonListInfo()["dungeoInfos"] : Value();
    // One chapter with "haveBox" equal to 1 is enough to mark the way back.
    for (std::size_t i = 0; i < chapters.size(); ++i)
        chapterBox = chapterBox || chapters[i]["haveBox"].asInt() == 1;
    for (int area = 1; area <= AREAS; ++area) {
        if (area == HIDDEN_AREA) continue;
        // The box list counts from 0: area 1 reads boxes[0] and area 2 reads boxes[1]. The
        // expedition area never shows a box.
        const bool box = area == BACK_AREA ? chapterBox
                         : area <= 2       ? boxes[static_cast<std::size_t>(area - 1)].asInt() > 0
                                           : false;
        setBox(area, box);
        setInfo(area);
    }
}

// Brings the slot and its effect in line with `shown` and can be repeated freely: a running effect
// is kept, not created again. The area must lie within 1 to AREAS, as it indexes _boxes; area 5
// uses entry 4.
void RegionPanel::setBox(int area, bool shown) {
    GC_PANEL_GUARD();
    Widget* slot = child<Widget>(getArea(area), "boxPanel");
    Services* services = getView().services();
    if (!slot || !services) return;
    auto& effect = _boxes[static_cast<std::size_t>(area - 1)];
    slot->setVisible(shown);
    if (shown && !effect)
        effect = component::UICCBLayer::create(services->files(), BOX_EFFECT, slot);
    if (!shown && effect) {
        effect->finalize();
        effect = nullptr;
    }
}

// Picks one of four states in order: no text for the way back, the needed level in red for a
// locked area, the stage for the expedition, and the attempts for the rest. The lock comes first,
// so a locked expedition shows its level and sends no request.
void RegionPanel::setInfo(int area) {
    GC_PANEL_GUARD();
    Widget* info = child<Widget>(getArea(area), "infoPanel");
    if (!info) return;
    if (area == BACK_AREA) {
        info->setVisible(false);
        return;
    }
    auto* label = child<engine::Text>(info, "countTxt");
    if (!label) return;
    const int64_t level = levelNeeded(area);
    // Reaching the level is enough: with 30 needed, level 29 is locked and level 30 is open.
    if (playerLevel() < level) {
        label->setString(
            framework::formatPrintf(getTextWord(LOCKED_TEXT), {Value(level)}).value_or(""));
        label->setColor(framework::ColorUtils::wordRedColor);
        return;
    }
    // Set on every unlocked refresh, because an earlier one may have left the label red.
    label->setColor(framework::ColorUtils::wordOrangeColor);
    Services* services = getView().services();
    if (area == EXPEDITION_AREA) {
        auto* expedition = proxy<LimitExpAccess>();
        const Value info = expedition ? expedition->getExinfos() : Value();
        int64_t stage = 1;
        // Without expedition data the server is asked for it and stage 1 stands in.
        // RegionView::onLimitInfoUpdate redraws the map if it is visible.
        if (info.isNull()) {
            if (expedition) expedition->onTriggerNet60100Req(Value::map());
        } else if (services) {
            stage = services->configData()
                        .getConfigById("AdventureEventConfig", info["id"])
                        .getInt("sort", 1);
        }
        label->setString(
            framework::formatPrintf(getTextWord(STAGE_TEXT), {Value(stage)}).value_or(""));
        return;
    }
    auto* dungeons = proxy<DungeonProxy>();
    // The total comes from the "time" field of the area's config row; the attempts left come from
    // the server data below.
    const int64_t total = services
                              ? services->configData()
                                    .getInfoFindByOneKey("AdventureConfig", "type", Value(area))
                                    .getInt("time")
                              : 0;
    int64_t remaining = 0;
    if (dungeons) {
        const Value detail = dungeons->getDungeonById(area);
        // An area without a dungeon record takes its attempts from the "count" of the explore info
        // instead of "times".
        remaining = detail.isNull() ? dungeons->getExploreInfoByID(area)["count"].asInt()
                                    : detail["times"].asInt();
    }
    label->setString(
        framework::formatPrintf(getTextWord(TIMES_TEXT), {Value(remaining), Value(total)})
            .value_or(""));
}

bool RegionPanel::hasBoxMarker(int area) {
    GC_PANEL_GUARD(false);
    Widget* slot = child<Widget>(getArea(area), "boxPanel");
    // Both the visible slot and a live effect are required, so a slot whose effect could not be
    // created does not count.
    return slot && slot->isVisible() && _boxes[static_cast<std::size_t>(area - 1)];
}

void RegionPanel::onAreaTap(int area) {
    GC_PANEL_GUARD();
    // Refused ahead of the lock, so such a call does not block the other areas.
    if (area == HIDDEN_AREA) return;
    _lock.tap(*this, getArea(area),
              engine::Callback::bind(
                  this, [this, area] { openArea(area); }, "region area open"));
}

// Runs from the tap lock's timer, not from the tap itself. Locked areas stay tappable, so the
// level check that stops them is made here, against the player's level at that moment.
void RegionPanel::openArea(int area) {
    GC_PANEL_GUARD();
    if (area == BACK_AREA) {
        if (BasicPanel* chapters = getPanel(CenterRegionPanel::NAME)) chapters->show();
        hide();
        return;
    }
    Services* services = getView().services();
    if (!services) return;
    const ConfigRow row =
        services->configData().getInfoFindByOneKey("AdventureConfig", "type", Value(area));
    if (!row) return;
    const int64_t level = row.getInt("level");
    if (playerLevel() < level) {
        showSysMessage(getTextWord(LEVEL_TEXT) + std::to_string(level) +
                       getTextWord(LEVEL_TAIL_TEXT));
        return;
    }
    // The area number travels as both "id" and "index", and the whole config row goes along as
    // "info".
    dispatchEvent(RegionEvent::SHOW_OTHER_EVENT, Value::map({{"type", DungeonProxy::ADVENTURE},
                                                             {"name", ModuleName::DungeonModule},
                                                             {"id", area},
                                                             {"index", area},
                                                             {"info", row.toValue()}}));
}

void RegionPanel::onCloseBtn() {
    GC_PANEL_GUARD();
    // The chapter map is shown before this one hides, as in openArea, but here the module is also
    // told to close.
    if (BasicPanel* chapters = getPanel(CenterRegionPanel::NAME)) chapters->show();
    dispatchEvent(RegionEvent::HIDE_SELF_EVENT);
    hide();
}

bool RegionPanel::isTapLocked() {
    GC_PANEL_GUARD(false);
    return _lock.isLocked();
}

}  // namespace game

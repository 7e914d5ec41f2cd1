/*
 * Draws the chapter map by matching tiles named in the layout with the chapter ids in the dungeon
 * store's list. initPanel builds _tiles and hides each one; refresh() then shows the listed ones,
 * sets their stars and markers and scrolls to the newest. A tap goes through onChapterTap and
 * _lock to openChapter, which checks the player's rank and raises SHOW_OTHER_EVENT. Marker effects
 * are kept in _tiles only while shown, so finalize() has to end those still present before the
 * base class finishes.
 */
#include "modules/region/panel/CenterRegionPanel.h"

#include <cstdlib>

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/DungeonProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/region/event/RegionEvent.h"
#include "modules/region/panel/RegionPanel.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* SCROLL = "mapScrollView";
constexpr const char* TILE_PREFIX = "panel";
constexpr double BACKGROUND_DROP = 40;

// The chapter id a tile's name gives ("panel101" is 101), or 0.
int64_t tileChapter(const std::string& name) {
    // rfind with position 0 tests only the start of the name; the bare prefix with no digits also
    // gives 0.
    if (name.rfind(TILE_PREFIX, 0) != 0 || name.size() == std::string(TILE_PREFIX).size()) return 0;
    const std::string digits = name.substr(std::string(TILE_PREFIX).size());
    // Checked before strtoll, which would otherwise read panel12a as 12.
    if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::strtoll(digits.c_str(), nullptr, 10);
}

}  // namespace

CenterRegionPanel::CenterRegionPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(), nullptr, false, "CenterRegionPanel") {}

void CenterRegionPanel::finalize() {
    for (auto& [chapter, tile] : _tiles) {
        // setMarker creates these effects and drops them when hidden, so each may be null here.
        if (tile.box) tile.box->finalize();
        if (tile.knife) tile.knife->finalize();
        tile.box = tile.knife = nullptr;
    }
    BasicPanel::finalize();
}

void CenterRegionPanel::initPanel() {
    BasicPanel::initPanel();
    addTouchEventListener(child<Widget>("closeBtn"), take<&CenterRegionPanel::onCloseBtn>());
    addTouchEventListener(child<Widget>("infoPanel/expeditionBtn"),
                          take<&CenterRegionPanel::onExpeditionBtn>());
    addTouchEventListener(child<Widget>("infoPanel/peopleBtn"),
                          take<&CenterRegionPanel::onPeopleBtn>());
    auto* scroll = child<engine::ScrollView>(SCROLL);
    Widget* marker = child<Widget>("effectPanel");
    if (!scroll) return;
    scroll->setDirection(engine::ScrollDirection::Horizontal);
    if (Game* game = gameOf(getView().getState())) {
        auto background = game->uiServices().textures.createImageViewFile(
            std::string("bg/region/bg_map") + TextureManager::bg_type);
        background->setAnchorPoint({0, 0});
        background->setPosition({0, -BACKGROUND_DROP});
        // A negative order puts the background behind tiles left at order 0.
        background->setLocalZOrder(-1);
        background->setName("mapBgImg");
        scroll->addChild(background);
    }
    // effectPanel serves only as a template: it is hidden, and each tile with an infoPanel gets a
    // visible clone to hold its box and knife slots.
    if (marker) marker->setVisible(false);
    const std::vector<engine::RefPtr<engine::Node>> nodes =
        scroll->getInnerContainer()->getChildren();
    for (const auto& node : nodes) {
        auto* widget = dynamic_cast<Widget*>(node.get());
        const int64_t chapter = widget ? tileChapter(widget->getName()) : 0;
        if (chapter == 0) continue;
        Tile& tile = _tiles[chapter];
        tile.widget = widget;
        tile.info = child<Widget>(widget, "infoPanel");
        if (tile.info && marker) {
            engine::RefPtr<Widget> copy = marker->clone();
            copy->setVisible(true);
            copy->setPosition({0, 0});
            tile.info->addChild(copy);
            tile.boxSlot = child<Widget>(copy.get(), "boxPanel");
            tile.knifeSlot = child<Widget>(copy.get(), "knifePanel");
        }
        // Hidden until refresh() finds the chapter in the store's list.
        widget->setVisible(false);
        widget->setTouchEnabled(true);
        // The callback keeps the chapter id rather than the Tile, and onChapterTap looks the tile
        // up again.
        addTouchEventListener(
            widget, engine::Callback::bind(
                        this, [this, chapter] { onChapterTap(chapter); }, "region chapter"));
        storeWidget(widget->getName(), widget);
    }
}

void CenterRegionPanel::onShowHandler(const Value&) { refresh(true); }

void CenterRegionPanel::refresh(bool showing) {
    GC_PANEL_GUARD();
    auto* dungeons = proxy<DungeonProxy>();
    const Value chapters = dungeons ? dungeons->getDungeonListInfo()["dungeoInfos"] : Value();
    std::map<int64_t, Value> listed;
    // Becomes the highest listed id. An empty list leaves 0, which no tile has because initPanel
    // skips it, so scrollTo() falls back to NO_TILE_PERCENT.
    int64_t newest = 0;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const int64_t id = chapters[i]["id"].asInt();
        listed[id] = chapters[i];
        newest = std::max(newest, id);
    }
    // Goes over the tiles, not the list, so a listed chapter without a tile is passed over here
    // and a tile without an entry loses its markers.
    for (auto& [chapter, tile] : _tiles) {
        // A fresh show hides every info panel first and the listed chapters turn theirs on again
        // below; with showing false those of unlisted tiles are left as they are.
        if (showing && tile.info) tile.info->setVisible(false);
        auto entry = listed.find(chapter);
        if (entry == listed.end()) {
            setMarker(tile, false, false);
            continue;
        }
        tile.widget->setVisible(true);
        if (tile.info) tile.info->setVisible(true);
        const int64_t star = entry->second["star"].asInt();
        const int64_t total = entry->second["totalStar"].asInt();
        setText(tile.widget, "infoPanel/curStarTxt", std::to_string(star));
        setText(tile.widget, "infoPanel/maxStarTxt", "/" + std::to_string(total));
        // The pass text needs all stars: 9 of 9 shows it, 8 of 9 does not.
        if (Widget* pass = child<Widget>(tile.widget, "infoPanel/passTxt"))
            pass->setVisible(star == total);
        setMarker(tile, entry->second["haveBox"].asInt() == 1, chapter == newest);
    }
    scrollTo(newest);
    refreshSupportDot();
}

void CenterRegionPanel::setMarker(Tile& tile, bool boxShown, bool knifeShown) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    if (!services) return;
    // The slots are positioned and scaled once, at the first marker of either kind; placed keeps
    // later refreshes from repeating it.
    if (!tile.placed && (boxShown || knifeShown)) {
        tile.placed = true;
        if (tile.boxSlot) {
            tile.boxSlot->setPosition(GlobalConfig::RegionBoxPos);
            tile.boxSlot->setScale(GlobalConfig::RegionBoxScale);
        }
        if (tile.knifeSlot) {
            tile.knifeSlot->setPosition(GlobalConfig::RegionKnifePos);
            tile.knifeSlot->setScale(GlobalConfig::RegionKnifeScale);
        }
    }
    // Brings one slot to the wanted state and can be repeated: a marker already shown keeps its
    // effect, so refreshing does not start a second one, and hiding finalizes the effect and
    // clears the pointer so the next show creates a new one.
    auto mark = [&](Widget* slot, engine::RefPtr<component::UICCBLayer>& effect, bool shown,
                    const char* name) {
        if (!slot) return;
        slot->setVisible(shown);
        if (shown && !effect) effect = component::UICCBLayer::create(services->files(), name, slot);
        if (!shown && effect) {
            effect->finalize();
            effect = nullptr;
        }
    };
    mark(tile.boxSlot, tile.box, boxShown, BOX_EFFECT);
    mark(tile.knifeSlot, tile.knife, knifeShown, KNIFE_EFFECT);
}

void CenterRegionPanel::scrollTo(int64_t chapter) {
    GC_PANEL_GUARD();
    auto* scroll = child<engine::ScrollView>(SCROLL);
    if (!scroll) return;
    auto found = _tiles.find(chapter);
    const double inner = scroll->getInnerContainerSize().width;
    _scrollPercent = NO_TILE_PERCENT;
    if (found != _tiles.end() && inner > 0) {
        const Widget* tile = found->second.widget;
        // Takes x as the tile's left edge and aims at its middle: x 900 and width 200 in an inner
        // width of 4000 give (900 + 100) / 4000 * 100 = 25. The inner > 0 test keeps this from
        // dividing by zero.
        _scrollPercent = (tile->getPositionX() + tile->getContentSize().width / 2) / inner * 100;
    }
    scroll->jumpToPercentHorizontal(_scrollPercent);
}

double CenterRegionPanel::getScrollPercent() {
    GC_PANEL_GUARD(0);
    return _scrollPercent;
}

Widget* CenterRegionPanel::getTile(int64_t chapter) {
    GC_PANEL_GUARD(nullptr);
    auto found = _tiles.find(chapter);
    return found == _tiles.end() ? nullptr : found->second.widget;
}

bool CenterRegionPanel::hasBoxMarker(int64_t chapter) {
    GC_PANEL_GUARD(false);
    auto found = _tiles.find(chapter);
    // boxSlot needs no null check of its own: setMarker creates an effect only for a slot that
    // exists, so a set box implies a slot.
    return found != _tiles.end() && found->second.box && found->second.boxSlot->isVisible();
}

bool CenterRegionPanel::hasKnifeMarker(int64_t chapter) {
    GC_PANEL_GUARD(false);
    auto found = _tiles.find(chapter);
    return found != _tiles.end() && found->second.knife && found->second.knifeSlot->isVisible();
}

void CenterRegionPanel::refreshSupportDot() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    const int64_t support = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_support) : 0;
    setText("infoPanel/peopleBtn/dotImg/dot", std::to_string(support));
    // The dot needs both the level and some support; the number is written even while it is
    // hidden.
    if (Widget* dot = child<Widget>("infoPanel/peopleBtn/dotImg"))
        dot->setVisible(commandCentreLevel() >= SUPPORT_LEVEL && support > 0);
}

int64_t CenterRegionPanel::commandCentreLevel() {
    GC_PANEL_GUARD(0);
    auto* role = proxy<RoleProxy>();
    return role ? role->getRolePowerValue(GamePowerConfig::Command, 0) : 0;
}

void CenterRegionPanel::onChapterTap(int64_t chapter) {
    GC_PANEL_GUARD();
    auto found = _tiles.find(chapter);
    if (found == _tiles.end()) return;
    // openChapter is handed to _lock as a callback instead of being called here; isTapLocked()
    // reports that lock's state.
    _lock.tap(*this, found->second.widget,
              engine::Callback::bind(
                  this, [this, chapter] { openChapter(chapter); }, "region chapter open"));
}

void CenterRegionPanel::openChapter(int64_t chapter) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    if (!services) return;
    const ConfigRow row = services->configData().getConfigById("ChapterConfig", Value(chapter));
    if (!row) return;
    auto* role = proxy<RoleProxy>();
    const int64_t rank = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_militaryRank) : 0;
    // A rank equal to rankneed is enough; below it the message box's callback leads to the
    // PersonInfoModule and the chapter is not opened.
    if (rank < row.getInt("rankneed")) {
        showMessageBox(
            getTextWord(RANK_TEXT) + row.getText("rankneedname") + getTextWord(RANK_TAIL_TEXT),
            engine::Callback::bind(
                this,
                [this] {
                    dispatchEvent(RegionEvent::SHOW_OTHER_EVENT,
                                  Value::map({{"name", ModuleName::PersonInfoModule}}));
                },
                "region commander"));
        return;
    }
    // The whole config row goes along as info, which CampaignOpenRequest passes on to the dungeon
    // module.
    dispatchEvent(RegionEvent::SHOW_OTHER_EVENT, Value::map({{"type", DungeonProxy::CHAPTER},
                                                             {"name", ModuleName::DungeonModule},
                                                             {"id", chapter},
                                                             {"info", row.toValue()}}));
}

void CenterRegionPanel::onCloseBtn() {
    GC_PANEL_GUARD();
    scrollTo(FIRST_CHAPTER);
    dispatchEvent(RegionEvent::HIDE_SELF_EVENT);
}

void CenterRegionPanel::onExpeditionBtn() {
    GC_PANEL_GUARD();
    hide();
    if (BasicPanel* outer = getPanel(RegionPanel::NAME)) outer->show();
}

void CenterRegionPanel::onPeopleBtn() {
    GC_PANEL_GUARD();
    // Below the level a press only shows the message with the needed level filled in; the same
    // test hides the dot in refreshSupportDot().
    if (commandCentreLevel() < SUPPORT_LEVEL) {
        showSysMessage(
            framework::formatPrintf(getTextWord(SUPPORT_LOCK_TEXT), {Value(SUPPORT_LEVEL)})
                .value_or(""));
        return;
    }
    dispatchEvent(RegionEvent::SHOW_OTHER_EVENT,
                  Value::map({{"name", ModuleName::PopularSupportModule}}));
}

bool CenterRegionPanel::isTapLocked() {
    GC_PANEL_GUARD(false);
    return _lock.isLocked();
}

}  // namespace game

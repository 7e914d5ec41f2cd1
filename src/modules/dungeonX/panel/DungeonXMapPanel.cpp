/*
 * Draws a legion chapter on a scrolling map and answers taps on its strongholds. drawChapter
 * copies each event record into the slot of its place, then hands it to drawPassed or
 * drawUnpassed, which set the look, the effects and the kind of tap. onStrongholdTap later works
 * from that stored record and kind, so a tap follows the last draw, as changed by updateBox.
 * Places count from 1 while the slots count from 0, hence the place - 1 throughout.
 */
#include "modules/dungeonX/panel/DungeonXMapPanel.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/DungeonProxy.h"
#include "game/proxy/DungeonXProxy.h"
#include "modules/dungeonX/DungeonXModule.h"
#include "modules/dungeonX/event/DungeonXEvent.h"
#include "modules/dungeonX/panel/DungeonXCityPanel.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

// Where the map scrolls for places 1 to 5, in percent.
constexpr double PLACE_PERCENT[] = {0, 15, 50, 80, 100};
constexpr int CLOUDS = 4;
constexpr int FOG_Z = 100, BOX_Z = 10, MARKER_Z = 1000;
constexpr double MARKER_RISE = 90;
constexpr const char* SCROLL = "ScrollView_1";

std::string strongholdPath(int place) { return std::string(SCROLL) + "/city" + std::to_string(place); }

}  // namespace

DungeonXMapPanel::DungeonXMapPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(), nullptr, false, "DungeonXMapPanel") {}

void DungeonXMapPanel::finalize() {
    // The effects held by the slots and the marker are finalized and let go before the base panel
    // is taken down. A fog already released to play is no longer held here and is not touched.
    for (Stronghold& s : _strongholds) {
        if (s.fog) s.fog->finalize();
        if (s.box) s.box->finalize();
        s.fog = s.box = nullptr;
    }
    if (_marker) _marker->finalize();
    _marker = nullptr;
    BasicPanel::finalize();
}

void DungeonXMapPanel::initPanel() {
    BasicPanel::initPanel();
    auto* scroll = child<engine::ScrollView>(SCROLL);
    if (scroll) scroll->setBounceEnabled(false);
    setBackground();
    startClouds();
    if (scroll)
        if (Services* services = getView().services()) {
            // The marker is added to the scroll view's inner container, so it moves with the map
            // and shares the strongholds' coordinates, which placeMarker relies on.
            _marker = component::UICCBLayer::create(services->files(), MARKER_EFFECT, scroll->getInnerContainer());
            if (_marker) _marker->setLocalZOrder(MARKER_Z);
        }
    // No stronghold has been drawn yet, so the marker has nothing to stand over until drawUnpassed
    // places it.
    hideMarker();
    if (Widget* bottom = child<Widget>("DownPanel")) bottom->setVisible(false);
    setText("TopPanel/countTitle", getTextWord(CHALLENGES_TEXT));
    Widget* exit = child<Widget>("TopPanel/exitBtn");
    addTouchEventListener(exit, take<&DungeonXMapPanel::onExitBtn>());
    storeWidget("exitBtn", exit);
}

void DungeonXMapPanel::setBackground() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* scroll = child<engine::ScrollView>(SCROLL);
    if (!game || !scroll) return;
    auto& textures = game->uiServices().textures;
    const std::string format = "bg/dungeon/1/dungeon_bg";
    _bg1 = textures.createImageViewFile(format + "1" + TextureManager::bg_type);
    _bg2 = textures.createImageViewFile(format + "2" + TextureManager::bg_type);
    for (const auto& image : {_bg1, _bg2}) {
        // With the anchor at the lower left corner, a position is the picture's own corner, which
        // lets the two be laid edge to edge. The negative order keeps them behind the strongholds.
        image->setAnchorPoint({0, 0});
        image->setLocalZOrder(-1);
        scroll->addChild(image);
    }
    _bg1->setPosition({0, 0});
    // The second picture starts where the first ends: if the first is 1000 wide, the second stands
    // at x 1000.
    _bg2->setPosition({_bg1->getContentSize().width, 0});
}

void DungeonXMapPanel::startClouds() {
    GC_PANEL_GUARD();
    for (int n = 1; n <= CLOUDS; ++n) {
        Widget* cloud = child<Widget>("cloud" + std::to_string(n));
        if (!cloud) continue;
        // Each second it drifts on; past the right edge it comes back in from the left.
        auto wrap = engine::Callback::bind(
            this,
            [cloud] {
                // The position is taken as the cloud's centre, so half a width hides it fully on
                // either side. A cloud 200 wide goes back to -100 once it reaches 740. The test
                // runs after each one-second move, so the cloud may be up to one move past the
                // edge by then.
                const double half = cloud->getContentSize().width / 2;
                if (cloud->getPositionX() >= 640 + half) cloud->setPositionX(-half);
            },
            "dungeonX cloud");
        cloud->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(1, {CLOUD_SPEED, 0}), engine::CallFunc::create(wrap))));
    }
}

Widget* DungeonXMapPanel::getStronghold(int place) {
    GC_PANEL_GUARD(nullptr);
    // Places outside 1 to PLACES give null, and so does a missing node, so callers check the
    // result before using it.
    if (place < 1 || place > PLACES) return nullptr;
    return child<Widget>(strongholdPath(place));
}

DungeonXMapPanel::Tap DungeonXMapPanel::getTapKind(int place) {
    GC_PANEL_GUARD(Tap::NONE);
    return place >= 1 && place <= PLACES ? _strongholds[static_cast<std::size_t>(place - 1)].tap : Tap::NONE;
}

bool DungeonXMapPanel::isFogged(int place) {
    GC_PANEL_GUARD(false);
    // This turns false as soon as the fog is released to play out, even if the effect is still on
    // screen.
    return place >= 1 && place <= PLACES && _strongholds[static_cast<std::size_t>(place - 1)].fog;
}

bool DungeonXMapPanel::hasBoxEffect(int place) {
    GC_PANEL_GUARD(false);
    return place >= 1 && place <= PLACES && _strongholds[static_cast<std::size_t>(place - 1)].box;
}

bool DungeonXMapPanel::isMarkerShown() {
    GC_PANEL_GUARD(false);
    // The marker is created once and then only shown or hidden, so its layer's visibility is what
    // counts, not its existence.
    return _marker && _marker->getLayer() && _marker->getLayer()->isVisible();
}

double DungeonXMapPanel::getScrollPercent() {
    GC_PANEL_GUARD(0.0);
    return _scrollPercent;
}

void DungeonXMapPanel::drawChapter(const Value& events, int64_t chapterId, const Value& summary) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    auto* store = proxy<DungeonXProxy>();
    if (!services || !store) return;
    // Kept for onStrongholdTap, which names this chapter when it sets the current legion fight.
    _chapterId = chapterId;
    const int64_t maxPassId = store->getMaxPassedID();
    int64_t lastId = 0;
    // In place order; a sixth record has no stronghold.
    for (int place = 1; place <= PLACES && static_cast<std::size_t>(place) <= events.size(); ++place) {
        const Value event = events[static_cast<std::size_t>(place - 1)];
        Widget* node = getStronghold(place);
        if (!event.isMap() || !node) continue;
        Stronghold& stronghold = _strongholds[static_cast<std::size_t>(place - 1)];
        const ConfigRow row = services->configData().getConfigById("LegionEventConfig", event["id"]);
        if (!row) framework::logger::warn("军团副本: 事件 %d 无配置", static_cast<int>(event["id"].asInt()));
        // The record is cloned because the panel writes to it: `_info` here and haveBox in
        // updateBox. Those writes must not reach the event data passed in.
        stronghold.record = event.clone();
        // An event without a design row is still drawn, with a row that holds just its ID; the
        // warning above is the trace it leaves.
        stronghold.record.set("_info", row ? row.toValue() : Value::map({{"ID", event["id"]}}));
        // Ends up as the highest event id drawn, which the scroll below compares with the highest
        // passed one.
        lastId = std::max(lastId, event["id"].asInt());
        node->setVisible(true);
        // The chapter is redrawn on every store update, so the listener is added once for each
        // place; otherwise listeners would pile up. It captures the place, not the record, and so
        // reads whatever the slot holds at the time of the tap.
        if (!stronghold.wired) {
            stronghold.wired = true;
            addTouchEventListener(node, engine::Callback::bind(
                                            this, [this, place] { onStrongholdTap(place); }, "dungeonX stronghold"));
        }
        if (event["curProgress"].asInt() == DungeonXProxy::PASSED) {
            drawPassed(node, stronghold);
        } else {
            drawUnpassed(node, stronghold, maxPassId);
        }
    }
    // When the chapter's highest id is already passed, the map goes to its end. Otherwise the
    // remainder picks the place after the last passed one, which holds where ids run five to a
    // chapter from 1: with 7 passed, 7 % 5 is 2, the third entry, 50 percent. With nothing passed
    // the index is 0 and the map stays at its start.
    scrollTo(lastId > 0 && lastId <= maxPassId ? PLACE_PERCENT[PLACES - 1] : PLACE_PERCENT[maxPassId % PLACES]);
    setText("TopPanel/titleLab",
            services->configData().getConfigById("LegionCapterConfig", Value(chapterId)).getText("name"));
    setText("TopPanel/countLab", std::to_string(summary["curCount"].asInt()));
    setText("TopPanel/totalLab", std::to_string(summary["totalCount"].asInt()));
}

void DungeonXMapPanel::drawPassed(Widget* node, Stronghold& stronghold) {
    GC_PANEL_GUARD();
    const Value row = stronghold.record["_info"];
    setText(node, "nameLab", row["boxname"].asText());
    for (const char* shown : {"iconImg", "namePlate", "boxPanel"})
        if (Widget* w = child<Widget>(node, shown)) w->setVisible(true);
    for (const char* hidden : {"progressPanel", "eventImg"})
        if (Widget* w = child<Widget>(node, hidden)) w->setVisible(false);
    // A place that was locked at an earlier draw may still hold a paused fog; passing it lets the
    // fog play out.
    playAndForgetFog(stronghold);
    // Places are drawn in ascending order, so hiding the marker here does not lose it: an open
    // stronghold further on puts it back.
    hideMarker();
    auto* box = child<engine::Button>(node, "boxPanel/boxBtn");
    if (stronghold.record["haveBox"].asInt() == 1) {
        if (box) {
            // An earlier draw or updateBox may have greyed this button, so both settings are
            // restored.
            box->setEnabled(true);
            box->setBright(true);
        }
        // A redraw keeps the effect that is already running instead of laying a second one over
        // it.
        if (!stronghold.box)
            if (Services* services = getView().services()) {
                stronghold.box = component::UICCBLayer::create(services->files(), BOX_EFFECT, child<Widget>(node, "boxPanel"));
                if (stronghold.box) stronghold.box->setLocalZOrder(BOX_Z);
            }
    } else {
        greyBox(node, stronghold);
    }
    // Undoes the block set while the place was locked. A place with an opened box takes taps too,
    // and answers them with the no-box message.
    node->setTouchEnabled(true);
    stronghold.tap = Tap::BOX;
}

void DungeonXMapPanel::drawUnpassed(Widget* node, Stronghold& stronghold, int64_t maxPassId) {
    GC_PANEL_GUARD();
    const Value row = stronghold.record["_info"];
    const int64_t id = stronghold.record["id"].asInt();
    setText(node, "nameLab", row["name"].asText());
    for (const char* shown : {"iconImg", "namePlate", "progressPanel"})
        if (Widget* w = child<Widget>(node, shown)) w->setVisible(true);
    if (Widget* w = child<Widget>(node, "boxPanel")) w->setVisible(false);
    const int64_t icon = row["icon"].asInt();
    if (auto* marker = child<engine::ImageView>(node, "eventImg")) {
        // Only icons 1 and 2 have a picture, such as Icon_dungeon2.png for 2; for other values the
        // image is hidden and its texture left alone.
        marker->setVisible(icon == 1 || icon == 2);
        if (Game* game = gameOf(getView().getState()); game && (icon == 1 || icon == 2))
            game->uiServices().textures.updateImageView(marker,
                                                        "images/guiNew/Icon_dungeon" + std::to_string(icon) + ".png");
    }
    // Set for locked places as well; what keeps a fogged one from being tapped is the touch switch
    // further down.
    stronghold.tap = Tap::CITY;
    const int64_t progress = stronghold.record["curProgress"].asInt();
    auto* bar = child<Widget>(node, "progressPanel/ProgressBar");
    if (progress == DungeonXProxy::LOCKED) {
        if (bar) bar->setVisible(false);
        // A locked event below the highest passed id gets no fog, and its touch setting stays as
        // it was.
        if (id < maxPassId) return;
        // The fog is made once and held paused, so it stands still over the place until a later
        // draw finds the stronghold open or passed and resumes it.
        if (!stronghold.fog)
            if (Services* services = getView().services()) {
                stronghold.fog = component::UICCBLayer::create(services->files(), FOG_EFFECT,
                                                               child<Widget>(node, "effectPanel"), {}, {}, true);
                if (stronghold.fog) {
                    stronghold.fog->setLocalZOrder(FOG_Z);
                    stronghold.fog->pause();
                }
            }
        node->setTouchEnabled(false);
        return;
    }
    node->setTouchEnabled(true);
    if (bar) {
        bar->setVisible(true);
        // Progress is stored in hundredths of a percent: 4550 fills the bar to 45.5.
        if (auto* loading = dynamic_cast<engine::LoadingBar*>(bar))
            loading->setPercent(static_cast<double>(progress) / 100.0);
    }
    playAndForgetFog(stronghold);
    // An open event below the highest passed one is not the front line, so it hides the marker.
    // With 7 passed, an open 8 gets the marker and an open 6 does not.
    if (id < maxPassId) {
        hideMarker();
    } else {
        placeMarker(node);
    }
}

// The fog plays out once and removes itself; the stronghold forgets it.
void DungeonXMapPanel::playAndForgetFog(Stronghold& stronghold) {
    GC_PANEL_GUARD();
    if (stronghold.fog) stronghold.fog->resume();
    // Dropping the handle lets drawUnpassed make a new fog should the place be drawn locked again.
    // With no fog held, the call changes nothing.
    stronghold.fog = nullptr;
}

void DungeonXMapPanel::greyBox(Widget* node, Stronghold& stronghold) {
    GC_PANEL_GUARD();
    if (auto* box = child<engine::Button>(node, "boxPanel/boxBtn")) {
        box->setEnabled(false);
        box->setBright(false);
    }
    // The effect is finalized, not merely let go, so that it leaves the box at once; drawPassed
    // builds a new one if a box is ready again.
    if (stronghold.box) stronghold.box->finalize();
    stronghold.box = nullptr;
}

void DungeonXMapPanel::placeMarker(Widget* node) {
    GC_PANEL_GUARD();
    if (!_marker || !_marker->getLayer()) return;
    const engine::Size size = node->getContentSize();
    // The stronghold's position is taken as its lower left corner; the marker goes to its centre,
    // raised by MARKER_RISE. A node of 100 by 80 at (300, 200) puts it at (350, 330).
    _marker->setPosition(node->getPositionX() + size.width / 2, node->getPositionY() + size.height / 2 + MARKER_RISE);
    _marker->getLayer()->setVisible(true);
}

void DungeonXMapPanel::hideMarker() {
    GC_PANEL_GUARD();
    if (_marker && _marker->getLayer()) _marker->getLayer()->setVisible(false);
}

void DungeonXMapPanel::scrollTo(double percent) {
    GC_PANEL_GUARD();
    // Recorded even when the scroll view is absent, so getScrollPercent reports the place asked
    // for and not the live position.
    _scrollPercent = percent;
    if (auto* scroll = child<engine::ScrollView>(SCROLL)) scroll->jumpToPercentHorizontal(percent);
}

void DungeonXMapPanel::updateBox(const Value& event) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    // Only a record saying the box is gone matters here; a box still to be opened is left to
    // drawChapter.
    if (!services || event["haveBox"].asInt() != 0) return;
    // The place comes from the event's design row, since the update itself is only asked for its
    // id and haveBox.
    const int64_t place = services->configData().getConfigById("LegionEventConfig", event["id"]).getInt("sort");
    if (place < 1 || place > PLACES) return;
    Stronghold& stronghold = _strongholds[static_cast<std::size_t>(place - 1)];
    Widget* node = getStronghold(static_cast<int>(place));
    if (!node || stronghold.record.isNull()) return;
    // Writing to the stored record makes the next tap give the no-box message instead of asking
    // for the box a second time.
    stronghold.record.set("haveBox", 0);
    greyBox(node, stronghold);
}

void DungeonXMapPanel::onStrongholdTap(int place) {
    GC_PANEL_GUARD();
    if (place < 1 || place > PLACES) return;
    Stronghold& stronghold = _strongholds[static_cast<std::size_t>(place - 1)];
    const Value& record = stronghold.record;
    if (record.isNull()) return;
    const int64_t eventId = record["id"].asInt();
    // Checked before the tap kind, because a passed stronghold keeps Tap::BOX even after its box
    // has been opened.
    if (record["curProgress"].asInt() == DungeonXProxy::PASSED && record["haveBox"].asInt() == 0) {
        showSysMessage(getTextWord(NO_BOX_TEXT));
        return;
    }
    if (stronghold.tap == Tap::BOX) {
        const Value price = engine::parseJson(record["_info"]["openprice"].asText());
        // The price is a list whose third entry is the amount shown. With fewer than three entries
        // there is nothing to quote, and the box is opened without asking.
        if (price.size() < 3) return openBox(eventId);
        showMessageBox(framework::formatPrintf(getTextWord(BOX_PRICE_TEXT), {price[2]}).value_or(""),
                       engine::Callback::bind(
                           this, [this, eventId] { openBox(eventId); }, "dungeonX box price"));
        return;
    }
    if (stronghold.tap != Tap::CITY) return;
    // The fight is chosen in DungeonProxy before the city panel is shown, so the panel opens with
    // the current event and chapter already set.
    if (auto* dungeons = proxy<DungeonProxy>()) {
        dungeons->setCurrCityType(eventId);
        dungeons->setCurrType(_chapterId, DungeonXModule::LEGION_BATTLE);
    }
    if (BasicPanel* city = getPanel(DungeonXCityPanel::NAME)) city->show(record);
}

void DungeonXMapPanel::openBox(int64_t eventId) {
    GC_PANEL_GUARD();
    // This only sends the request; the box greys later, through updateBox or a redraw.
    if (auto* store = proxy<DungeonXProxy>()) store->onTriggerNet270003Req(Value::map({{"id", eventId}}));
}

void DungeonXMapPanel::onExitBtn() {
    GC_PANEL_GUARD();
    // Hidden on leaving so that old strongholds do not linger at the next opening; drawChapter
    // shows again those that have a record.
    for (int place = 1; place <= PLACES; ++place)
        if (Widget* node = getStronghold(place)) node->setVisible(false);
    dispatchEvent(DungeonXEvent::HIDE_SELF_EVENT);
}

}  // namespace game

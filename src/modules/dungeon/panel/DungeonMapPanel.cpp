/*
 * Draws a dungeon record onto the map's widgets and answers the taps on them. drawMap joins each
 * city of the record with its design row, keeps the result in _entries by slot and has layOutCity
 * show it; taps, the star animation and the attack effect later read the same entries back.
 * _targetCity outlives a drawing, which is how the next one notices that the target has been won
 * and queues playStars. Purchases and leaving go out as events, and the replies come back through
 * onBuyTimes and updateBoxes. initPanel has to run before the first drawing, because the box
 * resting places used by setBoxStatuses are recorded there.
 */
#include "modules/dungeon/panel/DungeonMapPanel.h"

#include <algorithm>

#include "component/shop/GoldCheck.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/EffectQueueType.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/DungeonProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/dungeon/event/DungeonEvent.h"
#include "modules/dungeon/panel/DungeonCityPanel.h"
#include "modules/dungeon/panel/DungeonRewardPanel.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

// Where the scroll view jumps for 1 to 12 open cities, in percent.
constexpr double SCROLL_TARGETS[] = {1, 1, 2, 22, 24, 44, 44, 48, 75, 78, 100, 100};
constexpr int MAX_STARS = 3;
constexpr const char* FULL_ENERGY = "20";
constexpr const char* STAR_SOUND = "yx_PutStar";
// Indexed by star number minus one, so the stars land one after another, 0.15 seconds apart.
constexpr double STAR_DELAYS[] = {0.5, 0.65, 0.8};
constexpr double STAR_FADE = 0.05, STAR_SHRINK = 0.4, STAR_START_SCALE = 3, STAR_END_SCALE = 0.5;
constexpr double REVEAL_DELAY = 0.8;
constexpr double HERO_BOB = 7, HERO_BOB_SECONDS = 1;
constexpr double BOX_BOUNCE = 10, BOX_BOUNCE_SECONDS = 0.5;
constexpr int FOG_Z = 100, HERO_Z = 100, ATTACK_Z = 999, KNIFE_Z = 1000;
constexpr const char* THRESHOLDS[] = {"starOne", "starTwo", "starThree"};
constexpr const char* REWARDS[] = {"rewardId1", "rewardId2", "rewardId3"};
// Indexed by box status. The statuses start at 1, so entry 0 only fills the gap.
constexpr const char* BOX_IMAGES[] = {"", "images/common/Icon_chest3.png",
                                      "images/common/Icon_chest1.png",
                                      "images/common/Icon_chest2.png"};
// Marks the bounce action, so that setBoxStatuses can stop it by tag when the boxes are drawn
// again.
constexpr int BOUNCE_TAG = 7101;
constexpr const char* OPEN_CITY = "images/dungeonIcon/city_open.png";
constexpr const char* WON_CITY = "images/dungeonIcon/city_star.png";
constexpr const char* LOCKED_CITY = "images/dungeonIcon/city_lock.png";

std::string cityName(int slot) { return "city" + std::to_string(slot); }
// Any kind other than CHAPTER is read from the adventure tables, here and in dungeonTable.
const char* cityTable(int64_t kind) {
    return kind == DungeonProxy::CHAPTER ? "EventConfig" : "AdventureEventConfig";
}
const char* dungeonTable(int64_t kind) {
    return kind == DungeonProxy::CHAPTER ? "ChapterConfig" : "AdventureConfig";
}

}  // namespace

DungeonMapPanel::DungeonMapPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(), nullptr, false, "DungeonMapPanel") {}

// Each effect is finalized and its pointer cleared before the base class finalizes, so a repeated
// call skips the effects already closed.
void DungeonMapPanel::finalize() {
    for (auto& fog : _fogs) {
        if (fog) fog->finalize();
        fog = nullptr;
    }
    if (_knife) _knife->finalize();
    _knife = nullptr;
    BasicPanel::finalize();
}

void DungeonMapPanel::initPanel() {
    BasicPanel::initPanel();
    if (auto* scroll = child<engine::ScrollView>("ScrollView_1")) scroll->setBounceEnabled(false);
    if (Widget* arrow = child<Widget>("ScrollView_1/arrowPanel")) arrow->setVisible(false);
    addTouchEventListener(child<Widget>("TopPanel/buyTsBtn"), take<&DungeonMapPanel::onBuyBtn>());
    Widget* exit = child<Widget>("TopPanel/exitBtn");
    addTouchEventListener(exit, take<&DungeonMapPanel::onExitBtn>());
    storeWidget("exitBtn", exit);
    for (int n = 1; n <= 3; ++n) {
        Widget* box = child<Widget>("DownPanel/box" + std::to_string(n));
        if (!box) continue;
        // The resting place is taken before any bounce can move the box. setBoxStatuses puts the
        // box back here, since a bounce stopped halfway leaves it up to 10 units too high.
        _boxPlaces[static_cast<std::size_t>(n - 1)] = box->getPosition();
        addTouchEventListener(box, engine::Callback::bind(
                                       this, [this, n] { onBoxTap(n); }, "dungeon box"));
        storeWidget("boxBtn" + std::to_string(n), box);
    }
}

Widget* DungeonMapPanel::getCityWidget(int slot) {
    GC_PANEL_GUARD(nullptr);
    return child<Widget>("ScrollView_1/" + cityName(slot));
}

// The slot must be 1 to 12, as it is not checked before indexing. A fog that exists but whose
// layer is missing or hidden counts as no fog.
bool DungeonMapPanel::isFogged(int slot) {
    GC_PANEL_GUARD(false);
    const auto& fog = _fogs[static_cast<std::size_t>(slot - 1)];
    return fog && fog->getLayer() && fog->getLayer()->isVisible();
}

int64_t DungeonMapPanel::getTargetCity() {
    GC_PANEL_GUARD(0);
    return _targetCity;
}

bool DungeonMapPanel::isAnimationPending() {
    GC_PANEL_GUARD(false);
    return _animationPending;
}

// Returns a copy, so the caller keeps the values of this moment. The number must be 1 to 3.
DungeonMapPanel::Box DungeonMapPanel::getBox(int number) {
    GC_PANEL_GUARD(Box());
    return _boxes[static_cast<std::size_t>(number - 1)];
}

// Depends on _kind and _dungeonId, so drawMap sets both before it asks for the row. The row can be
// empty, and callers have to cope with that.
ConfigRow DungeonMapPanel::dungeonRow() {
    GC_PANEL_GUARD(ConfigRow());
    Services* services = getView().services();
    if (!services) return ConfigRow();
    return services->configData().getConfigById(dungeonTable(_kind), Value(_dungeonId));
}

void DungeonMapPanel::setBackground(int64_t number) {
    GC_PANEL_GUARD();
    // Repeated calls with the same number leave the pictures alone. The initial -1 lets the first
    // real number through.
    if (number == _background) return;
    _background = number;
    Game* game = gameOf(getView().getState());
    auto* scroll = child<engine::ScrollView>("ScrollView_1");
    if (!game || !scroll) return;
    auto& textures = game->uiServices().textures;
    const std::string folder = "bg/dungeon/" + std::to_string(number) + "/";
    const std::string suffix = TextureManager::bg_type;
    // The two halves are created once and only change their texture afterwards, so switching
    // backgrounds does not pile up images in the scroll view. The z-order of -1 keeps them behind
    // the cities.
    if (!_bg1) {
        _bg1 = textures.createImageViewFile(folder + "dungeon_bg1" + suffix);
        _bg2 = textures.createImageViewFile(folder + "dungeon_bg2" + suffix);
        for (const auto& image : {_bg1, _bg2}) {
            image->setAnchorPoint({0, 0});
            image->setLocalZOrder(-1);
            scroll->addChild(image);
        }
    } else {
        textures.updateImageViewFile(_bg1.get(), folder + "dungeon_bg1" + suffix);
        textures.updateImageViewFile(_bg2.get(), folder + "dungeon_bg2" + suffix);
    }
    _bg1->setPosition({0, 0});
    // The right half starts where the left one ends, so its place is worked out again after each
    // texture change: a left half 1000 wide puts it at x 1000.
    _bg2->setPosition({_bg1->getContentSize().width, 0});
}

void DungeonMapPanel::drawMap(int64_t kind, const Value& record) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    if (!services) return;
    // Both are cleared first because the loop below uses them to decide whether a city is laid out
    // now or held back.
    _animationPending = false;
    _heldBack.reset();
    _kind = kind;
    _dungeonId = record["dungeoId"].asInt();
    const Value cities = record["eventInfo"];
    // Cities beyond the twelfth are dropped, which keeps the indexes into _entries and
    // SCROLL_TARGETS in range. With 4 open cities the target is entry 3, 22 percent; with none it
    // is 0, as there is no entry to read.
    const std::size_t count = std::min<std::size_t>(cities.size(), CITY_SLOTS);
    _scrollTarget = count > 0 ? SCROLL_TARGETS[count - 1] : 0;
    const ConfigRow row = dungeonRow();
    if (!row) framework::logger::warn("dungeon %d: no design row, drawn without title", _dungeonId);

    setText("TopPanel/title", row.getText("name"));
    setText("TopPanel/title_name",
            getTextWord(_kind == DungeonProxy::CHAPTER ? CHAPTER_TEXT : ADVENTURE_TEXT));
    if (Widget* buy = child<Widget>("TopPanel/buyTsBtn")) buy->setVisible(true);
    // The knife starts each drawing hidden. placeTarget shows it again when an open city without
    // stars is laid out, so a fully won map has no knife.
    if (_knife && _knife->getLayer()) _knife->getLayer()->setVisible(false);

    int64_t chapter = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The entry is cloned before _info is added, so the caller's record does not gain the
        // extra key.
        Value entry = cities[i].clone();
        const ConfigRow city = services->configData().getConfigById(cityTable(_kind), entry["id"]);
        if (!city)
            framework::logger::warn("dungeon %d: city %d has no design row", _dungeonId,
                                    entry["id"].asInt());
        // A city without a design row still gets an _info map holding its ID, so it is laid out
        // rather than skipped.
        entry.set("_info", city ? city.toValue() : Value::map({{"ID", entry["id"]}}));
        // The locked cities below are looked up by this chapter. It comes from the last open city
        // that has a design row and stays 0 if none has.
        if (city) chapter = city.getInt("chapter");
        const int slot = static_cast<int>(i) + 1;
        // Stored even when the city is held back, because playStars lays it out from here later.
        _entries[i] = entry;
        // layOutCity turns the flag on when it meets the won target, so the city after it takes
        // the other branch. With four open cities and the target in slot 3 newly won, slots 1 to 3
        // are laid out and slot 4 waits in _heldBack. The jump to the last city waits too, so the
        // view does not move away before the stars have played.
        if (!_animationPending) {
            layOutCity(slot, entry, true);
            if (i + 1 == count)
                if (auto* scroll = child<engine::ScrollView>("ScrollView_1"))
                    scroll->jumpToPercentHorizontal(_scrollTarget);
        } else {
            _heldBack = slot;
        }
    }
    for (ConfigRow city : services->configData().getInfosFilterByOneKey(cityTable(_kind), "chapter",
                                                                        Value(chapter))) {
        // Only slots after the open ones are locked: with 4 open cities, sorts 5 to 12 qualify. A
        // city is skipped when the map has no widget for its sort, and all are skipped when no
        // chapter was found.
        const int64_t sort = city.getInt("sort");
        if (chapter == 0 || sort < static_cast<int64_t>(count) + 1 || sort > CITY_SLOTS ||
            !getCityWidget(static_cast<int>(sort)))
            continue;
        Value locked =
            Value::map({{"id", city.getInt("ID")}, {"star", 0}, {"_info", city.toValue()}});
        _entries[static_cast<std::size_t>(sort - 1)] = locked;
        layOutCity(static_cast<int>(sort), locked, false);
    }
    _stars = record["star"].asInt();
    setBar(_stars, record["boxes"]);
    if (_kind == DungeonProxy::CHAPTER) {
        onEnergyUpdate();
    } else {
        setCount(record["times"].asInt(), record["timesTotal"].asInt());
        // The proxy gets the same number the top bar shows. For a chapter onEnergyUpdate does this
        // with the energy instead.
        if (auto* dungeons = proxy<DungeonProxy>())
            dungeons->setCurrentTimes(record["times"].asInt());
    }
}

// Shows one city as open or locked. It runs again for the same slot on later drawings and once
// more from playStars for a held-back city, so each step must either overwrite the earlier state
// or check for it.
void DungeonMapPanel::layOutCity(int slot, const Value& entry, bool open) {
    GC_PANEL_GUARD();
    if (slot < 1 || slot > CITY_SLOTS) return;
    Widget* city = getCityWidget(slot);
    if (!city) return;
    const std::size_t index = static_cast<std::size_t>(slot - 1);
    const Value info = entry["_info"];
    // A locked city always counts as having 0 stars, and a star number outside 0 to 3 is brought
    // into that range to match the three star widgets.
    const int64_t stars = open ? std::clamp<int64_t>(entry["star"].asInt(), 0, MAX_STARS) : 0;
    city->setVisible(true);
    setText(city, "name", info["name"].asText());
    for (int s = 1; s <= MAX_STARS; ++s)
        if (Widget* star = child<Widget>(city, "xingPanel/Mxing" + std::to_string(s)))
            star->setVisible(s <= stars);
    auto& fog = _fogs[index];
    // Opening a city closes its fog for good, while a city that stays locked keeps the fog it
    // already has, so redrawing does not stack a second one. The fog is paused as soon as it is
    // made and stands still.
    if (open) {
        if (fog) fog->finalize();
        fog = nullptr;
    } else if (!fog) {
        if (Services* services = getView().services()) {
            fog = component::UICCBLayer::create(services->files(), FOG_EFFECT,
                                                child<Widget>(city, "effectPanel"));
            if (fog) {
                fog->setLocalZOrder(FOG_Z);
                fog->pause();
            }
        }
    }

    if (open) {
        storeWidget(cityName(slot), city);
        // An open city without stars becomes the target. If several have none, the one laid out
        // last wins, as each call moves the marker and overwrites the id.
        if (stars == 0) {
            placeTarget(city);
            // The id is remembered rather than the slot, so a later drawing recognises the city by
            // its identity.
            _targetCity = entry["id"].asInt();
        } else if (entry["id"].asInt() == _targetCity) {
            // The target has come back with stars. What was just made visible is noted and hidden
            // again, so the stars do not appear before playStars brings them in. Two stars give
            // true, true, false.
            auto& shown = _starsShown[index];
            for (int s = 1; s <= MAX_STARS; ++s) {
                Widget* star = child<Widget>(city, "xingPanel/Mxing" + std::to_string(s));
                shown[static_cast<std::size_t>(s - 1)] = star && star->isVisible();
                if (star) star->setVisible(false);
            }
            // Cleared so that the next drawing shows this city's stars at once instead of playing
            // them a second time.
            _targetCity = 0;
            _animationPending = true;
            if (Game* game = gameOf(getView().getState()))
                game->effectQueueManager().addEffect(
                    EffectQueueType::DUNGEON_STAR,
                    engine::Callback::bind(
                        this,
                        [this, game](const Value& data) {
                            // A map covered meanwhile plays nothing, but must not hold the queue.
                            if (isVisible()) return playStars(data);
                            _animationPending = false;
                            game->effectQueueManager().completeEffect();
                        },
                        "dungeon stars"),
                    Value(slot));
        }
        // The listener is added only once per slot, otherwise each redraw would add another one.
        // It captures just the slot, and onCallItemTouch looks up the entry at the tap, so it also
        // serves later records.
        if (!_wired[index]) {
            _wired[index] = true;
            addTouchEventListener(
                city, engine::Callback::bind(
                          this,
                          [this, slot](const Value& touch) { onCallItemTouch(slot, touch["value"]); },
                          "dungeon city"));
        }
    }

    auto* mark = child<engine::ImageView>(city, "nameIcon");
    const int64_t icon = info["icon"].asInt();
    Game* game = gameOf(getView().getState());
    if (auto* marker = child<engine::ImageView>(city, "cityImg"); marker && game)
        game->uiServices().textures.updateImageView(marker, !open       ? LOCKED_CITY
                                                            : stars > 0 ? WON_CITY
                                                                        : OPEN_CITY);
    if (mark) {
        mark->setVisible(icon == 1 || icon == 2);
        if (game && (icon == 1 || icon == 2))
            game->uiServices().textures.updateImageView(
                mark, "images/guiNew/Icon_dungeon" + std::to_string(icon) + ".png");
    }
    Widget* hero = child<Widget>(city, "heroIcon");
    const int64_t heroId = info["heroshowID"].asInt();
    if (hero) {
        const bool shown = stars == 0 && heroId > 0;
        hero->setVisible(shown);
        // The old bobbing is stopped first, because without this each redraw would run another one
        // on top of it.
        hero->stopAllActions();
        if (shown && game) {
            if (auto* image = child<engine::ImageView>(hero, "icon"))
                game->uiServices().textures.updateImageView(
                    image, "images/heroIcon/" + std::to_string(heroId) + ".png");
            hero->setLocalZOrder(HERO_Z);
            hero->setScale(0.5);
            // Up 7, down 7, down 7 and up 7 add up to zero, so the icon swings around its place in
            // a cycle of four seconds without drifting.
            hero->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::MoveBy::create(HERO_BOB_SECONDS, {0, HERO_BOB}),
                                         engine::MoveBy::create(HERO_BOB_SECONDS, {0, -HERO_BOB}),
                                         engine::MoveBy::create(HERO_BOB_SECONDS, {0, -HERO_BOB}),
                                         engine::MoveBy::create(HERO_BOB_SECONDS, {0, HERO_BOB}))));
        }
    }
    // Locked cities do not take touches, and a slot that was open earlier loses them again when it
    // is drawn locked.
    city->setTouchEnabled(open);
}

// Moves the hidden arrow panel to the city and derives the knife's place from it. For a city at
// 400, 200 sized 100 by 120 and an arrow of 60 by 40, the arrow goes to 365, 290 and the knife to
// 425, 280. The knife is made at the first target and reused afterwards.
void DungeonMapPanel::placeTarget(Widget* city) {
    GC_PANEL_GUARD();
    auto* scroll = child<engine::ScrollView>("ScrollView_1");
    Widget* arrow = child<Widget>("ScrollView_1/arrowPanel");
    if (!scroll || !arrow) return;
    const engine::Size size = city->getContentSize();
    const engine::Size marker = arrow->getContentSize();
    const double x = city->getPositionX() + size.width / 2 - marker.width - 25;
    const double y = city->getPositionY() + size.height / 2 - marker.height + 70;
    arrow->setPosition({x, y});
    if (!_knife) {
        if (Services* services = getView().services()) {
            _knife = component::UICCBLayer::create(services->files(), KNIFE_EFFECT,
                                                   scroll->getInnerContainer());
            if (_knife) _knife->setLocalZOrder(KNIFE_Z);
        }
    }
    if (!_knife || !_knife->getLayer()) return;
    _knife->setPosition(x + 60, y - size.height / 6 + 10);
    _knife->getLayer()->setVisible(true);
}

void DungeonMapPanel::showKnife() {
    GC_PANEL_GUARD();
    if (_knife && _knife->getLayer()) _knife->getLayer()->setVisible(true);
}

// Runs as an effect of the queue, so each way out has to call completeEffect, or the effects
// behind it would wait.
void DungeonMapPanel::playStars(const Value& data) {
    GC_PANEL_GUARD();
    const int slot = data.asInt32();
    Widget* city = getCityWidget(slot);
    Game* game = gameOf(getView().getState());
    if (!city || !game) {
        if (game) game->effectQueueManager().completeEffect();
        _animationPending = false;
        return;
    }
    const auto& shown = _starsShown[static_cast<std::size_t>(slot - 1)];
    double last = 0;
    for (int s = 1; s <= MAX_STARS; ++s) {
        Widget* star = child<Widget>(city, "xingPanel/Mxing" + std::to_string(s));
        if (!star) continue;
        star->setVisible(shown[static_cast<std::size_t>(s - 1)]);
        star->setOpacity(0);
        star->setScale(STAR_START_SCALE);
        const double delay = STAR_DELAYS[s - 1];
        // Keeps the moment the latest star has finished. With all three widgets present that is
        // 0.8 + 0.05 + 0.4 = 1.25 seconds, so the step after the stars comes at 2.05 seconds.
        last = std::max(last, delay + STAR_FADE + STAR_SHRINK);
        // Each star waits for its turn, sounds, appears almost at once at triple size and shrinks
        // to half scale. Opacity 0 keeps it unseen during the wait even though it is already
        // visible.
        star->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::CallFunc::create(engine::Callback::bind(
                this, [game] { game->uiServices().audio.playEffect(STAR_SOUND); },
                "dungeon star sound")),
            engine::FadeIn::create(STAR_FADE),
            engine::ScaleTo::create(STAR_SHRINK, STAR_END_SCALE)));
    }
    city->runAction(engine::Sequence::create(
        engine::DelayTime::create(last + REVEAL_DELAY),
        engine::CallFunc::create(engine::Callback::bind(
            this,
            [this, game] {
                // The held-back city is laid out only now. If it has no stars, this call makes it
                // the new target and places the knife, after which the postponed scroll jump
                // follows.
                if (_heldBack) {
                    const int held = *_heldBack;
                    _heldBack.reset();
                    layOutCity(held, _entries[static_cast<std::size_t>(held - 1)], true);
                    if (auto* scroll = child<engine::ScrollView>("ScrollView_1"))
                        scroll->jumpToPercentHorizontal(_scrollTarget);
                }
                game->effectQueueManager().completeEffect();
                _animationPending = false;
            },
            "dungeon stars landed"))));
}

void DungeonMapPanel::setBar(int64_t stars, const Value& boxes) {
    GC_PANEL_GUARD();
    setText("DownPanel/Image_55/count", std::to_string(stars));
    const ConfigRow row = dungeonRow();
    Services* services = getView().services();
    // Starts at 1 rather than 0, because the progress bar divides by it even when the dungeon has
    // no boxes.
    _largest = 1;
    for (int n = 1; n <= 3; ++n) {
        Box& box = _boxes[static_cast<std::size_t>(n - 1)];
        box.number = n;
        // A threshold of 0 or less means the dungeon does not use this box: it is hidden and does
        // not count towards the largest one.
        box.threshold = std::max<int64_t>(row.getInt(THRESHOLDS[n - 1]), 0);
        Widget* widget = child<Widget>("DownPanel/box" + std::to_string(n));
        if (widget) widget->setVisible(box.threshold > 0);
        if (box.threshold <= 0) continue;
        setText(widget, "count", std::to_string(box.threshold));
        const Value ids = row.getJson(REWARDS[n - 1]);
        // Only the first id of the reward list is looked up. An empty list leaves a null reward.
        box.reward =
            services && !ids.empty() ? services->configData().getRewardConfigById(ids[0]) : Value();
        _largest = std::max(_largest, box.threshold);
    }
    // setBoxStatuses works from _stars, _largest and the thresholds, so it comes last.
    _stars = stars;
    setBoxStatuses(boxes);
}

void DungeonMapPanel::updateBoxes(const Value& boxes) {
    GC_PANEL_GUARD();
    setBoxStatuses(boxes);
}

void DungeonMapPanel::setBoxStatuses(const Value& boxes) {
    GC_PANEL_GUARD();
    _lastBoxes = boxes;
    Game* game = gameOf(getView().getState());
    auto look = [&](int n, int status) {
        Box& box = _boxes[static_cast<std::size_t>(n - 1)];
        box.status = status;
        auto* button = child<engine::Button>("DownPanel/box" + std::to_string(n));
        if (button && game)
            game->uiServices().textures.updateButtonNormal(button, BOX_IMAGES[status]);
    };
    // The first pass judges each box by stars alone, and the second raises the listed ones to
    // claimable. With thresholds 5, 10 and 15, 11 stars and the list [2], box 1 is earned, box 2
    // claimable and box 3 not earned.
    for (int n = 1; n <= 3; ++n) {
        Widget* widget = child<Widget>("DownPanel/box" + std::to_string(n));
        if (widget) {
            widget->stopActionByTag(BOUNCE_TAG);
            widget->setPosition(_boxPlaces[static_cast<std::size_t>(n - 1)]);
        }
        const Box& box = _boxes[static_cast<std::size_t>(n - 1)];
        look(n, box.threshold > 0 && _stars >= box.threshold ? EARNED : NOT_EARNED);
    }
    for (const Value& number : boxes.items()) {
        const int n = number.asInt32();
        // Numbers without a box are ignored, as they would index outside _boxes.
        if (n < 1 || n > 3) continue;
        look(n, CLAIMABLE);
        if (Widget* widget = child<Widget>("DownPanel/box" + std::to_string(n))) {
            auto bounce = engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(BOX_BOUNCE_SECONDS, {0, BOX_BOUNCE}),
                engine::MoveBy::create(BOX_BOUNCE_SECONDS, {0, -BOX_BOUNCE})));
            bounce->setTag(BOUNCE_TAG);
            widget->runAction(bounce);
        }
    }
    setText("DownPanel/Image_55/Label_50", "/" + std::to_string(_largest));
    if (auto* bar = child<engine::LoadingBar>("DownPanel/ProgressBar"))
        bar->setPercent(
            std::min(100.0, 100.0 * static_cast<double>(_stars) / static_cast<double>(_largest)));
}

void DungeonMapPanel::setCount(int64_t count, int64_t total) {
    GC_PANEL_GUARD();
    setText("TopPanel/Totalcount", std::to_string(count));
    setText("TopPanel/tili", std::to_string(total));
}

void DungeonMapPanel::showCount(int64_t count) {
    GC_PANEL_GUARD();
    setText("TopPanel/Totalcount", std::to_string(count));
}

void DungeonMapPanel::onEnergyUpdate() {
    GC_PANEL_GUARD();
    // An adventure shows its times in the same two labels, so an energy change must not overwrite
    // them.
    if (_kind != DungeonProxy::CHAPTER) return;
    auto* role = proxy<RoleProxy>();
    const int64_t energy = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_energy) : 0;
    setText("TopPanel/Totalcount", std::to_string(energy));
    setText("TopPanel/tili", FULL_ENERGY);
    if (auto* dungeons = proxy<DungeonProxy>()) dungeons->setCurrentTimes(energy);
}

void DungeonMapPanel::onCallItemTouch(int slot, const Value& argument) {
    GC_PANEL_GUARD();
    if (slot < 1 || slot > CITY_SLOTS) return;
    const Value entry = _entries[static_cast<std::size_t>(slot - 1)];
    // A slot that no drawing has filled has no entry, and a tap on it does nothing.
    if (entry.isNull()) return;
    // Kept for playFightAnimation, which runs later from the city panel and has no slot of its
    // own. Without a sort in the design row, the slot is used.
    _tappedSort = static_cast<int>(entry["_info"]["sort"].asInt(slot));
    if (auto* dungeons = proxy<DungeonProxy>()) dungeons->setCurrCityType(entry["id"].asInt());
    framework::BasicPanel* panel = getPanel(DungeonCityPanel::NAME);
    if (!panel) return;
    // Shown before the line-up is filled, because the set-up that setMaxFightTeam works on is made
    // by the first show.
    panel->show(entry);
    if (argument.isNull()) return;
    if (auto* city = dynamic_cast<DungeonCityPanel*>(panel)) city->setMaxFightTeam();
}

// The mask goes up first and comes down on both paths before start is called, so the fight never
// begins with the mask still set.
void DungeonMapPanel::playFightAnimation(const engine::Callback& start) {
    GC_PANEL_GUARD();
    setMask(true);
    Widget* city = getCityWidget(_tappedSort);
    const Value entry = _tappedSort >= 1 && _tappedSort <= CITY_SLOTS
                            ? _entries[static_cast<std::size_t>(_tappedSort - 1)]
                            : Value();
    Services* services = getView().services();
    // A city already won, or one whose widget is not found, starts its fight without delay.
    if (!city || !services || entry["star"].asInt() > 0) {
        setMask(false);
        start();
        return;
    }
    const ConfigRow attack = services->configData().getInfoFindByOneKey(
        "DungeonAttackConfig", "cityID", Value(_tappedSort));
    // The row's name is a list: effect, x, y and direction. A list such as ["a", 10, -20, -1]
    // plays effect a at 10, -20 mirrored; without a text in the first place the default effect
    // plays at 0, 0.
    const Value look = attack ? attack["name"] : Value();
    const std::string effect = look[0].isText() ? look[0].asText() : DEFAULT_ATTACK;
    auto layer = component::UICCBLayer::create(services->files(), effect, city, Value(), {}, true);
    if (layer) {
        layer->setPosition(look[1].asReal(0), look[2].asReal(0));
        layer->setLocalZOrder(ATTACK_Z);
        layer->setDir(look[3].asReal(1) < 0 ? -1 : 1);
    }
    // The wait is a fixed 1.6 seconds and does not depend on the effect layer, so the fight starts
    // even when no layer could be made.
    city->runAction(engine::Sequence::create(engine::DelayTime::create(ATTACK_SECONDS),
                                             engine::CallFunc::create(engine::Callback::bind(
                                                 this,
                                                 [this, start] {
                                                     setMask(false);
                                                     start();
                                                 },
                                                 "dungeon attack done"))));
}

void DungeonMapPanel::onBuyBtn() {
    GC_PANEL_GUARD();
    if (_kind == DungeonProxy::CHAPTER) {
        if (auto* role = proxy<RoleProxy>()) role->getBuyEnergyBox(this);
        return;
    }
    // First step of buying times: this asks for the price, the reply reaches onBuyTimes,
    // offerTimes has the player confirm, and the second request then buys.
    dispatchEvent(DungeonEvent::BUYTIMES_REQ, Value(1));
}

void DungeonMapPanel::onBuyTimes(const Value& reply) {
    GC_PANEL_GUARD();
    // A reply of type 1 carries only the price and changes no times. It leads to an offer for
    // dungeons 1 and 2 and is otherwise dropped.
    if (reply["type"].asInt() == 1) {
        const int64_t dungeon = reply["dungeoId"].asInt();
        if (dungeon == 1 || dungeon == 2) offerTimes(reply["money"].asInt());
        return;
    }
    // A refused purchase (a reply the server did not grant) keeps the times.
    if (reply["rs"].asInt() != 0) return;
    const int64_t times = reply["advanceTimes"].asInt();
    if (auto* dungeons = proxy<DungeonProxy>()) {
        dungeons->setTimesById(reply["dungeoId"].asInt(), times);
        dungeons->setCurrentTimes(times);
    }
    showCount(times);
}

void DungeonMapPanel::offerTimes(int64_t price) {
    GC_PANEL_GUARD();
    // The question is not asked here but passed along with the price as callFunc, so the gold
    // check comes before the message box. The buying request is sent only from the box's own
    // callback.
    const Value ask = engine::Callback::bind(
        this,
        [this, price] {
            showMessageBox(
                getTextWord(BUY_TEXT) + std::to_string(price) + getTextWord(BUY_TAIL_TEXT),
                engine::Callback::bind(
                    this, [this] { dispatchEvent(DungeonEvent::BUYTIMES_REQ, Value(2)); },
                    "dungeon buy times"));
        },
        "dungeon offer times");
    isShowRechargeUI(Value::map({{"money", price}, {"callFunc", ask}}));
}

void DungeonMapPanel::isShowRechargeUI(const Value& record) {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this, record, getView().getParent());
}

void DungeonMapPanel::onExitBtn() {
    GC_PANEL_GUARD();
    for (int slot = 1; slot <= CITY_SLOTS; ++slot) {
        const Value entry = _entries[static_cast<std::size_t>(slot - 1)];
        Widget* city = getCityWidget(slot);
        // Cities under a visible fog stay as they are. The others, and the boxes below, remain
        // hidden until a drawing turns them on again through layOutCity and setBar.
        if (city && !isFogged(slot)) city->setVisible(false);
    }
    for (int n = 1; n <= 3; ++n)
        if (Widget* box = child<Widget>("DownPanel/box" + std::to_string(n)))
            box->setVisible(false);
    dispatchEvent(DungeonEvent::HIDE_SELF_EVENT);
}

void DungeonMapPanel::onBoxTap(int number) {
    GC_PANEL_GUARD();
    auto* popup = dynamic_cast<DungeonRewardPanel*>(getPanel(DungeonRewardPanel::NAME));
    if (!popup) return;
    const Box& box = _boxes[static_cast<std::size_t>(number - 1)];
    // The popup gets the box as it stands at the tap, together with the dungeon's id, so the
    // numbers shown belong to the last drawing or claim.
    popup->show(Value::map({{"boxNum", box.number},
                            {"threshold", box.threshold},
                            {"status", box.status},
                            {"reward", box.reward},
                            {"dungeoId", _dungeonId}}));
}

}  // namespace game

/*
 * Plays attacks on the boss as figures that run in, strike and go home. startAction spreads a
 * batch over two timed queues; an attack taken from its queue reaches createAction, which claims a
 * slot and starts the run, and the run leads through onRunArrive to onStrikeEnd. The moveing flag
 * keeps two runs off one slot. Slots are numbered from 1 but stored from 0, hence the k - 1. Slot
 * widgets, boss and boss model are held weakly, so they are fetched again when needed and may be
 * gone.
 */
#include "modules/worldBoss/panel/WorldBossStage.h"

#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "component/ComponentUtils.h"
#include "component/UIMovieClip.h"
#include "component/UiServices.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPath.h"

namespace game {

using engine::Callback;
using engine::Value;
using engine::Vec2;

namespace {

constexpr std::array<Vec2, WorldBossStage::SLOTS> HOMES{{{-200, 400}, {-200, 250}, {-200, 100}, {-200, 100}}};
constexpr int EFFECT_Z = 15;
constexpr engine::Color3B FLASH{219, 76, 76};
constexpr engine::Color3B UNTINTED{255, 255, 255};
constexpr int HIT_X = 40, HIT_Y_BELOW = 35, HIT_Y_ABOVE = 55;
// Shares of the boss model's size by which targetOf shifts the point where a run ends.
constexpr double TARGET_X = 0.9, TARGET_Y = 0.01;
constexpr int RUNS_SHOWN = 3;

engine::Widget* below(engine::Widget* from, std::string_view path) {
    return from ? engine::findWidgetByPath(from, path) : nullptr;
}

// The clip starts hidden and belongs to the caller, who shows it when it plays.
std::unique_ptr<component::UIMovieClip> clipOn(engine::Node* parent, const char* name, Vec2 at) {
    auto clip = std::make_unique<component::UIMovieClip>(name);
    clip->setParent(parent);
    clip->setLocalZOrder(EFFECT_Z);
    clip->setPosition(at.x, at.y);
    clip->setVisible(false);
    return clip;
}

}  // namespace

WorldBossStage::WorldBossStage(component::UiServices& services, engine::Scheduler& scheduler,
                               std::array<engine::Widget*, SLOTS> slots, engine::Widget* boss)
    : Ref("WorldBossStage"),
      _services(services),
      _boss(boss),
      _attackQueue(engine::make<framework::FrameQueue>(scheduler, ATTACK_GAP)),
      _frameQueue(engine::make<framework::FrameQueue>(scheduler, NUMBER_GAP)) {
    for (int i = 0; i < SLOTS; ++i) {
        Slot& slot = _slots[i];
        slot.widget = slots[i];
        slot.home = HOMES[i];
        if (!slots[i]) continue;
        slots[i]->setPosition(slot.home);
        // The clip hangs on the slot's parent, so it shares the coordinates of the slot's own
        // position and does not travel with the running widget.
        slot.strike = clipOn(slots[i]->getParent(), "rgb-hit-bing", slot.home);
        slot.strike->setAnchorPoint(0, 0);
    }
    if (boss) {
        _effect0 = clipOn(boss, "rgb-hit-a", {EFFECT_X, EFFECT_Y});
        _effect1 = clipOn(boss, "rgb-hit-b", {EFFECT_X, EFFECT_Y});
    }
}

WorldBossStage::~WorldBossStage() { finalize(); }

// Can run twice, by call and again from the destructor, so models and clips are reset to null. The
// queues are kept, so their own finalize has to bear a second call; they go first, so that no
// queued start reaches a slot being emptied.
void WorldBossStage::finalize() {
    if (_attackQueue) _attackQueue->finalize();
    if (_frameQueue) _frameQueue->finalize();
    for (Slot& slot : _slots) {
        if (slot.model) slot.model->destory();
        slot.model.reset();
        if (slot.strike) slot.strike->finalize();
        slot.strike.reset();
    }
    if (_effect0) _effect0->finalize();
    if (_effect1) _effect1->finalize();
    _effect0.reset();
    _effect1.reset();
}

// Both ends are included: draw(1, 3) yields 1, 2 or 3.
int WorldBossStage::draw(int from, int to) {
    std::uniform_int_distribution<int> pick(from, to);
    return pick(_services.random);
}

void WorldBossStage::startAction(const Value& infos) {
    const int n = static_cast<int>(infos.size());
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Up to three entries keep their order and all run. Five might be shuffled to 3, 0, 4, 1, 2:
    // entries 3, 0 and 4 then run, while 1 and 2 pass just their damage to the number queue.
    if (n > RUNS_SHOWN) {
        for (int i = 0; i < n; ++i) std::swap(order[i], order[draw(1, n) - 1]);
    }
    for (int i = 0; i < n; ++i) {
        const Value entry = infos.at(static_cast<std::size_t>(order[i]));
        if (n <= RUNS_SHOWN || i < RUNS_SHOWN) {
            _attackQueue->push(Callback::of<&WorldBossStage::commonShowAction>(this), entry);
        } else {
            _frameQueue->push(Callback::of<&WorldBossStage::showDamgeText>(this), entry["damage"]);
        }
    }
}

void WorldBossStage::commonShowAction(const Value& entry) {
    // Tested when the entry leaves the queue, not when it enters, so a setSelf call in between
    // still counts.
    if (!_autoFight && entry["name"].asText() == _myName) return;
    createAction(entry, true, false);
}

// With the boss at (500, 300) and a model of 300 by 400, x is 500 - 270 = 230, and y is 304 for
// slot 1, 300 for slot 2 and 296 for slots 3 and 4. Without a model the run ends at the boss's own
// position.
Vec2 WorldBossStage::targetOf(int slot) const {
    engine::Widget* boss = _boss.get();
    Vec2 at = boss ? boss->getPosition() : Vec2{};
    component::SpineModel* model = _bossModel.get();
    if (!model) return at;
    const engine::Size size = model->getContentSize();
    at.x -= TARGET_X * size.width;
    if (slot == 1) at.y += TARGET_Y * size.height;
    if (slot >= 3) at.y -= TARGET_Y * size.height;
    return at;
}

// An own attack takes slot 4 if that is free and otherwise looks among 1 to 3 like the rest. The
// slot is marked busy before the run is set up and stays so until onStrikeEnd, resetSlot or
// freeSlot clears it.
void WorldBossStage::createAction(const Value& entry, bool showDamage, bool own) {
    int found = 0;
    if (own && !_slots[OWN_SLOT - 1].moveing) found = OWN_SLOT;
    for (int k = 1; !found && k < OWN_SLOT; ++k)
        if (!_slots[k - 1].moveing) found = k;
    if (!found) return;
    Slot& slot = _slots[found - 1];
    engine::Widget* widget = slot.widget.get();
    if (!widget) return;
    slot.moveing = true;
    widget->stopAllActions();
    if (slot.model) slot.model->destory();

    engine::Widget* mark = below(widget, "teamImg/stateImg");
    if (mark) {
        // Shows the mark in about 40 percent of runs: 400 of the 1000 equally likely draws.
        mark->setVisible(draw(1, MARK_DRAWS) <= MARK_CHANCE);
        mark->stopAllActions();
        // The pulse stopped above may have left the mark between 0.6 and 1, so the new one starts
        // from full size.
        mark->setScale(1);
        mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(MARK_PULSE, MARK_SCALE), engine::ScaleTo::create(MARK_PULSE, 1))));
    }
    auto* name = dynamic_cast<engine::Text*>(below(widget, "teamImg/teamNameLab"));
    if (name) name->setString(entry["name"].asText());

    // The factory object outlives a run: destory releases its troop, and the next create fills it
    // again.
    if (!slot.model) slot.model = std::make_unique<SoldiersFactory>(_services);
    slot.model->create(below(widget, "teamImg"), static_cast<int>(entry["icon"].asInt()));
    const double centre = slot.model->getPosX();
    // The troop's extents are read after create, since they depend on the figures just made. With
    // a top at 90 and a mark 20 high, the mark is centred at 100, resting on the troop.
    if (mark) mark->setPosition({centre, slot.model->getMaxHeight() + mark->getContentSize().height / 2});
    if (name) name->setPosition({centre, slot.model->getMinHeight() - name->getContentSize().height / 10});
    slot.model->runAction("run", true);

    const Vec2 target = targetOf(found);
    if (slot.strike) {
        slot.strike->setScale(1);
        slot.strike->setPosition(target.x, target.y);
    }
    // The duration follows from the distance, so long and short runs have the same average speed:
    // 600 units take 3 s. The sine ease shifts the pace within that time but not its length.
    const double distance = std::hypot(target.x - slot.home.x, target.y - slot.home.y);
    const Value damage = entry["damage"];
    widget->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::MoveTo::create(distance / RUN_SPEED, target)),
        engine::CallFunc::create(Callback::bind(
            this, [this, found, showDamage, damage] { onRunArrive(found, showDamage, damage); },
            "WorldBossStage.arrive"))));
}

void WorldBossStage::onRunArrive(int k, bool showDamage, const Value& damage) {
    if (component::SpineModel* model = _bossModel.get()) {
        if (engine::Node* node = model->getModelNode()) {
            node->setColor(FLASH);
            // The tint is taken back after 0.25 s by an action on the node itself, which hands the
            // node to the callback, so no pointer to the model has to be kept.
            node->runAction(engine::Sequence::create(
                engine::DelayTime::create(FLASH_MS / 1000.0),
                engine::CallFunc::create(Callback::lambda([](const Value& target) {
                    if (auto* tinted = dynamic_cast<engine::Node*>(target.asObject())) tinted->setColor(UNTINTED);
                }))));
        }
    }
    // Even and odd slots use different hit clips, so neighbouring slots that strike together do
    // not share one.
    component::UIMovieClip* hit = (k == 2 || k == 4) ? _effect0.get() : _effect1.get();
    if (hit) {
        // Scatters the hit around its base point: x falls in -80 to 0, y in 35 to 125.
        hit->setPosition(EFFECT_X + draw(-HIT_X, HIT_X), EFFECT_Y + draw(-HIT_Y_BELOW, HIT_Y_ABOVE));
        hit->setVisible(true);
        component::UIMovieClip* self = hit;
        hit->play(false, Callback::bind(this, [self] { self->setVisible(false); }, "WorldBossStage.hitDone"));
    }
    Slot& slot = _slots[k - 1];
    if (slot.strike) {
        slot.strike->setVisible(true);
        slot.strike->play(false, Callback::bind(this, [this, k] { onStrikeEnd(k); }, "WorldBossStage.strikeDone"));
        // A clip with no frames never ends by itself.
        if (slot.strike->addFrames(slot.strike->getName()).empty()) onStrikeEnd(k);
    } else {
        onStrikeEnd(k);
    }
    if (showDamage) showDamgeText(damage);
}

// Slot 4 stays marked busy here and has to be released through freeSlot or resetSlot. The
// own-strike callback comes last, when the slot is home and its troop released.
void WorldBossStage::onStrikeEnd(int k) {
    Slot& slot = _slots[k - 1];
    if (engine::Widget* widget = slot.widget.get()) widget->setPosition(slot.home);
    if (k != OWN_SLOT) slot.moveing = false;
    if (slot.model) slot.model->destory();
    if (slot.strike) slot.strike->setVisible(false);
    if (k == OWN_SLOT && _onOwnStrikeEnd) _onOwnStrikeEnd();
}

void WorldBossStage::showDamgeText(const Value& damage) {
    engine::Widget* boss = _boss.get();
    if (!boss) return;
    engine::RefPtr<engine::LabelAtlas> label =
        component::ComponentUtils::createTextAtlas(boss, NUMBER_FONT, NUMBER_W, NUMBER_H);
    if (!label) return;
    label->setString(std::to_string(damage.asInt()));
    component::SpineModel* model = _bossModel.get();
    const double height = model ? model->getContentSize().height : 0;
    // The number starts just above the model: with a model 400 high and a label 40 high, y is 400
    // + 40 * 0.5 * 1.1 = 422. Without a model it starts from height 0.
    label->setPosition({0, height + label->getContentSize().height * 0.5 * BOSS_SCALE});
    label->runAction(engine::Sequence::create(
        engine::MoveBy::create(NUMBER_TIME, Vec2{static_cast<double>(draw(-NUMBER_DRIFT, NUMBER_DRIFT)), NUMBER_RISE}),
        engine::CallFunc::create(Callback::lambda([](const Value& node) {
            if (auto* target = dynamic_cast<engine::Node*>(node.asObject())) target->removeFromParent();
        }))));
}

// Stopping the actions also drops the pending arrival, so a run cut short brings no hit and no
// number. The own-strike callback is not called from here.
void WorldBossStage::resetSlot(int k) {
    Slot& slot = _slots[k - 1];
    if (engine::Widget* widget = slot.widget.get()) {
        widget->stopAllActions();
        widget->setPosition(slot.home);
    }
    slot.moveing = false;
    if (slot.model) slot.model->destory();
    if (slot.strike) slot.strike->setVisible(false);
}

// Affects waiting starts and numbers; runs already under way go on.
void WorldBossStage::clearQueues() {
    _attackQueue->clear();
    _frameQueue->clear();
}

void WorldBossStage::stopPulses() {
    for (int k = 1; k < OWN_SLOT; ++k) {
        engine::Widget* mark = below(_slots[k - 1].widget.get(), "teamImg/stateImg");
        if (!mark) continue;
        mark->stopAllActions();
        mark->setScale(1);
    }
}

}  // namespace game

/*
 * Builds a stack's models and labels on an anchor node and drives them as one unit. The
 * constructor reads the config tables, fills the panel and then makes the models, which _modelMap
 * keeps by number from 1. Group animations go through playAnimation, which counts down over the
 * living models and relies on the _listeners registry to hear each model once. Moves run as
 * actions on the anchor or the models, delays as battle timers. finalize clears _rootNode, and
 * methods that need the anchor test it first, so late calls do nothing.
 */
#include "modules/battle/core/Puppet.h"

#include <cmath>

#include "component/SpineEffect.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/utils/ColorUtils.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/TextWords.h"
#include "modules/battle/core/Battle.h"
#include "modules/battle/core/blood/effect/BirthBuffEffect.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace battleCore {

namespace {

constexpr int NAME_TEXT_ID = 390;
constexpr double HERO_IMAGE_SCALE = 0.3;
constexpr int COUNSELLOR_FIRST_GRADE = 1;

// Gives null for a null parent, for a missing child and for a child of another type, so callers
// need a single test and a panel may lack any of its widgets.
template <class W>
W* childOf(engine::Node* parent, std::string_view name) {
    return parent ? dynamic_cast<W*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

// _camp is declared before _defaultDir, and _defaultDir before _curDir, so each is set when the
// next one reads it. Health starts full: _curHp and _maxHp both take attr.hp.
Puppet::Puppet(Battle& battle, const PuppetRecord& attr, engine::Node* anchor)
    : Ref("Puppet"),
      _battle(battle),
      _rootNode(anchor),
      _index(attr.index),
      _heroId(attr.heroId),
      _camp(BattleCamp::ofSlot(attr.index)),
      _defaultDir(_camp == BattleCamp::Left ? ModelDirection::Right : ModelDirection::Left),
      _curDir(_defaultDir),
      _curHp(attr.hp),
      _maxHp(attr.hp),
      _modelType(attr.modelList),
      _name(attr.name),
      _birthBuffs(attr.buffs) {
    anchor->setVisible(true);
    anchor->setProperty("puppet", engine::Value(static_cast<const engine::Ref*>(this)));
    _infoPanel = anchor->getChildByName("infoPanel");
    _spawPos = anchor->getPosition();
    // An anchor may carry a "srcPos" map with x and y, the place birthMove runs to; without one
    // the anchor's present position serves.
    const engine::Value srcPos = anchor->getProperty("srcPos");
    _srcPos = srcPos.isMap() ? engine::Vec2{srcPos["x"].asReal(), srcPos["y"].asReal()} : _spawPos;

    game::ConfigDataManager& tables = _battle.services().configData;
    // This branch leaves _defaultModelNum at 0, so makeModels below has nothing to loop over.
    if (attr.isCounsellor()) {
        // A counsellor's number is a picture, never a model.
        const engine::Value icon =
            tables.getConfigByPowerAndID(game::GamePowerConfig::Counsellor, attr.modelList);
        engine::RefPtr<engine::Sprite> sprite =
            _battle.services().textures.createSprite(icon["url"].asText());
        sprite->setPosition(EFFECT_POINT);
        addChild(sprite, BUFF_ICON_Z);
    } else {
        game::ConfigRow group = tables.getInfoFindByOneKey("ModelGroConfig", "modelID", attr.modelList);
        if (!group) {
            const int kind = attr.modelList / 100 >= 1 && attr.modelList / 100 <= 5 ? attr.modelList / 100 : 1;
            const int standIn = kind * 100 + COUNSELLOR_FIRST_GRADE;
            framework::logger::error("battle stack %d: no ModelGroConfig row for model %d, drawn as %d",
                                     _index, attr.modelList, standIn);
            // _modelType has to change too, because makeModels builds the models from it and not
            // from the row.
            _modelType = standIn;
            group = tables.getInfoFindByOneKey("ModelGroConfig", "modelID", standIn);
        }
        _defaultModelNum = static_cast<int>(group.getInt("num", 1));
        _defaultZhenfa = static_cast<int>(group.getInt("formationID", STAND_IN_FORMATION));
        _modelName = group.getText("modelName");
    }
    _curZhenfa = _defaultZhenfa;

    if (auto* hpTxt = childOf<engine::Node>(_infoPanel, "hpTxt")) hpTxt->setVisible(true);
    if (_infoPanel) _infoPanel->setVisible(true);
    setHpTxt(_curHp, attr.num);
    setModelName();
    _liveModelNum = _defaultModelNum;
    // Comes last, since it needs the final model type, the model count and the default formation.
    makeModels();
}

void Puppet::makeModels() {
    component::SpineModelPool& pool = _battle.services().spineModels;
    for (int i = 1; i <= _defaultModelNum; ++i) {
        const engine::Vec2 at = positionOf(_defaultZhenfa, i);
        auto model = engine::make<component::SpineModel>(pool, _modelType, _rootNode.get(), true);
        model->playAnimation(std::string(ModelAnimation::Wait), true);
        model->setDirection(_defaultDir);
        model->setPosition(at.x, at.y);
        // A model with a smaller y gets a higher z order, so nearer ranks cover those behind: y 30
        // gives 70, y 60 gives 40.
        model->setLocalZOrder(100 - static_cast<int>(at.y));
        model->setScale(1);
        _modelMap[i] = model;
    }
}

engine::Vec2 Puppet::positionOf(int formation, int modelNumber) const {
    game::ConfigDataManager& tables = _battle.services().configData;
    for (int type : {formation, STAND_IN_FORMATION}) {
        const game::ConfigRow row = tables.getInfoFindByThreeKey(
            "ZhenfaConfig", "type", type, "eye", modelNumber, "camp", _camp);
        if (row) {
            if (type != formation && !_loggedPosition) {
                framework::logger::error(
                    "battle stack %d: formation %d has no place %d for camp %d, formation %d used",
                    _index, formation, modelNumber, _camp, type);
                // The flag is set from a const method; it keeps a stack of many models from
                // logging the same gap for each of them.
                const_cast<Puppet*>(this)->_loggedPosition = true;
            }
            return {row.get("x").asReal(), row.get("y").asReal()};
        }
    }
    return EFFECT_POINT;
}

void Puppet::finalize() {
    // A null _rootNode marks a finalized stack, so a second call returns here.
    if (!_rootNode) return;
    _rootNode->removeProperty("puppet");
    _rootNode->stopAllActions();
    // Pending listeners are dropped without being run, and before the models go, so no completion
    // fires during the teardown.
    _listeners.clear();
    _onAllDead.clear();
    for (auto& [number, model] : _modelMap) model->finalize(true);
    _modelMap.clear();
    for (auto& [type, node] : _boolItems) node->removeFromParent();
    _boolItems.clear();
    // The references are weak because an icon may have been removed and freed already, as
    // playBuffEffect does when its effect ends.
    for (const auto& weak : _ownNodes) {
        if (engine::Node* node = weak.get()) node->removeFromParent();
    }
    _ownNodes.clear();
    _rootNode = nullptr;
    _infoPanel = nullptr;
}

void Puppet::birthMove(const engine::Callback& onArrived) {
    if (!_rootNode) return;
    // The run starts BIRTH_DISTANCE along x from its goal, on the side given by the sign of
    // _defaultDir: with _srcPos (400, 100) and _defaultDir 1 it goes from (700, 100) to (400,
    // 100).
    _rootNode->setPosition(_srcPos.x + BIRTH_DISTANCE * _defaultDir, _srcPos.y);
    playAnimation(ModelAnimation::Run, true);
    _rootNode->runAction(engine::Sequence::create(
        engine::MoveTo::create(BIRTH_SECONDS, _srcPos),
        engine::CallFunc::create(engine::Callback::bind(this, [this, onArrived] {
            playAnimation(ModelAnimation::Wait, true);
            if (onArrived) onArrived();
        }))));
}

// A buff without a row yields 0, the same as one with no icon, and playBirthBuffEffect skips both.
int Puppet::buffShowId(game::ConfigDataManager& tables, int buff) {
    const game::ConfigRow row = tables.getConfigById("BuffConfig", buff);
    return row ? static_cast<int>(row.getInt("showID")) : 0;
}

std::string Puppet::buffIconPath(int showID) {
    return "images/buffIcon/" + std::to_string(showID) + ".png";
}

// The first buff with an icon plays at once, and all later ones share the same delay instead of
// queueing. For show ids 0, 4, 6 and 9, icon 4 starts now while 6 and 9 are both timed for 1000
// ms. The win animation loops only if at least one icon was found.
void Puppet::playBirthBuffEffect() {
    game::ConfigDataManager& tables = _battle.services().configData;
    bool shown = false;
    for (int buff : _birthBuffs) {
        const int showID = buffShowId(tables, buff);
        if (showID == 0) continue;
        if (!shown) {
            playBuffEffect(showID);
        } else {
            addTimerOnce(LATER_BUFF_DELAY_MS,
                         engine::Callback::bind(this, [this, showID] { playBuffEffect(showID); }));
        }
        shown = true;
    }
    if (shown) playAnimation(ModelAnimation::Win, true);
}

void Puppet::playBuffEffect(int showID) {
    // Later buffs arrive here from a timer, by which time the stack may be finalized.
    if (!_rootNode) return;
    engine::RefPtr<engine::Sprite> icon =
        _battle.services().textures.createSprite(buffIconPath(showID));
    icon->setPosition(EFFECT_POINT);
    addChild(icon, BUFF_ICON_Z);
    // Both ends are included, so the wait is 0 to 500 ms, handed on as 0 to 0.5 seconds. It also
    // spreads out icons that were started together.
    std::uniform_int_distribution<int> delay(0, BUFF_RANDOM_DELAY_MS);
    const double seconds = delay(_battle.services().random) / 1000.0;
    // Held weakly so that the pending effect does not keep an icon alive which finalize has
    // already taken away.
    engine::WeakRef<engine::Node> weak(icon.get());
    BirthBuffEffect::play(icon.get(), seconds, engine::Callback::lambda([weak] {
        if (engine::Node* node = weak.get()) node->removeFromParent();
    }));
}

// Calls onComplete once, after the last living model has finished, and onEvent once, after the
// last has reported eventName. With three living models of which one lacks the animation, the
// count drops from 3 to 2 at once and the other two bring it to 0. For a looping animation the
// first pass is what counts.
void Puppet::playAnimation(std::string_view name, bool loop, const engine::Callback& onComplete,
                           std::string_view eventName, const engine::Callback& onEvent) {
    struct Countdown {
        std::size_t left;
        engine::Callback then;
        void one() {
            if (left > 0 && --left == 0 && then) then();
        }
    };
    // Numbers are collected up front instead of looping over _modelMap, because flushListeners
    // runs callbacks that may change the map. For the same reason each model is looked up again
    // below.
    std::vector<int> living;
    for (const auto& [number, model] : _modelMap) {
        if (!isDying(number)) living.push_back(number);
    }
    const bool listensEvent = !eventName.empty() && onEvent;
    // A countdown from 0 would never fire, so with no living model both callbacks are called
    // directly.
    if (living.empty()) {
        if (onComplete) onComplete();
        if (listensEvent) onEvent();
        return;
    }
    auto completes = std::make_shared<Countdown>(Countdown{living.size(), onComplete});
    auto events = std::make_shared<Countdown>(Countdown{living.size(), onEvent});
    const std::string animation(name);
    const std::string event(eventName);
    // A completion run by flushListeners may release the last outside reference to this stack.
    engine::RefPtr<Puppet> hold(this);
    for (int number : living) {
        // Has to precede the new animation: the old one's completions are settled first, and the
        // listeners added below are not swept away with them.
        flushListeners(number);
        auto found = _modelMap.find(number);
        if (found == _modelMap.end()) continue;
        component::SpineModel& model = *found->second;
        engine::SkeletonAnimation* node = model.getModelNode();
        if (!node || !node->getData().findAnimation(animation)) {
            // Nothing to wait for on a model that cannot play it.
            model.playAnimation(animation, loop);
            if (onComplete) completes->one();
            if (listensEvent) events->one();
            continue;
        }
        model.playAnimation(animation, loop);
        if (onComplete) listenOnce(number, "complete", animation, [completes] { completes->one(); });
        if (listensEvent) listenOnce(number, event, animation, [events] { events->one(); });
    }
}

// The model must be in _modelMap. The bound callback carries only the id, so if the entry is gone
// by the time it fires, onListener finds nothing and returns.
void Puppet::listenOnce(int model, const std::string& event, const std::string& animation,
                        std::function<void()> then) {
    const uint64_t id = _nextListener++;
    engine::Callback callback = engine::Callback::bind(this, [this, id] { onListener(id); });
    _listeners[id] = Listener{model, event, animation, callback, std::move(then)};
    _modelMap[model]->addEventLister(event, animation, callback);
}

void Puppet::onListener(uint64_t id) {
    auto found = _listeners.find(id);
    if (found == _listeners.end()) return;
    // The entry is moved out and erased before `then` runs, because `then` may start another
    // animation that flushes or adds listeners; this one cannot be run twice.
    Listener listener = std::move(found->second);
    _listeners.erase(found);
    auto model = _modelMap.find(listener.model);
    if (model != _modelMap.end())
        model->second->removeEventLister(listener.event, listener.animation, listener.callback);
    if (listener.then) listener.then();
}

// Works in two passes. onListener erases from _listeners and runs foreign code, which could
// invalidate the iterator, so completions are only noted in the loop and run after it. An id that
// an earlier completion has already settled is ignored by onListener.
void Puppet::flushListeners(int model) {
    // A cut-short animation has ended; its frame events never came.
    std::vector<uint64_t> pending;
    for (auto it = _listeners.begin(); it != _listeners.end();) {
        if (it->second.model != model) {
            ++it;
        } else if (it->second.event == "complete") {
            pending.push_back(it->first);
            ++it;
        } else {
            if (auto found = _modelMap.find(model); found != _modelMap.end())
                found->second->removeEventLister(it->second.event, it->second.animation, it->second.callback);
            it = _listeners.erase(it);
        }
    }
    for (uint64_t id : pending) onListener(id);
}

void Puppet::changeZhenfa(int formation, int ms, const engine::Callback& onDone) {
    // With the formation unchanged, or no models to move, no action would ever report back, so
    // onDone is called here.
    if (formation == _curZhenfa || _modelMap.empty()) {
        _curZhenfa = formation;
        if (onDone) onDone();
        return;
    }
    // The new formation counts as current from the start of the move, not from its end.
    _curZhenfa = formation;
    framework::logger::info("=----changeZhenfa--zhenfaId:%d----modelType:%d--------", formation,
                            _modelType);
    const double seconds = std::max(0, ms) / 1000.0;
    // Shared by the actions of all models; whichever arrives last brings it to 0 and calls onDone.
    auto left = std::make_shared<std::size_t>(_modelMap.size());
    for (const auto& [number, model] : _modelMap) {
        const engine::Vec2 at = positionOf(formation, number);
        component::SpineModel* raw = model.get();
        model->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(seconds, at),
                                  engine::ScaleTo::create(seconds, raw->getDirection(), 1)),
            engine::CallFunc::create(engine::Callback::bind(this, [raw, at, left, onDone] {
                // The z order follows the y of the new place and changes only on arrival.
                raw->setLocalZOrder(100 - static_cast<int>(at.y));
                if (--*left == 0 && onDone) onDone();
            }))));
    }
}

void Puppet::characterColor(int r, int g, int b) {
    for (const auto& [number, model] : _modelMap) {
        // Each model fades to the colour in 0.2 seconds and back to white in another 0.2.
        model->runModelAction(engine::Sequence::create(
            engine::TintTo::create(0.2, static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                   static_cast<uint8_t>(b)),
            engine::TintTo::create(0.2, 255, 255, 255)));
    }
}

// Tints the battle view's panel root, not this stack. `seconds` is the length of one way, so the
// whole flash takes twice that. Values are clamped to a byte: 300 becomes 255, -5 becomes 0.
void Puppet::backgroundColorAction(int r, int g, int b, int opacity, double seconds) {
    engine::Node* root = _battle.getBattleView().getPanelRoot();
    if (!root) return;
    auto byte = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    root->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::TintTo::create(seconds, byte(r), byte(g), byte(b)),
                              engine::FadeTo::create(seconds, byte(opacity))),
        engine::Spawn::create(engine::TintTo::create(seconds, 255, 255, 255),
                              engine::FadeTo::create(seconds, 255))));
}

void Puppet::playEffect(const std::string& name, double dx, double dy, int delayMs) {
    framework::logger::info("低阶特效 Puppet effectName,dx,dy,delay,dir=%s,%d,%d,%d,%d",
                            name.c_str(), static_cast<int>(dx), static_cast<int>(dy), delayMs,
                            _curDir);
    // The facing and the root are read when the effect starts, not when it was asked for, so a
    // turn during the delay counts and a finalized stack shows nothing.
    auto start = [this, name, dx, dy] {
        if (!_rootNode) return;
        engine::RefPtr<component::SpineEffect> effect = _battle.startEffect(name, _rootNode.get());
        if (!effect) return;
        // dx is mirrored by the facing: dx 20 gives x 70 with _curDir 1 and x 30 with -1. dy is
        // not mirrored.
        effect->setPosition(EFFECT_POINT.x + dx * _curDir, EFFECT_POINT.y + dy);
        effect->setLocalZorder(EFFECT_Z);
        effect->setDirection(_curDir);
    };
    if (delayMs > 0) {
        addTimerOnce(delayMs, engine::Callback::bind(this, start));
    } else {
        start();
    }
}

void Puppet::moveTo(const engine::Vec2& position, double speed, const engine::Callback& onDone) {
    if (!_rootNode) return;
    const engine::Vec2 from = _rootNode->getPosition();
    const double dx = position.x - from.x;
    // A purely vertical move keeps the present facing.
    if (dx != 0) setDirection(dx < 0 ? ModelDirection::Left : ModelDirection::Right);
    const double distance = std::hypot(dx, position.y - from.y);
    // From (0, 0) to (30, 40) at speed 100 the distance is 50 and the move takes 0.5 seconds. A
    // speed of 0 or less gives a move of 0 seconds.
    const double seconds = speed > 0 ? distance / speed : 0;
    playAnimation(ModelAnimation::Run, true);
    _rootNode->runAction(engine::Sequence::create(
        engine::MoveTo::create(seconds, position),
        engine::CallFunc::create(engine::Callback::bind(this, [this, onDone] {
            playAnimation(ModelAnimation::Wait, true);
            // The default facing is restored before onDone, so a move or turn that onDone starts
            // is not undone.
            setDirection(_defaultDir);
            if (onDone) onDone();
        }))));
}

void Puppet::setHpTxt(int64_t hp, int num) {
    if (auto* hpTxt = childOf<engine::Text>(_infoPanel, "hpTxt")) hpTxt->setString(std::to_string(num));
    if (auto* hpBar = childOf<engine::LoadingBar>(_infoPanel, "hpBar")) {
        // The text shows num, while hp only feeds the bar. The casts keep the fraction: 250 of
        // 1000 gives 25 percent, where integer division would give 0. A maximum of 0 gives an
        // empty bar.
        hpBar->setPercent(_maxHp > 0 ? static_cast<double>(hp) / static_cast<double>(_maxHp) * 100 : 0);
        hpBar->setVisible(false);
    }
}

// A stack with a leader gets the hero's picture, name and quality colour; one without hides the
// picture and the name. Any widget may be missing from the panel.
void Puppet::setModelName() {
    auto* nameTxt = childOf<engine::Text>(_infoPanel, "nameTxt");
    auto* heroImg = childOf<engine::ImageView>(_infoPanel, "heroImg");
    if (nameTxt) nameTxt->setString(_modelName);
    if (_heroId > 0) {
        const engine::Value hero = _battle.services().configData.getConfigByPowerAndID(
            game::GamePowerConfig::Hero, _heroId);
        if (heroImg) {
            _battle.services().textures.updateImageView(heroImg, hero["url"].asText());
            heroImg->setScale(HERO_IMAGE_SCALE);
            heroImg->setVisible(true);
        }
        if (nameTxt) {
            nameTxt->setString(hero["name"].asText());
            const auto colour = framework::ColorUtils::getColorByQuality(hero["color"].asInt32());
            if (colour) nameTxt->setTextColor({colour->r, colour->g, colour->b, 255});
        }
        // The hero's name is filled in but stays hidden behind the soldier count until
        // setHeroNameVisible(true) swaps them.
        setHeroNameVisible(false);
        return;
    }
    if (heroImg) heroImg->setVisible(false);
    if (nameTxt) {
        nameTxt->setVisible(false);
        const engine::Color3B white = framework::ColorUtils::wordWhiteColor;
        nameTxt->setTextColor({white.r, white.g, white.b, 255});
        nameTxt->setString(std::string(game::TextWords::getTextWord(NAME_TEXT_ID).value_or("")));
    }
}

// Name and soldier count take turns: showing one hides the other.
void Puppet::setHeroNameVisible(bool visible) {
    if (auto* nameTxt = childOf<engine::Node>(_infoPanel, "nameTxt")) nameTxt->setVisible(visible);
    if (auto* hpTxt = childOf<engine::Node>(_infoPanel, "hpTxt")) hpTxt->setVisible(!visible);
}

void Puppet::hideInfoPanel() {
    if (_infoPanel) _infoPanel->setVisible(false);
    if (_rootNode) _rootNode->setVisible(false);
}

// _curDir is stored even when there are no models, since playEffect mirrors by it.
void Puppet::setDirection(int dir) {
    if (dir == _curDir) return;
    _curDir = dir;
    for (const auto& [number, model] : _modelMap) model->setDirection(dir);
}

engine::Vec2 Puppet::getCenterPosition() const { return getPosition() + CENTRE_OFFSET; }

engine::Vec2 Puppet::getPosition() const {
    // After finalize this is (0, 0), and getCenterPosition then gives just CENTRE_OFFSET.
    return _rootNode ? _rootNode->getPosition() : engine::Vec2{0, 0};
}

void Puppet::setPosition(double x, double y) {
    if (_rootNode) _rootNode->setPosition(x, y);
}

void Puppet::setVisible(bool visible) {
    if (_rootNode) _rootNode->setVisible(visible);
}

void Puppet::stopAllActions() {
    if (_rootNode) _rootNode->stopAllActions();
}

engine::Node* Puppet::getMapPanel() const { return _rootNode ? _rootNode->getParent() : nullptr; }

component::SpineModel* Puppet::getModel(int modelNumber) const {
    auto found = _modelMap.find(modelNumber);
    return found == _modelMap.end() ? nullptr : found->second.get();
}

engine::Node* Puppet::getHurtNumber(int hurtType) const {
    auto found = _boolItems.find(hurtType);
    return found == _boolItems.end() ? nullptr : found->second.get();
}

void Puppet::runModelAction(const engine::RefPtr<engine::Action>& action) {
    // Each model runs its own clone, so that the models do not share the progress of one action.
    for (const auto& [number, model] : _modelMap) model->runModelAction(action->clone());
}

void Puppet::addChild(const engine::RefPtr<engine::Node>& node, int localZOrder) {
    if (!_rootNode) return;
    _rootNode->addChild(node, localZOrder);
    // Remembered weakly for finalize, which takes off whatever is still alive; nodes added to the
    // anchor by other means are not covered.
    _ownNodes.emplace_back(node.get());
}

void Puppet::addTimerOnce(int64_t ms, const engine::Callback& callback) {
    _battle.addTimerOnce(ms, callback);
}

}  // namespace battleCore

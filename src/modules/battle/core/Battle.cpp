/*
 * Plays a battle record as a chain of timed steps, each scheduling the next through addTimerOnce:
 * placing the stacks, the intro, the entry run, the buffs, then the rounds, which come back
 * through nextRound. Three flags steer the chain: _isSkip stops further rounds, _ended lets the
 * outcome be shown once, and _released turns late callbacks into no-ops. Bullets and effects are
 * held weakly, so finalize reaches those still alive without prolonging their lives.
 */
#include "modules/battle/core/Battle.h"

#include <algorithm>

#include "framework/log/Logger.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/ServerNumbers.h"
#include "modules/battle/core/Bullet.h"
#include "modules/battle/core/Puppet.h"
#include "modules/battle/core/Round.h"
#include "modules/battle/core/blood/factories/NumFactory.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace battleCore {

namespace {
constexpr const char* INTRO_EFFECT = "rgb-duijue";
constexpr const char* SPARK_PARTICLE = "huohua";
constexpr const char* START_TIMELINE = "battlestart";
constexpr const char* START_SOUND = "battle_start";
constexpr const char* BATTLE_MUSIC = "battle_fb01";

// Run before each append, so a long replay does not pile up entries for objects that are already
// gone.
template <class T>
void prune(std::vector<engine::WeakRef<T>>& list) {
    std::erase_if(list, [](const engine::WeakRef<T>& weak) { return weak.expired(); });
}
}  // namespace

Battle::Battle(BattleStage& stage, component::UiServices& services, engine::Clock& clock)
    : Ref("Battle"), _stage(stage), _services(services), _clock(clock) {}

Battle::~Battle() = default;

// The flag is tested when the callback fires, not when it is made, so a step scheduled before
// finalize does nothing after it.
engine::Callback Battle::step(void (Battle::*method)()) {
    return engine::Callback::bind(this, [this, method] {
        if (!_released) (this->*method)();
    });
}

void Battle::startBattle(const engine::Value& battleData) {
    _record = BattleRecord::read(battleData);
    decodePicturesAhead();
    engine::Node* parent = _stage.getPanelParent();
    if (_record.saveTraffic != 1 && parent) {
        auto intro = component::UICCBLayer::create(_services.files, INTRO_EFFECT, parent, {}, {}, true);
        const engine::Size size = parent->getContentSize();
        intro->setPosition(size.width / 2 + INTRO_OFFSET.x, size.height / 2 + INTRO_OFFSET.y);
        _intro = intro.get();
    }
    if (_stage.isAaccelerate()) _clock.setTimeScale(ACCELERATED_SCALE);
    // Both buttons stay hidden until playIntro, by which time each stack entry has been tried.
    _stage.hideSkipBtn();
    _stage.hideAccelerateBtn();
    // Counts the record's entries, including those createPuppet will turn down, so the placing
    // chain runs to the end of the list.
    _puppetNum = _record.puppets.size();
    prepareView();
    // With saveTraffic 1 nothing is played: the map and the camp totals are set, and the outcome
    // follows within this same call. onEndBattle also gives back the time scale set above.
    if (_record.saveTraffic == 1) {
        onEndBattle();
        return;
    }
    createNextPuppet();
}

void Battle::decodePicturesAhead() {
    _services.spineEffects.decodePicturesAhead();
    NumFactory::decodePicturesAhead(_services.textures);
    for (const PuppetRecord& entry : _record.puppets)
        for (int buff : entry.buffs)
            if (const int showID = Puppet::buffShowId(_services.configData, buff))
                _services.textures.decodeAhead(Puppet::buffIconPath(showID));
}

void Battle::prepareView() {
    _stage.setCurBattle(this);
    _stage.onUpdateMap(_record.background());
    _stage.onUpdateRound(0);
    int64_t left = 0;
    int64_t right = 0;
    // A camp is held at what one stack may hold, so its label keeps to twelve digits.
    for (const PuppetRecord& entry : _record.puppets) {
        int64_t& camp = BattleCamp::ofSlot(entry.index) == BattleCamp::Left ? left : right;
        // Two left stacks of 600,000,000,000 would sum to 1,200,000,000,000 and are held at
        // 999,999,999,999.
        camp = std::min(framework::ServerNumbers::add(camp, entry.hp), BattleRecord::MAX_HP);
    }
    _stage.setMaxHpByCamp(left, BattleCamp::Left);
    _stage.setMaxHpByCamp(right, BattleCamp::Right);
    if (engine::Node* panel = _stage.getPanelRoot()) {
        _uiParticle = std::make_unique<component::UIParticle>(panel, SPARK_PARTICLE);
        const engine::Size size = panel->getContentSize();
        _uiParticle->setPosition(size.width / 2, size.height / 2);
    }
}

// Null means the stack is left off the field, for a count of 0 or a missing anchor;
// createNextPuppet ignores the result and goes on with the next entry. A placed stack stays hidden
// until playEntryRun shows it.
Puppet* Battle::createPuppet(const PuppetRecord& attr) {
    if (attr.num == 0) {
        framework::logger::error("出现数量为0的佣兵数据···attr：index=%d、name=%s、num=%d", attr.index,
                                 attr.name.c_str(), attr.num);
        return nullptr;
    }
    engine::Node* map = _stage.getMapPanel();
    engine::Node* anchor = map ? map->getChildByName("indexPanel" + std::to_string(attr.index)) : nullptr;
    if (!anchor) {
        framework::logger::error("battle stack %d: the battlefield has no anchor for it", attr.index);
        return nullptr;
    }
    Puppet* puppet = _puppets.create(*this, attr, anchor);
    _stage.setNameByCamp(attr.name, puppet->getCamp());
    puppet->setVisible(false);
    return puppet;
}

void Battle::createNextPuppet() {
    // Catches a record without stacks, which goes straight to the intro. With three entries the
    // calls are spaced 3 ms apart, and the third places its stack and starts the intro itself,
    // with no further wait.
    if (_curPuppetIndex >= _puppetNum) {
        playIntro();
        return;
    }
    createPuppet(_record.puppets[_curPuppetIndex++]);
    if (_curPuppetIndex >= _puppetNum) {
        playIntro();
    } else {
        addTimerOnce(NEXT_ENTRY_MS, step(&Battle::createNextPuppet));
    }
}

void Battle::playIntro() {
    _stage.showSkipBtn();
    _stage.showAccelerateBtn();
    _stage.playAction(START_TIMELINE, engine::Callback::bind(this, [this] {
                          if (!_released) addTimerOnce(STEP_MS, step(&Battle::playEntryRun));
                      }));
    _services.audio.playEffect(START_SOUND);
    _services.audio.playMusic(BATTLE_MUSIC);
}

void Battle::playEntryRun() {
    _arrived = 0;
    // With no stack on the field no birthMove would ever report back, so the arrival step is
    // called directly to keep the chain going.
    if (_puppets.getEntitys().empty()) {
        onPuppetArrived();
        return;
    }
    for (const auto& [index, puppet] : _puppets.getEntitys()) {
        Puppet* stack = puppet.get();
        addTimerOnce(STEP_MS, engine::Callback::bind(stack, [this, stack] {
                         stack->setVisible(true);
                         stack->birthMove(engine::Callback::bind(this, [this] { onPuppetArrived(); }));
                     }));
    }
}

void Battle::onPuppetArrived() {
    // Each stack reports once its entry run is over, and the last one moves the replay on: of five
    // stacks, arrivals 1 to 4 return here and the fifth continues. An empty field passes without
    // counting.
    if (!_puppets.getEntitys().empty() && ++_arrived != _puppets.getEntitys().size()) return;
    addTimerOnce(STEP_MS, engine::Callback::bind(this, [this] {
                     addTimerOnce(BUFF_GAP_MS, step(&Battle::playBuffs));
                 }));
}

void Battle::playBuffs() {
    for (const auto& [index, puppet] : _puppets.getEntitys()) {
        Puppet* stack = puppet.get();
        addTimerOnce(STEP_MS, engine::Callback::bind(stack, [stack] { stack->playBirthBuffEffect(); }));
    }
    // Counted from this call, the buffs start after 30 ms, the stacks go to their looping wait
    // pose at 1000 ms, and round 1 follows 300 ms later, at 1300 ms.
    addTimerOnce(BUFF_SHOW_MS, engine::Callback::bind(this, [this] {
                     for (const auto& [index, puppet] : _puppets.getEntitys())
                         puppet->playAnimation(ModelAnimation::Wait, true);
                     addTimerOnce(READY_MS, engine::Callback::bind(this, [this] { startRound(1); }));
                 }));
}

void Battle::startRound(int number) {
    // The entry and buff steps do not look at _isSkip, so a skip made while they run is caught
    // here, before a round is made.
    if (_isSkip || _released) return;
    // Rounds are numbered from 1 and stored from 0. After the last of 12 rounds nextRound asks for
    // 13, which ends the battle; a record with no rounds ends already at number 1.
    if (number < 1 || static_cast<std::size_t>(number) > _record.rounds.size()) {
        framework::logger::info("======战斗结束================");
        onEndBattle();
        return;
    }
    _curRoundNum = number;
    _stage.onUpdateRound(number);
    _round = engine::make<Round>(_record.rounds[static_cast<std::size_t>(number) - 1], *this);
    _round->startRound();
}

void Battle::nextRound() {
    if (_isSkip || _released) return;
    startRound(_curRoundNum + 1);
}

void Battle::onSkipBattle() {
    // Set before the end is announced, so a round that finishes later cannot start another through
    // nextRound.
    _isSkip = true;
    onEndBattle();
}

void Battle::onEndBattle() {
    // The last round, the skip button and saveTraffic 1 all lead here; the first to arrive decides
    // and later calls do nothing.
    if (_ended) return;
    _ended = true;
    framework::logger::info(_record.rc == 0 ? "======战斗胜利==========" : "======战斗失败==========");
    _clock.setTimeScale(1);
    if (!_record.isReqBattleEnd()) {
        _stage.hideSelf();
    } else {
        _stage.showBattleResultPanel(_record.battleData);
    }
}

void Battle::addTimerOnce(int64_t ms, const engine::Callback& callback) {
    if (_released) return;
    // From 256 entries on, each call first drops the callbacks the timer service no longer holds.
    // Those still pending stay, so the list may grow past that size.
    if (_battleTimerList.size() >= TIMER_LIST_PRUNE) {
        std::erase_if(_battleTimerList, [this](const engine::Callback& recorded) {
            return !_services.timers.has(recorded, this);
        });
    }
    // The same callback and owner are recorded and registered, because stopTimers removes a timer
    // by that pair.
    _battleTimerList.push_back(callback);
    _services.timers.addOnce(ms, callback, this);
}

void Battle::stopTimers() {
    for (const engine::Callback& recorded : _battleTimerList) _services.timers.remove(recorded, this);
    _battleTimerList.clear();
    _stage.stopAllActions();
    for (const auto& [index, puppet] : _puppets.getEntitys()) puppet->stopAllActions();
}

void Battle::trackBullet(Bullet* bullet) {
    prune(_bullets);
    _bullets.emplace_back(bullet);
}

// A caller must be ready for null: after finalize, without a parent, or when the effect has no
// node to show. The director's own reference is weak and does not keep the effect alive.
engine::RefPtr<component::SpineEffect> Battle::startEffect(const std::string& name,
                                                           engine::Node* parent, bool loop) {
    if (_released || !parent) return nullptr;
    engine::RefPtr<component::SpineEffect> effect =
        component::SpineEffect::create(_services.spineEffects, name, parent, loop);
    if (!effect->getEffectNode()) {
        if (engine::Node* root = effect->getRootNode()) root->removeFromParent();
        return nullptr;
    }
    prune(_effects);
    _effects.emplace_back(effect.get());
    return effect;
}

void Battle::playShark() {
    // One shake at a time: a request made during a running shake is dropped, and the shake's end
    // callback clears the flag.
    if (_startShark || _released) return;
    engine::Node* layer = _stage.getCurLayer();
    if (!layer) return;
    _startShark = true;
    framework::NodeUtils::shark(layer, 2, engine::Callback::bind(this, [this] { _startShark = false; }));
}

void Battle::finalize() {
    if (_released) return;
    _puppets.finalize();
    stopTimers();
    // Set before the bullets and effects are finalised, so anything they call back into can no
    // longer add a timer or start an effect.
    _released = true;
    if (_uiParticle) _uiParticle->finalize();
    _uiParticle.reset();
    for (const auto& weak : _bullets) {
        if (Bullet* bullet = weak.get()) bullet->finalize();
    }
    _bullets.clear();
    for (const auto& weak : _effects) {
        if (component::SpineEffect* effect = weak.get()) effect->finalize();
    }
    _effects.clear();
    if (component::UICCBLayer* intro = _intro.get()) intro->finalize();
    // Stopping a shake midway would leave the layer wherever the last frame put it, and its end
    // callback cannot be relied on then, so scale, position and flag are reset by hand.
    if (_startShark) {
        if (engine::Node* layer = _stage.getCurLayer()) {
            layer->stopAllActions();
            layer->setScale(1);
            layer->setPosition(0, 0);
        }
        _startShark = false;
    }
    // A battle that ended has its time scale back from onEndBattle; this covers a replay cut
    // short.
    if (!_ended) _clock.setTimeScale(1);
    _stage.setCurBattle(nullptr);
    _round = nullptr;
}

}  // namespace battleCore

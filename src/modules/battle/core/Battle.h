#pragma once
// The director of one replay: it reads the battle reply, builds the stacks
// one entry at a time, plays the intro, the entry run, the start-of-battle
// buffs and every round in order, then shows the result (or closes the
// screen for rc 2 and 3). It sets the engine time scale for the replay (1.6
// when the speed flag is on) and gives 1 back at the end.
//
// The director owns what it starts: every one-shot timer of the replay goes
// through addTimerOnce and is recorded, and every stack, bullet and
// skeleton effect is tracked. finalize (the screen hidden, a logout) releases
// the stacks (their models back to the pool), takes bullets and effects off
// the battlefield, cancels every recorded timer and the panel's actions, and
// gives the time scale back; nothing the replay scheduled runs afterwards.
#include <cstdint>
#include <memory>
#include <vector>

#include "component/SpineEffect.h"
#include "component/UICCBLayer.h"
#include "component/UIParticle.h"
#include "component/UiServices.h"
#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "modules/battle/core/BattleRecord.h"
#include "modules/battle/core/BattleStage.h"
#include "modules/battle/core/PuppetFactory.h"

namespace battleCore {

class Bullet;
class Round;

class Battle : public engine::Ref {
public:
    static constexpr double ACCELERATED_SCALE = 1.6;
    static constexpr int NEXT_ENTRY_MS = 3;
    static constexpr int STEP_MS = 30;
    static constexpr int BUFF_GAP_MS = 300;
    static constexpr int BUFF_SHOW_MS = 1000;
    static constexpr int READY_MS = 300;
    static constexpr std::size_t TIMER_LIST_PRUNE = 256;
    static inline const engine::Vec2 INTRO_OFFSET{20, 45};

    Battle(BattleStage& stage, component::UiServices& services, engine::Clock& clock);
    ~Battle() override;

    void startBattle(const engine::Value& battleData);
    void onSkipBattle();
    void onEndBattle();
    bool isReqBattleEnd() const { return _record.isReqBattleEnd(); }
    void nextRound();
    void addTimerOnce(int64_t ms, const engine::Callback& callback);
    void stopTimers();
    void finalize();
    BattleStage& getBattleView() const { return _stage; }
    void playShark();
    Puppet* createPuppet(const PuppetRecord& attr);

    PuppetFactory& puppets() { return _puppets; }
    component::UiServices& services() const { return _services; }
    const BattleRecord& record() const { return _record; }
    int getCurRoundNum() const { return _curRoundNum; }
    bool isEnded() const { return _ended; }
    // A skeleton effect of the replay on the parent, taken off at finalize;
    // null, and nothing left on the parent, when the effect has no data.
    engine::RefPtr<component::SpineEffect> startEffect(const std::string& name, engine::Node* parent,
                                                       bool loop = false);
    // Bullets in flight, taken off at finalize.
    void trackBullet(Bullet* bullet);

private:
    // The effects, numbers and buff icons the rounds draw decode on the
    // texture thread while the intro plays, as the stacks' models do when
    // they are placed, hidden, on the field.
    void decodePicturesAhead();
    void prepareView();
    void createNextPuppet();
    void playIntro();
    void playEntryRun();
    void onPuppetArrived();
    void playBuffs();
    void startRound(int number);
    engine::Callback step(void (Battle::*method)());

    BattleStage& _stage;
    component::UiServices& _services;
    engine::Clock& _clock;
    BattleRecord _record;
    std::vector<engine::Callback> _battleTimerList;
    PuppetFactory _puppets;
    std::size_t _puppetNum = 0;
    std::size_t _curPuppetIndex = 0;
    std::size_t _arrived = 0;
    int _curRoundNum = 0;
    engine::RefPtr<Round> _round;
    bool _isSkip = false;
    bool _startShark = false;
    bool _ended = false;
    bool _released = false;
    std::unique_ptr<component::UIParticle> _uiParticle;
    engine::WeakRef<component::UICCBLayer> _intro;
    std::vector<engine::WeakRef<Bullet>> _bullets;
    std::vector<engine::WeakRef<component::SpineEffect>> _effects;
};

}  // namespace battleCore

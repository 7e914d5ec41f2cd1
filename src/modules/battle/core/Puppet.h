#pragma once
// One troop stack on the battlefield: N skeleton models of one model type set
// out in a formation inside the stack's anchor "indexPanel<slot>", with the
// soldier count (or the leader's name) above them. It plays animations on its
// living models together, runs in, shows its start-of-battle buffs, takes
// hits (health, staged hurt numbers, deaths by remaining health, the red
// flash, the camera shake on critical hits), changes formation and plays the
// skills' flashes and effects.
//
// Every delay goes through the director's timer list, every move is an
// engine action, so a stack follows the time scale and stops with the
// director. Each completion it is handed is called exactly once: a model
// whose animation is cut short by another one counts as having completed
// it, a model without skeleton data or without the animation completes at
// once, and a hit on a stack already at 0 health completes at once.
//
// Stand-ins: a counsellor (slot 19 or 29) shows its picture as an icon and has
// no models; a model id without a ModelGroConfig row draws one model of its
// line's first grade; a model whose formation has no ZhenfaConfig row for the
// camp stands where formation 7 puts it. Each is logged once per stack.
//
// The anchor stays the stage's: finalize takes the stack's own nodes off it,
// returns the models to their pool and clears the anchor's `puppet` link.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "component/SpineModel.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "modules/battle/core/BattleRecord.h"

namespace game {
class ConfigDataManager;
}

namespace battleCore {

class Battle;

// How one bullet's hits unfold on its target (the skill's bullet tuple).
struct HitTiming {
    static constexpr double DEFAULT_DEATH_DELAY = 0.2;
    static constexpr double DEFAULT_HURT_DELAY = 0.3;

    int steps = 1;
    std::vector<int> timings{0};  // frames after the hit, at least one entry
    double deathDelay = DEFAULT_DEATH_DELAY;
    double hurtDelay = DEFAULT_HURT_DELAY;
};

class Puppet : public engine::Ref {
public:
    static constexpr int STAND_IN_FORMATION = 7;
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr int LAST_STAGE_FRAMES = 30;
    static constexpr int HURT_NUMBER_Z = 2000;
    static constexpr int BUFF_ICON_Z = 100;
    static constexpr int EFFECT_Z = 1000;
    static constexpr double BIRTH_DISTANCE = 300;
    static constexpr double BIRTH_SECONDS = 1;
    static constexpr int LATER_BUFF_DELAY_MS = 1000;
    static constexpr int BUFF_RANDOM_DELAY_MS = 500;
    static inline const engine::Vec2 EFFECT_POINT{50, 50};
    static inline const engine::Vec2 CENTRE_OFFSET{50, 80};

    Puppet(Battle& battle, const PuppetRecord& attr, engine::Node* anchor);
    // The icon a start-of-battle buff shows (0: none), and its picture.
    static int buffShowId(game::ConfigDataManager& tables, int buff);
    static std::string buffIconPath(int showID);

    void finalize();

    void birthMove(const engine::Callback& onArrived);
    void playBirthBuffEffect();
    void playBuffEffect(int showID);
    void playAnimation(std::string_view name, bool loop, const engine::Callback& onComplete = {},
                       std::string_view eventName = {}, const engine::Callback& onEvent = {});
    void beHurt(const std::vector<BloodRecord>& bloods, int num, const engine::Callback& onDone,
                const HitTiming& timing);
    void cutHp(int64_t delta, int num, int state, int steps, const std::vector<int>& timings);
    void beDeath(int modelNumber, const engine::Callback& onDeathDone);
    void changeZhenfa(int formation, int ms, const engine::Callback& onDone);
    void characterColor(int r, int g, int b);
    void backgroundColorAction(int r, int g, int b, int opacity, double seconds = 1);
    void playEffect(const std::string& name, double dx, double dy, int delayMs);
    void moveTo(const engine::Vec2& position, double speed, const engine::Callback& onDone);

    void setHpTxt(int64_t hp, int num);
    void setModelName();
    void setHeroNameVisible(bool visible);
    void hideInfoPanel();

    void setDirection(int dir);
    int getDirection() const { return _curDir; }
    int getDefaultZhenfa() const { return _defaultZhenfa; }
    int getCurZhenfa() const { return _curZhenfa; }
    engine::Vec2 getSpawPos() const { return _spawPos; }
    engine::Vec2 getCenterPosition() const;
    engine::Vec2 getPosition() const;
    void setPosition(double x, double y);
    void setVisible(bool visible);
    void stopAllActions();
    int getModelType() const { return _modelType; }
    const std::string& getName() const { return _name; }
    int getCamp() const { return _camp; }
    int getIndex() const { return _index; }
    engine::Node* getMapPanel() const;
    engine::Node* getRootNode() const { return _rootNode.get(); }
    // Model 1 to N; null outside.
    component::SpineModel* getModel(int modelNumber) const;
    int getModelNum() const { return _defaultModelNum; }
    int getLiveModelNum() const { return _liveModelNum; }
    bool isDying(int modelNumber) const { return _deathMap.count(modelNumber) > 0; }
    int64_t getCurHp() const { return _curHp; }
    int64_t getMaxHp() const { return _maxHp; }
    // The hurt-number node of a hurt type, once one was shown.
    engine::Node* getHurtNumber(int hurtType) const;
    void runModelAction(const engine::RefPtr<engine::Action>& action);
    void addChild(const engine::RefPtr<engine::Node>& node, int localZOrder);
    void addTimerOnce(int64_t ms, const engine::Callback& callback);

private:
    struct Listener {
        int model;
        std::string event;
        std::string animation;
        engine::Callback callback;
        std::function<void()> then;
    };

    void makeModels();
    engine::Vec2 positionOf(int formation, int modelNumber) const;
    // Listens once to `event` of `animation` on a model; the registry keeps
    // the callback so that it can be removed after it fires.
    void listenOnce(int model, const std::string& event, const std::string& animation,
                    std::function<void()> then);
    void onListener(uint64_t id);
    // A model's animation is replaced: its pending completions fire, its
    // pending frame events are dropped.
    void flushListeners(int model);
    void playBloodEffect(int64_t value, int hurtType, double seconds, int stage, int steps);
    void onModelDead(int modelNumber, const engine::Callback& onDeathDone);

    Battle& _battle;
    engine::RefPtr<engine::Node> _rootNode;
    engine::Node* _infoPanel = nullptr;
    int _index;
    int _heroId;
    int _camp;
    engine::Vec2 _spawPos;
    engine::Vec2 _srcPos;
    int _defaultModelNum = 0;
    int _defaultZhenfa = 0;
    int _curZhenfa = 0;
    int _defaultDir;
    int _curDir;
    int64_t _curHp;
    int64_t _maxHp;
    int _modelType;
    std::string _modelName;
    std::string _name;
    std::vector<int> _birthBuffs;
    int _liveModelNum = 0;
    std::set<int> _deathMap;
    std::map<int, engine::RefPtr<component::SpineModel>> _modelMap;
    std::map<int, engine::RefPtr<engine::Node>> _boolItems;  // hurt-number nodes by hurt type
    std::vector<engine::WeakRef<engine::Node>> _ownNodes;  // icons on the anchor
    std::vector<engine::Callback> _onAllDead;
    std::map<uint64_t, Listener> _listeners;
    uint64_t _nextListener = 1;
    bool _loggedPosition = false;
};

}  // namespace battleCore

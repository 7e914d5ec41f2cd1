#pragma once
// The battle stage of the world boss page: attacks run as troops of soldier
// figures from the left edge to the boss, which flashes red under the strike,
// with a rising damage number. Slots 1 to 3 run other players' attacks (an
// attack that finds none free is dropped, number included), slot 4 the
// player's own. Of an update with more than three attacks three drawn at
// random run, at most one start per 200 ms, and the others show bare numbers
// 300 ms apart. Runs and numbers go on to their end when the page closes:
// they belong to the stage, not to the page's guarded operations.
//
// Owned by the page, which hands it the boss panel, the boss model once one
// stands, and whether the player's own name is to be shown (auto fight on).
// The own run's strike end is reported through `onOwnStrikeEnd`.
#include <array>
#include <memory>
#include <string>

#include "component/SpineModel.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/structure/FrameQueue.h"
#include "modules/worldBoss/modelFactory/SoldiersFactory.h"

namespace component {
class UIMovieClip;
struct UiServices;
}  // namespace component

namespace engine {
class Scheduler;
class Widget;
}  // namespace engine

namespace game {

class WorldBossStage : public engine::Ref {
public:
    static constexpr int SLOTS = 4, OWN_SLOT = 4;
    static constexpr double RUN_SPEED = 200;
    static constexpr double ATTACK_GAP = 0.2, NUMBER_GAP = 0.3;
    static constexpr double EFFECT_X = -40, EFFECT_Y = 70;
    static constexpr double BOSS_SCALE = 1.1;
    static constexpr int FLASH_MS = 250;
    static constexpr int MARK_CHANCE = 400, MARK_DRAWS = 1000;
    static constexpr double MARK_SCALE = 0.6, MARK_PULSE = 0.8;
    static constexpr double NUMBER_RISE = 180, NUMBER_TIME = 0.7;
    static constexpr int NUMBER_DRIFT = 50;
    static constexpr const char* NUMBER_FONT = "num_attack_2";
    static constexpr int NUMBER_W = 34, NUMBER_H = 46;

    // `slots` are the four slot widgets, `boss` the boss panel.
    WorldBossStage(component::UiServices& services, engine::Scheduler& scheduler,
                   std::array<engine::Widget*, SLOTS> slots, engine::Widget* boss);
    ~WorldBossStage() override;

    void setBossModel(component::SpineModel* model) { _bossModel = model; }
    // Who the player is and whether the server's pushes carry his attacks (auto fight).
    void setSelf(const std::string& name, bool autoFight) {
        _myName = name;
        _autoFight = autoFight;
    }
    void setOnOwnStrikeEnd(const engine::Callback& done) { _onOwnStrikeEnd = done; }

    void startAction(const engine::Value& infos);
    void commonShowAction(const engine::Value& entry);
    void createAction(const engine::Value& entry, bool showDamage, bool own);
    void showDamgeText(const engine::Value& damage);
    // Stops the slot's run, frees it, sends it home and releases its troop.
    void resetSlot(int slot);
    void clearQueues();
    void stopPulses();
    void freeSlot(int slot) { _slots.at(slot - 1).moveing = false; }
    bool isSlotBusy(int slot) const { return _slots.at(slot - 1).moveing; }
    const SoldiersFactory* slotTroop(int slot) const { return _slots.at(slot - 1).model.get(); }
    void finalize();

private:
    struct Slot {
        engine::WeakRef<engine::Widget> widget;
        engine::Vec2 home;
        std::unique_ptr<SoldiersFactory> model;
        std::unique_ptr<component::UIMovieClip> strike;
        bool moveing = false;
    };

    int draw(int from, int to);
    engine::Vec2 targetOf(int slot) const;
    void onRunArrive(int slot, bool showDamage, const engine::Value& damage);
    void onStrikeEnd(int slot);

    component::UiServices& _services;
    engine::WeakRef<engine::Widget> _boss;
    engine::WeakRef<component::SpineModel> _bossModel;
    std::array<Slot, SLOTS> _slots;
    std::unique_ptr<component::UIMovieClip> _effect0;
    std::unique_ptr<component::UIMovieClip> _effect1;
    engine::RefPtr<framework::FrameQueue> _attackQueue;
    engine::RefPtr<framework::FrameQueue> _frameQueue;
    std::string _myName;
    bool _autoFight = false;
    engine::Callback _onOwnStrikeEnd;
};

}  // namespace game

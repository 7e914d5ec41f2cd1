#pragma once
// The one entry point of the tutorial guides, bound to each game state while
// it runs. trigger(id, force) loads guide <id>'s record and runs it from its
// first step; a guide whose chain cannot run is refused with one logged line.
// A start while another guide runs ends that one first, so its waits stop.
// The end of guide 104 (by its last step, the skip, or at once because its
// done key existed) sends the new-player gift claim (module 2, 20301).
//
// Guides above 101 start only while `isTriggerGuide` of the game config is
// true. A snapshot of guide 101 keeps that guide from starting again
// (getSnaphotInfo); the snapshot of any other guide counts for nothing.
#include <optional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "game/manager/guide/GuideScripts.h"
#include "game/manager/GuideRunner.h"

namespace framework {
class GameInterface;
class GameStateInterface;
class MsgCenter;
}  // namespace framework

namespace game {

class Guide;
class ModuleJumpManager;

class GuideManager : public GuideRunner {
public:
    static constexpr int EndGuideId = 104;
    // The earliest opening, whose snapshot counts.
    static constexpr int FIRST_GUIDE = 101;

    GuideManager(framework::GameInterface& game, framework::MsgCenter& centre, ModuleJumpManager& jumps);
    ~GuideManager() override;

    void init(framework::GameStateInterface& state) override;
    void finalize() override;
    bool isStartGuide() const override { return _isStartGuide; }
    void trigger(int guideId, bool force) override;

    // A fresh guide of that id bound to the state, or null: the gate is
    // closed, there is no record, or its chain cannot run.
    engine::RefPtr<Guide> getGuideData(int guideId);
    int getCurGuideId() const { return _guideId; }
    Guide* getCurGuide() const { return _curGuide.get(); }
    bool isGuideTrigger(int guideId) const;
    void skipGuide();
    // The guide base tells it that `guide` has ended.
    void endGuide(Guide& guide);
    void hideGuide();
    // The guide and step to resume, from a snapshot of guide 101 only.
    std::optional<std::pair<int, int>> getSnaphotInfo();

    // What the guides reach the client through.
    framework::GameInterface& game() const { return _game; }
    ModuleJumpManager& jumps() const { return _jumps; }
    void sendNotification(const engine::Value& mainEvent, const engine::Value& subEvent,
                          const engine::Value& data = engine::Value());
    void sendServerMessage(int moduleId, int64_t cmdId, const engine::Value& record);

private:
    framework::GameInterface& _game;
    framework::MsgCenter& _centre;
    ModuleJumpManager& _jumps;
    framework::GameStateInterface* _gameState = nullptr;
    GuideScripts _scripts;
    engine::RefPtr<Guide> _curGuide;
    bool _isStartGuide = false;
    int _guideId = 0;
};

}  // namespace game

/*
 * Decides whether a tutorial guide may start, builds it from its records and keeps track of the
 * current one. A start passes the snapshot check, the config gate and the chain check, and only
 * then replaces a running guide. A guide that ends reports back through endGuide, which clears the
 * running flag. init and finalize bracket the game state; without one no guide is built and no
 * close event is sent.
 */
#include "game/manager/guide/GuideManager.h"

#include "engine/core/Log.h"
#include "framework/event/MsgCenter.h"
#include "framework/module/GameInterface.h"
#include "framework/module/GameStateInterface.h"
#include "game/manager/LocalDBManager.h"
#include "game/manager/Services.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/guide/Guide.h"
#include "game/proxy/DungeonProxy.h"

namespace game {

namespace {
// Snapshot steps of guide 101: up to this one it starts over at step 1, up
// to the next it goes on from step 4 once the newest chapter is open again.
constexpr int FIRST_RESTART_STEP = 3;
constexpr int SECOND_RESTART_STEP = 5;
constexpr int SECOND_RESUME_STEP = 4;
}  // namespace

GuideManager::GuideManager(framework::GameInterface& game, framework::MsgCenter& centre, ModuleJumpManager& jumps)
    : _game(game), _centre(centre), _jumps(jumps), _scripts(game.services().files()) {}

// Defined here, where Guide is a complete type: the header only forward-declares it, yet the class
// holds a RefPtr to one.
GuideManager::~GuideManager() = default;

void GuideManager::init(framework::GameStateInterface& state) {
    _gameState = &state;
    _curGuide = nullptr;
    _isStartGuide = false;
}

void GuideManager::finalize() {
    _gameState = nullptr;
    _curGuide = nullptr;
    _isStartGuide = false;
}

// Any stored value counts, as only the presence of the key is tested. The key must stay the same
// as the one Guide::getKey builds.
bool GuideManager::isGuideTrigger(int guideId) const {
    return _game.services().localDB().getValueForKey("guide" + std::to_string(guideId)).has_value();
}

std::optional<std::pair<int, int>> GuideManager::getSnaphotInfo() {
    std::optional<std::string> snapshot = _game.services().localDB().getValueForKey("guideSnapshot");
    if (!snapshot) return std::nullopt;
    const std::size_t dash = snapshot->find('-');
    if (dash == std::string::npos) return std::nullopt;
    const int guideId = std::atoi(snapshot->substr(0, dash).c_str());
    const int step = std::atoi(snapshot->substr(dash + 1).c_str());
    if (guideId != FIRST_GUIDE) return std::nullopt;
    // Snapshot "101-2" gives step 1 and "101-4" gives step 4, while "101-6" gives nothing and so
    // does not hold back a new start. With no digits after the dash the step reads as 0 and falls
    // in the first range.
    if (step <= FIRST_RESTART_STEP) return std::make_pair(FIRST_GUIDE, 1);
    if (step <= SECOND_RESTART_STEP) {
        if (auto* dungeon = _gameState ? _gameState->proxy<DungeonProxy>() : nullptr) {
            dungeon->onExterInstanceSender(0);
        }
        return std::make_pair(FIRST_GUIDE, SECOND_RESUME_STEP);
    }
    return std::nullopt;
}

engine::RefPtr<Guide> GuideManager::getGuideData(int guideId) {
    if (!_gameState) return nullptr;
    if (!_game.services().gameConfig().isTriggerGuide && guideId > FIRST_GUIDE) return nullptr;
    std::optional<GuideRecord> record = _scripts.loadGuide(guideId);
    if (!record) return nullptr;
    std::string why;
    if (!_scripts.checkChain(*record, &why)) {
        engine::logError("引导无法开始----id:" + std::to_string(guideId) + "--" + why);
        return nullptr;
    }
    std::vector<const GuideStepData*> steps;
    // checkChain has already loaded each of these names, so the lookups hit the cache and none
    // gives null.
    for (const std::string& name : record->steps) steps.push_back(_scripts.loadStep(name));
    return engine::make<Guide>(*this, *_gameState, *record, steps);
}

void GuideManager::trigger(int guideId, bool force) {
    _guideId = guideId;
    if (std::optional<std::pair<int, int>> resume = getSnaphotInfo(); resume && resume->first == guideId) return;
    engine::RefPtr<Guide> guide = getGuideData(guideId);
    if (!guide || !guide->isTrigger) return;
    // The old guide has to end while it is still _curGuide, since endGuide ignores any other.
    // endGuide also clears the running flag, so the flag is set only afterwards.
    if (_isStartGuide && _curGuide) _curGuide->endAction();
    _isStartGuide = true;
    // Set before onEnter, which can end the guide at once: endGuide would otherwise not recognise
    // it, and the flag would stay true.
    _curGuide = guide;
    guide->onEnter(1, force);
}

void GuideManager::endGuide(Guide& guide) {
    if (&guide != _curGuide.get()) return;
    // _curGuide is kept, so getCurGuide still gives the ended guide until another one starts or
    // the game state changes.
    _isStartGuide = false;
    if (guide.id == EndGuideId && _gameState) {
        sendServerMessage(AppEvent::NET_M2, AppEvent::NET_M2_C20301, engine::Value::map());
    }
}

void GuideManager::skipGuide() {
    if (_curGuide) {
        _curGuide->skipAction();
    } else {
        hideGuide();
    }
}

void GuideManager::hideGuide() {
    if (!_gameState) return;
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_CLOSE_EVENT),
                     engine::Value::map({{"moduleName", std::string(ModuleName::GuideModule)}}));
}

void GuideManager::sendNotification(const engine::Value& mainEvent, const engine::Value& subEvent,
                                    const engine::Value& data) {
    _centre.sendNotification(mainEvent, subEvent, data);
}

void GuideManager::sendServerMessage(int moduleId, int64_t cmdId, const engine::Value& record) {
    sendNotification(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SEND_DATA),
                     engine::Value::map({{"moduleId", moduleId}, {"cmdId", cmdId}, {"obj", record}}));
}

}  // namespace game

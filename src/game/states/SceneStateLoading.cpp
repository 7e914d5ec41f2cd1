// The loading half of the Scene state: the steps behind the progress bar,
// the model, effect and sound preloads, and the entry into the city.
#include <set>

#include "framework/log/Logger.h"
#include "game/Game.h"
#include "game/const/EventConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/log/ZorbLog.h"
#include "game/manager/access/RoleAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/states/SceneState.h"

namespace game {

namespace {

// The delays are in milliseconds and add up along the chain. With three steps, counted from
// startSceneLoading, the steps run at about 160, 560 and 960, finishSteps at 1360 and
// endSceneLoading at 1410.
constexpr int LOADING_START_DELAY_MS = 40;
constexpr int FIRST_STEP_DELAY_MS = 120;
constexpr int STEP_INTERVAL_MS = 400;
constexpr int FIRST_STEP_PROGRESS_DELAY_MS = 500;
constexpr int STEP_PROGRESS_DELAY_MS = 100;
constexpr int END_DELAY_MS = 50;
constexpr int PRELOAD_INTERVAL_MS = 30;
constexpr int HIDE_LOADER_DELAY_MS = 300;
constexpr int ENTER_DELAY_MS = 30;
constexpr int ENTER_POLL_MS = 300;
constexpr int LOADER_CLOSE_DELAY_MS = 30;
// The Mail sub-package's version key reads so while the package is absent.
constexpr int64_t NO_SUB_PACKAGE = -1000;

// Shares of the bar: the steps fill 30 to 80, the models and effects 80 to 90, the sounds 90 to
// 100. Each start must equal the previous start plus its span, or the bar would jump.
constexpr double STEPS_START = 30;
constexpr double STEPS_SPAN = 50;
constexpr double MODELS_START = 80;
constexpr double SOUNDS_START = 90;
constexpr double PART_SPAN = 10;

}  // namespace

// Built on the first call and kept, so the reference stays valid. These seven names also guarantee
// that preLoadSpineModel has entries to load; with an empty list no timer would run and the
// loading would not go on.
const std::vector<std::string>& SceneState::battleEffects() {
    static const std::vector<std::string> names = {"bu01_hit", "gong01_atk",  "gong01_hit",
                                                   "qi01_atk", "qiang01_atk", "qiang01_hit",
                                                   "xuli_blue"};
    return names;
}

// Bare names: preLoadSound makes "sounds/battlle_daoatk.mp3" of the first, so the spelling here is
// the spelling of the path. The list must not be empty, because the last sound is what ends the
// loading.
const std::vector<std::string>& SceneState::battleSounds() {
    static const std::vector<std::string> names = {
        "battlle_daoatk",   "battlle_daohit",   "battlle_gongatk", "battlle_gonghit",
        "battlle_qiangatk", "battlle_qianghit", "battlle_qiatk",   "battlle_qihit"};
    return names;
}

void SceneState::setLoadProgress(double percent, const engine::Value& noAction,
                                 const engine::Value& delay) {
    engine::Value record = engine::Value::map({{"percent", percent}});
    if (!noAction.isNull()) record.set("noAction", noAction);
    if (!delay.isNull()) record.set("delay", delay);
    sendNotification(std::string(AppEvent::LOADER_MAIN_EVENT),
                     std::string(AppEvent::LOADER_UPDATE_PROGRESS), record);
}

void SceneState::setLoadState(const std::string& status) {
    sendNotification(std::string(AppEvent::LOADER_MAIN_EVENT),
                     std::string(AppEvent::LOADER_UPDATE_STATE), engine::Value(status));
}

void SceneState::openLoaderModule() {
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     engine::Value::map({{"moduleName", std::string(ModuleName::LoaderModule)},
                                         {"isPerLoad", true}}));
}

void SceneState::delayHideLoaderModule() {
    const engine::Value loader =
        engine::Value::map({{"moduleName", std::string(ModuleName::LoaderModule)}});
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_CLOSE_EVENT),
                     loader);
    // Nothing shows the loader again in this state (the next loading is a new
    // state's), so its full-screen pictures and opening film go with it.
    sendNotification(std::string(AppEvent::MODULE_EVENT),
                     std::string(AppEvent::MODULE_FINALIZE_EVENT), loader);
}

// The first step waits on a timer, so initialize can finish before any module is opened.
void SceneState::startSceneLoading() {
    _game->zorbLog().intoGameLoading();
    _game->services().timerManager().addOnce(
        LOADING_START_DELAY_MS, engine::Callback::of<&SceneState::sceneModuleLoading>(this), this);
}

// ---- the steps

void SceneState::sceneModuleLoading() {
    // Set anew on each run, together with _nextStep, as the same state object can be entered
    // again. The length of the list also sets the width of a step on the bar.
    _stepList = {std::string(ModuleName::RoleInfoModule), std::string(ModuleName::ToolbarModule),
                 std::string(ModuleName::MainSceneModule)};
    if (_game->services().store().getInteger(std::string(ModuleName::MailModule), NO_SUB_PACKAGE) !=
        NO_SUB_PACKAGE) {
        _stepList.push_back(std::string(ModuleName::MailModule));
    }
    _nextStep = 0;
    _game->services().timerManager().addOnce(
        FIRST_STEP_DELAY_MS, engine::Callback::of<&SceneState::runStep>(this), this);
}

// One step, then the next (or the finish) 400 ms later.
void SceneState::runStep() {
    // The call after the last step lands here. It sets no further runStep timer, which ends the
    // chain, and an empty list would go straight to the finish.
    if (_nextStep >= _stepList.size()) {
        finishSteps();
        return;
    }
    loadModule(_stepList[_nextStep]);
    // Advanced before the timer is set, so the next call sees the next module.
    ++_nextStep;
    _game->services().timerManager().addOnce(
        STEP_INTERVAL_MS, engine::Callback::of<&SceneState::runStep>(this), this);
}

void SceneState::loadModule(const std::string& moduleName) {
    setLoadState("努力加载中，加载过程中不消耗流量");
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     engine::Value::map({{"moduleName", moduleName}, {"isPerLoad", true}}));
    std::optional<int> eventId = EventConfig::getPreLoadModuleId(moduleName);
    // Modules without an event id are skipped. The mark is written in endSceneLoading, after the
    // steps, so each step of a first login can still be reported.
    if (eventId && !isFirstLoginMarked()) gameEventLog(*eventId);
    // The position in the list, counted from 1, gives the progress; a name that is not in the list
    // counts as the first step.
    std::size_t number = 1;
    for (std::size_t i = 0; i < _stepList.size(); ++i) {
        if (_stepList[i] == moduleName) number = i + 1;
    }
    // Three steps give about 46.7, 63.3 and 80; with Mail as a fourth they give 42.5, 55, 67.5 and
    // 80. The list must be filled by now, since its size is the divisor.
    const double percent = STEPS_START + STEPS_SPAN / static_cast<double>(_stepList.size()) *
                                             static_cast<double>(number);
    // One key for every step's progress: a step's value replaces the previous
    // step's before that one shows.
    _game->services().timerManager().addOnce(
        number == 1 ? FIRST_STEP_PROGRESS_DELAY_MS : STEP_PROGRESS_DELAY_MS,
        engine::Callback::of<&SceneState::onStepProgress>(this), this, {engine::Value(percent)});
}

// The timer hands over its argument list, whose one item is the percentage.
void SceneState::onStepProgress(const engine::Value& args) { setLoadProgress(args[0].asReal()); }

void SceneState::finishSteps() {
    setLoadProgress(MODELS_START, true);
    _game->services().timerManager().addOnce(
        END_DELAY_MS, engine::Callback::of<&SceneState::endSceneLoading>(this), this);
}

void SceneState::endSceneLoading() {
    _game->zorbLog().intoGame();
    // Must stand before the mark is written on the next line; the other way round, the event of a
    // first login would not be sent.
    if (!isFirstLoginMarked()) gameEventLog(EventConfig::EnterScene);
    _game->services().localDB().setValueForKey(FIRST_LOGIN_KEY, true);
    // The close goes out for the whole group whether or not a module was opened in this run; Mail,
    // for one, is a step only when its package is present.
    for (std::string_view name :
         {ModuleName::OpenServerGiftModule, ModuleName::MailModule, ModuleName::LotteryEquipModule,
          ModuleName::EquipModule, ModuleName::TaskModule}) {
        sendNotification(std::string(AppEvent::MODULE_EVENT),
                         std::string(AppEvent::MODULE_CLOSE_EVENT),
                         engine::Value::map({{"moduleName", std::string(name)}}));
    }
    // The models are chosen this late so that role and soldier data which arrived during the steps
    // are taken into account.
    preLoadSpineModel(modelList());
}

// Picks the skeletons worth loading ahead. A running guide uses its own table alone; otherwise the
// row for the player's level comes first and the owned soldier types follow, without repeats.
std::vector<int64_t> SceneState::modelList() {
    ConfigDataManager& tables = _game->services().configData();
    std::vector<int64_t> models;
    if (isGuideRunning()) {
        for (ConfigRow row : tables.getConfigDataBySortId("PreLoadConfig"))
            models.push_back(row["modelID"].asInt());
        return models;
    }
    const RoleAccess* r = proxy<RoleAccess>();
    // While the role data is missing the level counts as 0, which adds a model only if some row
    // covers 0.
    const int64_t level = r ? r->getRoleAttrValue(PlayerPowerDefine::POWER_level) : 0;
    for (ConfigRow row : tables.getConfigDataBySortId("LevelLoadConfig")) {
        // Both ends are included and the first matching row wins: with rows 1-10 and 10-20, level
        // 10 takes the first.
        if (row["levelmin"].asInt() <= level && level <= row["levelmax"].asInt()) {
            models.push_back(row["modelID"].asInt());
            break;
        }
    }
    if (auto* soldiers = proxy<SoldierAccess>()) {
        // A type the tables do not know has no skeleton to load; each costs
        // a preload step, so a store full of them would hold the loader up.
        int64_t unknown = 0;
        for (const engine::Value& entry : soldiers->getRealSoldierList().items()) {
            const int64_t type = entry["typeid"].asInt();
            if (tables.getConfigById("ArmKindsConfig", engine::Value(type))) {
                models.push_back(type);
            } else {
                ++unknown;
            }
        }
        if (unknown > 0)
            framework::logger::warn("=====%d soldier types without a row are not preloaded=====",
                                    unknown);
    }
    std::set<int64_t> seen;
    // Keeps the first of equal ids and the order: 3, 5, 3 becomes 3, 5. A repeat would cost a
    // further timer step for a skeleton that is already loaded.
    std::erase_if(models, [&seen](int64_t model) { return !seen.insert(model).second; });
    return models;
}

// ---- models, effects and sounds

void SceneState::preLoadEntry(const PreloadEntry& entry) {
    // The model pool goes by the id as text, so model 101 is asked for as "101".
    if (entry.isEffect) {
        _game->spineEffectPool().preLoad(entry.name);
    } else {
        _game->spineModelPool().preLoad(std::to_string(entry.modelId));
    }
}

// Gives each model and effect a timer of its own instead of loading them in one go, so the bar can
// move in between. The models come first, then the battle effects.
void SceneState::preLoadSpineModel(const std::vector<int64_t>& modelIds) {
    std::vector<PreloadEntry> entries;
    for (int64_t id : modelIds) entries.push_back(PreloadEntry{false, id, ""});
    for (const std::string& name : battleEffects()) entries.push_back(PreloadEntry{true, 0, name});
    _entriesLoaded = 0;
    TimerManager& timers = _game->services().timerManager();
    const std::size_t total = entries.size();
    // Counting from 1 puts the first entry at 30 ms. Two models and the seven effects make nine
    // entries, the last one due at 270 ms.
    for (std::size_t k = 1; k <= total; ++k) {
        // A copy for the callback to capture: the entries vector is gone by the time the timer
        // fires.
        const PreloadEntry entry = entries[k - 1];
        timers.addOnce(static_cast<int64_t>(PRELOAD_INTERVAL_MS * k),
                       engine::Callback::bind(
                           this,
                           [this, entry, total] {
                               preLoadEntry(entry);
                               // Counts finished entries instead of passing k, so the total is
                               // reached when all of them have run, in whatever order the timers
                               // fire.
                               afterEntryLoaded(++_entriesLoaded, total);
                           },
                           "preLoadSpineModel"),
                       this);
    }
}

// Moves the bar and, on the last entry, starts the next part. With nine entries the third gives
// about 83.3 and the ninth 90.
void SceneState::afterEntryLoaded(std::size_t done, std::size_t total) {
    setLoadProgress(MODELS_START +
                    static_cast<double>(done) / static_cast<double>(total) * PART_SPAN);
    if (done < total) return;
    setLoadProgress(SOUNDS_START);
    // A development platform skips the sounds and goes from 90 straight to hiding the loader.
    if (_game->services().host().isDevelopmentPlatform()) {
        _game->services().timerManager().addOnce(
            HIDE_LOADER_DELAY_MS, engine::Callback::of<&SceneState::delayHideLoader>(this), this);
    } else {
        preLoadSound();
    }
}

void SceneState::preLoadSound() {
    // Like the models, the sounds are spread over timers 30 ms apart, the eighth being due at 240
    // ms. Each callback captures its number and looks the name up again in the static list.
    TimerManager& timers = _game->services().timerManager();
    const std::vector<std::string>& sounds = battleSounds();
    for (std::size_t k = 1; k <= sounds.size(); ++k) {
        timers.addOnce(
            static_cast<int64_t>(PRELOAD_INTERVAL_MS * k),
            engine::Callback::bind(
                this,
                [this, k] {
                    _game->engine().audio.preloadEffect("sounds/" + battleSounds()[k - 1] + ".mp3");
                    afterSoundLoaded(k);
                },
                "preLoadSound"),
            this);
    }
}

// The number is that of the sound just loaded, and the bar shows the ones before it: the first
// gives 90, the eighth 98.75, followed at once by 100.
void SceneState::afterSoundLoaded(std::size_t number) {
    const std::size_t total = battleSounds().size();
    setLoadProgress(SOUNDS_START +
                    static_cast<double>(number - 1) / static_cast<double>(total) * PART_SPAN);
    // The end hangs on the last number, not on a count, and so relies on the longest delay firing
    // last.
    if (number < total) return;
    setLoadProgress(100);
    _game->services().timerManager().addOnce(
        HIDE_LOADER_DELAY_MS, engine::Callback::of<&SceneState::delayHideLoader>(this), this);
}

// ---- entering the city

void SceneState::delayHideLoader() {
    // The preloading and the role data can finish in either order. If the role is already here the
    // entry is scheduled now; if not, the flag lets the later onGetRoleInfo enter through
    // tryEnterScene.
    _preLoadComplete = true;
    if (hasRoleData()) {
        _game->services().timerManager().addOnce(
            ENTER_DELAY_MS, engine::Callback::of<&SceneState::enterScene>(this), this);
    }
}

// Needs both halves, role data and preloading, and returns without a timer if one is missing, as
// the half that comes later asks again. While textures are still loading it calls itself every 300
// ms and tests everything anew.
void SceneState::tryEnterScene() {
    if (!hasRoleData() || !_preLoadComplete) return;
    TimerManager& timers = _game->services().timerManager();
    if (_game->textureManager().preLoadComplete()) {
        timers.addOnce(ENTER_DELAY_MS, engine::Callback::of<&SceneState::enterScene>(this), this);
    } else {
        timers.addOnce(ENTER_POLL_MS, engine::Callback::of<&SceneState::tryEnterScene>(this), this);
    }
}

// The loader's close is put on a timer first and happens 30 ms later, so the main scene is opened
// beneath it before it goes.
void SceneState::enterScene() {
    _game->services().timerManager().addOnce(
        LOADER_CLOSE_DELAY_MS, engine::Callback::of<&SceneState::delayHideLoaderModule>(this),
        this);
    sendNotification(
        std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
        engine::Value::map({{"moduleName", std::string(ModuleName::MainSceneModule)}}));
    sendNotification(std::string(AppEvent::SCENE_EVENT), std::string(AppEvent::SCENE_ENTER_EVENT),
                     engine::Value::map());
    // The silence count starts from zero here, before the standing check below begins to look at
    // it.
    startHeartbeat();
    // Two billion seconds are about 63 years, so this countdown serves as a check that lasts as
    // long as the state and is not expected to run out.
    _game->services().countDownManager().add(
        SILENCE_CHECK_SECONDS, engine::Callback::of<&SceneState::checkHeartbeat>(this), this);
}

}  // namespace game

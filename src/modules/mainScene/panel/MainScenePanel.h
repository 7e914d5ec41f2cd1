#pragma once
// The city itself: one widget for every in-city building of BuildOpenConfig
// and every field site the command centre has opened, each a copy of the
// layout's template placed at its placeholder, kept in step with the
// building store's records: image, name and level, the hammer of a site or
// building still to be built, the upgrade ring with its free-finish and
// legion-help icons, and the production icon. A tap on a building (tested
// by the city map, 220 ms after the finger lifts) opens its screen.
//
// The living half (soldiers, patrols, water, the bird, decoration, the
// resource pop, the level-up effect and the camera) is in
// MainScenePanelAmbience.cpp; it is presentation and sends nothing.
//
// Widgets are made once, spread over 30 ms steps at creation, and live as
// long as the panel; the countdown and production maps hold exactly the
// buildings whose last render showed an upgrade or production. The tick runs
// only while the panel is visible; every show redraws what changed while it
// was hidden.
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "component/SceneMap.h"
#include "component/UIIcon.h"
#include "component/UIMovieClip.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ConfigTable.h"
#include "modules/soldier/view/UISoldierInfo.h"

namespace engine {
class ProgressTimer;
class Text;
}  // namespace engine

namespace game {

class BuildingProxy;
class RoleProxy;

class MainScenePanel : public framework::BasicPanel, public component::SceneMapOwner {
public:
    static constexpr const char* NAME = "MainScenePanel";
    static constexpr int CREATE_STEP_MS = 30;
    static constexpr int NAME_ORDER = 9;
    static constexpr int EFFECT_ORDER = 1;
    static constexpr int BEAUTY_ORDER = 2;
    static constexpr int DRAW_ORDER_TOP = 2000;
    static constexpr uint8_t CLOSED_OPACITY = 178;  // 70 % of 255
    static constexpr int LEVEL_TEXT = 50012;
    static constexpr int NOT_YET_OPEN_TEXT = 821;
    static constexpr int LEGION_SCENE_TEXT = 3024;
    static constexpr int LEGION_HALL_ID = 14;
    static constexpr double LEGION_NAME_DROP = 14;
    static constexpr double BOB_DISTANCE = 5;
    static constexpr double BOB_SECONDS = 0.5;
    static constexpr const char* HELP_ASKED_TOAST = "已向全体军团成员求助！";
    static constexpr int NO_EMPTY_SITE = 8;
    static constexpr int SIDE_SPLIT_SITE = 7;
    static constexpr int LAST_SITE = 42;
    static constexpr int RUNNING_LINE = 1;  // a production line's `state`

    static constexpr int SOLDIER_PANEL_ORDER = 100;
    static constexpr int SOLDIER_ORDER = 10;
    static constexpr int NEVER_SHOWN = 2;  // ArmKindsConfig `show`
    static constexpr const char* SOLDIER_FALLBACK = "images/soldierIcon/101.png";
    static constexpr engine::Vec2 SOLDIER_FIGURE_AT{25, 0};
    // A figure paces a small round about its post, a leg in each direction,
    // with the walking frames of its line: "soldier<line>-walk-<direction>",
    // the line being the model's hundreds (1 foot, 2 horse, 3 pike, 4 bow).
    static constexpr double PACE_LEG_SECONDS = 1.6;
    static constexpr double PACE_FRAME_SECONDS = 0.1;
    static constexpr unsigned PACE_STRIDES_PER_LEG = 2;
    struct PaceLeg {
        const char* direction;
        engine::Vec2 step;
    };
    static constexpr PaceLeg PACE_LEGS[] = {
        {"right", {24, 0}}, {"down", {0, -12}}, {"left", {-24, 0}}, {"up", {0, 12}}};
    static constexpr int BADGE_FONT_SIZE = 20;
    static constexpr double BADGE_NARROW_TEXT = 11.5;
    static constexpr double BADGE_WIDE_TEXT = 23;
    static constexpr double BADGE_NARROW = 23;
    static constexpr double BADGE_WIDE = 31;
    static constexpr double BADGE_PADDING = 8;
    static constexpr double BADGE_BORDER = 8;
    static constexpr double BADGE_HEIGHT = 26;
    static constexpr double BADGE_TEXT_Y = 14;
    static constexpr int BADGE_ORDER = 80;
    static constexpr int BADGE_TEXT_ORDER = 100;
    static constexpr int PATROL_ORDER = 3000;
    static constexpr int WATER_ORDER = 100;
    static constexpr int BIRD_ORDER = 3100;
    static constexpr double BIRD_START_X = -460;
    static constexpr double RES_ICON_START_DELAY = 0.08;
    static constexpr engine::Vec2 LEVEL_UP_HOLDER_AT{-10, -25};
    static constexpr double COMMAND_LEVEL_UP_SCALE = 3;
    static constexpr const char* LEVEL_UP_SOUND = "zhuchengshengji";
    static constexpr const char* LEVEL_UP_EFFECT = "rpg-upgrade";

    // What a tap on a building's upgrade icon does this second.
    enum class BarAction { None = 0, FreeFinish = 1, AskHelp = 2, HelpOthers = 3 };

    MainScenePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "MainScenePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;
    void update(int ms) override;

    // SceneMapOwner
    bool isModuleVisible() const override { return BasicPanel::isModuleVisible(); }
    // True while a finger is on the city: the names of built, open buildings
    // show and the toolbar's buttons step aside.
    void setAllBuildingNameVisible(bool visible) override;

    void updateBuildingInfo(const engine::Value& record);
    void createBuilding(const engine::Value& placeholderName);
    void updateFieldBuilding(const engine::Value& record);
    void updateLegionBuildingInfo();
    // Tap actions; the argument is a list holding the tapped building image.
    void onBuildingBtnTouch(const engine::Value& tapped);
    void onBuildingPanelTouch(const engine::Value& tapped);
    void onBarTouch(const engine::Value& tap);
    // An empty site on n's side of the site list (7 and below, or above),
    // else n; getOneOfAllLand2: any empty site, else 8.
    int getOneOfAllLand(int siteIndex);
    int getOneOfAllLand2();

    void onUpdateSoldiers();
    void onSoldierTouch(const engine::Value& tapped);
    void createOrUpdatePatrouille();
    void createOrUpdateWater();
    void createOrUpdateBird();
    void createOrUpdateBuildEffect(engine::Widget* widget, const std::string& key, bool visible);
    void createOrUpdateBuildAction(engine::Widget* widget, int buildingType);
    void loopRandomFieldEffects();
    void onShowBuildingUpEffect(const engine::Value& record);
    void enterSceneAction();
    void moveToBuildingPanel(engine::Node* widget, const engine::Callback& then);

    component::MainSceneMap* getSceneMap() {
        GC_PANEL_GUARD(nullptr);
        return _sceneMap.get();
    }
    engine::Widget* getBuildingWidget(int buildingId);
    engine::Widget* getFieldWidget(int siteIndex);
    // The key of the countdown and production maps: type "-" index, "9-2".
    static std::string buildingKey(int buildingType, int index) {
        return std::to_string(buildingType) + "-" + std::to_string(index);
    }
    bool hasCountdown(const std::string& key) {
        GC_PANEL_GUARD(false);
        return _timeMap.count(key) > 0;
    }
    // The role has no name yet, or the new-player flag is set.
    bool isTutorialMode();

private:
    struct BuildingWidget {
        engine::RefPtr<engine::Widget> widget;
        bool field = false;
        int type = 0;         // the placeholder's type; a field widget's current type
        int index = 0;        // building ID or site index
        ConfigRow openRow;    // in-city: BuildOpenConfig
        ConfigRow designRow;  // field: BuildResourceConfig of a built site
        ConfigRow blankRow;   // field: BuildBlankConfig of an empty site
        engine::Value record;
        int shownType = -1;  // the type whose image the widget shows
        bool tapRegistered = false;
        engine::WeakRef<engine::ProgressTimer> ring;
        bool hasResEffect = false;
        int resEffectType = 0;
        engine::RefPtr<component::UIIcon> productIcon;
        engine::WeakRef<engine::ProgressTimer> productRing;
    };
    struct Countdown {
        BuildingWidget* building = nullptr;
        int buildingType = 0;
        int index = 0;
        int64_t level = 0;
        int64_t upTime = 0;  // the level's full time after the build-speed bonus
    };

    component::UiServices* ui();
    engine::Widget* makeWidget(engine::Widget* placeholder, int type, int index);
    void setBuildingImage(BuildingWidget& building, int type);
    void renderBuildingPanel(BuildingWidget& building, const engine::Value& record);
    void renderBuildingCommonInfo(BuildingWidget& building, const engine::Value& record);
    void renderUpgradeRing(BuildingWidget& building, const engine::Value& record);
    void renderNameAndLevel(BuildingWidget& building, const engine::Value& record);
    void showHammer(engine::Node* hammer, bool shown);
    // An in-city building's name as the flag says, but for the buildings
    // whose names never show: not built, not open, decorative.
    void showInCityName(BuildingWidget& building, bool visible);
    // Five units up and back each second, for ever; started once per node.
    static void bob(engine::Node* node) {
        if (!node || node->getProperty("bobbing").asBool()) return;
        node->setProperty("bobbing", true);
        node->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(BOB_SECONDS, {0, BOB_DISTANCE}),
                                     engine::MoveBy::create(BOB_SECONDS, {0, -BOB_DISTANCE}))));
    }
    static void stopBob(engine::Node* node) {
        if (!node || !node->getProperty("bobbing").asBool()) return;
        node->stopAllActions();
        node->setProperty("bobbing", engine::Value());
    }
    void tickCountdowns();
    void setBarAction(engine::Widget* bar, BarAction action);
    BuildingWidget* buildingOfWidget(engine::Node* node);
    void productionPass();
    // The first running line's icon and ring; hidden while the building upgrades.
    void showProductionLine(BuildingWidget& building, engine::Node& product);
    void updateProduction(BuildingWidget& building, const engine::Value& record);
    void refreshOnShow();
    void renderStored(int buildingType, int index);
    void showBuildingPanel(const std::string& panelName, const engine::Value& data);

    void initAmbience();
    void startAmbience();
    // Also run from finalize, which may come while the panel is hidden.
    static void releaseAmbience(MainScenePanel& panel) {
        for (auto& clip : panel._patrolFigures)
            if (clip) clip->finalize();
        panel._patrolFigures.clear();
        for (auto& clip : panel._waterClips)
            if (clip) clip->finalize();
        panel._waterClips.clear();
        if (panel._birdClip) panel._birdClip->finalize();
        panel._birdClip.reset();
        panel._birdFlying = false;
        panel._birdNumber = 0;
        if (panel._birdPanel) panel._birdPanel->removeFromParent();
        panel._birdPanel = nullptr;
    }
    engine::Callback birdStart();
    void setUpBird();
    int draw(const GlobalConfig::Range& range);
    void seedOnce();
    void addCountBadge(engine::Node* node, engine::Node& figure, int64_t count);
    void paceFigure(engine::Sprite& figure, int64_t modelId);
    // Walkers are numbered in the order they are made; a number that has one keeps it.
    void startWalker(engine::Node* node, const GlobalConfig::SoldierWalk& walk,
                     const std::string& effect, bool firstPhase, std::size_t number);
    void startResEffect(BuildingWidget& site);
    void showResEffect(BuildingWidget& site, int type);

    engine::RefPtr<component::MainSceneMap> _sceneMap;
    std::map<int, BuildingWidget> _buildingPanelMap;  // by building ID
    std::map<int, BuildingWidget> _fieldPanelMap;     // by site index
    std::map<std::string, Countdown> _timeMap;
    std::map<std::string, BuildingWidget*> _productMap;
    engine::WeakRef<engine::Widget> _legionNameImg;
    engine::WeakRef<engine::Text> _legionLvTxt;

    // The panel's own generator, seeded once from the shared one.
    std::mt19937 _random;
    bool _randomSeeded = false;
    // The names' state since the last call of setAllBuildingNameVisible, for
    // the buildings drawn after it.
    bool _namesShown = GlobalConfig::mainSceneInit;
    bool _resEffectRunning = false;
    int _lastResEffectSite = 0;
    std::unique_ptr<component::UIMovieClip> _resClip;
    std::vector<std::unique_ptr<component::UIMovieClip>> _decorations;
    engine::WeakRef<engine::Node> _soldierPanel;
    std::map<int64_t, engine::WeakRef<engine::Node>> _soldierFigures;
    engine::RefPtr<UISoldierInfo> _soldierInfo;  // made on the first soldier tap
    std::map<std::string, engine::WeakRef<engine::Node>> _patrolPaths;
    std::vector<std::unique_ptr<component::UIMovieClip>> _patrolFigures;
    engine::WeakRef<engine::Node> _waterPanel;
    std::vector<std::unique_ptr<component::UIMovieClip>> _waterClips;
    engine::RefPtr<engine::Node> _birdPanel;
    std::unique_ptr<component::UIMovieClip> _birdClip;
    bool _birdFlying = false;
    int _birdNumber = 0;
};

}  // namespace game

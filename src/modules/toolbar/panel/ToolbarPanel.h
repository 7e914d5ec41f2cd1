#pragma once
// The HUD's toolbar over the city, the world map and the legion scene: the
// eleven bottom buttons, the scene button, the four function groups and the
// march-queue button. The panel opens no screen itself: it raises open
// records on its view and the module applies the function-open check and
// the scene rules. The scene it shows changes only through setCurSceneState,
// which the module calls when a scene module really opens. The panel and its
// "mainPanel" take no touches, so taps between the widgets reach the map
// underneath. The role proxy holds the panel for the bag button's position
// until the panel is finalised. The tutorial finds the bottom buttons as
// "btnItem<n>", and the scene button, the quest tip and the treasure,
// activity and open-server gift buttons as "sceneBtn", "taskTips",
// "treasureBtn", "activBtn" and "openServerGiftBtn".
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "component/UICCBLayer.h"
#include "component/UITip.h"
#include "engine/core/Geometry.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/access/ToolbarAccess.h"

namespace game {

class ToolbarPanel : public framework::BasicPanel, public ToolbarAccess {
public:
    static constexpr const char* NAME = "ToolbarPanel";
    static constexpr int MAX_BTN = 11;
    static constexpr int RANK_BUTTON = 9;
    static constexpr const char* HELP_ENTRY = "help";
    static constexpr const char* HELP_PAGE = "html/help.html";
    // The scene button's index: the city, the world map, the legion scene.
    static constexpr int CITY_INDEX = 1;
    static constexpr int MAP_INDEX = 2;
    static constexpr int LEGION_INDEX = 3;
    static constexpr int SCENE_NAME_TEXT = 300;  // + index
    static constexpr int TO_MAP_TEXT = 3025;
    static constexpr int TO_CITY_TEXT = 3026;
    static constexpr int HELPER_MAX_LEVEL = 20;
    static constexpr const char* SCENE_EFFECT = "rgb-zhujiemiananniu";
    static constexpr engine::Vec2 SCENE_EFFECT_POSITION{60, 60};
    // On the world map the prosperity display and the task tip stand under
    // the map's resource bar: the coordinate keypad and the arrow that runs
    // round the screen towards the city never reach there.
    static constexpr double MAP_SIDE_PANEL_Y = 800;
    static constexpr double SLIDE_SECONDS = 0.2;
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr double FADE_DELAY_SECONDS = 0.2;
    static constexpr int BUY_QUEUE_TEXT = 8304;
    static constexpr double FOLD_STEP_SECONDS = 0.1;
    static constexpr int MAX_BUILDERS = 7;
    static constexpr int64_t NEVER_ENDS_SECONDS = 140000000;
    static constexpr int NO_SCIENCE_TEXT = 305;
    static constexpr int NO_WORKSHOP_TEXT = 317;
    static constexpr int EMPTY_PLOT_GUIDE = 229;
    static constexpr int BOOM_CAP_TEXT = 312;
    static constexpr int LEGION_GIFT_ACTIVITY = 15;
    static constexpr int WARLORDS_ACTIVITY = 2;
    static constexpr int CHAT_LINE_SECONDS = 1000;
    static constexpr double CHAT_LINE_UNITS = 14;
    static constexpr int TASK_FONT_SIZE = 15;

    static const std::array<const char*, MAX_BTN> BTN_MODULE_LIST;

    ToolbarPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ToolbarPanel") {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;

    void setCurSceneState(const std::string& moduleName, bool showGroups = true);
    void onShowOrHidePanels(bool show);
    void isShowRankItem();
    void isShowToolBtn(bool hide);
    void setQueueWorkCount();
    void showFlagQueueBtn();
    engine::Vec2 getBtnItem5Pos() override;
    void onRoleInfoUpdateResp(const engine::Value& changedIds);
    void isCanBuyVipBuilding(int64_t price);
    void update(int ms) override;

    // The build and production queue column: idle builders and production
    // buildings, or the time until the first busy one frees up. With flag 1
    // the builders' figures count the queue just bought.
    void updateBuildingInfo(const engine::Value& flag = engine::Value());
    void onTheBuildingTouch(const engine::Value& touch);
    void onbuildBtnTouch();
    void touchNoticTip(const engine::Value& touch);

    // The city's prosperity and its cap, and the tip that explains them.
    void updateBoomInfo();
    void onBoomTipBtn();
    void updateFanrong();
    void updateRemainTimeView(int64_t seconds);

    // Event buttons, red dots and the legion-melee icon. Without a list the
    // red dots come from the activity proxy's stored list.
    void onUpdateTipsResp(const engine::Value& list = engine::Value());
    void onUpdateLimitBtn();
    void onUpdatePkgNum(const engine::Value& count);
    void onUpdateLegionGift(const engine::Value& activity);
    void openServerGift(const engine::Value& sender, bool fromUpdate);
    void onUpdateWarlordsStats();
    void onShopBtnTouch();
    void onLotteryEpBtnTouch();
    void onTreasureBtnTouch();
    void onActivBtnTouch();
    void onOpenServerTouch();
    void onNoticeTouch();
    void onLGiftTouch();
    void onActivityCenterTouch();
    void onOpenHelper();
    void onWorlordsImgTouch();

    // The chat line and the task tip.
    void updateChatInfos(const engine::Value& chats);
    void onUpdateNoSeeChatNum(const engine::Value& count);
    void renderChatNum(const engine::Value& count = engine::Value());
    void hideChatContent();
    void onChatBtnTouch();
    void updateTaskTips();
    void onTaskTipsTouch();

    void onBtnItemTouch(const engine::Value& sender);
    void onSceneBtnTouch();
    void onShowQueuePanel();
    void onTeamTargetTouch();
    void onUpBtnTouch();
    void onBuyVipBuildingSure();

private:
    // A queue button's pending countdown: a production line (with its order)
    // or, without one, the upgrade of the building that ends first.
    struct CountDown {
        std::string child;
        int buildingType = 0;
        int index = 0;
        std::optional<int64_t> order;
    };

    int64_t builderCount();
    int64_t renderBuildBtn(const std::string& child, int buildingType,
                           const std::vector<int>& indexes);
    int64_t renderAllBuildingBtn(bool bought);
    void showCounts(const std::string& child, int64_t left, int64_t right);
    void showTimeStringByImg(const std::string& child, int64_t seconds);
    std::string barrackSuffix();
    engine::Value boomTipLines();
    void registerEventButtons();
    void registerChatAndTask();
    void updateChatLineInfo(const engine::Value& chat);
    void chatLineTick();
    void showTaskEffect(const char* name, engine::Vec2 at, bool shown);
    void setDot(const std::string& path, int64_t count);
    void setSceneName();
    void showFuncPanels(bool show);
    bool isNewRole();
    int64_t roleValue(int attributeId);
    bool isUnfolded();
    // Where "funcPanel4" stands over the scene now under the HUD.
    engine::Vec2 sidePanelHome();
    void fadeGroup(const std::vector<std::string>& names, bool alongX, bool show);
    void openModule(const std::string& moduleName, const engine::Value& extraMsg = {});

    std::string _currOpenModule = "MainSceneModule";
    int _sceneIndex = CITY_INDEX;
    std::array<engine::Vec2, 2> _posTable{};
    bool _rightPanelState = false;
    // The groups' visibility when a finger on the city made them step aside.
    std::map<const engine::Node*, bool> _shownBeforeStepAside;
    int64_t _price = 0;
    std::vector<CountDown> _CountDownMap;
    engine::Value _boomRecord;
    engine::Value _tipLines;
    engine::WeakRef<component::UITip> _uiTip;
    int64_t _allLen = 0;
    int64_t _isCanDisappear = 0;
    engine::Value _taskInfo;
    std::map<std::string, engine::RefPtr<component::UICCBLayer>> _taskEffects;
};

}  // namespace game

#pragma once
// The world boss screen's page over the scrolling battlefield: the boss
// walking from its home 200 px over the activity's length, its six-segment
// HP bar, name, head and phase countdown, the player's damage and rank, the
// attack cool-down, the auto-fight box and the attack, inspire, team, rank
// and tips buttons; while no boss is out, the kill list of its six units.
// The store decides everything; the page keeps display state only.
//
// The attacks the server pushes run on its battle stage (WorldBossStage).
//
// The own run arms the battle store's world-boss hold before the attack goes
// out and opens the held replay when its strike ends, or lets a later battle
// open by itself. Closed before that strike ends, the screen drops the held
// battle with the hold disarmed: a replay never opens over another screen.
//
// Buttons other than tips do nothing until the boss data has been laid out
// (`init`); after an attack reply `init` stays set only while the boss fights.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "component/SpineModel.h"
#include "component/UICCBLayer.h"
#include "component/UIMovieClip.h"
#include "component/UIParticle.h"
#include "component/UIRankPanel.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ZeroDivisors.h"
#include "modules/worldBoss/panel/WorldBossStage.h"

namespace game {

class WorldBossPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "WorldBossPanel";
    static constexpr const char* TITLE_IMAGE = "worldBoss";
    static constexpr int64_t MIN_LEVEL = 30;
    static constexpr int SHOWN = 1, CLOSED = 2;
    static constexpr int LAYOUT_DELAY_MS = 30;
    static constexpr double BOSS_X = 400, BOSS_Y = 300;
    static constexpr double BOSS_WALK = 200;
    static constexpr double BOSS_SCALE = 1.1;
    static constexpr int TALK_PERIOD_MS = 6000, TALK_SHOWN_MS = 2000;
    static constexpr int RANK_REFRESH_MS = 300000;
    static constexpr int OWN_SLOT_FREE_MS = 500;
    static constexpr int KILL_UNITS = 6;
    static constexpr int NOT_RANKED_TEXT = 1701, RANK_TEXT = 280140;
    static constexpr int PREPARE_TEXT = 280131, FIGHT_TEXT = 280132, COOL_TEXT = 280133;
    static constexpr int LEVEL_TEXT = 280136, AUTO_ON_REFUSED_TEXT = 280127, EMPTY_TEAM_TEXT = 280126;
    static constexpr int CLEAR_COOL_TEXT = 280128, COOL_ENDED_TEXT = 280129, RANK_TITLE_TEXT = 280130;
    static constexpr int STOP_AUTO_TEXT = 280124, AUTO_ON_TEXT = 280134, AUTO_OFF_TEXT = 280135;
    static constexpr int FIRST_TIP_TEXT = 280106, TIP_LINES = 16, FIRST_TALK_TEXT = 280170, TALKS = 3;
    static constexpr const char* PREPARING_REFUSAL = "准备阶段不能进行攻击";
    static constexpr const char* KILL_LINE = "击杀敌军%s：";
    static constexpr const char* NOT_KILLED = "未被击杀";
    static constexpr std::array<const char*, 6> UNIT_NAMES{"一", "二", "三", "四", "五", "头目"};
    static constexpr const char* HEAD_IMAGE = "images/barrack2Icon/%d.png";

    WorldBossPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "WorldBossPanel") {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;
    void update(int ms) override;

    // The store's events.
    void showView(const engine::Value& failed);
    void updateView(const engine::Value& push);
    void showMyAttack(const engine::Value& reply);
    void updateAutoBattleState(const engine::Value& reply);
    void updateRankView(const engine::Value& reply);
    void setTeamIcon(const engine::Value& icon);
    void bossDied(const engine::Value& push);
    void cancelColdDown();
    void activityEnd();

    // The buttons.
    void sendAttackReq();
    void autoBattle();
    void showRankPanel();
    void sendRankInfoReq();
    void showTips();
    void showTeamPanel();
    void sendInspireReq();

    // The battle stage.
    void startAction(const engine::Value& infos);
    void commonShowAction(const engine::Value& entry);
    void createAction(const engine::Value& entry, bool showDamage, bool own);
    void showDamgeText(const engine::Value& damage);

    bool isInit();
    int64_t getBattleState();
    WorldBossStage* getStage();
    component::UIRankPanel* getRankPanel();

private:
    int64_t activityId();
    int64_t bossState();
    void layOut();
    void initView();
    void updateBossInfo(int64_t nowHp, int64_t totalHp);
    void showRank();
    void setKillInfo(const engine::Value& names);
    void showFailure();
    void placeBoss(double x);
    void makeBossModel();
    void showBossTalk();
    void hideBossTalk();
    void setButtonsTouch(bool attackAndInspire);
    void onClearColdDownOk();
    void onStopAutoOk();
    void onStopAutoCancel();
    void freeOwnSlot();
    void onBossDieEnd();
    void resetData(bool killed);
    void onOwnStrikeEnd();
    void onRankPanelClosed();

    engine::Value _itemData;
    engine::Value _activityData;
    bool _init = false;
    int64_t _battleState = 0;
    bool _isColdDowning = false;
    bool _bossDie = false;
    bool _ownRunPending = false;
    std::string _myName;
    std::string _damageText = "0";
    double _activityLength = 0;
    double _bossX = BOSS_X;
    framework::ZeroDivisors _zeroDivisors;

    engine::RefPtr<WorldBossStage> _stage;
    engine::RefPtr<component::SpineModel> _bossModel;
    engine::RefPtr<component::UICCBLayer> _smoke;
    std::unique_ptr<component::UIParticle> _sparks;
    std::unique_ptr<component::UIMovieClip> _inspireBanner;
    engine::RefPtr<component::UIRankPanel> _rankPanel;
};

}  // namespace game

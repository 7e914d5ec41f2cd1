#pragma once
// The event set-up's sweep popup: the dialog around a SweepRun, laid from
// the layout "UITeamSleepPanel" with a second-level frame on the parent of
// the set-up's host panel. Its sweeps and challenge-time purchases go
// through the campaign's fight service, which hands it every sweep answer
// while it is registered there; it also hears every challenge-time reply
// the dungeon store raises. A reward's icon carries its name beneath it,
// a lost soldier type shows its count without a sign, and the player's
// silver is written after every answer.
//
// Closing ends a countdown in progress without a request and hides the
// dialog a moment later; a send while it is hidden is refused with a log
// line. An energy purchase does not resume the run: the player presses
// the button again. The owner makes it once, registers it, starts it for
// every sweep and finalizes it (which drops the registration) with itself.
#include <cstdint>
#include <memory>
#include <string>

#include "component/RowIcons.h"
#include "component/UiServices.h"
#include "component/team/SweepRun.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "game/manager/RechargeAsker.h"
#include "game/manager/access/TeamDetailAccess.h"

namespace framework {
class BasicPanel;
}

namespace component {
class UISkin;
class UISecLvPanelBg;
}  // namespace component

namespace game {

class UITeamSleepPanel : public engine::Ref,
                         public SweepAnswers,
                         public RechargeAsker,
                         private SweepRun::Form {
public:
    static constexpr const char* LAYOUT = "UITeamSleepPanel";
    static constexpr double FRAME_HEIGHT = 730;
    static constexpr int TITLE_TEXT = 7060;
    static constexpr int FRAME_Z = 3;
    static constexpr int LAYOUT_Z = 10;
    static constexpr int CLOSE_DELAY_MS = 60;
    static constexpr int NAME_FONT_SIZE = 20;
    static constexpr const char* HIDDEN_SEND_LINE = "UITeamSleepPanel未显示，方法onSendData()不执行！";

    UITeamSleepPanel(component::UiServices& services, framework::BasicPanel& host);
    ~UITeamSleepPanel() override;

    // Shows the dialog and starts a run.
    void startSend(int64_t dungeonType, int64_t eventId, const engine::Value& members);
    void updateData(const engine::Value& reply) override;
    // An M6 C60004 reply with rs 0: type 1 the price, type 2 bought.
    void onBuyTimesResp(const engine::Value& reply);
    void onClose();
    void isShowRechargeUI(const engine::Value& record) override;
    void finalize();

    bool isVisible() const;
    engine::Widget* getChildByName(const std::string& path) const;

private:
    bool isRunShown() const override { return isVisible(); }
    engine::Widget* runWidget(const std::string& path) const override {
        return getChildByName(path);
    }
    std::string runWord(int id) const override;
    void runToast(const std::string& text) override;
    void runBox(const std::string& text, const engine::Callback& onOk) override;
    SoldierAccess* runSoldiers() const override;
    void onHiddenSend() override;
    void sendSweep(const engine::Value& request) override;
    void buyTimes(int type) override;
    void buyEnergy() override;
    void drawReward(engine::Widget* cell, const engine::Value& reward) override;
    void drawLost(engine::Widget* row, const engine::Value& soldier) override;
    void onAnswerDrawn() override;
    void onEntriesCleared() override { _icons.finalize(); }
    void setShown(bool shown);
    TeamDetailAccess* fights() const;

    component::UiServices& _services;
    framework::BasicPanel& _host;
    std::unique_ptr<component::UISkin> _skin;
    std::unique_ptr<component::UISecLvPanelBg> _frame;
    engine::RefPtr<SweepRun> _run;
    component::RowIcons _icons;
    engine::Callback _timesListener;
};

}  // namespace game

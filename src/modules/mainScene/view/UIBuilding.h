#pragma once
// The building detail and upgrade widget that building screens embed: name,
// picture, description and upgrade time of the building the Building proxy
// views, its requirement rows with check marks, and either the upgrade (and,
// for resource fields, demolish) button or, while an upgrade runs, the timer
// bar with the cancel and quick buttons.
//
// Contract. The host panel makes one on its first show, passing itself as
// parent, panel and UIBuildingHost, feeds it with updateInfo(level row,
// record) whenever the building changes, calls update() once a second while
// it shows and finalize() when it finalises. The widget loads the layout
// "UIBuilding" under the parent, sends every request through BuildingProxy
// (upgrade, gold upgrade, cancel, free finish, demolish, legion help), asks
// the player through the host's message boxes, opens the speed-up dialog,
// the resource purchase and the recharge prompt through the Game's
// CityDialogs, and talks back only through the host: onQuickReq (from the
// speed-up dialog), onDemolitHandler (after a confirmed demolish) and the
// host's "hide_self_event" before the command-centre shortcut. It publishes
// the tutorial's "nextWidget" and "nextAccWidget" on the host (storeWidget)
// as its state changes; hosts that the tutorial presses publish getUpBtn()
// and getQuickBtn() as "upBtn" and "quickBtn" themselves.
//
// A requirement row's "+" opens the purchase of the row's own resource
// (FillListConfig type 1 to 5 for tael, iron, stones, wood, food), and the
// command-level row leads to the command centre's upgrade screen, whose
// closing makes this building the viewed one again and returns to its screen.
//
// While its layout root is marked visible, a role attribute change redraws
// it and files the store's current record of the shown building again, which
// the viewer registered with the store hears.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "component/UIIcon.h"
#include "component/UISkin.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Button.h"
#include "game/manager/CityDialogs.h"
#include "game/manager/ConfigTable.h"

namespace framework {
class BasicPanel;
}

namespace component {
class TipLineLabel;
}

namespace game {

class BuildingProxy;
class Game;
class RoleProxy;

class UIBuildingHost : public SpeedUpHost {
public:
    // Runs after a demolish was confirmed and sent.
    virtual void onDemolitHandler() {}
};

class UIBuilding : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UIBuilding";
    static constexpr const char* UPGRADE_SOUND = "yx02";
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr double ICON_SCALE = 0.6;

    // With a fitting target, the top panel and the list are fitted under it.
    UIBuilding(engine::Node* parent, framework::BasicPanel& hostPanel, UIBuildingHost& host,
               engine::Node* fitTarget = nullptr);

    void updateInfo(const ConfigRow& info, const engine::Value& buildingInfo);
    // Once a second from the host: the countdown and the speed-up dialog.
    void update();
    void adjustView(engine::Node* fitTarget);
    void finalize();
    // A purchase record of the resource dialog: {type 0, itemID, num} or {type 1, id}.
    void onItemReq(const engine::Value& record);

    engine::Button* getUpBtn() const { return _upBtn; }
    engine::Button* getQuickBtn() const { return _quickBtn; }
    component::UISkin* getSkin() const { return _skin.get(); }
    bool isUpGradeing() const { return _isUpGradeing; }
    bool isFullRes() const { return _isFullRes; }
    bool isFullLv() const { return _isFullLv; }
    int64_t getUpGradeTime() const { return _upGradeTime; }
    SpeedUpDialog* getSpeedUpDialog() const { return _speedUp.get(); }

    // Touch and list handlers, taken as callbacks.
    void onUpBtnTouch();
    void onCancelBtnTouch();
    void onDemolitBtnTouch();
    // The guide's press carries true in `value`: finish for free at once.
    void onQuickHandler(const engine::Value& touch);
    void onAddBtnTouch(const engine::Value& touch);
    void renderNeetListView(const engine::Value& args);
    void updateAllInfo();

private:
    Game* game() const;
    std::string text(int id) const;
    engine::Widget* root() const;
    void showBuildingState(int64_t levelTime);
    void drawCountdown();
    void onClickAdd(const engine::Value& need, int64_t position);
    void toCommandCentre();
    // Runs `then` when the role's gold covers `amount`, else shows the recharge prompt.
    void isShowRechargeUI(int64_t amount, const std::function<void()>& then);
    void sendUpgrade(int payment);
    void storeGuideWidget(const std::string& name, engine::Node* widget);

    framework::BasicPanel& _hostPanel;
    UIBuildingHost& _host;
    std::unique_ptr<component::UISkin> _skin;
    engine::Button* _upBtn = nullptr;
    engine::Button* _cancelBtn = nullptr;
    engine::Button* _quickBtn = nullptr;
    engine::Button* _demolitBtn = nullptr;
    engine::RefPtr<component::TipLineLabel> _richLabel;
    std::map<engine::Node*, engine::RefPtr<component::UIIcon>> _icons;  // by icon container
    std::unique_ptr<SpeedUpDialog> _speedUp;
    engine::Callback _roleListener;

    ConfigRow _info;
    engine::Value _buildingInfo;
    int _buildingType = 0;
    int _index = 0;
    bool _isFieldBuilding = false;
    int64_t _upGradeTime = 0;
    bool _isUpGradeing = false;
    bool _isFullRes = true;
    bool _isFullLv = true;
};

}  // namespace game

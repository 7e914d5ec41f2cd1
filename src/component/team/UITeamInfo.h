#pragma once
// The HUD's popup of what concerns the player's city from outside: the
// attacks coming at it (showAllInfo), with their countdowns and the ways to
// the marches and the defence team, or the garrisons other players keep in
// it (showBeStationInfo), each with its arrival countdown and the check,
// defend and send-home buttons. The lists are the callers'; the popup keeps
// them, ticks their countdowns once a second while it shows, and tells its
// host panel what the player asks for (ToolbarEvent: SHOW_OTHER_EVENT,
// SET_DEFEND_TEAM, SET_GO_HOME_TEAM). Defending and sending home change the
// kept list at once: at most one listed garrison defends, and a garrison
// sent home leaves the list before any answer. The start time handed with
// a list is kept and shown nowhere.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "component/UIHeadImg.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace framework {
class BasicPanel;
}

namespace game {

class UITeamInfo : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UITeamInfo";
    static constexpr int Z_ORDER = 5;
    static constexpr double FRAME_HEIGHT = 560;
    static constexpr int ATTACKS_TITLE_TEXT = 323;
    static constexpr int GARRISONS_TITLE_TEXT = 111;
    static constexpr int ATTACKER_TEXT = 7022;
    static constexpr int ON_CITY_TEXT = 7023;
    static constexpr int ON_POINT_TEXT = 7024;
    static constexpr int ARRIVING_TEXT = 4027;
    static constexpr int DEFENDING_TEXT = 4023;
    static constexpr int STAYING_TEXT = 4030;
    static constexpr int UNDEFEND_TEXT = 4024;
    static constexpr int DEFEND_TEXT = 121;
    static constexpr int NOT_ARRIVED_TEXT = 4031;
    static constexpr int DEFEND_OFF_TEXT = 4028;
    static constexpr int DEFEND_ON_TEXT = 4029;
    static constexpr int64_t ATTACK_TICKS = 100000000;
    static constexpr int64_t GARRISON_TICKS = 1000000000;

    // The third value of the callers is not used.
    UITeamInfo(component::UiServices& services, engine::Node* parent, framework::BasicPanel& host);
    ~UITeamInfo() override;

    void showAllInfo(const engine::Value& attacks, const engine::Value& startTime);
    void showBeStationInfo(const engine::Value& garrisons, const engine::Value& startTime);
    void hide();
    void finalize();
    // A widget of the popup ("Panel_2/<path>" and the rest of the layout).
    engine::Widget* getChildByName(const std::string& path) const;
    bool isVisible() const;
    const engine::Value& getList() const { return _list; }

private:
    enum class Shown { None, Attacks, Garrisons };
    void open(Shown shown, const engine::Value& list, const engine::Value& startTime);
    void renderList();
    void drawAttack(engine::Widget* row, const engine::Value& attack);
    void drawGarrison(engine::Widget* row, const engine::Value& garrison, std::size_t index);
    void onAttackTick();
    void onGarrisonTick();
    void onCheck(const engine::Value& garrison);
    void onDefend(const engine::Value& garrison);
    void onGoHome(const engine::Value& garrison);
    void openModule(const std::string& moduleName, const engine::Value& extraMsg);
    // The list's rows, made from its first item and kept for the next drawings.
    engine::Widget* rowOf(engine::ListView* list, std::size_t index);
    int64_t remain(const std::string& key) const;

    component::UiServices& _services;
    framework::BasicPanel& _host;
    engine::RefPtr<engine::Ref> _life;
    std::unique_ptr<component::UISkin> _skin;
    std::unique_ptr<component::UISecLvPanelBg> _frame;
    engine::Callback _tick;
    Shown _shown = Shown::None;
    engine::Value _list = engine::Value::list();
    engine::Value _startTime;
    std::map<const engine::Widget*, engine::RefPtr<component::UIHeadImg>> _heads;
    std::map<const engine::ListView*, engine::RefPtr<engine::Widget>> _rowModels;
};

}  // namespace game

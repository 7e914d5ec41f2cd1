/*
 * Builds the activity list from its layout, fills the rows and turns a tap into a module opening
 * or a status request. updateData renders the records through renderItem, which stores each record
 * on its row so that onRowTouch can read it back from the sender. For a legion melee the tap only
 * sends a request, and onOpenWarlords opens the module once the store raises its event. The open
 * listener must be removed with the same callback it was added with, so it is kept in a member
 * until finalize.
 */
#include "component/UIBattleActivityPanel.h"

#include "component/UISkin.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicProxy.h"
#include "framework/utils/NodeUtils.h"
#include "game/const/ActivityDefine.h"
#include "game/const/GlobalConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/BattleActivityAccess.h"
#include "game/manager/access/RoleAccess.h"

namespace component {

using engine::Value;
using framework::BasicPanel;

namespace {

constexpr engine::Color4B CLOSED_COLOUR{255, 18, 18, 255};
constexpr engine::Color4B OPEN_COLOUR{37, 239, 60, 255};

}  // namespace

UIBattleActivityPanel::UIBattleActivityPanel(UiServices& services, BasicPanel& host, const Value& list,
                                             engine::Node* top)
    : Ref("UIBattleActivityPanel"), _services(services), _host(host) {
    _skin = std::make_unique<UISkin>(services.layouts, LAYOUT);
    // Without a root node no list is looked up and no listener is added, so updateData renders
    // nothing and finalize has no listener to remove.
    if (!_skin->getRootNode()) return;
    host.addChild(_skin->root);
    _listView = dynamic_cast<engine::ListView*>(_skin->getChildByName("ListView"));
    if (_listView) {
        using Anchor = framework::NodeUtils::Anchor;
        framework::NodeUtils::adaptiveListView(
            services.timers, _listView, Anchor(game::GlobalConfig::downHeight),
            top ? Anchor(top) : Anchor(game::GlobalConfig::tabsMaxHeight));
    }
    if (framework::BasicProxy* activities = store()) {
        _openListener = engine::Callback::of<&UIBattleActivityPanel::onOpenWarlords>(this);
        activities->addEventListener(game::AppEvent::PROXY_OPENWARLORDS, _openListener);
    }
    updateData(list);
}

UIBattleActivityPanel::~UIBattleActivityPanel() { finalize(); }

// Runs from the host and again from the destructor. Each step checks its member and then empties
// it, so the second run does nothing.
void UIBattleActivityPanel::finalize() {
    if (_openListener) {
        if (framework::BasicProxy* activities = store())
            activities->removeEventListener(game::AppEvent::PROXY_OPENWARLORDS, _openListener);
        _openListener = engine::Callback();
    }
    // A plain pointer into the skin's widgets, so it is cleared before the skin goes.
    _listView = nullptr;
    if (_skin) _skin->finalize();
    _skin.reset();
}

// Looks the proxy up at each use instead of keeping a pointer. The result can be null, which
// callers check.
framework::BasicProxy* UIBattleActivityPanel::store() const {
    return _host.getProxy(std::string(game::GameProxys::BattleActivity));
}

bool UIBattleActivityPanel::isVisible() const { return _skin && _skin->isVisible(); }

engine::Widget* UIBattleActivityPanel::getChildByName(const std::string& path) const {
    return _skin ? _skin->getChildByName(path) : nullptr;
}

void UIBattleActivityPanel::updateData(const Value& list) {
    if (!_skin) return;
    // Undoes an earlier hide, even when the new list is empty.
    _skin->setVisible(true);
    if (!_listView) return;
    // A value that is not a list, such as null, is shown as an empty list, which clears the old
    // rows' data from view.
    ComponentUtils::renderListView(_services, _listView, list.isList() ? list : Value::list(), Value(),
                                   engine::Callback::of<&UIBattleActivityPanel::renderItem>(this));
}

void UIBattleActivityPanel::hide() {
    if (_skin) _skin->setVisible(false);
}

void UIBattleActivityPanel::renderItem(const Value& args) {
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value record = args.at(2);
    if (auto* icon = BasicPanel::child<engine::ImageView>(row, "Image_icon/icon"))
        icon->loadTexture({"bg/activity/" + record["icon"].asText() + ".webp"});
    BasicPanel::setText(row, "Label_name", record["name"].asText());
    BasicPanel::setText(row, "Label_desc", record["info"].asText());
    if (auto* open = BasicPanel::child<engine::Text>(row, "Label_open")) {
        // Only state 0 counts as closed; 1, 2 or any other number gets the open text and colour.
        const bool closed = record["state"].asInt() == 0;
        open->setString(_host.getTextWord(closed ? CLOSED_TEXT : OPEN_TEXT));
        open->setTextColor(closed ? CLOSED_COLOUR : OPEN_COLOUR);
    }
    if (engine::Widget* buy = BasicPanel::child(row, "Button_buy")) {
        buy->setVisible(false);
        buy->setProperty("record", record);
    }
    // onRowTouch reads this property at the time of the tap, so a row filled again acts on its
    // newest record.
    row->setProperty("record", record);
    _services.utils.addTouchEventListener(row, engine::Callback::of<&UIBattleActivityPanel::onRowTouch>(this));
}

void UIBattleActivityPanel::onRowTouch(const Value& touch) {
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value record = sender->getProperty("record");
    auto* activities = dynamic_cast<game::BattleActivityAccess*>(store());
    if (!activities) return;
    if (record["activityType"].asInt() == game::ActivityDefine::SERVER_ACTION_LEGION_WAR) {
        auto* role = _host.proxy<game::RoleAccess>();
        // A missing role proxy is treated like a player without a legion, as is an id of 0 or
        // below. The refusal comes before any request is sent.
        if (!role || role->getRoleAttrValue(game::PlayerPowerDefine::POWER_LegionId) <= 0) {
            _host.showSysMessage(_host.getTextWord(NO_LEGION_TEXT));
            return;
        }
        // The melee's status always names activity 2; its answer opens the lobby.
        activities->onTriggerNet330000Req(game::BattleActivityAccess::MELEE_ACTIVITY_ID);
        return;
    }
    // The world boss, and any kind without a screen of its own.
    openModule(game::ModuleName::WorldBossModule, record);
    activities->setCurActivityID(record["activityId"].asInt());
}

void UIBattleActivityPanel::onOpenWarlords(const Value&) {
    openModule(game::ModuleName::WarlordsModule, Value());
}

void UIBattleActivityPanel::openModule(std::string_view moduleName, const Value& extraMsg) {
    Value event = Value::map({{"moduleName", std::string(moduleName)}});
    // The key is left out when there is nothing to pass: the warlords event carries only
    // moduleName, the world boss event also the tapped record.
    if (!extraMsg.isNull()) event.set("extraMsg", extraMsg);
    if (framework::BasicProxy* activities = store())
        activities->sendAppEvent(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, event);
}

}  // namespace component

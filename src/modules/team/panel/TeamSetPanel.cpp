/*
 * Hosts a set-up component that is created by the first updateTeamSet and reused until finalize.
 * The component reports back through the two touch handlers, which pass its record on unchanged as
 * team events. Buying challenge times is a two-step exchange in which the reply's type tells the
 * price answer from the completed purchase.
 */
#include "modules/team/panel/TeamSetPanel.h"

#include "component/team/UITeamMiPanel.h"
#include "framework/module/BasicView.h"
#include "framework/module/UiKit.h"
#include "game/GameOf.h"
#include "game/manager/access/DungeonAccess.h"
#include "modules/team/event/TeamEvent.h"

namespace game {

using engine::Value;

namespace {

constexpr int PRICE_ASKED = 1;
constexpr int TIMES_BOUGHT = 2;

}  // namespace

UITeamMiPanel* TeamSetPanel::getSetUp() {
    GC_PANEL_GUARD(nullptr);
    return _setUp.get();
}

void TeamSetPanel::finalize() {
    // The component is finalized while its host panel is still intact, and the base class goes
    // last.
    if (_setUp) _setUp->finalize();
    _setUp = nullptr;
    BasicPanel::finalize();
}

void TeamSetPanel::onTabChangeEvent(framework::TabControlInterface& tabControl, engine::Node* widget) {
    BasicPanel::onTabChangeEvent(tabControl, widget);
    // Before the first updateTeamSet there is no component and so no bar; the strip's background
    // then gets its normal size back.
    engine::Widget* bar = _setUp ? _setUp->getChildByName("DownPanel") : nullptr;
    if (bar) {
        tabControl.setDownOffset(bar->getContentSize().height);
    } else {
        tabControl.resetTabBgSize();
    }
}

void TeamSetPanel::updateTeamSet(int mode, const std::string& target) {
    GC_PANEL_GUARD();
    _data = Value::map({{"city", target}});
    // An existing component is reloaded in place, so pointers handed out by getSetUp stay good
    // across openings.
    if (_setUp) {
        _setUp->onUpdateData(_data, mode);
        return;
    }
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _setUp = engine::make<UITeamMiPanel>(game->uiServices(), *this, _data, mode, engine::Callback(),
                                         getTabsPanel());
}

void TeamSetPanel::setSolidertime(const Value& seconds) {
    GC_PANEL_GUARD();
    if (_setUp) _setUp->setSolidertime(seconds);
}

void TeamSetPanel::onBuyTimesResp(const Value& reply) {
    GC_PANEL_GUARD();
    const int64_t kind = reply["type"].asInt();
    // Type 1 brings the price, and OK sends BUYTIMES_REQ with 2; the reply of type 2 then stores
    // advanceTimes as the current times. Other types are ignored.
    if (kind == PRICE_ASKED) {
        showMessageBox(getTextWord(PRICE_TEXT) + std::to_string(reply["money"].asInt()) + getTextWord(PRICE_END_TEXT),
                       engine::Callback::bind(
                           this, [this] { dispatchEvent(TeamEvent::BUYTIMES_REQ, Value(TIMES_BOUGHT)); },
                           "buy challenge times"));
    } else if (kind == TIMES_BOUGHT) {
        if (auto* dungeons = proxy<DungeonAccess>()) dungeons->setCurrentTimes(reply["advanceTimes"].asInt());
    }
}

void TeamSetPanel::onTouchFightBtnHandle(const Value& record) {
    GC_PANEL_GUARD();
    dispatchEvent(TeamEvent::GOFIGHT_REQ, record);
}

void TeamSetPanel::onTouchProtectBtnHandle(const Value& record) {
    GC_PANEL_GUARD();
    dispatchEvent(TeamEvent::KEEP_TEAM_REQ, record);
    // The save is dispatched before the event that hides the screen.
    dispatchEvent(TeamEvent::HIDE_SELF_EVENT);
}

}  // namespace game

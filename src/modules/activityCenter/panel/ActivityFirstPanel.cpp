/*
 * Draws the store's limited activities as list rows and turns a tap on one into an event that
 * opens its screen. initPanel looks the list widget up, each show runs renderList, and renderList
 * passes renderRow as the callback that fills a row. A row keeps only its activity's id as a
 * widget property; onActivityTouch goes from that id back to the store's list, so the record it
 * hands on is the store's present one and not the one drawn.
 */
#include "modules/activityCenter/panel/ActivityFirstPanel.h"

#include <map>

#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/manager/TextureManager.h"
#include "game/const/ModuleConfig.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/activityCenter/event/ActivityCenterEvent.h"

namespace game {

using engine::Value;

namespace {

// The screen of a limited kind; empty for a kind without one. The one place
// a limited kind is bound to its screen.
std::string moduleOfKind(int64_t uitype) {
    // The table is built on the first call and kept. It holds views and not copies, so the names
    // it points to have to live as long as the program.
    static const std::map<int64_t, std::string_view> routes = {
        {101, ModuleName::PullBarActivityModule},
        {102, ModuleName::ChargeShareModule},
        {103, ModuleName::RedPacketModule},
        {104, ModuleName::VipBoxModule},
        {105, ModuleName::PartsGodModule},
        {106, ModuleName::VipRebateModule},
        {107, ModuleName::DayTurntableModule},
        {108, ModuleName::EmperorAwardModule},
        {109, ModuleName::GeneralAndSoldierModule},
    };
    // Kind 103 gives the red packet module's name; kind 110 is not in the table and gives an empty
    // name, which onActivityTouch takes as nothing to open.
    const auto it = routes.find(uitype);
    return it == routes.end() ? std::string() : std::string(it->second);
}

}  // namespace

void ActivityFirstPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView");
    if (_listView) initListView(_listView);
}

void ActivityFirstPanel::onShowHandler(const Value& /*data*/) { renderList(); }

void ActivityFirstPanel::renderList() {
    GC_PANEL_GUARD();
    auto* activities = proxy<ActivityProxy>();
    Game* game = gameOf(getView().getState());
    if (!_listView || !game) return;
    // A missing store is drawn as an empty list.
    const Value list = activities ? activities->getLimitActivityInfo() : Value::list();
    component::ComponentUtils::renderListView(game->uiServices(), _listView, list, Value(),
                                              take<&ActivityFirstPanel::renderRow>(), true);
}

// The arguments come by position: 1 is the row widget, 2 the activity's record.
void ActivityFirstPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value record = args.at(2);
    setText(row, "Label_name", record["name"].asText());
    setText(row, "Label_desc", framework::TimeUtils::setTimestampToString(record["startTime"].asInt()) + " - " +
                                   framework::TimeUtils::setTimestampToString(record["endTime"].asInt()));
    Game* game = gameOf(getView().getState());
    // A bgIcon of "7" gives the path "bg/activity/7.webp".
    if (auto* icon = child<engine::ImageView>(row, "Image_icon/icon"); icon && game)
        game->uiServices().textures.updateImageViewFile(icon, PICTURE_FOLDER + record["bgIcon"].asText() + ".webp");
    // The row and its button both get the id and the listener, because the touch handler reads the
    // id from whichever widget sent the touch. A row without the button still works by itself.
    for (engine::Widget* target : {row, child(row, "Button_buy")}) {
        if (!target) continue;
        target->setProperty("activityId", record["activityId"]);
        addTouchEventListener(target, take<&ActivityFirstPanel::onActivityTouch>());
    }
}

void ActivityFirstPanel::onActivityTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* activities = proxy<ActivityProxy>();
    if (!sender || !activities) return;
    const Value id = sender->getProperty("activityId");
    // An activity that has left the store's list since the rows were drawn is not found here, and
    // the tap does nothing.
    for (const Value& record : activities->getLimitActivityInfo().items()) {
        if (record["activityId"] != id) continue;
        const std::string moduleName = moduleOfKind(record["uitype"].asInt());
        if (moduleName.empty()) return;
        // Both store calls come before the event, so the current activity and its module are
        // already noted when a listener starts to open the screen.
        activities->setCurActivityData(record);
        activities->setModuleNameData(id.asInt(), moduleName);
        dispatchEvent(ActivityCenterEvent::SHOW_OTHER_EVENT,
                      Value::map({{"moduleName", moduleName}, {"extraMsg", Value::map({{"activityId", id}})}}));
        return;
    }
}

}  // namespace game

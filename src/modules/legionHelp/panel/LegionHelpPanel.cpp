/*
 * Turns the server's help requests into rows and sends the player's help back.
 * updateBuildHelpInfos filters, marks and sorts the requests into _list; drawList hands that list
 * to the list view, which calls renderRow for a row. The touch handlers send the ids through the
 * help proxy and drop them from its store. A single help shortens _list at once, while helping all
 * sets _helpAllAsked and leaves the rows to onHelpResp.
 */
#include "modules/legionHelp/panel/LegionHelpPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/LegionHelpProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/legionHelp/view/LegionHelpView.h"

namespace game {

namespace {

using engine::Value;

}  // namespace

void LegionHelpPanel::finalize() {
    // The heads are finalized before the map lets go of them, and before the base class tears down
    // the panel they were made for.
    for (auto& [row, head] : _heads) head->finalize();
    _heads.clear();
    BasicPanel::finalize();
}

void LegionHelpPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    _listView = child<engine::ListView>("mainPanel/listView");
    // Without services the list view keeps its layout size; the rest of the panel is still set up.
    if (Services* services = getView().services()) {
        framework::NodeUtils::adaptiveListView(services->timerManager(), _listView,
                                               framework::NodeUtils::Anchor(getChildByName("downPanel")),
                                               framework::NodeUtils::Anchor(GlobalConfig::topHeight));
    }
    if (auto* all = child("downPanel/helpAllBtn")) addTouchEventListener(all, take<&LegionHelpPanel::onHelpAllTouch>());
}

void LegionHelpPanel::onClosePanelHandler() { static_cast<LegionHelpView&>(getView()).hideModuleHandler(); }

void LegionHelpPanel::updateBuildHelpInfos(const Value& infos) {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    auto* help = proxy<LegionHelpProxy>();
    if (!role || !help) return;
    const int64_t limit = help->getMaxHelp();
    std::vector<Value> kept;
    for (const Value& request : infos.items()) {
        // With a limit of 5, a request helped 4 times is kept and one helped 5 times is dropped. A
        // limit of 0 drops any request whose count is 0 or more.
        if (request["helpnum"].asInt() >= limit) continue;
        Value shown = request.clone();
        // The mark is written to the clone, not to the request in the reply. Ownership is decided
        // by comparing names, and sorting, the help button and helping all rely on it.
        shown.set("own", request["name"].asText() == role->getRoleName());
        kept.push_back(shown);
    }
    // Own requests with types 2 and 9 and another member's with type 12 come out as own 9, own 2,
    // other 12. The sort is stable, so requests equal in both keys keep the server's order.
    std::stable_sort(kept.begin(), kept.end(), [](const Value& a, const Value& b) {
        if (a["own"].asBool() != b["own"].asBool()) return a["own"].asBool();
        return a["buildtype"].asInt() > b["buildtype"].asInt();
    });
    _list = Value::listOf(std::move(kept));
    // A new list cancels a pending help-all. Were the flag left set, the next accepted help reply
    // would strip the other members' rows from this fresh list.
    _helpAllAsked = false;
    drawList();
}

void LegionHelpPanel::drawList() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _list, Value(),
                                              take<&LegionHelpPanel::renderRow>(), false, true);
}

std::string LegionHelpPanel::buildingName(int64_t type) {
    GC_PANEL_GUARD(std::string());
    Services* services = getView().services();
    if (!services) return {};
    ConfigDataManager& config = services->configData();
    // BuildOpenConfig is asked first, and BuildResourceConfig is searched by type only when that
    // has no row. If neither knows the type the name is empty and the label shows HELP_HIM_TEXT
    // alone.
    if (ConfigRow open = config.getInfoFindByOneKey("BuildOpenConfig", "type", Value(type))) return open.getText("name");
    for (ConfigRow row : config.getConfigDataBySortId("BuildResourceConfig"))
        if (row.getInt("type") == type) return row.getText("name");
    return {};
}

void LegionHelpPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    // The row widget is at index 1 of the arguments and its request at index 2. If the object is
    // not a widget the cast gives null and the row is skipped.
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    auto* help = proxy<LegionHelpProxy>();
    Game* game = gameOf(getView().getState());
    if (!row || !help || !game) return;
    const Value request = args.at(2);
    const int64_t limit = help->getMaxHelp();
    const int64_t helped = request["helpnum"].asInt();
    setText(row, "nameLab", request["name"].asText());
    setText(row, "discribleLab", HELP_HIM_TEXT + buildingName(request["buildtype"].asInt()));
    setText(row, "loadingLab", std::to_string(helped) + "/" + std::to_string(limit));
    if (auto* bar = child<engine::LoadingBar>(row, "loadingbar")) {
        // A level without a limit shows the bar full.
        bar->setPercent(std::min(100.0, _zeroDivisors.divide(100.0 * static_cast<double>(helped),
                                                             static_cast<double>(limit), "LegionConfig.helpNum", 100)));
    }
    const Value head = Value::map({{"icon", request["icon"]}, {"preName1", "headIcon"}, {"isCreatPendant", false}});
    if (engine::Node* holder = child(row, "personPanel")) {
        // Heads are kept by row widget, so a widget drawn again gets new data in its existing head
        // instead of a second one in the same holder.
        auto found = _heads.find(row);
        if (found == _heads.end()) {
            _heads.emplace(row, engine::make<component::UIHeadImg>(game->uiServices(), holder, head, this));
        } else {
            found->second->updateData(head);
        }
    }
    if (auto* button = child(row, "helpBtn")) {
        button->setVisible(!request["own"].asBool());
        // The button carries the request's id because onHelpTouch has only the touched node to go
        // by. It is set on each drawing, since a row widget may now show another request.
        button->setProperty("id", request["id"]);
        addTouchEventListener(button, take<&LegionHelpPanel::onHelpTouch>());
    }
}

void LegionHelpPanel::onHelpTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* help = proxy<LegionHelpProxy>();
    if (!sender || !help) return;
    const int64_t id = sender->getProperty("id").asInt();
    // Walking from the end means a removal shifts only entries already visited. The test comes
    // before the decrement takes effect, so an empty list never enters the loop and the unsigned
    // index is not used after wrapping.
    for (std::size_t i = _list.size(); i-- > 0;)
        if (_list.at(i)["id"].asInt() == id) _list.removeAt(i);
    help->onTriggerNet220501Req(Value::map({{"ids", Value::list({Value(id)})}}));
    help->removinfo(id);
    drawList();
}

void LegionHelpPanel::onHelpAllTouch() {
    GC_PANEL_GUARD();
    auto* help = proxy<LegionHelpProxy>();
    if (!help) return;
    Value ids = Value::list();
    for (const Value& request : _list.items())
        if (!request["own"].asBool()) ids.push(request["id"]);
    // Reached with an empty list and also when all the rows are the player's own; nothing is sent
    // in either case.
    if (ids.empty()) {
        showSysMessage(NOTHING_TO_HELP_TOAST);
        return;
    }
    // The rows go with the server's yes: taken away before it, a list the
    // help store no longer knows would vanish with nothing sent.
    help->onTriggerNet220501Req(Value::map({{"ids", ids}}));
    for (const Value& id : ids.items()) help->removinfo(id.asInt());
    _helpAllAsked = true;
}

void LegionHelpPanel::onHelpResp() {
    GC_PANEL_GUARD();
    // A single help has already removed its row, so its reply has nothing left to do here unless a
    // help-all is pending.
    if (!_helpAllAsked) return;
    _helpAllAsked = false;
    std::vector<Value> own;
    for (const Value& request : _list.items())
        if (request["own"].asBool()) own.push_back(request);
    _list = Value::listOf(std::move(own));
    drawList();
}

}  // namespace game

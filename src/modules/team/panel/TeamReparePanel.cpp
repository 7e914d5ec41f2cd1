/*
 * Turns the list of wounded soldiers into rows and totals, and turns a tap on a repair button into
 * a request. Buttons carry their own repair as properties (typeid, repairType, typeCount,
 * goldPrice), written while drawing and read back by one shared touch handler. A resource repair
 * is dispatched directly, while a gold repair is parked in _pending until the message box is
 * confirmed. Drawing therefore has to refresh the properties together with the texts, or a tap
 * would act on old figures.
 */
#include "modules/team/panel/TeamReparePanel.h"

#include "component/BarrackLook.h"
#include "component/ComponentUtils.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/SoldierAccess.h"
#include "modules/team/event/TeamEvent.h"

namespace game {

namespace {

using engine::Value;
using framework::StringUtils;

constexpr const char* ROW = "Image_73/";

std::string inRow(const char* name) { return std::string(ROW) + name; }

// The repair a button stands for, as its properties carry it.
void carry(engine::Node* button, int64_t typeId, int type) {
    // A layout without the button is tolerated here.
    if (!button) return;
    button->setProperty("typeid", typeId);
    button->setProperty("repairType", type);
}

}  // namespace

void TeamReparePanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView_71");
    for (auto [name, type] : {std::pair{"downPanel/yuanBtn", BY_RESOURCES},
                              std::pair{"downPanel/moneyBtn", BY_GOLD}}) {
        engine::Widget* button = child(name);
        // Type id 0 stands for every wounded type; onRepairTouch tests for it to choose the
        // wording of the question. The count and gold total are added by onAllRepaireList.
        carry(button, 0, type);
        addTouchEventListener(button, take<&TeamReparePanel::onRepairTouch>());
    }
}

void TeamReparePanel::onShowHandler(const Value& /*data*/) { onAllRepaireList(); }

void TeamReparePanel::onAllRepaireList() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    auto* soldiers = proxy<SoldierAccess>();
    if (!services || !game || !soldiers || !_listView) return;
    if (engine::Node* tabs = getTabsPanel()) {
        framework::NodeUtils::adaptiveListView(services->timerManager(), _listView,
                                               framework::NodeUtils::Anchor(child("downPanel")),
                                               tabs, GlobalConfig::topTabsHeight);
    }
    const Value list = soldiers->getBadSoldiersList();
    // Anything but a list counts as nobody wounded: the totals become 0, no rows are drawn and the
    // bottom buttons get typeCount 0, which makes onRepairTouch ignore them.
    _wounded = list.isList() ? list : Value::list();
    int64_t resources = 0;
    int64_t gold = 0;
    // Two types costing 100 and 250 gold give a total of 350, which becomes both the label and the
    // price of the repair-all button.
    for (const Value& w : _wounded.items()) {
        resources += w["repairCrys"].asInt();
        gold += w["repairMoney"].asInt();
    }
    for (const char* name : {"downPanel/yuanBtn", "downPanel/moneyBtn"}) {
        if (engine::Node* button = getChildByName(name)) {
            button->setProperty("typeCount", static_cast<int64_t>(_wounded.size()));
            // Both buttons receive the gold total, but repair() uses it only for a gold repair.
            button->setProperty("goldPrice", gold);
        }
    }
    setText("downPanel/yuanb", StringUtils::formatNumberByK(Value(resources)));
    setText("downPanel/money", StringUtils::formatNumberByK(Value(gold)));
    // renderRow gets the row widget as argument 1 and the wounded entry as argument 2.
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _wounded, Value(),
                                              take<&TeamReparePanel::renderRow>(), false, true);
}

void TeamReparePanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!row || !services || !game) return;
    const Value wounded = args.at(2);
    const int64_t type = wounded["typeid"].asInt();
    // The picture is reloaded only when the row changes to another soldier type. The comparison
    // needs the previous typeid, so it must come before the property is overwritten below.
    if (auto* picture = child<engine::ImageView>(row, inRow("person"));
        picture && row->getProperty("typeid").asInt() != type) {
        game->uiServices().textures.onUpdateSoldierImg(picture, static_cast<int>(type));
        picture->setScale(SOLDIER_SCALE);
    }
    row->setProperty("typeid", type);
    const ConfigRow kind = services->configData().getConfigById("ArmKindsConfig", Value(type));
    setText(row, inRow("name"), kind.getText("name"));
    barrack::setColour(child<engine::Text>(row, inRow("name")),
                       barrack::qualityColour(kind.getInt("color")));
    setText(row, inRow("count"), std::to_string(wounded["num"].asInt()));
    setText(row, inRow("yuanb"), StringUtils::formatNumberByK(wounded["repairCrys"]));
    setText(row, inRow("money"), StringUtils::formatNumberByK(wounded["repairMoney"]));
    engine::Widget* byResources = child(row, inRow("yuanBtn"));
    engine::Widget* byGold = child(row, inRow("moneyBtn"));
    carry(byResources, type, BY_RESOURCES);
    carry(byGold, type, BY_GOLD);
    // The price comes from the same entry as the label, so the question quotes what the row shows,
    // though unabbreviated.
    if (byGold) byGold->setProperty("goldPrice", wounded["repairMoney"].asInt());
    // A row stands for one wounded type, so a fixed 1 passes the count check in onRepairTouch.
    for (engine::Node* button : {byResources, byGold}) button->setProperty("typeCount", 1);
    // Listeners are added once per row widget. They read the button's properties at the time of
    // the tap, so a row drawn again for another type needs no new listener.
    if (!row->getProperty("wired").asBool()) {
        row->setProperty("wired", true);
        addTouchEventListener(byResources, take<&TeamReparePanel::onRepairTouch>());
        addTouchEventListener(byGold, take<&TeamReparePanel::onRepairTouch>());
    }
}

void TeamReparePanel::onRepairTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    // An unset or zero count means there is nothing to repair, so the tap ends here.
    if (!button || button->getProperty("typeCount").asInt() <= 0) return;
    const int64_t typeId = button->getProperty("typeid").asInt();
    // The sender alone decides what is repaired: typeid 0 with repairType 1 is everything for
    // gold, typeid 5 with repairType 2 is type 5 for resources.
    repair(typeId, static_cast<int>(button->getProperty("repairType").asInt()),
           button->getProperty("goldPrice").asInt(), typeId == 0);
}

void TeamReparePanel::repair(int64_t typeId, int type, int64_t goldPrice, bool all) {
    GC_PANEL_GUARD();
    const Value request = Value::map({{"typeid", typeId}, {"type", type}});
    // No cost is compared here for resources; the request goes out without a question.
    if (type == BY_RESOURCES) {
        dispatchEvent(TeamEvent::REPAIRE_REQ, request);
        return;
    }
    // onRepairSure takes no arguments, so request and price are kept in members until the OK. A
    // later gold tap replaces both.
    _pending = request;
    _pendingPrice = goldPrice;
    // If the text cannot be formatted the box still opens, with an empty question.
    const std::string ask = framework::formatPrintf(getTextWord(all ? REPAIR_ALL_TEXT : REPAIR_ONE_TEXT),
                                                    {Value(goldPrice)})
                                .value_or("");
    showMessageBox(ask, take<&TeamReparePanel::onRepairSure>());
}

void TeamReparePanel::onRepairSure() {
    GC_PANEL_GUARD();
    if (_pending.isNull()) return;
    // Exactly enough gold passes: 500 held against a price of 500 sends the request, 499 opens the
    // recharge offer. In that case _pending is kept, as nothing was sent.
    if (GoldCheck::getGold(*this) < _pendingPrice) {
        GoldCheck::showRechargeUI(*this, getParent());
        return;
    }
    dispatchEvent(TeamEvent::REPAIRE_REQ, _pending);
    // Cleared after sending, so another OK without a new question finds null and sends nothing.
    _pending = Value();
}

}  // namespace game

/*
 * Shows one row for each of five resources, with its stock, capacity, yield and state, worked out
 * from player attributes. computeValues turns the attributes and the stored buffs into _records,
 * and fillRow draws one record into one row. A show renders the list anew, while later role or
 * buff updates recompute the records and refill the rows already there. This works because
 * _rowWidgets and _records share the same order. Touches on a row read back what fillRow stored on
 * its buttons as properties.
 */
#include "modules/warehouse/panel/WarehousePanel.h"

#include <array>

#include "component/ComponentUtils.h"
#include "component/UITip.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/ItemBuffProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/warehouse/view/WarehouseView.h"

namespace game {

namespace {

using engine::Value;
using framework::ColorUtils;
using framework::StringUtils;
namespace P = PlayerPowerDefine;

// The attribute IDs of one resource, read through getRolePowerValue. The amount ID does double
// duty: it is also the resource's key in ResourceConfig and the icon's typeid.
struct ResourceRow {
    int amount;
    int capacity;
    int yield;
    int yieldRate;  // the attribute a yield buff raises
};

// Silver, iron, stone, wood and food, in the order shown; a row's position
// is also its FillListConfig type.
constexpr std::array<ResourceRow, 5> RESOURCES = {{
    {201, 51, 57, 69},
    {202, 52, 58, 70},
    {204, 54, 60, 72},
    {203, 53, 59, 71},
    {205, 55, 61, 73},
}};

constexpr const char* BUFF_MARK = "images/gui/State_add.png";
constexpr const char* RUIN_MARK = "images/gui/State_sub.png";
constexpr int TOP_LINE_FONT = 22;
constexpr const char* TOP_LINE_COLOUR = "#FFE8CD";

// One run of text in a single colour and size. Rich labels and tips take a list of lines, each
// line being a list of such segments.
Value segment(const std::string& text, std::string_view colour, int size) {
    return Value::map({{"content", text}, {"foneSize", size}, {"color", std::string(colour)}});
}

Value tipLine(const std::string& text, std::string_view colour) {
    return Value::list({segment(text, colour, ColorUtils::tipSize20)});
}

// If the arguments don't fit the pattern, the raw pattern is shown instead of nothing.
std::string format(const std::string& pattern, std::initializer_list<Value> args) {
    return framework::formatPrintf(pattern, args).value_or(pattern);
}

}  // namespace

// The rows and the label belong to the panel's widgets, so they are let go before the base class
// finalizes the panel.
void WarehousePanel::finalize() {
    _icons.finalize();
    _rowWidgets.clear();
    _topLine = nullptr;
    BasicPanel::finalize();
}

void WarehousePanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    _listView = child<engine::ListView>("resourcesListView");
    if (Services* services = getView().services()) {
        framework::NodeUtils::adaptiveTopPanelAndListView(
            services->timerManager(), getChildByName("topPanel"), _listView,
            framework::NodeUtils::Anchor(GlobalConfig::downHeight), getBgTopY());
    }
    // infoLab serves only as a position marker: the rich label is added beside it at the same
    // place, and showTopLine blanks its own text. A plain label could not hold the line's two
    // colours.
    if (engine::Node* info = getChildByName("topPanel/infoLab")) {
        _topLine = component::ComponentUtils::createRichLabel("", TOP_LINE_FONT);
        _topLine->setPosition(info->getPosition());
        if (info->getParent()) info->getParent()->addChild(_topLine);
    }
}

void WarehousePanel::onClosePanelHandler() {
    static_cast<WarehouseView&>(getView()).hideModuleHandler();
}

// Values are computed first because the list is rendered from _records. The old rows are dropped
// before rendering, since renderRow appends to _rowWidgets and left-over entries would shift every
// index.
void WarehousePanel::onShowHandler(const Value& /*data*/) {
    computeValues();
    _rowWidgets.clear();
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _records, Value(),
                                              take<&WarehousePanel::renderRow>(), false, true);
}

Value WarehousePanel::getRecords() {
    GC_PANEL_GUARD(Value::list());
    return _records;
}

// Refreshes in place: the list is not rendered again, and row i is refilled from record i. Before
// the first show there are no rows, so only the values are recomputed.
void WarehousePanel::onWarehouseListInfo() {
    GC_PANEL_GUARD();
    computeValues();
    for (std::size_t i = 0; i < _rowWidgets.size(); ++i) {
        engine::Widget* row = _rowWidgets[i].get();
        if (row && i < _records.size()) fillRow(row, _records.at(i));
    }
}

// Takes over the proxy's buffs as a whole and works out the all-resource flag from scratch, so a
// buff that has run out also loses its mark. It ends in a full refresh because the buffs are part
// of each record.
void WarehousePanel::onItemBufferUpdate() {
    GC_PANEL_GUARD();
    auto* buffs = proxy<ItemBuffProxy>();
    if (!buffs) return;
    _buffs = buffs->getItemBuffInfos();
    _allResourceBuff = false;
    for (const auto& [key, buff] : _buffs) {
        for (int64_t item : ALL_RESOURCE_ITEMS) _allResourceBuff |= buff["itemId"].asInt() == item;
    }
    onWarehouseListInfo();
}

void WarehousePanel::onItemReq(const Value& request) {
    GC_PANEL_GUARD();
    static_cast<WarehouseView&>(getView()).onItemReq(request);
}

// Rebuilds _records and the ruin and protection values from the player's attributes. Without a
// role proxy or services it returns early and the earlier values stay.
void WarehousePanel::computeValues() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    Services* services = getView().services();
    if (!role || !services) return;
    const RoleProxy::BoomState boom = role->getBoomState();
    _isDestroy = boom.inDanger;
    _destroyBoom = boom.threshold;
    _ruinRemainTime = role->getBoomRemainTime(RUIN_REMAIN_MODE);
    // One protection amount serves all the resources; fillRow compares each stock with it
    // separately.
    _protection = role->getRolePowerValue(GamePowerConfig::Resource, P::POWER_warehouse_Yield);

    _records = Value::list();
    int64_t position = 0;
    for (const ResourceRow& r : RESOURCES) {
        // Raised before use, so the types run from 1 for the first row to 5 for the last.
        ++position;
        // In the ruined state only half the yield is shown: 120 becomes the integer 60, while 121
        // becomes 60.5.
        const int64_t yield = role->getRolePowerValue(GamePowerConfig::Resource, r.yield);
        // An odd yield halves to a fraction, which is shown with its decimals.
        const Value shownYield = !_isDestroy      ? Value(yield)
                                 : yield % 2 == 0 ? Value(yield / 2)
                                                  : Value(static_cast<double>(yield) / 2);
        // The number 0 stands for no buff, and a map for an active one. fillRow tests against 0
        // and onTipTouch tests for a map, so the marker must not change in one place only. If
        // several buffs raise the same attribute, the last one is kept.
        Value buff = Value(0);
        for (const auto& [key, record] : _buffs) {
            if (record["powerId"].asInt() == r.yieldRate) buff = record;
        }
        _records.push(Value::map(
            {{"typeid", r.amount},
             {"name",
              services->configData().getConfigById("ResourceConfig", r.amount).getText("name")},
             {"capacity_cur", role->getRolePowerValue(GamePowerConfig::Resource, r.amount)},
             {"capacity", role->getRolePowerValue(GamePowerConfig::Resource, r.capacity)},
             {"yield", shownYield},
             {"itemBuffer", buff},
             {"fillListType", position}}));
    }
    // The top line shows _protection, so it is redrawn whenever that value has been read again.
    showTopLine();
}

void WarehousePanel::showTopLine() {
    GC_PANEL_GUARD();
    setText(getChildByName("topPanel"), "titleLab", getTextWord(TITLE_TEXT));
    setText(getChildByName("topPanel"), "infoLab", "");
    if (!_topLine) return;
    // A single line of three segments; only the amount in the middle has a different colour.
    _topLine->setString(Value::list(
        {Value::list({segment(getTextWord(PROTECTION_TEXT), TOP_LINE_COLOUR, TOP_LINE_FONT),
                      segment(StringUtils::formatNumberByK3(Value(_protection)),
                              ColorUtils::wordColorDark1603, TOP_LINE_FONT),
                      segment(getTextWord(PER_RESOURCE_TEXT), TOP_LINE_COLOUR, TOP_LINE_FONT)})}));
}

// Called by the list for each row, with the widget at index 1 and its record at index 2. The
// widget is kept so that onWarehouseListInfo can refill it without rendering the list again.
void WarehousePanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    _rowWidgets.emplace_back(row);
    fillRow(row, args.at(2));
}

// Draws a record into a row, both for a new row and for a refresh. As the row may still show older
// values, marks are explicitly hidden as well as shown.
void WarehousePanel::fillRow(engine::Widget* row, const Value& record) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    engine::Node* bg = child(row, "bgImg");
    const Value iconRecord = Value::map(
        {{"power", GamePowerConfig::Resource}, {"typeid", record["typeid"]}, {"num", 0}});
    component::UIIconOptions options;
    // The stock has its own label next to the bar, so the icon shows no count and its num is just
    // a filler.
    options.showCount = false;
    _icons.show(game->uiServices(), row, child(bg, "iconImg"), iconRecord, options);
    setText(bg, "nameLab", record["name"].asText());
    setText(bg, "capacityTitleLab", getTextWord(CAPACITY_TITLE_TEXT));

    setText(bg, "resYield", StringUtils::formatNumberByK3(record["yield"]));
    auto* yield = child<engine::Text>(bg, "resYield");
    // Moves the unit to the right end of the yield text. The width depends on the number just
    // written, so this must follow the setText above.
    if (engine::Node* unit = child(bg, "resYield2"); yield && unit)
        unit->setPositionX(yield->getPositionX() + yield->getMeasuredSize().width);

    const int64_t amount = record["capacity_cur"].asInt();
    const int64_t capacity = record["capacity"].asInt();
    setText(bg, "barBgImg/capacityLab",
            StringUtils::formatNumberByK3(Value(amount)) + "/" +
                StringUtils::formatNumberByK3(Value(capacity)));
    if (auto* bar = child<engine::LoadingBar>(bg, "barBgImg/capacityBar")) {
        // A stock of 30 in a capacity of 120 gives 25 percent. Anything at or above capacity is
        // held at 100, and this branch also catches an empty stock with a capacity of 0, which
        // would otherwise divide zero by zero.
        bar->setPercent(amount >= capacity
                            ? 100.0
                            : static_cast<double>(amount) / static_cast<double>(capacity) * 100.0);
    }

    if (auto* state = child<engine::Text>(bg, "stateLab")) {
        // Protection is tested before fullness, so a stock under the protected amount reads as
        // protected even when it fills the store: with 500 in stock, 800 protected and a capacity
        // of 400, the protected text is shown. A stock equal to the protected amount no longer
        // counts as protected.
        if (amount < _protection) {
            state->setString(getTextWord(PROTECTED_TEXT));
            state->setTextColor(engine::Color4B(ColorUtils::wordGreenColor, 255));
        } else if (capacity <= amount) {
            state->setString(getTextWord(FULL_TEXT));
            state->setTextColor(engine::Color4B(ColorUtils::wordRedColor, 255));
        } else {
            state->setString(getTextWord(UNPROTECTED_TEXT));
            state->setTextColor(engine::Color4B(ColorUtils::wordWhiteColor, 255));
        }
    }

    // A row counts as buffed through its own yield buff or through an all-resource item, which
    // marks all five rows at once.
    const bool buffed = record["itemBuffer"] != Value(0) || _allResourceBuff;
    auto* mark = child<engine::ImageView>(bg, "arrowImg");
    auto* tip = child<engine::Widget>(bg, "tipBtn");
    const bool marked = buffed || _isDestroy;
    if (mark) {
        mark->setVisible(marked);
        // The ruin mark wins over the buff mark when both apply; the tip still lists the buffs.
        if (marked)
            game->uiServices().textures.updateImageView(mark, _isDestroy ? RUIN_MARK : BUFF_MARK);
    }
    if (tip) {
        tip->setVisible(marked);
        // Stored on each refill, so that the tip opened by a touch matches the numbers now in the
        // row.
        tip->setProperty("record", record);
        if (marked) addTouchEventListener(tip, take<&WarehousePanel::onTipTouch>());
    }
    if (auto* get = child<engine::Widget>(bg, "getBtn")) {
        get->setProperty("fillListType", record["fillListType"]);
        addTouchEventListener(get, take<&WarehousePanel::onGetTouch>());
    }
}

// Opens the resource-buy popup for the touched row. The popup is given onItemReq as its callback,
// and the choice travels from there through the view to the module, which sends it.
void WarehousePanel::onGetTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!sender || !game) return;
    // The popup is a hook that may not have been set, so it is tested before the call, and a touch
    // without it only leaves a log line.
    if (!game->cityDialogs().showResourceBuy) {
        framework::logger::info("WarehousePanel: no resource-buy popup to open");
        return;
    }
    game->cityDialogs().showResourceBuy(*this, sender->getProperty("fillListType").asInt(),
                                        take<&WarehousePanel::onItemReq>());
}

// Builds the tip from the touched row's record: the yield and a hint come first, then the row's
// own buff, the all-resource buffs and the ruined state where they apply. The yield comes from the
// record, so it is already halved in the ruined state.
void WarehousePanel::onTipTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    auto* buffs = proxy<ItemBuffProxy>();
    Services* services = getView().services();
    if (!sender || !game || !buffs || !services) return;
    const Value record = sender->getProperty("record");
    const std::string name = record["name"].asText();
    using framework::TimeUtils;

    Value lines = Value::list();
    lines.push(tipLine(format(getTextWord(TIP_YIELD_TEXT),
                              {Value(name), Value(StringUtils::formatNumberByK3(record["yield"]))}),
                       ColorUtils::wordColorDark1601));
    lines.push(tipLine(getTextWord(TIP_HINT_TEXT), ColorUtils::wordColorDark1601));
    const Value buff = record["itemBuffer"];
    // The map test keeps out the 0 that stands for no buff, and the type test leaves out buffs of
    // another kind that raise the same attribute.
    if (buff.isMap() && buff["type"].asInt() == YIELD_BUFF_TYPE) {
        // The time left is asked for at the touch, because the stored buff record may be older
        // than that.
        const int64_t remain =
            buffs->getBuffRemainTimeByMore(buff["itemId"], buff["type"], buff["powerId"]);
        lines.push(tipLine(
            format(getTextWord(TIP_BUFF_TEXT),
                   {Value(name), buff["value"],
                    Value(TimeUtils::getStandardFormatTimeString8(static_cast<double>(remain)))}),
            ColorUtils::wordColorDark1603));
    }
    for (const auto& [key, active] : _buffs) {
        for (int64_t item : ALL_RESOURCE_ITEMS) {
            // Both the item and the power have to match. The flag in onItemBufferUpdate looks at
            // the item alone, so a record with another power marks the rows but adds no line here.
            if (active["itemId"].asInt() != item || active["powerId"].asInt() != ALL_RESOURCE_POWER)
                continue;
            const int64_t remain =
                buffs->getBuffRemainTimeByMore(active["itemId"], active["type"], active["powerId"]);
            const std::string itemName =
                services->configData().getConfigById("ItemConfig", item).getText("name");
            lines.push(tipLine(
                format(
                    getTextWord(TIP_ALL_BUFF_TEXT),
                    {Value(itemName), active["value"],
                     Value(TimeUtils::getStandardFormatTimeString8(static_cast<double>(remain)))}),
                ColorUtils::wordColorDark1603));
        }
    }
    // The remaining time shown is the one computeValues read last, together with the ruined flag
    // itself.
    if (_isDestroy) {
        lines.push(tipLine(
            format(getTextWord(TIP_RUINED_TEXT), {Value(TimeUtils::getStandardFormatTimeString8(
                                                     static_cast<double>(_ruinRemainTime)))}),
            ColorUtils::wordColorDark1604));
    }
    component::UITip::create(game->uiServices(), getParent())->setTip(lines);
}

}  // namespace game

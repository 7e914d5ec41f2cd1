/*
 * Runs the speed-up dialog for a building's upgrade or for one production order, which may be a
 * batch or a research. show() stores the subject after a short delay, the render methods turn it
 * into a timer key, and that key then decides which remaining time the item counts, the price and
 * the progress bar are based on. Choosing an item or moving the slider sets _quickType and
 * _useNum, which the use button hands to the SpeedUpHost; the dialog sends nothing itself.
 * Building and item events redraw it, and it hides once the time is up or the building's level has
 * changed.
 */
#include "modules/mainScene/view/UIAcceleration.h"

#include <algorithm>
#include <cmath>

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
using framework::BasicPanel;
namespace T = BuildingTypeConfig;

namespace {

// The upgrade's items, in the order shown; useType 2 to 8 name them.
constexpr int64_t UPGRADE_ITEMS[] = {3134, 3135, 3136, 3131, 3137, 3132, 3133};
// These ids go through word(), which gives an empty string for an id that has no text.
constexpr int TITLE = 327, UPGRADE_TITLE = 332, BATCH_TITLE = 333, RESEARCH_TITLE = 334;
constexpr int GOLD_TITLE = 8401, FREE_TITLE = 8402, CHOOSE_COUNT = 8500, NOTHING_LEFT = 8501;
constexpr int ITEM_NAME_FONT = 18, ITEM_NAME_MIN_FONT = 12;
constexpr double ITEM_NAME_DROP = 8;
constexpr double SOLDIER_ICON_SCALE = 0.7;
constexpr engine::Color4B NONE_OWNED{255, 0, 0, 255};

std::string word(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

// A name wider than its entry ("研究加速24小时") would run into its
// neighbours' and make one unreadable line: it takes a smaller font instead.
void fitName(engine::Text& name, double width) {
    // Measure at the full size first: the label may still carry a smaller font, and the ratio
    // below is relative to ITEM_NAME_FONT. A name 120 wide in an entry of 100 gets 18 * 100 / 120
    // = 15; in an entry of 60 it would get 9, so it stops at 12 and may still stick out.
    name.setFontSize(ITEM_NAME_FONT);
    const double measured = name.getMeasuredSize().width;
    if (measured <= width) return;
    name.setFontSize(std::max(ITEM_NAME_MIN_FONT, static_cast<int>(ITEM_NAME_FONT * width / measured)));
}

std::string duration(int64_t seconds) {
    return framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(seconds));
}

}  // namespace

// The game, host and requests are kept by reference and must outlive the dialog, since even
// finalize() asks the host for its proxy. The layout is built at once but stays hidden until
// delayShow().
UIAcceleration::UIAcceleration(Game& game, framework::BasicPanel& host, SpeedUpHost& requests,
                               bool building)
    : _game(game),
      _services(game.uiServices()),
      _host(host),
      _requests(requests),
      _building(building),
      _life(engine::make<ServiceLife>("UIAcceleration")) {
    _skin = std::make_unique<component::UISkin>(_services.layouts, LAYOUT);
    _skin->setParent(host.getPanelRoot());
    _skin->setLocalZOrder(Z_ORDER);
    _skin->setVisible(false);
    _frame = std::make_unique<component::UISecLvPanelBg>(
        _services, _skin->getRootNode(),
        engine::Callback::bind(
            _life.get(), [this] { hide(); }, "UIAcceleration close"));
    // Behind the layout's own panels.
    if (engine::Widget* frameRoot = _frame->skin().getRootNode()) frameRoot->setLocalZOrder(-1);
    _frame->setContentHeight(CONTENT_HEIGHT);
    _frame->setBackGroundColorOpacity(component::UISecLvPanelBg::DEFAULT_COLOR_OPACITY);
    _frame->setTitle(word(TITLE));

    // Both callbacks are kept as members because finalize() has to pass the same ones to
    // removeEventListener().
    _onBuildingUpdate = engine::Callback::bind(
        _life.get(), [this] { onBuildingUpdate(); }, "building update");
    _onBuffNum = engine::Callback::bind(
        _life.get(), [this] { updateBuffNum(); }, "buff num");
    if (BuildingProxy* store = _host.proxy<BuildingProxy>()) {
        store->addEventListener(AppEvent::PROXY_BUILDING_UPDATE, _onBuildingUpdate);
        store->addEventListener(AppEvent::PROXY_UPDATE_BUFF_NUM, _onBuffNum);
    }
    if (engine::Widget* gold = getChildByName("mainPanel/itemPanel0/typeBtn1")) {
        _services.utils.addTouchEventListener(
            gold,
            engine::Callback::bind(
                _life.get(), [this] { onQuickBtnTouch(GOLD_FINISH); }, "UIAcceleration gold"));
        _host.storeWidget("accQuickBtn", gold);
    }
    if (engine::Widget* use = getChildByName("mainPanel/Button_72")) {
        // _quickType is read when the button is tapped, not when it is bound, so the tap uses the
        // item chosen last.
        _services.utils.addTouchEventListener(
            use, engine::Callback::bind(
                     _life.get(), [this] { onQuickBtnTouch(_quickType); }, "UIAcceleration use"));
        _host.storeWidget("accUpBtn", use);
    }
}

UIAcceleration::~UIAcceleration() { finalize(); }

// May run more than once: the destructor calls it again after an explicit call, and the missing
// _skin ends the second run. The listeners come off first, so no event reaches a half-dismantled
// dialog. Icons, slider and selection frame go before the layout they sit in, and _life, the owner
// given to the callbacks, is released last.
void UIAcceleration::finalize() {
    if (!_skin) return;
    if (BuildingProxy* store = _host.proxy<BuildingProxy>()) {
        store->removeEventListener(AppEvent::PROXY_BUILDING_UPDATE, _onBuildingUpdate);
        store->removeEventListener(AppEvent::PROXY_UPDATE_BUFF_NUM, _onBuffNum);
    }
    for (auto& [entry, icon] : _itemIcons) icon->finalize();
    _itemIcons.clear();
    if (_subjectIcon) _subjectIcon->finalize();
    _subjectIcon = nullptr;
    if (_slider) _slider->finalize();
    _slider = nullptr;
    if (_selectFrame) _selectFrame->removeFromParent();
    _selectFrame = nullptr;
    _frame->finalize();
    _frame.reset();
    _skin->finalize();
    _skin.reset();
    _life = nullptr;
}

engine::Widget* UIAcceleration::root() const { return _skin ? _skin->getRootNode() : nullptr; }

engine::Widget* UIAcceleration::getChildByName(const std::string& path) const {
    return BasicPanel::child(root(), path);
}

int64_t UIAcceleration::freeTime() const {
    auto* role = _host.proxy<RoleProxy>();
    return role ? role->getFreeTime() : 0;
}

// The item's effect is stored in minutes: a first value of 30 gives 1800 seconds. Without a usable
// value the result is expected to be 0, which getMaxCount() checks before dividing.
int64_t UIAcceleration::secondsPerItem(int64_t itemId) const {
    const ConfigRow row = _services.configData.getConfigById("ItemConfig", Value(itemId));
    return row.getJson("effect")[0][0].asInt() * 60;
}

int64_t UIAcceleration::ownedCount(int64_t itemId) const {
    auto* items = _host.proxy<ItemProxy>();
    return items ? items->getItemNumByType(itemId) : 0;
}

// The key's fields change meaning with bigtype. For an upgrade, smalltype is the building type and
// othertype its index; for production, smalltype is the building index and othertype the order
// number. renderBuildingInfo() and renderProductionInfo() fill them to match. Without a store or a
// key the answer is 0, the same as a finished timer.
int64_t UIAcceleration::remainingSeconds() const {
    const BuildingProxy* store = _host.proxy<BuildingProxy>();
    if (!store || !_timerKeyInfo) return 0;
    if (_timerKeyInfo->bigtype == BUILDING_LEVEL_UP)
        return store->getBuildingUpReTime(_timerKeyInfo->smalltype,
                                          static_cast<int>(_timerKeyInfo->othertype));
    return store->getBuildingProLineReTime(_timerKeyInfo->smalltype, _timerKeyInfo->othertype);
}

// The arguments are captured by value because the dialog opens only after OPEN_DELAY_MS, when the
// caller's own values may be gone. The members change inside the timer, so until then the dialog
// still describes its previous subject.
void UIAcceleration::show(const Value& buildingInfo, const Value& productionInfo,
                          const Value& extraInfo, int64_t maxTime) {
    _services.timers.addOnce(OPEN_DELAY_MS,
                             engine::Callback::bind(
                                 _life.get(),
                                 [this, buildingInfo, productionInfo, extraInfo, maxTime] {
                                     _buildingInfo = buildingInfo;
                                     _shownLevel = buildingInfo["level"].asInt();
                                     _productionInfo = productionInfo;
                                     _extroInfo = extraInfo;
                                     _maxTime = maxTime;
                                     delayShow();
                                 },
                                 "UIAcceleration open"),
                             _life.get());
}

// A null production info means an upgrade with the fixed item list; otherwise the building type's
// config row supplies the items. The order of calls matters: the subject must be rendered first to
// set _timerKeyInfo, because renderAllItem() resets the slider, whose limit comes from that timer.
// update() runs last and hides the dialog again at once if no time is left.
void UIAcceleration::delayShow() {
    if (!_skin) return;
    _skin->setVisible(true);
    _opened = true;
    _prospeeditem.clear();
    if (_productionInfo.isNull()) {
        _prospeeditem.assign(std::begin(UPGRADE_ITEMS), std::end(UPGRADE_ITEMS));
        renderBuildingInfo();
        _frame->setTitle(word(UPGRADE_TITLE));
    } else {
        const ConfigRow sheet = _services.configData.getInfoFindByOneKey(
            "BuildSheetConfig", "type", _buildingInfo["buildingType"]);
        for (const Value& id : sheet.getJson("prospeeditem").items())
            _prospeeditem.push_back(id.asInt());
        renderProductionInfo();
    }
    renderAllItem(true);
    update();
}

// The icon is created on first use and afterwards only given new data, so reopening the dialog for
// another subject doesn't stack icons in the holder. The scale is set each time because it differs
// between subjects.
void UIAcceleration::setSubjectIcon(const Value& record, double scale) {
    if (!_subjectIcon) {
        engine::Widget* holder = getChildByName("mainPanel/itemPanel0/imgContainer");
        if (!holder) return;
        component::UIIconOptions options;
        options.showCount = false;
        _subjectIcon = engine::make<component::UIIcon>(_services, holder, record, options);
    } else {
        _subjectIcon->updateData(record);
    }
    _subjectIcon->setScale(scale);
}

void UIAcceleration::renderBuildingInfo() {
    const int type = _buildingInfo["buildingType"].asInt32();
    const int index = _buildingInfo["index"].asInt32();
    const int64_t level = _buildingInfo["level"].asInt();
    const BuildingProxy* store = _host.proxy<BuildingProxy>();
    const ConfigRow row = store ? store->getBuildingConfigInfo(type, level) : ConfigRow();
    BasicPanel::setText(
        root(), "mainPanel/itemPanel0/nameTxt",
        framework::formatPrintf("%s Lv.%d", {Value(row.getText("name")), Value(level)})
            .value_or(""));
    setSubjectIcon(Value::map({{"power", GamePowerConfig::Building}, {"typeid", type}, {"num", 0}}),
                   1);
    _timerKeyInfo = TimerKey{BUILDING_LEVEL_UP, type, index};
    _productionInfo = Value();
}

// Research takes its name and icon from the configData in the extra info. Other production looks
// its row up by typeid in the table the building proxy names for this building type, and colours
// the name by the quality of the matching arm kind: quality 1 if the row has none, white if that
// quality has no colour.
void UIAcceleration::renderProductionInfo() {
    const int type = _buildingInfo["buildingType"].asInt32();
    auto* name = BasicPanel::child<engine::Text>(root(), "mainPanel/itemPanel0/nameTxt");
    Value icon;
    if (type == T::SCIENCE) {
        _frame->setTitle(word(RESEARCH_TITLE));
        const Value science = _extroInfo["configData"];
        if (name) name->setString(science["name"].asText());
        icon = Value::map(
            {{"power", GamePowerConfig::Other}, {"typeid", science["icon"]}, {"num", 0}});
    } else {
        _frame->setTitle(word(BATCH_TITLE));
        const BuildingProxy* store = _host.proxy<BuildingProxy>();
        const std::optional<std::string> table =
            store ? store->getBuildingProConfigName(type) : std::nullopt;
        const ConfigRow row =
            table ? _services.configData.getConfigById(*table, _productionInfo["typeid"])
                  : ConfigRow();
        if (name) {
            name->setString(row.getText("name"));
            const ConfigRow kind =
                _services.configData.getConfigById("ArmKindsConfig", row.get("ID"));
            const engine::Color3B colour =
                framework::ColorUtils::getColorByQuality(static_cast<int>(kind.getInt("color", 1)))
                    .value_or(engine::Color3B{255, 255, 255});
            name->setTextColor({colour.r, colour.g, colour.b, 255});
        }
        icon = Value::map(
            {{"power", GamePowerConfig::SoldierBarrack}, {"typeid", row.get("ID")}, {"num", 1}});
    }
    setSubjectIcon(icon, type == T::BARRACK || type == T::REFORM ? SOLDIER_ICON_SCALE : 1);
    // Here smalltype is the building's index, not its type as in an upgrade key, and the order
    // number picks out one production line of that building.
    _timerKeyInfo = TimerKey{BUILDING_CREATE, _buildingInfo["index"].asInt32(),
                             _productionInfo["order"].asInt()};
}

// With reset true the first item becomes the selected one, as on opening. With false, as on a
// store event, the player's choice stays and the counts are read again. In both cases the slider's
// limit is worked out anew, since the time left or the owned numbers may have changed.
void UIAcceleration::renderAllItem(bool reset) {
    Value rows = Value::list();
    for (int64_t id : _prospeeditem)
        rows.push(Value::map({{"typeid", id}, {"num", ownedCount(id)}}));

    if ((reset || _jiasuType == 0) && !_prospeeditem.empty()) _jiasuType = _prospeeditem.front();

    if (!_slider) {
        if (engine::Widget* place = getChildByName("mainPanel/countImg")) {
            component::MoveBtnConfig config;
            config.moveCallback = engine::Callback::bind(
                _life.get(), [this](const Value& n) { onMoveBtnCallback(n); }, "count");
            _slider = engine::make<component::UIMoveBtn>(_services, place, config, 0);
            _slider->setPos(0, 0);
        }
    }
    resetSlider();

    auto* list = BasicPanel::child<engine::ListView>(root(), "mainPanel/listView_0");
    if (!list) return;
    // The list is filled once. Later passes update the existing entries by position, which keeps
    // their icons and touch listeners.
    if (!_listFilled) {
        _listFilled = true;
        component::ComponentUtils::renderListView(
            _services, list, rows, Value(),
            engine::Callback::bind(
                _life.get(),
                [this, reset](const Value& args) {
                    renderItem(dynamic_cast<engine::Widget*>(args.at(1).asObject()), args.at(2),
                               static_cast<std::size_t>(args.at(3).asInt()), reset);
                },
                "UIAcceleration item"),
            false, true);
    } else {
        for (std::size_t p = 0; p < rows.size(); ++p) {
            if (engine::Widget* entry = getEntry(p)) renderItem(entry, rows[p], p, reset);
        }
    }
    list->jumpToLeft();
}

// Entries are found by the tag renderItem() gives them, which is their position in _prospeeditem.
// The map is keyed by pointer, so its own order says nothing about positions.
engine::Widget* UIAcceleration::getEntry(std::size_t p) const {
    for (const auto& [entry, icon] : _itemIcons) {
        if (entry->getTag() == static_cast<int>(p)) return const_cast<engine::Widget*>(entry);
    }
    return nullptr;
}

component::UIIcon* UIAcceleration::getItemIcon(std::size_t p) const {
    // For an unknown position getEntry() gives null. Null is never a key, because renderItem()
    // turns it away, so the lookup simply fails.
    auto found = _itemIcons.find(getEntry(p));
    return found == _itemIcons.end() ? nullptr : found->second.get();
}

// Draws one item, building its icon and touch listener on the first pass and only refreshing the
// data on later ones. The listener captures p, so an entry must keep its position for as long as
// it lives.
void UIAcceleration::renderItem(engine::Widget* entry, const Value& row, std::size_t p,
                                bool reset) {
    if (!entry) return;
    entry->setTag(static_cast<int>(p));
    auto* image = BasicPanel::child<engine::ImageView>(entry, "iconImg");
    if (image) _services.textures.updateImageView(image, ENTRY_IMAGE);
    if (engine::Widget* own = BasicPanel::child<engine::Widget>(entry, "nameLab"))
        own->setVisible(false);
    const Value record = Value::map(
        {{"power", GamePowerConfig::Item}, {"typeid", row["typeid"]}, {"num", row["num"]}});
    auto found = _itemIcons.find(entry);
    component::UIIcon* icon = nullptr;
    if (found == _itemIcons.end()) {
        component::UIIconOptions options;
        options.showName = true;
        auto made = engine::make<component::UIIcon>(
            _services, image ? static_cast<engine::Node*>(image) : entry, record, options);
        // The entry takes the touches, so the icon on top of it must not.
        made->setTouchEnabled(false);
        if (image) {
            const engine::Size size = image->getContentSize();
            made->setPosition(size.width / 2, size.height / 2);
        }
        if (engine::Text* name = made->getNameChild()) {
            fitName(*name, entry->getContentSize().width);
            name->setPositionY(name->getPositionY() - ITEM_NAME_DROP);
        }
        _itemIcons[entry] = made;
        icon = made.get();
        entry->setTouchEnabled(true);
        _services.utils.addTouchEventListener(
            entry, engine::Callback::bind(
                       _life.get(), [this, p] { onChangeItem(p); }, "UIAcceleration choose"));
    } else {
        icon = found->second.get();
        icon->updateData(record);
    }
    if (row["num"].asInt() == 0) {
        icon->setNumColor({NONE_OWNED.r, NONE_OWNED.g, NONE_OWNED.b});
    } else {
        icon->setNumColor({255, 255, 255});
    }
    // The selection moves only on a reset; a plain refresh leaves the frame and _quickType as
    // onChangeItem() set them. One frame is shared by all entries, so it has to leave its old
    // parent before it joins the new one.
    if (reset && row["typeid"].asInt() == _jiasuType) {
        if (!_selectFrame) {
            _selectFrame = engine::ImageView::create();
            _selectFrame->setAnchorPoint({0.5, 0.5});
            _selectFrame->setContentSize(
                _services.textures.updateImageView(_selectFrame.get(), SELECT_FRAME));
        }
        _selectFrame->removeFromParent();
        const engine::Size size = entry->getContentSize();
        _selectFrame->setPosition(size.width / 2, size.height / 2);
        entry->addChild(_selectFrame, -1);  // a frame around the icon
        // The request names an item by its position, not its id: the third entry, p = 2, sends
        // FIRST_ITEM + 2. Reordering the item list therefore changes what a tap asks for.
        _quickType = FIRST_ITEM + static_cast<int>(p);
    }
}

// Selects the item even when none is owned, then offers to buy it. _jiasuType has to be set before
// resetSlider(), because the new limit depends on the chosen item's seconds and owned number.
void UIAcceleration::onChangeItem(std::size_t p) {
    if (p >= _prospeeditem.size()) return;
    engine::Widget* entry = getEntry(p);
    if (entry && _selectFrame) {
        _selectFrame->removeFromParent();
        const engine::Size size = entry->getContentSize();
        _selectFrame->setPosition(size.width / 2, size.height / 2);
        entry->addChild(_selectFrame, -1);  // a frame around the icon
    }
    _jiasuType = _prospeeditem[p];
    resetSlider();
    _quickType = FIRST_ITEM + static_cast<int>(p);
    if (ownedCount(_jiasuType) > 0) return;
    if (_game.cityDialogs().showGoodsBuy) {
        _game.cityDialogs().showGoodsBuy(_host, _jiasuType);
    } else {
        framework::logger::info("UIAcceleration: no goods dialog to buy item %d",
                                static_cast<int>(_jiasuType));
    }
}

// The most items worth using: enough to cover the time left, capped by the number owned. With 4000
// seconds left and 1800 per item, 4000 / 1800 rounds up to 3; a player who owns 2 gets 2. For an
// upgrade the free time is taken off first, as the last stretch needs no item. That can make the
// result negative, so callers clamp it.
int64_t UIAcceleration::getMaxCount() const {
    if (!_timerKeyInfo) return 0;
    const int64_t remaining = _timerKeyInfo->bigtype == BUILDING_LEVEL_UP
                                  ? remainingSeconds() - freeTime()
                                  : remainingSeconds();
    const int64_t each = secondsPerItem(_jiasuType);
    // A missing row or effect saves nothing: no count covers the time.
    if (!_zeroDivisors.positive(static_cast<double>(each), "effect")) return 0;
    const int64_t needed =
        static_cast<int64_t>(std::ceil(static_cast<double>(remaining) / static_cast<double>(each)));
    return std::min(needed, ownedCount(_jiasuType));
}

// Called whenever the item, the owned numbers or the subject may have changed, so that the slider
// never keeps a limit from an earlier state. A negative limit becomes 0.
void UIAcceleration::resetSlider() {
    if (!_slider) return;
    const int64_t most = getMaxCount();
    _slider->setEnterCount(static_cast<int>(std::max<int64_t>(most, 0)), most <= 0);
}

void UIAcceleration::onMoveBtnCallback(const Value& count) {
    if (!_timerKeyInfo) return;
    // The limit is worked out again because time has run on since the slider was set: a count that
    // was useful then may now exceed what the timer needs. The clamped number is what the labels
    // show and what the use button sends.
    int64_t n = std::min(count.asInt(), getMaxCount());
    if (n <= 0) n = 0;
    _useNum = n;
    BasicPanel::setText(root(), "mainPanel/numLab", std::to_string(n));
    BasicPanel::setText(root(), "mainPanel/timeLab",
                        duration(std::llabs(secondsPerItem(_jiasuType) * n)));
}

// Refreshes the price, bar and time text, and closes the dialog when the timer reaches 0. It does
// nothing before a subject has been rendered or after finalize(). The upgrade price shown leaves
// out the free time.
void UIAcceleration::update() {
    if (!_timerKeyInfo || !_skin) return;
    const BuildingProxy* store = _host.proxy<BuildingProxy>();
    if (!store) return;
    const int64_t remaining = remainingSeconds();
    const bool upgrade = _timerKeyInfo->bigtype == BUILDING_LEVEL_UP;
    const int64_t priced =
        upgrade ? store->getCurBuildingUpReTime() - freeTime()
                : store->getCurBuildingProLineReTime(_productionInfo["order"].asInt());
    BasicPanel::setText(root(), "mainPanel/itemPanel0/numLab",
                        std::to_string(static_cast<int64_t>(
                            framework::TimeUtils::getTimeCost(static_cast<double>(priced)))));
    // A timer of unknown length shows an empty bar.
    const double percent = _maxTime > 0 ? static_cast<double>(_maxTime - remaining) /
                                              static_cast<double>(_maxTime) * 100
                                        : 0;
    // With a total of 600 seconds and 150 left the bar stands at 75. If more time is left than the
    // stated total, the value turns negative and is held at 0.
    if (auto* bar = BasicPanel::child<engine::LoadingBar>(root(), "mainPanel/itemPanel0/timeBar"))
        bar->setPercent(std::max(0.0, percent));
    BasicPanel::setText(root(), "mainPanel/itemPanel0/timeTxt", duration(remaining));
    if (remaining == 0) {
        hide();
        return;
    }
    isFreeAccelerate(remaining);
}

// Changes only how the gold button looks; a tap takes the same path through onQuickBtnTouch()
// either way. The free look needs a dialog made with building set and a time left within the free
// time: with 300 free seconds it starts at exactly 300. The icon and price are switched in both
// directions, so they return when the dialog is reused for a longer timer.
void UIAcceleration::isFreeAccelerate(int64_t remaining) {
    auto* gold = BasicPanel::child<engine::Button>(root(), "mainPanel/itemPanel0/typeBtn1");
    if (!gold) return;
    bool free = false;
    if (_building) {
        free = remaining <= freeTime();
        gold->setTitleText(word(free ? FREE_TITLE : GOLD_TITLE));
        if (engine::Widget* icon = getChildByName("mainPanel/itemPanel0/Image_51"))
            icon->setVisible(!free);
        if (engine::Widget* price = getChildByName("mainPanel/itemPanel0/numLab"))
            price->setVisible(!free);
    }
    _services.textures.updateButtonNormal(
        gold, free ? "images/gui/Btn_A_Mini_none.png" : "images/gui/Btn_C_Mini_none.png");
    _services.textures.updateButtonPressed(
        gold, free ? "images/gui/Btn_A_Mini_down.png" : "images/gui/Btn_C_Mini_down.png");
}

// Works from the time left at the moment of the tap, not from what update() last drew. A gold
// finish sends a cost and no item count; an item use sends a count and a cost of 0.
void UIAcceleration::onQuickBtnTouch(int quickType) {
    const BuildingProxy* store = _host.proxy<BuildingProxy>();
    if (!store || !_timerKeyInfo) return;
    const bool upgrade = _timerKeyInfo->bigtype == BUILDING_LEVEL_UP;
    const int64_t order = _productionInfo["order"].asInt();
    if (quickType == GOLD_FINISH) {
        const int64_t remaining =
            upgrade ? store->getCurBuildingUpReTime() : store->getCurBuildingProLineReTime(order);
        const int64_t cost = static_cast<int64_t>(framework::TimeUtils::getTimeCost(
                                 static_cast<double>(remaining))) -
                             GOLD_DISCOUNT;
        // A player who is short of gold gets the recharge prompt and no request is sent.
        if (isShowRechargeUI(cost)) return;
        _requests.onQuickReq(GOLD_FINISH, cost, _productionInfo, 0);
        return;
    }
    const int64_t remaining = upgrade ? store->getCurBuildingUpReTime() - freeTime()
                                      : store->getCurBuildingProLineReTime(order);
    // With no count chosen, the message tells the two reasons apart: time is left but nothing was
    // picked, or nothing is left to shorten. A count whose timer has meanwhile run out is dropped
    // silently.
    if (_useNum <= 0) {
        _host.showSysMessage(word(remaining > 0 ? CHOOSE_COUNT : NOTHING_LEFT));
    } else if (remaining > 0) {
        _requests.onQuickReq(quickType, 0, _productionInfo, _useNum);
    }
}

// Returns true when the gold falls short, which tells the caller to stop, even if there is no
// prompt to open. Gold equal to the cost is enough: 50 pays for 50. Without a role proxy the
// player counts as having 0.
bool UIAcceleration::isShowRechargeUI(int64_t cost) {
    auto* role = _host.proxy<RoleProxy>();
    const int64_t gold = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_gold) : 0;
    if (gold >= cost) return false;
    if (_game.cityDialogs().showRecharge) {
        _game.cityDialogs().showRecharge(_host);
    } else {
        framework::logger::info("UIAcceleration: no recharge prompt to show");
    }
    return true;
}

bool UIAcceleration::isVisible() const { return _skin && _skin->isVisible(); }

// Hiding keeps the layout, the listeners and the subject, so show() can open the same dialog
// again; finalize() is what takes it apart.
void UIAcceleration::hide() {
    if (_skin) _skin->setVisible(false);
}

void UIAcceleration::onBuildingUpdate() {
    if (!isVisible()) return;
    const BuildingProxy* store = _host.proxy<BuildingProxy>();
    const Value current = store ? store->getCurBuildingInfo() : Value();
    // A level other than the one stored by show() means the upgrade has finished or another
    // building is now current, so the dialog no longer fits its subject. An update at the same
    // level only refreshes the counts and times.
    if (_buildingInfo.isNull() || current.isNull() || current["level"].asInt() != _shownLevel) {
        hide();
        return;
    }
    renderAllItem(false);
    update();
}

void UIAcceleration::updateBuffNum() {
    // Before the first opening there is no item list to draw. Afterwards the counts are refreshed
    // even while the dialog is hidden.
    if (!_opened) return;
    renderAllItem(false);
}

}  // namespace game

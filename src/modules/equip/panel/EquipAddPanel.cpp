/*
 * Lists the stored equipment, shows one item's detail and starts the actions on that item or on
 * the capacity. A show drops the kept capacity, then fills the list through updateListData,
 * renderRow and fillCell, and the count through updateNums. A touched cell hands its item to
 * showInfo, which keeps just the id; getInfoItem looks the item up by it when the strengthen
 * button is pressed. An upproperty of 0 marks a ticket, which is shown without level, bonus or
 * attribute caption and cannot be strengthened. Buying capacity goes from onAddTouch through a
 * confirmation to onAddSure.
 */
#include "modules/equip/panel/EquipAddPanel.h"

#include "component/ComponentUtils.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/EquipProxy.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/equip/event/EquipEvent.h"
#include "modules/equip/panel/EquipUpNewPanel.h"

namespace game {

namespace {

using engine::Value;
namespace Look = EquipItemLook;

constexpr const char* TICKET_NOT_STRENGTHENED = "不能强化经验券!";
constexpr const char* MAIN_PANEL = "EquipMainPanelNewPanel";

}  // namespace

// The effects were put on frames inside this panel's widgets, so they are finalized before the
// base class finalizes the panel.
void EquipAddPanel::finalize() {
    _effects.finalize();
    BasicPanel::finalize();
}

void EquipAddPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    // Looked up once and kept; when it is not found, updateListData returns early and _items stays
    // as it was.
    _listView = child<engine::ListView>("mainPanel/ListView");
    addTouchEventListener(child("mainPanel/addBtn"), take<&EquipAddPanel::onAddTouch>());
    addTouchEventListener(child("infoPanel/upBtn"), take<&EquipAddPanel::onUpTouch>());
    addTouchEventListener(child("infoPanel/changeBtn"), take<&EquipAddPanel::onChangeTouch>());
    addTouchEventListener(child("infoPanel/closeBtn"), take<&EquipAddPanel::onInfoCloseTouch>());
    if (Game* game = gameOf(getView().getState()))
        game->uiServices().textures.updateButtonNormal(child<engine::Button>("infoPanel/closeBtn"),
                                                       EquipUpNewPanel::CLOSE_IMAGE);
    closeInfo();
}

void EquipAddPanel::onShowHandler(const Value& /*data*/) {
    // Dropped before updateNums runs, so the capacity falls back to the role attribute instead of
    // the figure from an earlier expansion reply.
    _capacity.reset();
    updateListData();
    updateNums();
}

std::string EquipAddPanel::caption(int64_t attribute) {
    GC_PANEL_GUARD(std::string());
    // Attribute captions are consecutive text entries: attribute 12 reads entry CAPTION_TEXT_BASE
    // + 12.
    return getTextWord(Look::CAPTION_TEXT_BASE + static_cast<int>(attribute));
}

// A capacity passed in is kept, so later calls without one go on showing it until the next show.
// If the role attribute says 100 and a reply brings 110, the label reads "/110)" from then on,
// whatever the attribute says. Without EquipProxy or RoleProxy the method returns before keeping
// the value.
void EquipAddPanel::updateNums(std::optional<int64_t> capacity) {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    auto* role = proxy<RoleProxy>();
    if (!equips || !role) return;
    if (capacity) _capacity = capacity;
    const int64_t shown =
        _capacity.value_or(role->getRoleAttrValue(PlayerPowerDefine::POWER_EQUIPCOUNT));
    setText(std::string(NUMS) + "currentNumLab", std::to_string(equips->getEquipAllHome().size()));
    setText(std::string(NUMS) + "maxNumLab", "/" + std::to_string(shown) + ")");
    // The capacity follows the count, however wide the count is.
    auto* current = child<engine::Text>(std::string(NUMS) + "currentNumLab");
    // Placed only after the count was written, because the measured width depends on the new text:
    // a count label at x 40 that measures 24 wide puts the capacity at x 64.
    if (engine::Node* max = getChildByName(std::string(NUMS) + "maxNumLab"); current && max)
        max->setPositionX(current->getPositionX() + current->getMeasuredSize().width);
}

void EquipAddPanel::updateListData() {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    Game* game = gameOf(getView().getState());
    if (!equips || !game || !_listView) return;
    // getStoredItems hands out this plain list; the list view gets the result of sortList, whose
    // rows reach renderRow as argument 2.
    _items = equips->getEquipAllHome();
    const Value rows = ItemProxy::sortList(_items);
    component::ComponentUtils::renderListView(game->uiServices(), _listView, rows, Value(),
                                              take<&EquipAddPanel::renderRow>());
}

void EquipAddPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    // Splits the row's data over its cells; fillCell then runs with one cell and the item that
    // belongs in it.
    EquipItemLook::showRowOfTwo(row, args.at(2), [this](engine::Widget* cell, const Value& item) {
        fillCell(cell, item);
    });
}

void EquipAddPanel::fillCell(engine::Widget* cell, const Value& item) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    ConfigDataManager& tables = services->configData();
    const ConfigRow row = Look::typeRow(tables, item);
    auto& textures = game->uiServices().textures;
    // onCellTouch reads the item back from this property, so it has to be set whenever the cell is
    // given another item.
    cell->setProperty("data", item);
    if (auto* back = dynamic_cast<engine::ImageView*>(cell)) textures.updateImageView(back, Look::CELL_NORMAL);
    setText(cell, "describleLab", row.getText("massage"));
    if (auto* frame = child<engine::ImageView>(cell, "equipImg")) {
        textures.updateImageView(frame, Look::framePicture(row.getInt("quality")));
        if (auto* picture = child<engine::ImageView>(frame, "person"))
            textures.updateImageView(picture, Look::iconPicture(row));
        _effects.update(frame, row);
    }
    const int64_t attribute = item["upproperty"].asInt();
    const bool hasAttribute = attribute != 0;
    if (auto* name = child<engine::Text>(cell, "nameLvLab")) {
        name->setString(hasAttribute ? row.getText("name") + " Lv." +
                                           framework::plainNumberText(item["level"])
                                     : row.getText("name"));
        // The colour follows the quality carried by the item, while the frame uses that of the
        // type row. A quality without a colour leaves the text colour as it is.
        if (auto colour = framework::ColorUtils::getColorByQuality(
                static_cast<int>(item["quality"].asInt())))
            name->setTextColor(engine::Color4B(*colour, 255));
    }
    // Shown or hidden at each fill, so a cell that held a ticket gets both labels back when it is
    // given an item with an attribute.
    framework::setShown(child(cell, "valueLab"), hasAttribute);
    framework::setShown(child(cell, "shuxingLab"), hasAttribute);
    if (hasAttribute) {
        setText(cell, "valueLab", "+" + Look::percentText(Look::bonusOf(tables, item)));
        setText(cell, "shuxingLab", caption(attribute));
    }
    addTouchEventListener(cell, take<&EquipAddPanel::onCellTouch>());
}

void EquipAddPanel::onCellTouch(const Value& touch) {
    GC_PANEL_GUARD();
    if (auto* cell = dynamic_cast<engine::Node*>(touch["sender"].asObject()))
        showInfo(cell->getProperty("data"));
}

Value EquipAddPanel::getStoredItems() {
    GC_PANEL_GUARD(Value::list());
    return _items;
}

// Gives the proxy's present record rather than the copy the touched cell held. It is null before a
// first detail was opened or without EquipProxy. Closing the detail does not clear the id, so the
// last shown item can still be looked up afterwards.
Value EquipAddPanel::getInfoItem() {
    GC_PANEL_GUARD(Value());
    auto* equips = proxy<EquipProxy>();
    return equips && !id.isNull() ? equips->getSoldierById(id) : Value();
}

void EquipAddPanel::showInfo(const Value& item) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    ConfigDataManager& tables = services->configData();
    const ConfigRow row = Look::typeRow(tables, item);
    auto& textures = game->uiServices().textures;
    // Kept for getInfoItem. The labels below are written from the item passed in and do not follow
    // later changes until showInfo runs again.
    id = item["id"];
    framework::setShown(child("maskPanel"), true);
    framework::setShown(child("infoPanel"), true);
    setText("infoPanel/describleLab", row.getText("info"));
    if (auto* frame = child<engine::ImageView>("infoPanel/heroBgImg")) {
        textures.updateImageView(frame, Look::framePicture(row.getInt("quality")));
        _effects.update(frame, row);
    }
    if (auto* picture = child<engine::ImageView>("infoPanel/heroImg"))
        textures.updateImageView(picture, Look::iconPicture(row));
    const int64_t attribute = item["upproperty"].asInt();
    const bool hasAttribute = attribute != 0;
    if (auto* name = child<engine::Text>("infoPanel/nameAndLvLab")) {
        name->setString(hasAttribute ? row.getText("name") + " Lv." +
                                           framework::plainNumberText(item["level"])
                                     : row.getText("name"));
        if (auto colour = framework::ColorUtils::getColorByQuality(
                static_cast<int>(item["quality"].asInt())))
            name->setTextColor(engine::Color4B(*colour, 255));
    }
    framework::setShown(child("infoPanel/valueLab"), hasAttribute);
    framework::setShown(child("infoPanel/shuxingLab"), hasAttribute);
    if (hasAttribute) {
        setText("infoPanel/valueLab", "+" + Look::percentText(Look::bonusOf(tables, item)));
        setText("infoPanel/shuxingLab", caption(attribute));
    }
}

void EquipAddPanel::closeInfo() {
    GC_PANEL_GUARD();
    framework::setShown(child("maskPanel"), false);
    framework::setShown(child("infoPanel"), false);
}

void EquipAddPanel::onInfoCloseTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    closeInfo();
}

void EquipAddPanel::onUpTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    const Value item = getInfoItem();
    if (item.isNull()) return;
    // A ticket is turned away before closeInfo, so its detail stays open behind the message.
    if (item["upproperty"].asInt() == 0) {
        showSysMessage(TICKET_NOT_STRENGTHENED);
        return;
    }
    closeInfo();
    auto* up = dynamic_cast<EquipUpNewPanel*>(getPanel(EquipUpNewPanel::NAME));
    if (!up) return;
    // show gets no item here, so the panel is shown first and then told by id which item to
    // strengthen.
    up->show(Value(), NAME);
    up->onOpenUpPanel(item["id"]);
}

void EquipAddPanel::onChangeTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    closeInfo();
    // Neither the item nor a position is passed on; the main panel opens with empty data.
    if (framework::BasicPanel* main = getPanel(MAIN_PANEL)) main->show(Value(), NAME);
}

void EquipAddPanel::onAddTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    showMessageBox(getTextWord(EXPAND_TEXT), take<&EquipAddPanel::onAddSure>());
}

// The gold is checked when the purchase is confirmed, not when the box opens, so gold spent in
// between counts. With 49 gold the recharge prompt appears; with exactly 50 the request is raised.
// The shown capacity does not change here but at the next updateNums.
void EquipAddPanel::onAddSure() {
    GC_PANEL_GUARD();
    if (GoldCheck::getGold(*this) < EXPAND_PRICE) {
        GoldCheck::showRechargeUI(*this, getParent());
        return;
    }
    dispatchEvent(EquipEvent::BIG_HOUSE_REQ);
}

}  // namespace game

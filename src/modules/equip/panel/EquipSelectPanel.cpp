/*
 * Shows the item worn in one slot, lists the others and asks for the chosen one to be worn or the
 * worn one to be taken off. updateTopInfo and updateListData set the slot in _currPos and
 * _currAttr; the list then reaches fillCell row by row, and each cell carries its item, which a
 * tap hands to select. The buttons dispatch a request and record in btnType which one was pressed.
 * Nothing on the page moves until wearResp reads btnType, animates the top and rebuilds the list.
 */
#include "modules/equip/panel/EquipSelectPanel.h"

#include "component/ComponentUtils.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/PresentationTunings.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/EquipProxy.h"
#include "game/proxy/ItemProxy.h"
#include "modules/equip/event/EquipEvent.h"

namespace game {

namespace {

using engine::Value;
namespace Look = EquipItemLook;

constexpr const char* NOTHING_CHOSEN = "请选择你需要更换的装备！";
constexpr const char* NOTHING_WORN = "没有可卸下的装备！";
// Labels that show and fade together with a worn item. emptyEquipLab is left out because it is
// shown exactly when these are hidden.
constexpr const char* ITEM_LABELS[] = {"equipInfoLab", "equipNameLab", "shuxingLab"};

std::string top(const char* name) { return std::string(EquipSelectPanel::TOP) + name; }

// Wraps a plain function as an action step bound to the owner, dropping the argument the callback
// is given.
engine::RefPtr<engine::FiniteTimeAction> call(const engine::Ref* owner,
                                              std::function<void()> fn) {
    return engine::CallFunc::create(
        engine::Callback::bind(owner, [fn = std::move(fn)](const Value&) { fn(); }));
}

}  // namespace

void EquipSelectPanel::finalize() {
    _effects.finalize();
    BasicPanel::finalize();
}

void EquipSelectPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    _listView = child<engine::ListView>("mainPanel/itemsListView");
    // The layout's own place for the image is its resting place: the animations start from it or
    // end at it, and stopTopAnimations puts the image back there.
    if (engine::Node* image = getChildByName("mainPanel/topPanel/equipBgImg")) {
        posX = image->getPositionX();
        posY = image->getPositionY();
    }
    addTouchEventListener(child("mainPanel/topPanel/changeBtn"), take<&EquipSelectPanel::onWearTouch>());
    addTouchEventListener(child("mainPanel/topPanel/upBtn"), take<&EquipSelectPanel::onTakeOffTouch>());
}

// Forgets the choice left from an earlier showing, so the wear button can't send it.
void EquipSelectPanel::onShowHandler(const Value& /*data*/) { select(nullptr); }

// Stopping the actions also drops a pending setTopInfo step, which would otherwise still change
// the top after the close.
void EquipSelectPanel::onClosePanelHandler() {
    stopTopAnimations();
    BasicPanel::onClosePanelHandler();
}

// Stopping an action leaves its node wherever it had got to, perhaps half faded or moved aside, so
// opacity and place are restored by hand.
void EquipSelectPanel::stopTopAnimations() {
    GC_PANEL_GUARD();
    for (const char* name : {"equipBgImg", "equipInfoLab", "equipNameLab", "shuxingLab",
                             "emptyEquipLab"}) {
        if (engine::Node* node = getChildByName(top(name))) {
            node->stopAllActions();
            node->setOpacity(255);
        }
    }
    if (engine::Node* image = getChildByName("mainPanel/topPanel/equipBgImg")) image->setPosition({posX, posY});
}

// The caption's text id is the base plus the attribute, so attribute 12 reads the text at base +
// 12.
std::string EquipSelectPanel::caption(int64_t attribute) {
    GC_PANEL_GUARD(std::string());
    return getTextWord(Look::CAPTION_TEXT_BASE + static_cast<int>(attribute));
}

// Without a position, equipWear (what the top shows now) and the new item pick the case: worn to
// worn swaps, worn to empty leaves, empty to worn arrives, and empty to empty does nothing.
void EquipSelectPanel::updateTopInfo(const Value& item, std::optional<int> position) {
    GC_PANEL_GUARD();
    if (position) {
        // Set before setTopInfo, which writes this number into the label.
        _currPos = *position;
        stopTopAnimations();
        setTopInfo(item);
        return;
    }
    const bool shown = equipWear;
    const bool coming = !item.isNull();
    if (!shown && !coming) return;
    engine::Node* image = getChildByName("mainPanel/topPanel/equipBgImg");
    std::vector<engine::Node*> labels;
    for (const char* name : ITEM_LABELS)
        if (engine::Node* label = getChildByName(top(name))) labels.push_back(label);
    if (!image) return;
    // A new change may come while the last one still runs. Stopping it cancels its setTopInfo
    // step, so equipWear still tells what is shown, and each branch below sets its own starting
    // place and opacity.
    image->stopAllActions();
    for (engine::Node* label : labels) label->stopAllActions();

    using GC = EquipWear;
    const engine::Vec2 place{posX, posY};
    const engine::Vec2 above{posX, posY + GC::Y};
    auto fadeIn = [] { return engine::FadeIn::create(GC::TIME); };
    auto fadeOut = [] { return engine::FadeOut::create(GC::TIME); };
    auto leave = [&] {
        return engine::Spawn::create(engine::MoveBy::create(GC::TIME, {-GC::X, 0}), fadeOut());
    };
    auto arrive = [&] {
        return engine::Spawn::create(engine::MoveTo::create(GC::TIME, place), fadeIn());
    };
    // The step in the middle of the sequence runs after this method has returned, so it captures
    // this copy and not the reference parameter.
    const Value next = item;
    if (shown && coming) {
        image->setPosition(place);
        image->setOpacity(255);
        // The old item slides out to the left, the content is changed while the image is
        // transparent, and the new item drops in from above. The labels' fade out and fade in take
        // the same two spans, so their text changes while they can't be seen.
        image->runAction(engine::Sequence::create(
            leave(), call(this,
                          [this, next, image, above] {
                              setTopInfo(next);
                              image->setPosition(above);
                          }),
            arrive()));
        for (engine::Node* label : labels) {
            label->setOpacity(255);
            label->runAction(engine::Sequence::create(fadeOut(), fadeIn()));
        }
    } else if (shown) {
        image->setPosition(place);
        image->setOpacity(255);
        // The top turns to its empty state after the slide; doing so at once would hide the image
        // before it could move.
        image->runAction(
            engine::Sequence::create(leave(), call(this, [this] { setTopInfo(Value()); })));
        for (engine::Node* label : labels) {
            label->setOpacity(255);
            label->runAction(fadeOut());
        }
    } else {
        // Filled first, because this makes the image and labels visible; they then start at
        // opacity 0 and fade in.
        setTopInfo(next);
        image->setPosition(above);
        image->setOpacity(0);
        image->runAction(arrive());
        for (engine::Node* label : labels) {
            label->setOpacity(0);
            label->runAction(fadeIn());
        }
    }
}

// The one place where _wornItem and equipWear change, always together, so the take-off button and
// the next animation agree with what is drawn. For position 3 with a null item the label reads
// "第3号武将未穿戴" and the frame effect is removed.
void EquipSelectPanel::setTopInfo(const Value& item) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    _wornItem = item;
    equipWear = !item.isNull();
    for (const char* name : ITEM_LABELS) framework::setShown(child(top(name)), equipWear);
    auto* image = child<engine::ImageView>("mainPanel/topPanel/equipBgImg");
    framework::setShown(image, equipWear);
    framework::setShown(child("mainPanel/topPanel/emptyEquipLab"), !equipWear);
    const std::string position = std::to_string(_currPos);
    if (!equipWear) {
        setText("mainPanel/topPanel/emptyEquipLab", "第" + position + "号武将未穿戴");
        _effects.remove(image);
        return;
    }
    ConfigDataManager& tables = services->configData();
    const ConfigRow row = Look::typeRow(tables, item);
    setText("mainPanel/topPanel/equipInfoLab", "第" + position + "号武将穿戴中");
    setText("mainPanel/topPanel/equipNameLab", row.getText("name"));
    setText("mainPanel/topPanel/shuxingLab", caption(item["upproperty"].asInt()) + ":+" +
                                   Look::percentText(Look::bonusOf(tables, item)));
    if (image) {
        game->uiServices().textures.updateImageView(image, Look::framePicture(item["quality"].asInt()));
        if (auto* picture = child<engine::ImageView>(image, "equipImg"))
            game->uiServices().textures.updateImageView(picture, Look::iconPicture(row));
        _effects.update(image, row);
    }
}

void EquipSelectPanel::updateListData(int attribute, int position) {
    GC_PANEL_GUARD();
    _currAttr = attribute;
    _currPos = position;
    auto* equips = proxy<EquipProxy>();
    Game* game = gameOf(getView().getState());
    if (!equips || !game || !_listView) return;
    _items = equips->getSoldierByAttr(attribute, position);
    const Value rows = ItemProxy::sortList(_items);
    // Cleared before the rows are drawn, since fillCell compares each item with the selection to
    // decide which cell looks pressed.
    select(nullptr);
    component::ComponentUtils::renderListView(game->uiServices(), _listView, rows, Value(),
                                              take<&EquipSelectPanel::renderRow>());
}

// The second argument is the row's widget and the third its data; fillCell is called for the cells
// the row shows.
void EquipSelectPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    EquipItemLook::showRowOfTwo(row, args.at(2), [this](engine::Widget* cell, const Value& item) {
        fillCell(cell, item);
    });
}

void EquipSelectPanel::fillCell(engine::Widget* cell, const Value& item) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    ConfigDataManager& tables = services->configData();
    const ConfigRow row = Look::typeRow(tables, item);
    auto& textures = game->uiServices().textures;
    // select reads the item back from this property when the cell is tapped.
    cell->setProperty("data", item);
    // A pooled cell may come back for another item: only the selected one is pressed.
    const bool pressed = !_selectedItem.isNull() && _selectedItem["id"] == item["id"];
    // oldSender follows the selected item into whichever cell now shows it. A remembered cell that
    // has been given another item is forgotten.
    if (pressed) oldSender = cell;
    else if (oldSender.get() == cell) oldSender = nullptr;
    if (auto* image = dynamic_cast<engine::ImageView*>(cell))
        textures.updateImageView(image, pressed ? CELL_PRESSED : CELL_NORMAL);
    if (auto* name = child<engine::Text>(cell, "nameLvLab")) {
        name->setString(row.getText("name") + " Lv." +
                        framework::plainNumberText(item["level"]));
        if (auto colour = framework::ColorUtils::getColorByQuality(
                static_cast<int>(item["quality"].asInt())))
            name->setTextColor(engine::Color4B(*colour, 255));
    }
    if (auto* frame = child<engine::ImageView>(cell, "equipImg")) {
        textures.updateImageView(frame, Look::framePicture(row.getInt("quality")));
        if (auto* picture = child<engine::ImageView>(frame, "person"))
            textures.updateImageView(picture, Look::iconPicture(row));
        _effects.update(frame, row);
    }
    setText(cell, "valueLab", "+" + Look::percentText(Look::bonusOf(tables, item)));
    setText(cell, "shuxingLab", caption(item["upproperty"].asInt()));
    // Position 0 means the item is stored and reads "空闲"; an item worn at position 2 reads "2"
    // followed by the position text.
    const int64_t position = item["position"].asInt();
    setText(cell, "describleLab",
            position == 0 ? std::string("空闲")
                          : std::to_string(position) + getTextWord(POSITION_TEXT));
    addTouchEventListener(cell, take<&EquipSelectPanel::onCellTouch>());
}

Value EquipSelectPanel::getListedItems() {
    GC_PANEL_GUARD(Value::list());
    return _items;
}

Value EquipSelectPanel::getSelectedItem() {
    GC_PANEL_GUARD(Value());
    return _selectedItem;
}

// The old cell is reset before the new one is pressed, so tapping the selected cell again leaves
// it pressed. A null cell clears the selection. oldSender is a weak reference, since list cells
// may be gone by then.
void EquipSelectPanel::select(engine::Widget* cell) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    if (auto* before = dynamic_cast<engine::ImageView*>(oldSender.get()))
        game->uiServices().textures.updateImageView(before, CELL_NORMAL);
    oldSender = cell;
    _selectedItem = cell ? cell->getProperty("data") : Value();
    if (auto* now = dynamic_cast<engine::ImageView*>(cell))
        game->uiServices().textures.updateImageView(now, CELL_PRESSED);
}

void EquipSelectPanel::onCellTouch(const Value& touch) {
    GC_PANEL_GUARD();
    select(dynamic_cast<engine::Widget*>(touch["sender"].asObject()));
}

void EquipSelectPanel::onWearTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    const Value chosen = getSelectedItem();
    if (chosen.isNull()) {
        showSysMessage(NOTHING_CHOSEN);
        return;
    }
    btnType = WEAR;
    // Kept apart from the selection, which is cleared below, because wearResp needs the item for
    // the top once the change arrives.
    _willWearData = chosen;
    dispatchEvent(EquipEvent::WEAR_EQUIP_REQ,
                  Value::map({{"id", chosen["id"]},
                              {"position", _currPos},
                              {"type", 1},
                              {"upproperty", chosen["upproperty"]}}));
    select(nullptr);
}

void EquipSelectPanel::onTakeOffTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    btnType = TAKE_OFF;
    if (_wornItem.isNull()) {
        showSysMessage(NOTHING_WORN);
        return;
    }
    dispatchEvent(EquipEvent::PUTOFF_EQUIP_REQ, Value::map({{"id", _wornItem["id"]}}));
}

// The top changes without a position, so it animates and _currPos stays. Before either button has
// been pressed btnType is 0, and just the list is rebuilt. The rebuild also clears any selection
// made in the meantime.
void EquipSelectPanel::wearResp() {
    GC_PANEL_GUARD();
    if (btnType == WEAR) updateTopInfo(_willWearData);
    if (btnType == TAKE_OFF) updateTopInfo(Value());
    updateListData(_currAttr, _currPos);
}

}  // namespace game

// The details tab's command level row: its upgrade by a command book or gold,
// the success reply and the tip.
#include "component/UIIcon.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/module/BasicView.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/proxy/RoleProxy.h"
#include "modules/personInfo/panel/PersonInfoDetailsPanel.h"
#include "modules/personInfo/panel/PersonInfoTipLine.h"
#include "modules/personInfo/view/PersonInfoView.h"

namespace game {

using engine::Value;
using framework::ColorUtils;
namespace P = PlayerPowerDefine;

namespace {

constexpr int COMMAND_LEVEL_TEXT = 515;
constexpr int COMMAND_PRICE_TEXT = 531;
constexpr int COMMAND_GAINED_TEXT = 540;
constexpr int COMMAND_ICON = 10206;
constexpr int ICON_QUALITY = 4;
constexpr int64_t BOOK_DELAY_MS = 30;

}  // namespace

// Paints the command level row from the snapshot. The upgrade button is wired only when the
// command level lies within 0 to commandMaxLv and below the player's level; the tip listener on
// the row is bound in every case.
void PersonInfoDetailsPanel::renderCommandRow(engine::Widget* item, const Snapshot& s) {
    GC_PANEL_GUARD();
    auto* up = child<engine::Widget>(item, "itemBtn/upBtn");
    // The pulse is stopped before a branch is chosen, because the row can be painted again and
    // only the upgradable branch may start it anew.
    stopButtonAction(up);
    // The row sits at index 2 of the list, yet its selector and the index sent to the view are 3.
    // The prestige row has these two numbers the other way round, so a list index can't stand in
    // for a selector.
    rowIcon(item, 2, Value::map({{"power", GamePowerConfig::Other},
                                 {"typeid", COMMAND_ICON},
                                 {"num", 0},
                                 {"color", ICON_QUALITY}}));
    setText(item, "itemBtn/Label_name", formatText(COMMAND_LEVEL_TEXT, s.commandLevel));
    // Both ends of the range are valid levels: 0 passes, and so does commandMaxLv itself. Anything
    // outside is logged and leaves the button's state and the two number labels as they were.
    if (s.commandLevel < 0 || s.commandLevel > GlobalConfig::commandMaxLv) {
        framework::logger::error("---------统率等级错误!!!等级不能是%d----------", s.commandLevel);
    } else if (s.commandLevel >= s.level) {
        // The command level may not overtake the player's level. At player level 30, command level
        // 29 can still be upgraded, while 30 disables the button.
        framework::NodeUtils::setEnable(up, false);
    } else if (up) {
        ConfigDataManager& config = getView().services()->configData();
        // The two tables have different keys: the base value is looked up by the player's level,
        // the bonus and the price by the command level.
        const ConfigRow base = config.getConfigById("CommanderConfig", Value(s.level));
        const ConfigRow cur = config.getInfoFindByOneKey("CommandLvConfig", "commandlv", Value(s.commandLevel));
        framework::NodeUtils::setEnable(up, true);
        auto* baseLabel = child<engine::Text>(item, "itemBtn/Label_128");
        auto* bonus = child<engine::Text>(item, "itemBtn/Label_128R");
        if (baseLabel) baseLabel->setString(std::to_string(base.getInt("command")));
        if (bonus) {
            bonus->setString("+" + std::to_string(cur.getInt("command")));
            // The bonus is placed right behind the base number, so the base text must be set
            // before its width is measured. A base label at x 100 that measures 40 wide puts the
            // bonus at x 140.
            if (baseLabel) bonus->setPositionX(baseLabel->getPositionX() + baseLabel->getMeasuredSize().width);
        }
        // The touch handlers get no snapshot; they read what they need from these properties.
        // MessageBox takes the price from the touched button, and onUpdateCMDBook takes both
        // levels from it.
        for (engine::Node* holder : {static_cast<engine::Node*>(item), static_cast<engine::Node*>(up)}) {
            holder->setProperty("selector", Value(3));
            holder->setProperty("boombook", Value(s.boombook));
            holder->setProperty("price", Value(cur.getInt("price")));
            holder->setProperty("commandLevel", Value(s.commandLevel));
            holder->setProperty("level", Value(s.level));
        }
        addTouchEventListener(up, take<&PersonInfoDetailsPanel::onTouchBtnCallBack3>());
        _btn3 = engine::WeakRef<engine::Widget>(up);
        storeWidget("btn3", up);
        up->setVisible(true);
        // The button pulses only if at least one book is at hand; without one it stays usable, and
        // a touch leads to the gold question.
        if (s.boombook >= 1) addButtonAction(up);
    }
    adaptiveTipBtnPosX(child<engine::Widget>(item, "itemBtn/Label_name"),
                       child<engine::Widget>(item, "itemBtn/tipBtn"));
    if (auto* row = child<engine::Widget>(item, "itemBtn")) {
        // The tip handler is shared by the rows, so the row itself carries the selector and the
        // values its tip is built from.
        row->setProperty("selector", Value(3));
        row->setProperty("commandLevel", Value(s.commandLevel));
        row->setProperty("boombook", Value(s.boombook));
        row->setProperty("level", Value(s.level));
        addTouchEventListener(row, take<&PersonInfoDetailsPanel::onTouchTipBtnCallBack>());
    }
}

// Chooses how the upgrade is paid. Books are counted afresh at the touch instead of being read
// from the boombook property, and gold is offered only when none is left.
void PersonInfoDetailsPanel::onTouchBtnCallBack3(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    // A sender without a selector reads as -1 and is dropped, like any sender whose selector isn't
    // 3.
    if (!button || button->getProperty("selector").asInt(-1) != 3) return;
    // This also arms onUpdateCMDBook, which does nothing until a command button has been touched.
    _lastCommandBtn = engine::WeakRef<engine::Widget>(button);
    if (bookCount() >= 1) {
        getView().services()->timerManager().addOnce(
            BOOK_DELAY_MS, take<&PersonInfoDetailsPanel::sendCommandByBook>(), this);
        return;
    }
    MessageBox(touch);
}

void PersonInfoDetailsPanel::sendCommandByBook() {
    GC_PANEL_GUARD();
    // Type 0 pays with a book, type 1 in onCommandGoldConfirmed pays with gold; index 3 names the
    // command upgrade in both.
    static_cast<PersonInfoView&>(getView()).onSendItemBtn(Value::map({{"index", 3}, {"type", 0}}));
}

void PersonInfoDetailsPanel::MessageBox(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    // The price is the one stored at the last paint of the row, and 0 if the sender is no node. It
    // is captured by value, so a later repaint doesn't change what the player confirmed.
    const int64_t price = button ? button->getProperty("price").asInt() : 0;
    showMessageBox(formatText(COMMAND_PRICE_TEXT, price),
                   engine::Callback::bind(this, [this, price] { onCommandGoldConfirmed(Value(price)); },
                                          "PersonInfoDetailsPanel.commandGold"));
}

void PersonInfoDetailsPanel::onCommandGoldConfirmed(const Value& price) {
    GC_PANEL_GUARD();
    // The request is wrapped as a callback and handed over with the price, so the gold check comes
    // before the send and this method sends nothing by itself.
    auto send = engine::Callback::bind(
        this,
        [this] {
            static_cast<PersonInfoView&>(getView()).onSendItemBtn(Value::map({{"index", 3}, {"type", 1}}));
        },
        "PersonInfoDetailsPanel.commandSend");
    isShowRechargeUI(Value::map({{"money", price}, {"callFunc", Value(send)}}));
}

void PersonInfoDetailsPanel::onDetailsCommandResp() {
    GC_PANEL_GUARD();
    const int64_t level = _role ? _role->getRoleAttrValue(P::POWER_commandLevel) : 0;
    ConfigDataManager& config = getView().services()->configData();
    const ConfigRow cur = config.getInfoFindByOneKey("CommandLvConfig", "commandlv", Value(level));
    const ConfigRow next = config.getInfoFindByOneKey("CommandLvConfig", "commandlv", Value(level + 1));
    // At the top there is no next step: the toast names no gain.
    if (next) {
        // The gain is the difference between two neighbouring rows: command values of 40 and 55
        // name 15. At level 0 or below there is nothing to subtract, so the next row's value is
        // named whole.
        const int64_t gain = level <= 0 ? next.getInt("command") : next.getInt("command") - cur.getInt("command");
        showSysMessage(formatText(COMMAND_GAINED_TEXT, gain));
    }
    showUpActionByItemIndex(2);
}

// Refreshes the upgrade button after the number of books has changed, without painting the whole
// row. The levels come from the button's properties, so renderCommandRow must have filled them
// before.
void PersonInfoDetailsPanel::onUpdateCMDBook() {
    GC_PANEL_GUARD();
    if (!_lastCommandBtn.get()) return;
    engine::Widget* item = getItem(2);
    auto* up = item ? child<engine::Widget>(item, "itemBtn/upBtn") : nullptr;
    auto* grey = item ? child<engine::Widget>(item, "itemBtn/upGreyBtn") : nullptr;
    if (!up) return;
    const int64_t books = bookCount();
    // Stopped first, so that running out of books ends the pulse and a remaining book doesn't
    // start a second one on top.
    stopButtonAction(up);
    // The new count goes to both holders that renderCommandRow fills, which keeps them in step.
    item->setProperty("boombook", Value(books));
    up->setProperty("boombook", Value(books));
    _btn3 = engine::WeakRef<engine::Widget>(up);
    storeWidget("btn3", up);
    const int64_t commandLevel = up->getProperty("commandLevel").asInt();
    const int64_t level = up->getProperty("level").asInt();
    if (books <= 0) {
        if (grey) grey->setVisible(false);
        up->setVisible(true);
    } else if (commandLevel < level) {
        addButtonAction(up);
        if (grey) grey->setVisible(false);
        up->setVisible(true);
    }
}

Value PersonInfoDetailsPanel::onTipContentCMD(int64_t level, int64_t commandLevel) {
    GC_PANEL_GUARD(Value());
    const std::string& p = _tipPrefix;
    const std::string_view body = ColorUtils::wordColorDark1601, head = ColorUtils::wordColorDark1602,
                           red = ColorUtils::wordColorDark1604;
    Value lines = Value::list();
    lines.push(personInfoTipLine({{word(50008), body}}));
    // Must come before the lookups below, as the top level has no following row to describe. The
    // empty lists stand in for the lines left out, so both forms of the tip have six lines.
    if (commandLevel >= GlobalConfig::commandMaxLv) {
        lines.push(personInfoTipLine({{p + word(50009), head}, {p + word(50017), body}}));
        lines.push(Value::list());
        lines.push(personInfoTipLine({{word(50010), head}, {"", body}}));
        lines.push(personInfoTipLine({{word(50011), head}, {p, body}}));
        lines.push(Value::list());
        return lines;
    }
    ConfigDataManager& config = getView().services()->configData();
    const ConfigRow cur = config.getInfoFindByOneKey("CommandLvConfig", "commandlv", Value(commandLevel));
    const ConfigRow next = config.getInfoFindByOneKey("CommandLvConfig", "commandlv", Value(commandLevel + 1));
    const int64_t books = bookCount();
    lines.push(personInfoTipLine({{p + word(50009), head}, {p + formatText(50012, commandLevel + 1), body}}));
    lines.push(personInfoTipLine({{formatText(50013, next.getInt("command")), body}}));
    // The rate is stored in tenths: 250 is shown as 25.
    lines.push(personInfoTipLine({{word(50010), head}, {formatText(50014, cur.getInt("rate") / 10), body}}));
    lines.push(personInfoTipLine({{word(50011), head},
                        {p + formatText(50015, cur.getInt("captainLv")), level < cur.getInt("captainLv") ? red : body}}));
    lines.push(personInfoTipLine({{formatText(50016, books), books < 1 ? red : body}}));
    return lines;
}

}  // namespace game

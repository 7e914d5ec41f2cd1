/*
 * Draws a row for each configured skill and carries raises and resets from the touch to the
 * server's answer. A touch ends in send, by way of a message box and the gold check when gold is
 * due; the answer comes back through the onSkill handlers, which reload _skillInfos from
 * SkillProxy. Rows take their levels from _skillInfos, so it has to be reloaded before a row is
 * drawn. The touch handlers learn which skill is meant from properties that renderRow leaves on
 * the touched node.
 */
#include "modules/personInfo/panel/PersonInfoSkillPanel.h"

#include <algorithm>

#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/manager/Services.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/SkillProxy.h"
#include "modules/personInfo/view/PersonInfoView.h"

namespace game {

using engine::Value;
using framework::ColorUtils;
namespace P = PlayerPowerDefine;

namespace {

constexpr double TIP_GAP = 20;

// A tip line is a list of segments, so even a line of one colour is wrapped in a list holding a
// single map.
Value segment(const std::string& content, std::string_view colour) {
    return Value::list({Value::map({{"content", content},
                                    {"foneSize", ColorUtils::tipSize20},
                                    {"color", std::string(colour)}})});
}

// A pattern that cannot be formatted gives an empty string, so callers need no test of their own.
std::string formatted(const std::string& pattern, std::vector<Value> values) {
    return framework::formatPrintf(pattern, values).value_or("");
}

}  // namespace

// Icons and effects are finalized one by one before their references are dropped, and all of it
// happens before the base class takes the panel down.
void PersonInfoSkillPanel::finalize() {
    for (auto& [id, icon] : _icons) icon->finalize();
    _icons.clear();
    for (auto& [id, effect] : _effects) effect->finalize();
    _effects.clear();
    _model = nullptr;
    BasicPanel::finalize();
}

void PersonInfoSkillPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView_1");
    if (_listView && !_listView->getItems().empty()) {
        // The layout's first item becomes the template for the rows. The RefPtr must be taken
        // before removeAllItems, or the widget could be freed with the list's contents.
        _model = engine::RefPtr<engine::Widget>(_listView->getItem(0));
        _listView->removeAllItems();
    }
    // Indexed by the current level: _steps[0] holds the needs for going from level 0 to 1,
    // _steps[5] those for going from 5 to 6.
    _steps = getView().services()->configData().getConfigDataBySortId("SkillLevelConfig");
    setText("downPanel/Image_82/Label_85", std::to_string(GlobalConfig::skillResetPrice));
    if (auto* reset = child("downPanel/Image_82/Button_83"))
        addTouchEventListener(reset, take<&PersonInfoSkillPanel::onResetTouch>());
    if (auto* buy = child("downPanel/Image_82/Button_84"))
        addTouchEventListener(buy, take<&PersonInfoSkillPanel::onBuyBooksTouch>());
    if (Services* services = getView().services()) {
        // The list is fitted between downPanel and the tab strip; when there is no strip, the top
        // of the background bounds it instead.
        engine::Node* tabs = getTabsPanel();
        framework::NodeUtils::adaptiveListView(
            services->timerManager(), _listView, framework::NodeUtils::Anchor(getChildByName("downPanel")),
            tabs ? framework::NodeUtils::Anchor(tabs) : framework::NodeUtils::Anchor(getBgTopY()));
    }
}

void PersonInfoSkillPanel::onTabChangeEvent(framework::TabControlInterface& tabControl, engine::Node*) {
    // Hands the base class downPanel in place of the widget it was given.
    BasicPanel::onTabChangeEvent(tabControl, getChildByName("downPanel"));
}

void PersonInfoSkillPanel::onShowHandler(const Value& /*data*/) {
    // _built is set only at the end of renderList, so a first render that returned early is tried
    // again on the next show. After that the notes move only in onHide: once the level or book
    // count differs, every show draws again until the screen closes on this tab.
    if (!_built) {
        _notedLevel = playerLevel();
        _notedBooks = books();
    } else if (playerLevel() == _notedLevel && books() == _notedBooks) {
        return;
    }
    onUpdateSkillInfo();
    renderList();
}

int64_t PersonInfoSkillPanel::playerLevel() {
    GC_PANEL_GUARD(0);
    auto* role = proxy<RoleProxy>();
    return role ? role->getRoleAttrValue(P::POWER_level) : 0;
}

int64_t PersonInfoSkillPanel::books() {
    GC_PANEL_GUARD(0);
    auto* items = proxy<ItemProxy>();
    return items ? items->getItemNumByType(SKILL_BOOK) : 0;
}

// A skill missing from the stored list counts as level 0, so its needs are read from the first
// step.
int64_t PersonInfoSkillPanel::levelOf(int64_t skillId) {
    GC_PANEL_GUARD(0);
    for (const Value& info : _skillInfos.items())
        if (info["skillId"].asInt() == skillId) return info["level"].asInt();
    return 0;
}

void PersonInfoSkillPanel::renderList() {
    GC_PANEL_GUARD();
    auto* skills = proxy<SkillProxy>();
    if (!skills || !_listView || !_model) return;
    _skillInfos = skills->getSkillListData();
    // Clones are added only up to the number of configured skills, so a later render reuses the
    // rows already there and adds none.
    const std::vector<ConfigRow>& rows = skills->getSkillConfData();
    while (_listView->getItems().size() < rows.size()) _listView->pushBackCustomItem(_model->clone());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        engine::Widget* row = _listView->getItem(k);
        renderRow(row, rows[k]);
        if (k == 0) {
            _item1 = engine::WeakRef<engine::Widget>(row);
            storeWidget("item1", row);
        }
    }
    _built = true;
}

// Serves both the first drawing and every redraw of a row, so whatever it sets must be right when
// set again over an older state.
void PersonInfoSkillPanel::renderRow(engine::Widget* row, const ConfigRow& skill) {
    GC_PANEL_GUARD();
    const int64_t id = skill.getInt("ID");
    const int64_t level = levelOf(id);
    _rows[id] = engine::WeakRef<engine::Widget>(row);
    const Value icon = Value::map({{"power", GamePowerConfig::Skill}, {"typeid", id}, {"num", 0}});
    // The icon is made once per skill and updated afterwards; making a new one on each redraw
    // would stack icons in the same holder.
    if (auto it = _icons.find(id); it != _icons.end()) {
        it->second->updateData(icon);
    } else if (auto* holder = child<engine::Widget>(row, "itemBtn/iconImg")) {
        if (Game* game = gameOf(getView().getState())) {
            component::UIIconOptions options;
            options.showCount = false;
            _icons[id] = engine::make<component::UIIcon>(game->uiServices(), holder, icon, options);
            _icons[id]->setTouchEnabled(false);
        }
    }
    auto* name = child<engine::Text>(row, "itemBtn/Label_name");
    if (name)
        name->setString(skill.getText("name") + " " + formatted(getTextWord(LEVEL_TEXT), {Value(level)}));
    setText(row, "itemBtn/Label_detail122", skill.getText("desc"));
    if (auto* tip = child<engine::Widget>(row, "itemBtn/tipBtn"); tip && name) {
        // Places the mark 20 past the right edge of the name, whatever its anchor. With x 100 and
        // width 80, anchor 0 gives 100 + 80 + 20 = 200 and anchor 0.5 gives 100 + 40 + 20 = 160.
        // The name's text must be set first, since its measured width is used.
        tip->setPositionX(name->getPositionX() + name->getMeasuredSize().width * (1 - name->getAnchorPoint().x) +
                          TIP_GAP);
        // With its own touch off, the mark leaves the tap to itemBtn, which opens the tip.
        tip->setTouchEnabled(false);
    }
    if (auto* area = child<engine::Widget>(row, "itemBtn")) {
        area->setProperty("skillId", Value(id));
        addTouchEventListener(area, take<&PersonInfoSkillPanel::onRowTouch>());
    }
    auto* up = child<engine::Button>(row, "itemBtn/upBtn");
    if (!up) return;
    up->setProperty("skillId", Value(id));
    // Returns before a listener is added, but one from an earlier render may still be on the
    // button; the null `books` makes onUpTouch ignore it.
    if (level >= TOP_LEVEL) {
        framework::NodeUtils::setEnable(up, false);
        up->setTitleText(getTextWord(TOP_TEXT));
        up->setProperty("books", Value());
        return;
    }
    const ConfigRow step = static_cast<std::size_t>(level) < _steps.size() ? _steps[level] : ConfigRow();
    // Only the player's level decides whether the button is enabled. Missing books do not grey it,
    // because onUpTouch can offer to buy them.
    const bool allowed = playerLevel() >= step.getInt("captainlv");
    // `books` does two jobs: it holds the number of books needed, the second element of itemneed,
    // and null in it means that the raise is not allowed.
    up->setProperty("books", allowed ? Value(step.getJson("itemneed")[1].asInt()) : Value());
    up->setTitleText(getTextWord(UP_TEXT));
    addTouchEventListener(up, take<&PersonInfoSkillPanel::onUpTouch>());
    framework::NodeUtils::setEnable(up, allowed);
}

void PersonInfoSkillPanel::onRenderOneItem(int64_t skillId) {
    GC_PANEL_GUARD();
    engine::Widget* row = getRow(skillId);
    auto* skills = proxy<SkillProxy>();
    if (!row || !skills) return;
    const std::vector<ConfigRow>& rows = skills->getSkillConfData();
    // Rows are looked up by ID minus one, which relies on the skill IDs running from 1 in the
    // order of the config; skill 3 is rows[2]. An ID outside the range draws nothing.
    if (skillId >= 1 && skillId <= static_cast<int64_t>(rows.size())) renderRow(row, rows[skillId - 1]);
}

void PersonInfoSkillPanel::onUpTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    // Null means that renderRow found the skill at the top level or the player's level too low.
    if (!button || button->getProperty("books").isNull()) return;
    const int64_t id = button->getProperty("skillId").asInt();
    const int64_t need = button->getProperty("books").asInt();
    const int64_t owned = books();
    if (owned >= need) {
        send(Value::map({{"ID", id}, {"type", 0}, {"index", 0}}));
        return;
    }
    // Gold is asked only for the books that are missing: with 10 needed and 4 owned, (10 - 4) * 9
    // = 54.
    const int64_t price = (need - owned) * BOOK_PRICE;
    // The price travels with the record, so the gold check uses the very amount shown in the
    // question, even if the book count changes meanwhile.
    const Value record = Value::map({{"ID", id}, {"price", price}});
    showMessageBox(formatted(getTextWord(BUY_BOOKS_TEXT), {Value(price)}),
                   engine::Callback::bind(this, [this, record] { onBuyBooksConfirmed(record); },
                                          "PersonInfoSkillPanel.buyBooks"),
                   {}, getTextWord(100), getTextWord(101));
}

void PersonInfoSkillPanel::onBuyBooksConfirmed(const Value& record) {
    GC_PANEL_GUARD();
    // Type 1 marks a raise that pays gold for the missing books; type 0, sent from onUpTouch, uses
    // owned books alone.
    const Value request = Value::map({{"ID", record["ID"]}, {"type", 1}, {"index", 0}});
    auto upgrade = engine::Callback::bind(this, [this, request] { send(request); }, "PersonInfoSkillPanel.up");
    // The request is not sent here but handed over as callFunc, along with the price, for the gold
    // check to run.
    isShowRechargeUI(Value::map({{"money", record["price"]}, {"callFunc", Value(upgrade)}}));
}

void PersonInfoSkillPanel::send(const Value& record) {
    GC_PANEL_GUARD();
    static_cast<PersonInfoView&>(getView()).onSendSkill(record);
    // Index 0 is a raise and index 1 a reset. Only a raise notes its skill, which onSkillUpResp
    // later compares with the answer to decide whether to redraw the row.
    if (record["index"].asInt() == 0) {
        if (auto* skills = proxy<SkillProxy>()) skills->setSelectedSkillID(record["ID"].asInt());
    }
}

void PersonInfoSkillPanel::onResetTouch() {
    GC_PANEL_GUARD();
    showMessageBox(formatted(getTextWord(RESET_TEXT), {Value(GlobalConfig::skillResetPrice)}),
                   take<&PersonInfoSkillPanel::onResetConfirmed>(), {}, getTextWord(100), getTextWord(101));
}

void PersonInfoSkillPanel::onResetConfirmed() {
    GC_PANEL_GUARD();
    // The reset record carries no ID, as it concerns every skill; its index of 1 keeps send from
    // reading one.
    auto reset = engine::Callback::bind(this, [this] { send(Value::map({{"index", 1}})); },
                                        "PersonInfoSkillPanel.reset");
    isShowRechargeUI(Value::map({{"money", GlobalConfig::skillResetPrice}, {"callFunc", Value(reset)}}));
}

void PersonInfoSkillPanel::onBuyBooksTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState()))
        game->moduleJumpManager().jump("ShopModule", std::string("ShopGrowUpPanel"));
}

void PersonInfoSkillPanel::isShowRechargeUI(const Value& record) {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this, record);
}

// Replaces the stored levels only. The rows keep what they show until something renders them.
void PersonInfoSkillPanel::onSkillListResp(const Value& /*list*/) {
    GC_PANEL_GUARD();
    if (auto* skills = proxy<SkillProxy>()) _skillInfos = skills->getSkillListData();
}

void PersonInfoSkillPanel::onSkillUpResp(const Value& /*list*/) {
    GC_PANEL_GUARD();
    auto* skills = proxy<SkillProxy>();
    if (!skills) return;
    const SkillProxy::SkillUp& up = skills->getSkillUpData();
    const int64_t id = up.info["skillId"].asInt();
    // Has to come before onRenderOneItem, which reads the new level from this list through
    // levelOf.
    _skillInfos = skills->getSkillListData();
    engine::Widget* row = getRow(id);
    // The row is redrawn and the effect played only when the raised skill is the one last asked
    // for; the message below is shown either way.
    if (id == skills->getSelectedSkillID() && row) {
        onRenderOneItem(id);
        if (auto* icon = child<engine::Widget>(row, "itemBtn/iconImg")) {
            // An effect left from an earlier raise of the same skill is finalized first, so quick
            // raises do not pile effects on one icon.
            if (auto it = _effects.find(id); it != _effects.end()) {
                it->second->finalize();
                _effects.erase(it);
            }
            auto effect = component::UICCBLayer::create(getView().services()->files(), SUCCESS_EFFECT, icon);
            const engine::Size size = icon->getContentSize();
            // Half the icon's size on each axis puts the effect at its centre.
            effect->setPosition(size.width / 2, size.height / 2);
            _effects[id] = effect;
        }
    }
    showSysMessage(formatted(getTextWord(RAISED_TEXT), {Value(up.row.getText("name"))}));
}

void PersonInfoSkillPanel::onSkillResetResp(const Value& /*list*/) {
    GC_PANEL_GUARD();
    showSysMessage(getTextWord(RESET_DONE_TEXT));
    // A reset can change every level, so the whole list is drawn again; renderList reloads the
    // levels itself.
    renderList();
}

// Touches only the book count in the lower panel. The rows need no redraw for it, since onUpTouch
// counts the books afresh.
void PersonInfoSkillPanel::onUpdateSkillInfo() {
    GC_PANEL_GUARD();
    setText("downPanel/Image_82/Label_86", std::to_string(books()));
}

// Called by the frame when the screen closes with this tab visible. The level and books noted here
// are what the next show compares.
void PersonInfoSkillPanel::onHide() {
    GC_PANEL_GUARD();
    if (_listView) _listView->jumpToTop();
    _notedLevel = playerLevel();
    _notedBooks = books();
}

void PersonInfoSkillPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* area = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!area || !game || !getParent()) return;
    // The tip is held weakly, so one destroyed since the last touch reads as null and is made
    // anew; a living one is reused with new lines.
    component::UITip* tip = _tip.get();
    if (!tip) {
        tip = component::UITip::create(game->uiServices(), getParent()).get();
        _tip = engine::WeakRef<component::UITip>(tip);
    }
    tip->setAllTipLine(skillTip(area->getProperty("skillId").asInt()));
}

Value PersonInfoSkillPanel::skillTip(int64_t skillId) {
    GC_PANEL_GUARD(Value());
    auto* skills = proxy<SkillProxy>();
    const std::vector<ConfigRow>& rows = skills->getSkillConfData();
    const ConfigRow skill = skillId >= 1 && skillId <= static_cast<int64_t>(rows.size()) ? rows[skillId - 1] : ConfigRow();
    const int64_t level = levelOf(skillId);
    const std::string_view body = ColorUtils::wordColorDark1601, head = ColorUtils::wordColorDark1602,
                           warn = ColorUtils::wordColorDark1604;
    Value lines = Value::list();
    // At the top level there is no next step to describe, so the tip is a single line.
    if (level >= TOP_LEVEL) {
        lines.push(segment(getTextWord(50101), body));
        return lines;
    }
    const ConfigRow step = static_cast<std::size_t>(level) < _steps.size() ? _steps[level] : ConfigRow();
    const int64_t captainLv = step.getInt("captainlv");
    const int64_t need = step.getJson("itemneed")[1].asInt();
    lines.push(segment(formatted(getTextWord(50100), {Value(skill.getText("name")), Value(level)}), body));
    lines.push(segment(skill.getText("desc"), body));
    lines.push(segment(getTextWord(50102), head));
    // A need that is not met turns to the warning colour: with captainlv 20, a player at level 15
    // sees it as a warning and one at level 20 does not. The books line below works the same way.
    lines.push(segment(formatted(getTextWord(50103), {Value(captainLv)}), playerLevel() < captainLv ? warn : body));
    lines.push(segment(formatted(getTextWord(50104), {Value(need)}), books() < need ? warn : body));
    return lines;
}

engine::Widget* PersonInfoSkillPanel::getRow(int64_t skillId) {
    GC_PANEL_GUARD(nullptr);
    auto it = _rows.find(skillId);
    // Null both for a skill that was never drawn and for a row that has since been destroyed, so
    // callers must test the result.
    return it == _rows.end() ? nullptr : it->second.get();
}

engine::Widget* PersonInfoSkillPanel::getItem1() {
    GC_PANEL_GUARD(nullptr);
    return _item1.get();
}

}  // namespace game

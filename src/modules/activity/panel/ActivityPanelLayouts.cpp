// The activity hall's layouts, one per activity kind, built from a shared
// top section, a right-hand list of reward rows, the bottom strip of
// activity-level buttons and the own sections of kinds 1, 2 and 10. Every
// section or list a layout shows joins the panel's shown layouts, all
// hidden before the next activity is drawn.
#include <algorithm>

#include "component/ComponentUtils.h"
#include "component/ServerRichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/activity/panel/ActivityPanel.h"

namespace game {

using engine::Value;
using framework::ColorUtils;
using framework::setShown;

namespace {

constexpr const char* TOP = "Panel_bg/bgImgO";
constexpr const char* KIND1 = "Panel_bg/bgImg1";
constexpr const char* KIND2 = "Panel_bg/bgImg2";
constexpr const char* KIND10 = "Panel_bg/bgImg10";
constexpr const char* DOWN = "downPanel";
constexpr int GOLD_ID = PlayerPowerDefine::POWER_gold;
constexpr const char* GOLD_PRICE_PICTURE = "images/common/hz006.png";
// How a gold reward with a count of 0 is labelled in the kind 1 section: its own words in this
// font size, place and quality colour, where other rewards show an icon name and count.
constexpr int FREE_GOLD_FONT = 15;
constexpr engine::Vec2 FREE_GOLD_AT{0, -54};
constexpr int FREE_GOLD_QUALITY = 5;

// Does nothing when the path leads to no node or to one that is not a text. The alpha is set to
// 255, as a Color3B carries none.
void colour(engine::Node* from, const std::string& path, const engine::Color3B& c) {
    if (auto* text = dynamic_cast<engine::Text*>(framework::BasicPanel::child(from, path)))
        text->setTextColor({c.r, c.g, c.b, 255});
}

// Sets touch and look together, so a button that cannot be pressed also looks that way.
void brightAndEnabled(engine::Widget* w, bool on) {
    if (!w) return;
    w->setEnabled(on);
    w->setBright(on);
}

void buttonTitle(engine::Widget* w, const std::string& title) {
    if (auto* button = dynamic_cast<engine::Button*>(w)) button->setTitleText(title);
}

// Picture names come as texts or numbers.
std::string nameOf(const Value& v) { return v.isText() ? v.asText() : std::to_string(v.asInt()); }

// Both fields must match: the power says which kind of thing the reward is, and the typeid counts
// as gold only within the Resource power.
bool isGold(const Value& reward) {
    return reward["power"].asInt() == GamePowerConfig::Resource && reward["typeid"].asInt() == GOLD_ID;
}

}  // namespace

// Leaves the picture as it is when the path holds no image view or the view's state gives no game.
void ActivityPanel::setPicture(const std::string& path, const std::string& file) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (auto* image = child<engine::ImageView>(path); image && game)
        game->uiServices().textures.updateImageViewFile(image, file);
}

void ActivityPanel::onUpdateType(const Value& record) {
    GC_PANEL_GUARD();
    switch (record["uitype"].asInt()) {
        case 1: onUpdateType1(record); return;
        case 2: onUpdateType2(record); return;
        case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 13: onUpdateTypeTop(record); return;
        case 10: onUpdateType10(record); return;
        default: return;  // listed, but no layout draws it
    }
}

// Kinds 3 to 9 and 13: the top section, then the kind's list or bottom strip.
void ActivityPanel::onUpdateTypeTop(const Value& record) {
    GC_PANEL_GUARD();
    const int64_t kind = record["uitype"].asInt();
    onUpdateTop(record, kind);
    // The last argument is the row kind, which picks the drawing in renderRow and is not the
    // activity's own kind: kind 5 passes 4, kinds 7 and 9 pass 2, kind 8 passes 3. Kind 6 has no
    // rows, its content being the rich text and the bottom strip that onUpdateTop has already
    // drawn.
    switch (kind) {
        case 3: case 4: onUpdateLv("rightLv1", record, 1); return;
        case 5: onUpdateLv("rightLv4", record, 4); return;
        case 7: case 9: onUpdateLv("rightLv2", record, 2); return;
        case 8: onUpdateLv("rightLv3", record, 3); return;
        case 13: onUpdateLv("rightLv3", record, 13); return;
        default: return;
    }
}

// Fills the section shared by kinds 3 to 9 and 13, then hands the rich text to onUpdateRich and
// the strip to onUpdateBottom. Both are called for every kind drawn here, because they also hide
// what an earlier activity left on screen.
void ActivityPanel::onUpdateTop(const Value& record, int64_t kind) {
    GC_PANEL_GUARD();
    engine::Node* top = child(TOP);
    if (!top) return;
    const int64_t start = record["startTime"].asInt(), end = record["endTime"].asInt();
    engine::Node* period = child(top, "timeLabel");
    // One positive time is enough to show the period; it is hidden only when neither start nor end
    // is above 0.
    setShown(period, start > 0 || end > 0);
    if (start > 0 || end > 0) {
        setText(top, "timeLabel/stratTime", framework::TimeUtils::setTimestampToString(start) + " - ");
        auto* from = child<engine::Text>(top, "timeLabel/stratTime");
        if (auto* to = child<engine::Text>(top, "timeLabel/endTime"); from && to) {
            to->setString(framework::TimeUtils::setTimestampToString(end));
            // The end time follows straight after the start text, so the start text has to be set
            // before its width is measured. With the start label at x 100 and 140 wide, the end
            // label goes to 240.
            to->setPositionX(from->getPositionX() + from->getMeasuredSize().width);
        }
    }
    engine::Node* art = child(top, "artic");
    if (kind == 9) {
        setShown(art, false);
    } else if (nameOf(record["artIcon"]) == "0") {
        framework::logger::error("activity %lld has no art word", static_cast<long long>(record["activityId"].asInt()));
    } else {
        setShown(art, true);
        setPicture(std::string(TOP) + "/artic", std::string(PICTURES) + "artIcon" + nameOf(record["artIcon"]) + ".webp");
    }

    setShown(child(top, "Image_187"), kind == 4);
    if (kind == 4) {
        const int64_t already = record["already"].asInt(), total = record["total"].asInt();
        // The bar is capped at 100 and never divides by zero. 30 of 40 gives 75, and 50 of 40
        // would give 125 but stays at 100. With a total of 0 the bar is full once anything is
        // counted, and empty otherwise.
        const double percent = total > 0 ? std::min(100.0, 100.0 * static_cast<double>(already) / static_cast<double>(total))
                                         : (already > 0 ? 100.0 : 0.0);
        if (auto* bar = child<engine::LoadingBar>(top, "Image_187/toolBar")) bar->setPercent(percent);
        setText(top, "Image_187/count", std::to_string(already));
        // If the wording cannot be formatted with the total, the unformatted wording is shown
        // instead.
        setText(top, "Image_187/count_R",
                framework::formatPrintf(getTextWord(TARGET_TEXT), {Value(total)}).value_or(getTextWord(TARGET_TEXT)));
        auto* left = child<engine::Text>(top, "Image_187/count_L");
        auto* count = child<engine::Text>(top, "Image_187/count");
        auto* right = child<engine::Text>(top, "Image_187/count_R");
        auto* bar = child(top, "Image_187/toolBar");
        if (left && count && right && bar) {
            // Widths are measured after count and count_R have their new texts, since both change
            // length with the numbers.
            const double widths[] = {left->getMeasuredSize().width, count->getMeasuredSize().width,
                                     right->getMeasuredSize().width};
            // Lays the three labels end to end as one line whose middle is the bar's x. With
            // widths 30, 20 and 50 and the bar at 200, the line starts at 150, so the labels go to
            // 150, 180 and 200. The anchor at the left edge is what lets each x be the sum of the
            // widths before it.
            double x = bar->getPositionX() - (widths[0] + widths[1] + widths[2]) / 2;
            engine::Text* labels[] = {left, count, right};
            for (int i = 0; i < 3; ++i) {
                labels[i]->setAnchorPoint({0, 0.5});
                labels[i]->setPositionX(x);
                x += widths[i];
            }
        }
    }
    setText(top, "info", record["info"].asText());
    setText(top, "title", record["title"].asText());
    setPicture(std::string(TOP) + "/bgImg", std::string(PICTURES) + nameOf(record["bgIcon"]) + ".webp");
    // Only kind 6 shows the rich text; for the others this call hides it.
    onUpdateRich(record, kind == 6);
    showLayout(top);
    onUpdateBottom(record, kind);
}

// The text is parsed on its first draw only; the lines stay in the record.
void ActivityPanel::onUpdateRich(const Value& record, bool shown) {
    GC_PANEL_GUARD();
    engine::Node* place = child(std::string(TOP) + "/getInfo");
    if (!shown) {
        setShown(place, false);
        // The label is a child of the placeholder's parent and not of the placeholder, so hiding
        // the placeholder does not hide it and it needs its own call.
        if (_rich) _rich->setVisible(false);
        return;
    }
    Value kept = record;
    if (kept["text"].isText()) kept.set("text", component::ServerRichText::parse(kept["text"].asText()));
    // The label is made once, at the placeholder's position and beside it, and reused by later
    // draws with a new string. It needs the placeholder and its parent; without them no label is
    // made and the method ends below.
    if (!_rich && place && place->getParent()) {
        _rich = component::ComponentUtils::createRichLabel("", component::ServerRichText::DEFAULT_FONT, Value(), 2);
        _rich->setPosition(place->getPosition());
        place->getParent()->addChild(_rich);
    }
    if (!_rich) return;
    setShown(place, false);
    _rich->setVisible(true);
    _rich->setString(kept["text"]);
}

// The strip belongs to kinds 5, 6 and 9. Kind 6 has no rank and at most one button, in the centre;
// kinds 5 and 9 show the rank and up to two buttons, left and right.
void ActivityPanel::onUpdateBottom(const Value& record, int64_t kind) {
    GC_PANEL_GUARD();
    engine::Node* down = child(DOWN);
    if (!down) return;
    if (kind != 5 && kind != 6 && kind != 9) {
        down->setVisible(false);
        return;
    }
    showLayout(down);
    const Value buttons = record["buttons"];
    auto* left = child<engine::Widget>(down, "leftBtn");
    auto* right = child<engine::Widget>(down, "rightBtn");
    auto* centre = child<engine::Widget>(down, "centerBtn");
    setShown(child(down, "Panel_rank"), kind != 6);
    if (kind == 6) {
        setShown(left, false);
        setShown(right, false);
        setShown(centre, buttons.size() > 0);
        if (buttons.size() > 0) setActivityButton(centre, 1, record);
        return;
    }
    const int64_t already = record["already"].asInt();
    // The sign of the value picks the caption and is then dropped from the number. 7 is shown as 7
    // under RANK_TEXT, -120 as 120 under RANK_BELOW_TEXT, and 0 replaces the number with the
    // not-ranked words in another colour.
    setText(down, "Panel_rank/Label_left", getTextWord(already < 0 ? RANK_BELOW_TEXT : RANK_TEXT));
    if (already == 0) {
        setText(down, "Panel_rank/Label_right", getTextWord(NOT_RANKED_TEXT));
        colour(down, "Panel_rank/Label_right", ColorUtils::wordColorDark04);
    } else {
        setText(down, "Panel_rank/Label_right", std::to_string(already < 0 ? -already : already));
        colour(down, "Panel_rank/Label_right", ColorUtils::wordColorDark03);
    }
    // Fetched at draw time for this activity; without the proxy the earlier value stays.
    if (auto* activities = proxy<ActivityProxy>()) _rankData = activities->getRankReqData(record["activityId"].asInt());
    setShown(centre, false);
    setShown(left, buttons.size() > 0);
    setShown(right, buttons.size() > 1);
    if (buttons.size() > 0) setActivityButton(left, 1, record);
    if (buttons.size() > 1) setActivityButton(right, 2, record);
}

// The number counts from 1, so button 1 takes entry 0 of the record's buttons. Number and record
// are stored on the widget itself, so that one touch handler can serve each button of each layout.
// A button of type 3 is drawn but cannot be pressed.
void ActivityPanel::setActivityButton(engine::Widget* button, int number, const Value& record) {
    GC_PANEL_GUARD();
    if (!button) return;
    const Value b = record["buttons"][static_cast<std::size_t>(number - 1)];
    button->setVisible(true);
    button->setProperty("number", number);
    button->setProperty("record", record);
    buttonTitle(button, b["name"].asText());
    brightAndEnabled(button, b["type"].asInt() != 3);
    addTouchEventListener(button, take<&ActivityPanel::onActivityButtonTouch>());
}

// Draws a section of its own in place of the top section: up to four rewards of the first effect
// entry and one button. It hides the top section, the kind 2 section and kind 2's list itself
// before showing its own.
void ActivityPanel::onUpdateType1(const Value& record) {
    GC_PANEL_GUARD();
    engine::Node* section = child(KIND1);
    if (!section) return;
    setShown(child(TOP), false);
    setShown(child(KIND2), false);
    setShown(child("rightLv2"), false);
    setShown(child(section, "bgImg1Src"), true);
    // The pictures are loaded only when the background name differs from the one last drawn here,
    // so redrawing the same activity does not load them again.
    if (nameOf(record["bgIcon"]) != _kind1Bg) {
        _kind1Bg = nameOf(record["bgIcon"]);
        setPicture(std::string(KIND1) + "/bgImg1Src", PICTURES + _kind1Bg + ".webp");
        setPicture(std::string(KIND1) + "/Image_189", std::string(PICTURES) + "artIcon" + nameOf(record["artIcon"]) + ".webp");
        setShown(child(section, "Image_189"), true);
        setShown(child(section, "Panel_info"), false);
    }
    // An empty title leaves the text already in the label.
    if (!record["title"].asText().empty()) setText(section, "bottom/title", record["title"].asText());
    Game* game = gameOf(getView().getState());
    const Value rewards = record["effectInfos"][0]["rewards"];
    for (int k = 1; k <= 4; ++k) {
        engine::Node* holder = child(section, "item" + std::to_string(k));
        const Value reward = rewards[static_cast<std::size_t>(k - 1)];
        // A place without a reward map is hidden. With two rewards, item1 and item2 are shown and
        // item3 and item4 are not.
        setShown(holder, reward.isMap());
        if (!holder || !reward.isMap() || !game) continue;
        component::UIIconOptions look;
        look.panel = this;
        // A gold reward with the number 0 has no amount to show, so the icon's own count and name
        // are switched off and the holder's name label carries the wording instead. For other
        // rewards that label is hidden, which also clears it after a free gold reward was drawn in
        // the same holder.
        const bool freeGold = isGold(reward) && reward["num"].asInt() == 0;
        look.showCount = !freeGold;
        look.showName = !freeGold;
        _icons.show(game->uiServices(), holder, holder, reward, look);
        auto* name = child<engine::Text>(holder, "name");
        setShown(name, freeGold);
        if (freeGold && name) {
            name->setString(getTextWord(FREE_GOLD_TEXT));
            name->setFontSize(FREE_GOLD_FONT);
            name->setPosition(FREE_GOLD_AT);
            const engine::Color3B c = ColorUtils::getColorByQuality(FREE_GOLD_QUALITY).value_or(ColorUtils::wordWhiteColor);
            name->setTextColor({c.r, c.g, c.b, 255});
        }
    }
    auto* get = child<engine::Widget>(section, "getBtn");
    auto* reward = child<engine::Widget>(section, "rewardBtn");
    // Both are hidden first, since at most one is used and setActivityButton turns that one
    // visible again. If the record has no first button, both stay hidden.
    setShown(get, false);
    setShown(reward, false);
    const Value first = record["buttons"][0];
    auto* activities = proxy<ActivityProxy>();
    engine::Widget* used = get;
    // A first button of type 2 uses rewardBtn and needs the rank request data. Other types use
    // getBtn, and the rank data is emptied so that nothing from an earlier activity remains.
    if (first["type"].asInt() == 2) {
        _rankData = activities ? activities->getRankReqData(record["activityId"].asInt()) : Value();
        used = reward;
    } else {
        _rankData = Value();
    }
    if (first.isMap()) setActivityButton(used, 1, record);
    showLayout(section);
}

// Draws the kind 2 section with up to two buttons and then its reward rows in rightLv2.
void ActivityPanel::onUpdateType2(const Value& record) {
    GC_PANEL_GUARD();
    engine::Node* section = child(KIND2);
    if (!section) return;
    setShown(child(TOP), false);
    if (nameOf(record["bgIcon"]) != _kind2Bg) {
        _kind2Bg = nameOf(record["bgIcon"]);
        setPicture(std::string(KIND2) + "/Infoimg", PICTURES + _kind2Bg + ".webp");
    }
    _rankData = Value::map({{"effectId", -1}, {"sort", -1}});
    auto* role = proxy<RoleAccess>();
    // Without the role proxy the player counts as below the level, so the second button stays
    // disabled.
    const bool vip = role && role->getRoleAttrValue(PlayerPowerDefine::POWER_vipLevel) >= 2;
    const std::size_t buttons = record["buttons"].size();
    for (std::size_t k = 1; k <= 2; ++k) {
        auto* button = child<engine::Widget>(section, "btn" + std::to_string(k));
        if (!button) continue;
        // A button the record has no entry for is disabled as well as hidden. With one entry, btn1
        // is filled and btn2 goes.
        if (k > buttons) {
            button->setVisible(false);
            brightAndEnabled(button, false);
            continue;
        }
        setActivityButton(button, static_cast<int>(k), record);
        // Must come after setActivityButton, which sets the enabled state from the button's type;
        // for the second button the VIP level has the last word.
        if (k == 2) brightAndEnabled(button, vip);
    }
    showLayout(section);
    onUpdateLv("rightLv2", record, 2);
}

// The gift code section takes nothing from the record: its texts and picture are fixed.
void ActivityPanel::onUpdateType10(const Value& /*record*/) {
    GC_PANEL_GUARD();
    engine::Node* section = child(KIND10);
    Game* game = gameOf(getView().getState());
    if (!section || !game) return;
    setShown(child(TOP), false);
    setPicture(std::string(KIND10) + "/infoImg", std::string(PICTURES) + "1.webp");
    setShown(child(section, "topImg"), false);
    setText(section, "contact", getTextWord(CONTACT_TEXT));
    colour(section, "contact", ColorUtils::wordColorDark03);
    setShown(child(section, "contact"), false);
    showLayout(section);
    // The edit box is built on the first draw and kept. The button's listener is added in the same
    // block, so later draws add neither again and a code being typed is not lost to a new field.
    if (!_codeField) {
        _codeField = component::ComponentUtils::addEditeBox(game->uiServices(), child<engine::Widget>(section, "Panel_144"),
                                                            GIFT_CODE_MAX, getTextWord(CODE_PLACEHOLDER_TEXT), {}, false);
        if (auto* get = child<engine::Widget>(section, "getBtn"))
            addTouchEventListener(get, take<&ActivityPanel::onGiftCodeTouch>());
    }
}

// Shows the list, numbers and sorts the record's effect entries, and has renderRow called for the
// rows with rowKind as the first argument. A record without a list of effects draws an empty list,
// which clears the rows of the activity before.
void ActivityPanel::onUpdateLv(const char* listName, const Value& record, int64_t rowKind) {
    GC_PANEL_GUARD();
    auto* list = child<engine::ListView>(listName);
    Game* game = gameOf(getView().getState());
    if (!list || !game) return;
    showLayout(list);
    _activityId = record["activityId"];
    Value rows = record["effectInfos"].isList() ? record["effectInfos"] : Value::list();
    int64_t index = 1;
    // Numbered before the sort, so a row's index is its place in the list as it came, not its
    // place on screen. Entries with sort 3, 1, 2 get index 1, 2, 3 and are drawn in the order 2,
    // 3, 1.
    for (Value row : rows.items()) row.set("index", index++);
    std::vector<Value> sorted(rows.items().begin(), rows.items().end());
    // A stable sort keeps entries with equal sort values in the order they came.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Value& a, const Value& b) { return a["sort"].asInt() < b["sort"].asInt(); });
    Value ordered = Value::list();
    for (const Value& row : sorted) ordered.push(row);
    Value kept = record;
    if (kept["effectInfos"].isList()) kept.set("effectInfos", ordered);
    component::ComponentUtils::renderListView(game->uiServices(), list, ordered, Value(rowKind),
                                              take<&ActivityPanel::renderRow>());
}

// The arguments are the row kind, the row's widget and the row's data, in that order. Anything but
// a widget in second place is ignored.
void ActivityPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value reward = args.at(2);
    switch (args.at(0).asInt()) {
        case 1: case 4: onItemFun1(row, reward); return;
        case 2: onItemFun2(row, reward); return;
        case 3: onItemFun3(row, reward); return;
        case 13: onItemFun13(row, reward); return;
        default: return;
    }
}

// The plain row: title, button and up to three rewards. onItemFun2 builds on it and adds an info
// text.
void ActivityPanel::onItemFun1(engine::Widget* row, const Value& reward) {
    GC_PANEL_GUARD();
    setText(row, "title", reward["conditionName"].asText());
    onUpdateItemBtn(row, reward);
    onUpdateItemReward(row, reward["rewards"], 3);
}

void ActivityPanel::onItemFun2(engine::Widget* row, const Value& reward) {
    GC_PANEL_GUARD();
    onItemFun1(row, reward);
    setText(row, "info", reward["info"].asText());
}

// The purchase row: one reward, with prices and a purchase count where the data has them.
void ActivityPanel::onItemFun3(engine::Widget* row, const Value& reward) {
    GC_PANEL_GUARD();
    setText(row, "title", reward["conditionName"].asText());
    onUpdateItemBtn(row, reward);
    onUpdateItemReward1(row, reward);
}

void ActivityPanel::onItemFun13(engine::Widget* row, const Value& reward) {
    GC_PANEL_GUARD();
    const int64_t type = reward["type"].asInt();
    // An entry of type 1 in state 2, the state with the buy button, is drawn as a purchase row. An
    // entry of type 2 gets the drawing below, whose icons come from a text instead of a reward
    // list.
    if (type == 1 && reward["iscanget"].asInt() == 2) {
        onItemFun3(row, reward);
        return;
    }
    if (type != 2) return;
    setText(row, "title", reward["conditionName"].asText());
    auto* get = child<engine::Widget>(row, "getBtn");
    auto* buy = child<engine::Widget>(row, "buyBtn");
    setShown(get, false);
    // The button appears only when there is a jump target, and then only as a way to go there;
    // getBtn is not used by these rows.
    const bool go = !reward["jumpbutton"].asText().empty();
    setShown(buy, go);
    if (go && buy) {
        buttonTitle(buy, getTextWord(GO_TEXT));
        brightAndEnabled(buy, true);
        buy->setProperty("reward", reward);
        addTouchEventListener(buy, take<&ActivityPanel::onRowButtonTouch>());
    }
    std::string icons = reward["icon"].asText();
    // Single quotes are dropped before the split. Entries are parted by semicolons, and each holds
    // a typeid and a name parted by a comma: '7,Sword;8,Shield' gives typeid 7 named Sword in
    // item1 and 8 named Shield in item2, while item3 is hidden. Entries past the third are not
    // drawn.
    icons.erase(std::remove(icons.begin(), icons.end(), '\''), icons.end());
    const std::vector<std::string> items = framework::StringUtils::splitString(icons, ";");
    Game* game = gameOf(getView().getState());
    for (int k = 1; k <= 3; ++k) {
        engine::Node* holder = child(row, "item" + std::to_string(k));
        const bool filled = static_cast<std::size_t>(k) <= items.size();
        setShown(holder, filled);
        if (!filled || !holder || !game) continue;
        const std::vector<std::string> fields = framework::StringUtils::splitString(items[static_cast<std::size_t>(k - 1)], ",");
        component::UIIconOptions look;
        look.panel = this;
        look.showCount = false;
        // These icons only illustrate, so the count is 0 and switched off. A first field that does
        // not start with a number gives typeid 0.
        const Value shown = Value::map({{"power", GamePowerConfig::Other},
                                        {"typeid", fields.empty() ? Value() : Value(std::strtoll(fields[0].c_str(), nullptr, 10))},
                                        {"num", 0}});
        _icons.show(game->uiServices(), holder, holder, shown, look);
        setText(holder, "name", fields.size() > 1 ? fields[1] : "");
        setShown(child(holder, "name"), true);
    }
    // Purchase rows of the same list show these two, so a row without prices has to hide them.
    setShown(child(row, "Panel_178"), false);
    setShown(child(row, "count"), false);
}

// Chooses at most one of the two buttons from the state in iscanget: 1 claims, 2 buys, 3 is not
// met and 4 is claimed. State 0 shows no button, and neither does a state outside these unless
// there is a jump target.
void ActivityPanel::onUpdateItemBtn(engine::Widget* row, const Value& reward) {
    GC_PANEL_GUARD();
    auto* get = child<engine::Widget>(row, "getBtn");
    auto* buy = child<engine::Widget>(row, "buyBtn");
    const int64_t state = reward["iscanget"].asInt();
    setShown(get, false);
    setShown(buy, false);
    if (state == 0) return;
    engine::Widget* used = nullptr;
    std::string title;
    bool enabled = true;
    // Tested before the states, so a jump target wins over them: an entry in state 4 with a target
    // shows an enabled go button, not the disabled claimed one.
    if (!reward["jumpbutton"].asText().empty()) {
        used = buy, title = getTextWord(GO_TEXT);
    } else if (state == 3 || state == 4) {
        used = get, title = getTextWord(state == 3 ? NOT_MET_TEXT : CLAIMED_TEXT), enabled = false;
    } else if (state == 1) {
        used = get, title = getTextWord(CLAIM_TEXT);
    } else if (state == 2) {
        used = buy, title = getTextWord(BUY_TEXT);
    }
    if (!used) return;
    used->setVisible(true);
    buttonTitle(used, title);
    brightAndEnabled(used, enabled);
    used->setProperty("reward", reward);
    // A disabled button is given no touch listener.
    if (enabled) addTouchEventListener(used, take<&ActivityPanel::onRowButtonTouch>());
}

// Fills item1 up to the given number of holders and hides those without a reward. Holders beyond
// that number are not touched, so a caller that asks for fewer must hide the rest itself.
void ActivityPanel::onUpdateItemReward(engine::Widget* row, const Value& rewards, int holders) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    for (int k = 1; k <= holders; ++k) {
        engine::Node* holder = child(row, "item" + std::to_string(k));
        const Value reward = rewards[static_cast<std::size_t>(k - 1)];
        setShown(holder, reward.isMap());
        if (!reward.isMap()) continue;
        if (!holder) {
            framework::logger::info("has nil param, no update Item");
            continue;
        }
        component::UIIconOptions look;
        look.panel = this;
        look.showName = true;
        // Gold passes its number on as the raw count as well; other rewards leave the option
        // unset.
        if (isGold(reward)) look.rawCount = reward["num"];
        _icons.show(game->uiServices(), holder, holder, reward, look);
        setShown(child(holder, "name"), false);
    }
}

void ActivityPanel::onUpdateItemReward1(engine::Widget* row, const Value& reward) {
    GC_PANEL_GUARD();
    // Wrapped in a list of one because onUpdateItemReward takes a list. It looks at item1 only,
    // which is why the next line hides the other two.
    onUpdateItemReward(row, Value::list({reward["rewards"][0]}), 1);
    for (int k = 2; k <= 3; ++k) setShown(child(row, "item" + std::to_string(k)), false);
    // Without an original price the price panel and the purchase count are hidden and nothing
    // below runs.
    const bool priced = reward["originalprice"].size() > 0;
    setShown(child(row, "Panel_178"), priced);
    setShown(child(row, "count"), priced);
    if (!priced) return;
    const Value before = reward["originalprice"][0], after = reward["disprice"][0];
    setText(row, "Panel_178/oriPrice", std::to_string(before["num"].asInt()));
    setText(row, "Panel_178/endPrice", std::to_string(after["num"].asInt()));
    // A limit of 2 with a total limit of 5 reads 可购买2/5次数.
    setText(row, "count", "可购买" + std::to_string(reward["limit"].asInt()) + "/" +
                              std::to_string(reward["totalLimit"].asInt()) + "次数");
    Game* game = gameOf(getView().getState());
    if (!game) return;
    std::string picture = GOLD_PRICE_PICTURE;
    // Gold has a fixed picture; any other currency takes the url from its config entry. The
    // original price decides the picture for both prices.
    if (before["power"].asInt() != GamePowerConfig::Resource || before["typeId"].asInt() != GOLD_ID)
        picture = game->services().configData().getConfigByPowerAndID(before["power"].asInt(), before["typeId"])["url"].asText();
    for (const char* path : {"Panel_178/oriImg", "Panel_178/disImg"}) {
        auto* image = child<engine::ImageView>(row, path);
        // The name of the picture last set is kept on the image, so a redrawn row loads the file
        // again only when the currency has changed.
        if (image && image->getProperty("picture").asText() != picture) {
            game->uiServices().textures.updateImageViewFile(image, picture);
            image->setProperty("picture", picture);
        }
    }
}

}  // namespace game

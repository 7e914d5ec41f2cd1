/*
 * Shows the player's VIP standing above a list of purchasable offers and starts a payment when one
 * is tapped. initPanel loads the VIP needs and the ordinary offers once; each show then reads
 * level and experience, picks one of two layouts through _firstRecharge, fills the header and
 * renders the list. iOS draws products from a different table with its own row renderer. Both
 * renderers attach the whole offer to the buy button, and onBuyTouch picks the form of the charge
 * call from what that offer contains.
 */
#include "modules/recharge/panel/RechargePanel.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "component/shop/UIRecharge.h"
#include "engine/host/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/RoleProxy.h"
#include "modules/recharge/view/RechargeView.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

namespace {

// Gives 0 for a null widget or one that is not a Text, so placeAfter then simply lines up with the
// previous widget's position.
double textWidth(engine::Widget* widget) {
    auto* text = dynamic_cast<engine::Text*>(widget);
    return text ? text->getMeasuredSize().width : 0;
}

// Paths that are not found are skipped, so one call can serve layouts that lack some of the
// widgets.
void setShown(engine::Widget* from, std::initializer_list<const char*> paths, bool shown) {
    for (const char* path : paths) {
        if (engine::Widget* w = framework::BasicPanel::child(from, path)) w->setVisible(shown);
    }
}

// Joins two texts into one line by starting the second where the measured width of the first ends.
// The first must already have its final text and position, so chains have to be placed from left
// to right.
void placeAfter(engine::Widget* widget, engine::Widget* before) {
    if (widget && before) widget->setPositionX(before->getPositionX() + textWidth(before));
}

// The experience a VIP level needs, 0 past the table.
int64_t neededExp(const std::vector<int64_t>& needs, int64_t level) {
    // The level is used as an index, so the needs must be stored in level order starting with
    // level 0. A negative level, or one past the end, gives 0.
    return level >= 0 && static_cast<std::size_t>(level) < needs.size()
               ? needs[static_cast<std::size_t>(level)]
               : 0;
}

bool onIos(framework::BasicPanel& panel) {
    Services* services = panel.getView().services();
    return services && services->host().platform() == engine::Platform::Ios;
}

}  // namespace

void RechargePanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void RechargePanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    ConfigDataManager& tables = game->uiServices().configData;
    for (const ConfigRow& row : tables.getConfigDataBySortId("VipDataConfig")) {
        // The second element of the "value" JSON is the experience needed. Rows are appended in
        // table order, which makes the position in _vipNeeds stand for the level.
        _vipNeeds.push_back(row.getJson("value")[1].asInt());
        // Overwritten by each row, so the last row's level remains; the table's order therefore
        // decides what counts as the top level.
        _topLevel = row.getInt("level");
    }
    for (const ConfigRow& row : tables.getConfigDataBySortId("ChargeConfig")) {
        Value offer = row.toValue();
        // The payment type and the gold amount are not plain columns, so they are added to the
        // record once here; renderOffer shows buyGold and onBuyTouch reads chargeType.
        offer.set("chargeType", game->services().gameConfig().chargeTypeNormal);
        offer.set("buyGold", row.getInt("limit") * GOLD_PER_YUAN);
        _offers.push(offer);
    }
    // Both lists are prepared now, because which one is used is only known at show time and may
    // differ between shows.
    for (const char* list : {"ListView_1_0", "ListView_1"}) {
        if (auto* view = child<engine::ListView>(list)) initListView(view);
    }
}

void RechargePanel::onClosePanelHandler() {
    static_cast<RechargeView&>(getView()).hideModuleHandler();
}

// Follows _firstRecharge, as getOfferList does, so the two always belong to the same layout.
// onShowHandler sets the flag before it calls either.
engine::Widget* RechargePanel::getTopPanel() {
    GC_PANEL_GUARD(nullptr);
    return child(_firstRecharge ? "Panel_top_0" : "Panel_top");
}

engine::ListView* RechargePanel::getOfferList() {
    GC_PANEL_GUARD(nullptr);
    return child<engine::ListView>(_firstRecharge ? "ListView_1_0" : "ListView_1");
}

void RechargePanel::onShowHandler(const Value& /*data*/) {
    Game* game = gameOf(getView().getState());
    auto* role = proxy<RoleProxy>();
    if (!game || !role) return;
    const int64_t level = role->getRoleAttrValue(P::POWER_vipLevel);
    const int64_t exp = role->getRoleAttrValue(P::POWER_vipExp);
    // The first-recharge layout needs both values at 0; level 0 with some experience already uses
    // the normal one.
    _firstRecharge = level == 0 && exp == 0;
    // One pair is shown and the other hidden on every show, so a player who has gained experience
    // since the last show moves to the other layout.
    for (const char* path : {"Panel_top_0", "ListView_1_0"}) {
        if (engine::Widget* w = child(path)) w->setVisible(_firstRecharge);
    }
    for (const char* path : {"Panel_top", "ListView_1"}) {
        if (engine::Widget* w = child(path)) w->setVisible(!_firstRecharge);
    }
    engine::Widget* top = getTopPanel();
    engine::ListView* list = getOfferList();
    if (!top || !list) return;
    // The layout is fitted after the visible pair is known and before its list is filled.
    framework::NodeUtils::adaptiveTopPanelAndListView(game->services().timerManager(), top, list,
                                                      GlobalConfig::downHeight, getBgTopY());
    onTopPanel(top, level, exp);
    // The store products are read again at each show, while other platforms reuse the offers built
    // in initPanel.
    if (onIos(*this)) {
        Value products = Value::list();
        for (const ConfigRow& row :
             game->uiServices().configData.getConfigDataBySortId("ChargeGoodsConfig"))
            products.push(row.toValue());
        component::ComponentUtils::renderListView(game->uiServices(), list, products, Value(),
                                                  take<&RechargePanel::renderStoreOffer>());
    } else {
        component::ComponentUtils::renderListView(game->uiServices(), list, _offers, Value(),
                                                  take<&RechargePanel::renderOffer>());
    }
}

// Fills the header for one of three cases: first recharge, top level reached, or on the way to the
// next level. It first puts the shared widgets into a known state, with the optional pieces hidden
// and the bar shown, and each case then changes only what it needs. That reset matters because the
// same widgets are filled again on later shows.
void RechargePanel::onTopPanel(engine::Widget* top, int64_t level, int64_t exp) {
    GC_PANEL_GUARD();
    setShown(top, {"Image_2", "Label_9", "Label_11", "Label_13", "smallvip1", "smallvip2",
                   "smallvip3", "line2Txt1", "line2Txt2"},
             false);
    setShown(top, {"barbg", "barbg/ProgressBar_5", "barbg/ProgressBar_5/bartxt"}, true);
    if (auto* vip = child<engine::Button>(top, "Button_14")) {
        vip->setTitleText(getTextWord(VIP_BUTTON_TEXT));
        addTouchEventListener(vip, take<&RechargePanel::onVipTouch>());
    }
    setText(top, "Image_vip/vipTxt", std::to_string(level));
    auto* bar = child<engine::LoadingBar>(top, "barbg/ProgressBar_5");
    engine::Widget* line = child(top, "Label_7");
    if (_firstRecharge) {
        if (bar) bar->setPercent(0);
        // A first recharge always aims at level 1, so with a need of 100 the text reads "0/100".
        setText(top, "barbg/ProgressBar_5/bartxt",
                std::to_string(exp) + "/" + std::to_string(neededExp(_vipNeeds, 1)));
        // Label_7 is blanked but still used: its children txt1 to txt3 carry the line, and the
        // label serves as their holder.
        setText(top, "Label_7", "");
        setText(line, "txt1", getTextWord(FIRST_TEXT));
        setText(line, "txt2", "");
        setText(line, "txt3", "");
        setShown(top, {"Label_9", "line2Txt1", "line2Txt2", "Image_24"}, true);
        setText(top, "Label_9", getTextWord(FIRST_LINE_TEXT));
        setText(top, "line2Txt1", getTextWord(FIRST_LINE_TEXTS[0]));
        setText(top, "line2Txt2", getTextWord(FIRST_LINE_TEXTS[1]));
        // Both texts are already set, so their widths are final. line2Txt2 must come second, as it
        // starts from the new position of line2Txt1.
        placeAfter(child(top, "line2Txt1"), child(top, "Label_9"));
        placeAfter(child(top, "line2Txt2"), child(top, "line2Txt1"));
        engine::Widget* box = child(top, "Image_2");
        if (auto* title = child<engine::Text>(box, "title")) {
            title->setString(getTextWord(FIRST_BOX_TEXT));
            title->setTextColor(engine::Color4B(framework::ColorUtils::wordOrangeColor, 255));
        }
        if (box) box->setVisible(true);
        Game* game = gameOf(getView().getState());
        auto* rewards = child<engine::ListView>(box, "ListView_2");
        if (!game || !rewards) return;
        Value entries = Value::list();
        // countShown travels with each entry, because iconIn reads it to decide whether the icon
        // shows its count.
        for (const UIRecharge::Reward& r : UIRecharge::firstRechargeRewards())
            entries.push(Value::map({{"power", r.power},
                                     {"typeid", r.typeId},
                                     {"num", r.num},
                                     {"countShown", r.countShown}}));
        component::ComponentUtils::renderListView(game->uiServices(), rewards, entries, Value(),
                                                  take<&RechargePanel::renderReward>());
        return;
    }
    // At or past the top level there is nothing left to aim for: one text replaces the line, and
    // the bar shown above is hidden again.
    if (_topLevel <= level) {
        setText(top, "Label_7", getTextWord(TOP_LEVEL_TEXT));
        for (const char* piece : {"txt1", "txt2", "txt3"}) setText(line, piece, "");
        setShown(top, {"barbg", "barbg/ProgressBar_5", "barbg/ProgressBar_5/bartxt"}, false);
        return;
    }
    const int64_t needed = neededExp(_vipNeeds, level + 1);
    if (bar) {
        // With 50 of 200 the bar stands at 25 percent. Experience at or above the need is held at
        // 100, and the test on needed keeps a need of 0 from being a divisor; with no experience
        // either, the bar is at 0.
        bar->setPercent(exp > 0 && exp >= needed ? 100
                        : needed > 0
                            ? static_cast<double>(exp) / static_cast<double>(needed) * 100
                            : 0);
    }
    setText(top, "barbg/ProgressBar_5/bartxt", std::to_string(exp) + "/" + std::to_string(needed));
    const char* pieces[] = {"Label_9", "Label_11", "Label_13"};
    for (std::size_t i = 0; i < 3; ++i) setText(top, pieces[i], getTextWord(LINE_TEXTS[i]));
    // The first and third badges name the next level and the middle one is always 1: a player at
    // level 3 sees 4, 1 and 4.
    setText(top, "smallvip1/vipTxt1", std::to_string(level + 1));
    setText(top, "smallvip2/vipTxt2", "1");
    setText(top, "smallvip3/vipTxt3", std::to_string(level + 1));
    setShown(top, {"Label_9", "Label_11", "Label_13", "smallvip1", "smallvip2", "smallvip3"}, true);
    setText(top, "Label_7", "");
    setText(line, "txt1", getTextWord(NEED_TEXTS[0]));
    // The experience still missing, never below 0: 50 of 200 gives 150, and 250 of 200 gives 0.
    setText(line, "txt2", std::to_string(std::max<int64_t>(needed - exp, 0)));
    setText(line, "txt3", getTextWord(NEED_TEXTS[1]));
    engine::Widget* txt1 = child(line, "txt1");
    engine::Widget* txt2 = child(line, "txt2");
    engine::Widget* txt3 = child(line, "txt3");
    // The pieces are placed only after their texts are set, and txt2 before txt3, because each
    // position depends on the one before it.
    placeAfter(txt2, txt1);
    placeAfter(txt3, txt2);
    // The line stays joined whatever the numbers' widths.
    if (engine::Widget* badge = child(top, "smallvip1"); badge && line && txt3) {
        // txt3 is a child of the line, so its position is relative and the line's own position is
        // added. With the line at 100, txt3 at 60 and a width of 40, the badge goes to 200 plus
        // BADGE_GAP.
        badge->setPositionX(line->getPositionX() + txt3->getPositionX() + textWidth(txt3) +
                            BADGE_GAP);
    }
    if (engine::Widget* badge = child(top, "smallvip3")) {
        if (engine::Widget* last = child(top, "Label_13"))
            last->setPositionX(badge->getPositionX() + badge->getContentSize().width -
                               LAST_PIECE_OVERLAP);
    }
}

// Shows an icon for a record in the named holder of a row, through the shared _icons, which
// finalize cleans up. Gives null without a game or a row, so callers that use the result must
// check it.
component::UIIcon* RechargePanel::iconIn(engine::Widget* row, const std::string& holder,
                                         const Value& record) {
    GC_PANEL_GUARD(nullptr);
    Game* game = gameOf(getView().getState());
    if (!game || !row) return nullptr;
    component::UIIconOptions options;
    // Off unless the record asks for it. The gold icons of the offers carry a num of 0 and no
    // countShown, so they ask for no count.
    options.showCount = record["countShown"].asBool(false);
    options.panel = this;
    return _icons.show(game->uiServices(), row, child(row, holder), record, options);
}

void RechargePanel::renderReward(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value entry = args.at(2);
    // The icon is made first because the name's colour and, except for gold, its text are read
    // from it.
    component::UIIcon* icon = iconIn(row, "icon", entry);
    auto* name = child<engine::Text>(row, "icon/iconName");
    if (!icon || !name) return;
    name->setTextColor(engine::Color4B(
        framework::ColorUtils::getColorByQuality(icon->getQuality())
            .value_or(framework::ColorUtils::wordWhiteColor),
        255));
    // Gold takes a fixed text instead of the icon's own name; the comparison looks at the typeid
    // alone.
    name->setString(entry["typeid"].asInt() == P::POWER_gold ? getTextWord(GOLD_NAME_TEXT)
                                                              : icon->getName());
    setText(row, "icon/iconNum", "");
}

void RechargePanel::renderOffer(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value offer = args.at(2);
    engine::Widget* body = child(row, "Image_18");
    if (!body) return;
    iconIn(body, "Image_icon",
           Value::map({{"power", GamePowerConfig::Resource}, {"typeid", P::POWER_gold}, {"num", 0}}));
    // At most one badge is visible: 1 shows Image_1, 2 shows Image_2, and any other value hides
    // both.
    const int64_t badge = offer["saleNum"].asInt();
    setShown(body, {"Image_1"}, badge == 1);
    setShown(body, {"Image_2"}, badge == 2);
    setText(body, "buyTxt", std::to_string(offer["buyGold"].asInt()));
    setText(body, "giftTxt", std::to_string(offer["restore"].asInt()));
    if (auto* buy = child<engine::Button>(body, "buyBtn")) {
        // If the price pattern cannot be formatted, the button shows the pattern itself.
        buy->setTitleText(framework::formatPrintf(getTextWord(PRICE_TEXT), {offer["limit"]})
                              .value_or(getTextWord(PRICE_TEXT)));
        // The offer goes with the button, so onBuyTouch can tell which one was tapped without a
        // row index.
        buy->setProperty("offer", offer);
        addTouchEventListener(buy, take<&RechargePanel::onBuyTouch>());
    }
}

// The iOS counterpart of renderOffer. It fills the same kind of row from the product table's
// columns, and hides the gift parts when a product gives none.
void RechargePanel::renderStoreOffer(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value product = args.at(2);
    engine::Widget* body = child(row, "Image_18");
    if (!body) return;
    iconIn(body, "Image_icon",
           Value::map({{"power", GamePowerConfig::Resource}, {"typeid", P::POWER_gold}, {"num", 0}}));
    const int64_t badge = product["saleStatus"].asInt();
    setShown(body, {"Image_1"}, badge == 1);
    setShown(body, {"Image_2"}, badge == 2);
    const bool gift = product["giftGold"].asInt() > 0;
    setShown(body, {"Image_gift", "giftTxt"}, gift);
    if (gift) setText(body, "giftTxt", std::to_string(product["giftGold"].asInt()));
    // The name column is read as a number and joined to the unit without a space: 60 and "gold"
    // give "60gold".
    const std::string title = std::to_string(product["name"].asInt()) + product["unit"].asText();
    setText(body, "buyTxt", title);
    if (auto* buy = child<engine::Button>(body, "buyBtn")) {
        buy->setTitleText(framework::formatPrintf(getTextWord(PRICE_TEXT), {product["limit"]})
                              .value_or(getTextWord(PRICE_TEXT)));
        // A copy takes the title, which leaves the product record that came from the list as it
        // was. onBuyTouch passes this title on with the charge.
        Value offer = product.clone();
        offer.set("title", title);
        buy->setProperty("offer", offer);
        addTouchEventListener(buy, take<&RechargePanel::onBuyTouch>());
    }
}

void RechargePanel::onBuyTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!sender || !game) return;
    const Value offer = sender->getProperty("offer");
    // The presence of "code" decides the form of the payment: with it, the charge also gets the
    // type, title and code; without it, only the price and the chargeType added in initPanel are
    // sent.
    if (offer.has("code")) {
        game->sdkManager().charge(offer["limit"], offer["type"].asInt32(), offer["title"].asText(),
                                  offer["code"].asText());
    } else {
        game->sdkManager().charge(offer["limit"], offer["chargeType"].asInt32());
    }
}

void RechargePanel::onVipTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState())) game->sdkManager().showWebHtmlView(HELP_PAGE);
}

}  // namespace game

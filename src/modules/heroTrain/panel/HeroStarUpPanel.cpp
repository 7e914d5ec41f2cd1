/*
 * Fills the star-up tab from two HeroStarConfig rows, the one for the star the hero has and the
 * one after it; whether the later row exists decides which cards and panels are shown. Showing the
 * tab and starUpSuccess both end in init, which is given the record held by HeroTrainView, so a
 * fresh record is saved there before the redraw. init passes the later row to drawNeeds, which
 * gives each cost a slot numbered from 1 and fills it through drawNeed. The slot icons outlive a
 * redraw and are released in finalize.
 */
#include "modules/heroTrain/panel/HeroStarUpPanel.h"

#include "component/UICCBLayer.h"
#include "component/UiServices.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/HeroProxy.h"
#include "game/proxy/ItemProxy.h"
#include "modules/heroTrain/panel/HeroTrainLook.h"
#include "modules/heroTrain/view/HeroTrainView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

std::string card(int i) { return "topPanel/card" + std::to_string(i); }
std::string need(int i) { return "downPanel/need" + std::to_string(i); }

engine::Color4B enoughColour(bool enough) {
    return engine::Color4B(enough ? framework::ColorUtils::wordGreenColor
                                  : framework::ColorUtils::wordRedColor,
                           255);
}

}  // namespace

// Slot 0 is never filled and the others only once a need was drawn in them, hence the null test.
// Clearing each reference makes a repeated call skip the icon instead of finalizing it again.
void HeroStarUpPanel::finalize() {
    for (auto& icon : _needIcons) {
        if (icon) icon->finalize();
        icon = nullptr;
    }
    BasicPanel::finalize();
}

void HeroStarUpPanel::registerEvents() {
    if (Widget* button = child("downPanel/upBtn"))
        addTouchEventListener(button, take<&HeroStarUpPanel::sendStarUpReq>());
}

void HeroStarUpPanel::onShowHandler(const Value&) {
    if (engine::Node* tabs = getTabsPanel())
        framework::NodeUtils::delayAdaptiveTopPanelAndListView(child("topPanel"), nullptr,
                                                               std::nullopt, tabs);
    init(static_cast<HeroTrainView&>(getView()).readCurData());
}

// stars is passed apart from the record so that card 2 can show one star more than the hero has,
// while its head and level still come from the same record.
void HeroStarUpPanel::drawCard(int i, const Value& hero, int64_t stars) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    Widget* head = child(card(i));
    HeroTrainLook::drawHead(game->uiServices(), head, hero, PORTRAIT_SCALE, STAR_WIDTH);
    HeroTrainLook::drawStars(game->uiServices(), head, stars,
                             HeroTrainLook::heroType(game->uiServices(), hero).getInt("starmax"),
                             STAR_WIDTH);
    setText(card(i) + "/lvLab", " Lv." + std::to_string(hero["heroLv"].asInt()));
}

void HeroStarUpPanel::init(const Value& hero) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* heroes = proxy<HeroProxy>();
    if (!game || !heroes) return;
    ConfigDataManager& tables = game->services().configData();
    const int64_t star = hero["heroStar"].asInt();
    // A hero at star 3 reads the rows for 3 and 4. Either can be empty: without a current row card
    // 1 has no command to show, without a next row the last star is reached.
    const ConfigRow current =
        tables.getInfoFindByTwoKey("HeroStarConfig", "heroID", hero["heroId"], "star", Value(star));
    const ConfigRow next = tables.getInfoFindByTwoKey("HeroStarConfig", "heroID", hero["heroId"],
                                                      "star", Value(star + 1));
    // With a next row the test is true for cards 1 and 2 (false != true) and false for card 3
    // (true != true); without one it turns round and card 3 stands alone.
    for (int i = 1; i <= 3; ++i) framework::setShown(child(card(i)), (i == 3) != bool(next));
    framework::setShown(child("downPanel"), bool(next));
    HeroTrainLook::drawAttrLines(game->uiServices(), child("attrPanel"),
                                 heroes->getHeroStarUpAttr(hero, next), *heroes, RATE_DECIMALS);
    if (!next) {
        drawCard(3, hero, star);
        HeroTrainLook::showMaxMark(game->uiServices(), child(card(3) + "/maxImg"), true);
        setText(card(3) + "/cmdLab", "+" + std::to_string(heroes->getHeroCommandNumWithData(hero)));
        return;
    }
    drawCard(1, hero, star);
    drawCard(2, hero, star + 1);
    framework::setShown(child(card(2) + "/tegicsLab"), !current);
    framework::setShown(child(card(1) + "/cmdCaption"), bool(current));
    framework::setShown(child(card(1) + "/cmdLab"), bool(current));
    // tegicsopen in the next star's row is a StrategicsConfig id; card 2 then names the strategics
    // that this star opens.
    if (!current) {
        const ConfigRow opens =
            tables.getConfigById("StrategicsConfig", next["tegicsopen"]);
        setText(card(2) + "/tegicsLab", opens.getText("name") + UNLOCK_TEXT);
    } else {
        setText(card(1) + "/cmdLab", "+" + std::to_string(current.getInt("command")));
    }
    const int64_t lvneed = next.getInt("lvneed");
    // Only the held part is coloured: level 30 against a need of 40 gives a red 30, with /40 in
    // its own label.
    if (auto* have = child<engine::Text>(card(1) + "/lvHaveLab")) {
        have->setString(std::to_string(hero["heroLv"].asInt()));
        have->setTextColor(enoughColour(hero["heroLv"].asInt() >= lvneed));
    }
    setText(card(1) + "/lvNeedLab", "/" + std::to_string(lvneed));
    setText(card(2) + "/cmdLab", "+" + std::to_string(next.getInt("command")));
    drawNeeds(hero, next);
}

// index must lie in 1 to NEEDS, as it goes unchecked into the array of NEEDS + 1 icons. A slot
// without an iconPanel is left untouched.
void HeroStarUpPanel::drawNeed(int index, const Value& record, int64_t have, int64_t needed) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    Widget* holder = child(need(index) + "/iconPanel");
    if (!game || !holder) return;
    framework::setShown(child(need(index)), true);
    auto& icon = _needIcons[static_cast<std::size_t>(index)];
    // The icon is built at the first draw of a slot and only given a new record after that, so
    // redraws do not stack icons in the holder.
    if (!icon) {
        component::UIIconOptions options;
        options.showCount = false;
        options.panel = this;
        icon = engine::make<component::UIIcon>(game->uiServices(), holder, record, options);
    } else {
        icon->updateData(record);
    }
    if (auto* label = child<engine::Text>(need(index) + "/haveLab")) {
        label->setString(std::to_string(have));
        label->setTextColor(enoughColour(have >= needed));
    }
    setText(need(index) + "/needLab", "/" + std::to_string(needed));
}

void HeroStarUpPanel::drawNeeds(const Value& hero, const ConfigRow& next) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* heroes = proxy<HeroProxy>();
    auto* items = proxy<ItemProxy>();
    if (!game || !heroes) return;
    int index = 0;
    for (const Value& triple : next.getJson("itemneed").items()) {
        // Entries past the fifth are dropped. The loop then ends with index at 6, so neither the
        // hero need nor the hiding loop below runs.
        if (++index > NEEDS) break;
        const int64_t typeId = triple[1].asInt();
        drawNeed(index,
                 Value::map({{"power", triple[0]}, {"typeid", typeId}, {"num", triple[2]}}),
                 items ? items->getItemNumByType(typeId) : 0, triple[2].asInt());
        // The slot may have shown a hero need in an earlier draw, so its star picture is hidden
        // when an item takes it.
        framework::setShown(child(need(index) + "/starImg"), false);
    }
    const Value heroNeed = next.getJson("heroneed");
    // No panel mark: a hero icon opens the hero's card; marked, the short tip.
    enableTouch = Value();
    // The four values are power, hero type, star and amount. The need takes the slot after the
    // last item; with all five taken it is not drawn.
    if (heroNeed.size() >= 4 && index < NEEDS) {
        ++index;
        const int64_t owned =
            heroes->getHeroNumByType(heroNeed[1].asInt(), heroNeed[2].asInt(), hero);
        if (owned == 0) enableTouch = Value(true);
        drawNeed(index,
                 Value::map({{"power", heroNeed[0]}, {"typeid", heroNeed[1]}, {"num", heroNeed[3]}}),
                 owned, heroNeed[3].asInt());
        // The picture of a row of that many stars; a need at 0 stars has none to show.
        const int64_t stars = heroNeed[2].asInt();
        if (auto* starImg = child<engine::ImageView>(need(index) + "/starImg")) {
            starImg->setVisible(stars > 0);
            if (stars > 0)
                game->uiServices().textures.updateImageView(
                    starImg, "images/heroTrain/0" + std::to_string(stars) + ".png");
        }
    }
    // Two items and a hero need leave index at 3, so slots 4 and 5 are hidden whatever an earlier
    // draw put there.
    for (int i = index + 1; i <= NEEDS; ++i) framework::setShown(child(need(i)), false);
}

// The request's heroId carries the record's heroDbId; the record's own heroId is a different
// value, the key init uses for HeroStarConfig.
void HeroStarUpPanel::sendStarUpReq() {
    GC_PANEL_GUARD();
    if (auto* heroes = proxy<HeroProxy>())
        heroes->onTriggerNet300001Req(Value::map(
            {{"heroId", static_cast<HeroTrainView&>(getView()).readCurData()["heroDbId"]},
             {"upType", UP_TYPE_STAR}}));
}

void HeroStarUpPanel::starUpSuccess() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* heroes = proxy<HeroProxy>();
    if (!game || !heroes) return;
    Widget* first = child(card(1));
    if (engine::Node* middle = child("topPanel")) {
        auto effect = component::UICCBLayer::create(game->services().files(), STAR_EFFECT, middle,
                                                    Value(), {}, true);
        if (effect && first) {
            // With card 1 at y 300 and 400 high, the effect lands at 300 + 200 + 20 = 520, centred
            // across topPanel.
            effect->setPosition(middle->getContentSize().width / 2,
                                first->getPositionY() + first->getContentSize().height / 2 +
                                    EFFECT_ABOVE_CARD);
            effect->setLocalZOrder(EFFECT_Z);
        }
    }
    auto& view = static_cast<HeroTrainView&>(getView());
    const Value fresh = heroes->getInfoById(view.readCurData()["heroDbId"]);
    // When the proxy has no record, the tab is redrawn from the one the view already holds.
    if (!fresh.isNull()) view.saveCurData(fresh);
    init(view.readCurData());
}

}  // namespace game

/*
 * Builds the gallery's card lists one tab at a time and handles touches on them. A show or a tab
 * touch goes to updateInfo, which hands the tab's rows to the list renderer; that calls
 * registerItemEvents back for a row, and renderOneItem fills each card. The card widget itself
 * carries the state between drawing and touch: its "row" property is read when it is coloured and
 * when it is released, so the touch callbacks hold no row of their own.
 */
#include "modules/consigliereImg/panel/ConsigliereImgAllPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "game/GameOf.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/ConsigliereProxy.h"
#include "modules/consigliere/panel/ConsigliereCard.h"
#include "modules/consigliereImg/panel/ConsigliereImgInfoPanel.h"
#include "modules/consigliereImg/view/ConsigliereImgView.h"

namespace game {

using engine::Value;

namespace {


// Button names count from 0 and list names from 1: tab 1 is btn_0 with ListView_1, tab 5 is btn_4
// with ListView_5.
std::string tabPath(int tab) { return "panel_top/btn_" + std::to_string(tab - 1); }
std::string listPath(int tab) { return "ListView_" + std::to_string(tab); }

// A quality without a colour of its own falls back to white.
engine::Color3B colour(int quality) {
    return framework::ColorUtils::getColorByQuality(quality).value_or(engine::Color3B{255, 255, 255});
}

}  // namespace

void ConsigliereImgAllPanel::initPanel() {
    BasicPanel::initPanel();
    for (int tab = 1; tab <= TABS; ++tab) {
        if (auto* button = child<engine::Widget>(tabPath(tab))) {
            button->setProperty("tab", tab);
            addTouchEventListener(button, take<&ConsigliereImgAllPanel::touchBtn>());
        }
    }
}

void ConsigliereImgAllPanel::onShowHandler(const Value& /*data*/) {
    // Without the flag updateInfo(1) would return early when the first tab was already current,
    // and the lists would keep their old drawing.
    _firstRender = true;
    updateInfo(1);
}

void ConsigliereImgAllPanel::onClosePanelHandler() {
    static_cast<ConsigliereImgView&>(getView()).hideModuleHandler();
}

void ConsigliereImgAllPanel::touchBtn(const Value& touch) {
    GC_PANEL_GUARD();
    if (auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject()))
        updateInfo(static_cast<int>(sender->getProperty("tab").asInt()));
}

void ConsigliereImgAllPanel::updateInfo(int tab) {
    GC_PANEL_GUARD();
    // A touch on the tab already open changes nothing; only a fresh show draws it again.
    if (tab == _tab && !_firstRender) return;
    _firstRender = false;
    for (int other = 1; other <= TABS; ++other) {
        if (engine::Node* mark = getChildByName(tabPath(other) + "/btnBg")) mark->setVisible(other == tab);
        if (engine::Node* list = getChildByName(listPath(other))) list->setVisible(other == tab);
    }
    _tab = tab;
    Game* game = gameOf(getView().getState());
    auto* store = proxy<ConsigliereProxy>();
    auto* list = child<engine::ListView>(listPath(tab));
    if (!game || !store || !list) return;
    // The store numbers its lists from 0, so tab 1 asks for list 0 and tab 5 for list 4.
    component::ComponentUtils::renderListView(game->uiServices(), list, store->getConsigType(tab - 1), Value(),
                                              take<&ConsigliereImgAllPanel::registerItemEvents>());
}

void ConsigliereImgAllPanel::registerItemEvents(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    // Argument 1 is the row's widget, argument 2 the list of up to CARDS entries it shows.
    const Value cards = args.at(2);
    row->setVisible(true);
    for (int k = 1; k <= CARDS; ++k) {
        auto* card = child<engine::Widget>(row, "item_" + std::to_string(k));
        if (!card) continue;
        // Hidden before the size test, so a slot without an entry shows nothing from an earlier
        // drawing: with two entries, k = 3 fails the test and stays hidden.
        card->setVisible(false);
        if (static_cast<std::size_t>(k) <= cards.size()) renderOneItem(card, cards.at(static_cast<std::size_t>(k - 1)));
    }
}

void ConsigliereImgAllPanel::renderOneItem(engine::Widget* card, const Value& row) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !consigliere::drawCard(game->uiServices(), card, row, PICTURE_SCALE)) return;
    // Must follow drawCard, since a card has no picture to colour before its first drawing.
    colourOf(card, false);
    auto* area = child<engine::Widget>(card, "touchPanel");
    // The same card can be drawn many times; the "wired" mark keeps its listeners from being added
    // again.
    if (area && !area->getProperty("wired").asBool()) {
        area->setProperty("wired", true);
        area->setProperty("card", Value(static_cast<const engine::Ref*>(card)));
        // The callbacks may outlive the card, so they hold it weakly and do nothing once it is
        // gone.
        engine::WeakRef<engine::Widget> weak(card);
        component::TouchOptions options;
        options.began = engine::Callback::bind(this, [this, weak] {
            if (engine::Widget* c = weak.get()) colourOf(c, true);
        }, "gallery card press");
        addTouchEventListener(area, take<&ConsigliereImgAllPanel::onCallItemTouch>(), options);
        component::ComponentUtils::setCancelCallback(area, engine::Callback::bind(this, [this, weak] {
            if (engine::Widget* c = weak.get()) colourOf(c, false);
        }, "gallery card cancel"));
    }
}

void ConsigliereImgAllPanel::colourOf(engine::Widget* card, bool pressed) {
    GC_PANEL_GUARD();
    engine::Widget* picture = getPicture(card);
    if (!picture) return;
    // The held flag is read at the moment: a later rendering may have changed it.
    const bool held = card->getProperty("row")["isHave"].asBool();
    // The two flags differ for a held card at rest (true, false) and a lacked card under the
    // finger (false, true), and both take HELD_COLOUR; when they are equal the card takes
    // LACKED_COLOUR.
    picture->setColor(colour(held != pressed ? HELD_COLOUR : LACKED_COLOUR));
}

engine::Widget* ConsigliereImgAllPanel::getPicture(engine::Widget* card) {
    GC_PANEL_GUARD(nullptr);
    return consigliere::cardPicture(card);
}

void ConsigliereImgAllPanel::onCallItemTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* area = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* card = area ? dynamic_cast<engine::Widget*>(area->getProperty("card").asObject()) : nullptr;
    if (!card) return;
    // Undoes the pressed colour given on touch begin, as the cancel callback does for a touch that
    // is not completed.
    colourOf(card, false);
    static_cast<ConsigliereImgView&>(getView()).getInfoPanel()->show(card->getProperty("row"));
}

int ConsigliereImgAllPanel::getCurrentTab() {
    GC_PANEL_GUARD(0);
    return _tab;
}

}  // namespace game

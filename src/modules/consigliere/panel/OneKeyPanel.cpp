/*
 * Lays the won ids out in rows of up to three cells and opens a counsellor's card on a tap.
 * renderRow stores the card's record on the cell as its "detail" property, and showCard passes
 * that property on, so the tap needs no lookup by id.
 */
#include "modules/consigliere/panel/OneKeyPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/ConsigliereProxy.h"
#include "modules/consigliere/panel/ConsigliereCard.h"
#include "modules/consigliere/panel/ConsigliereInfoPanel.h"

namespace game {

using engine::Value;

void OneKeyPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    _listView = child<engine::ListView>("Panel_1/listView");
    if (auto* confirm = child<engine::Button>("Panel_1/confirmBtn")) {
        confirm->setTitleText(getTextWord(CONFIRM_TEXT));
        addTouchEventListener(confirm, engine::Callback::bind(this, [this] { hide(); }, "one-key confirm"));
    }
}

void OneKeyPanel::onShowHandler(const Value& newids) {
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    // The ids arrive as one flat list and are regrouped first, so that each list entry is the
    // group of ids for one row.
    component::ComponentUtils::renderListView(game->uiServices(), _listView,
                                              ConsigliereProxy::infoToThree(newids), Value(),
                                              take<&OneKeyPanel::renderRow>(), false, true);
}

void OneKeyPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    auto* store = proxy<ConsigliereProxy>();
    if (!row || !game || !store) return;
    const Value ids = args.at(2);
    for (std::size_t c = 0; c < PER_ROW; ++c) {
        auto* cell = child<engine::Widget>(row, "cell_" + std::to_string(c + 1));
        if (!cell) continue;
        // Visibility is set both ways, so a cell hidden by an earlier render comes back when it is
        // needed. A row with 1 id shows cell_1 and hides cell_2 and cell_3.
        cell->setVisible(c < ids.size());
        if (c >= ids.size()) continue;
        const int64_t typeId = ids.at(c).asInt();
        const Value type = store->getDataById(typeId);
        if (auto* picture = child<engine::ImageView>(cell, "iconImg"))
            game->uiServices().textures.updateImageView(picture, consigliere::pictureOf(type["icon"].asInt()));
        setText(cell, "nameLab", type["name"].asText());
        consigliere::drawStars(child(cell, "starPanel"), type["quality"].asInt());
        // Refreshed on every render, outside the wiring check below, so a listener added once
        // still opens the counsellor the cell shows now.
        cell->setProperty("detail", consigliere::detailRecord(*store, typeId, 1));
        // The "wired" mark limits each cell to one listener; without it, rendering the same cell
        // again would add another and a tap could be handled twice.
        if (!cell->getProperty("wired").asBool()) {
            cell->setProperty("wired", true);
            cell->setTouchEnabled(true);
            addTouchEventListener(cell, take<&OneKeyPanel::showCard>());
        }
    }
}

void OneKeyPanel::showCard(const Value& touch) {
    GC_PANEL_GUARD();
    auto* cell = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* store = proxy<ConsigliereProxy>();
    if (!cell || !store) return;
    // The store's flag is set before the card is shown, so that the card opens without its
    // management buttons.
    store->setShowBtn(false);
    getView().getPanel(ConsigliereInfoPanel::NAME)->show(cell->getProperty("detail"));
}

}  // namespace game

/*
 * Runs the drawing that both tabs share: updateAdviceInfo reads the subclass's records(), and the
 * list calls renderRow back for each one, which leaves the contents to the subclass's drawRecord.
 */
#include "modules/legionAdvice/panel/LegionAdviceListPanel.h"

#include "engine/ui/ListView.h"
#include "game/GameOf.h"

namespace game {

using engine::Value;

void LegionAdviceListPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView");
}

void LegionAdviceListPanel::onShowHandler(const Value& /*data*/) {
    if (_listView) _listView->jumpToTop();
    updateAdviceInfo();
}

void LegionAdviceListPanel::updateAdviceInfo() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    const Value list = records();
    // Set before the early return, so that rows of an earlier, longer list do not stay in sight.
    _listView->setVisible(list.size() > 0);
    if (list.size() == 0) return;
    component::ComponentUtils::renderListView(game->uiServices(), _listView, list, Value(),
                                              take<&LegionAdviceListPanel::renderRow>());
}

void LegionAdviceListPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    // Set both ways, because a row widget may be drawn again at another index: 0 and 2 show the
    // card, 1 hides it.
    if (engine::Widget* card = child(row, "cardBgImg"))
        card->setVisible(args.at(3).asInt() % 2 == 0);
    drawRecord(row, args.at(2));
}

}  // namespace game

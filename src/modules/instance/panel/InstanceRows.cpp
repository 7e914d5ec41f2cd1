/*
 * Draws the stars of a list row and wires its touch. showStars turns the stars won into a
 * percentage, starsFor turns that into 0 to 3, and the row then shows its three "Axing" slots with
 * that many "Mxing" stars. wireTouch marks the row widget with a property, so a row drawn many
 * times gets its handlers once and keeps the action from that first call.
 */
#include "modules/instance/panel/InstanceRows.h"

#include <string>

#include "component/ComponentUtils.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "game/Game.h"
#include "game/GameOf.h"

namespace game::InstanceRows {

namespace {

constexpr int STAR_SLOTS = 3;
constexpr double PRESSED_SCALE = 0.98;
constexpr const char* WIRED = "instanceRowWired";

void setShown(engine::Widget* row, const std::string& path, bool shown) {
    if (engine::Widget* widget = framework::BasicPanel::child(row, path)) widget->setVisible(shown);
}

}  // namespace

// The tests run from the top down and the first one met decides. The whole-number limits let exact
// thirds count: 1 of 3 is 33.3 and gives 1, 2 of 3 is 66.7 and gives 2. Just short of everything,
// 29 of 30 is 96.7 and still gives 2.
int starsFor(double percent) {
    if (percent >= 100) return 3;
    if (percent >= 66) return 2;
    if (percent >= 33) return 1;
    return 0;
}

void showStars(engine::Widget* row, int64_t star, int64_t total) {
    // Leaving here also keeps a total of 0 out of the division below.
    if (total < 1) return hideStars(row);
    setShown(row, "count", true);
    framework::BasicPanel::setText(row, "count",
                                   std::to_string(star) + "/" + std::to_string(total));
    const int filled = starsFor(static_cast<double>(star) * 100 / static_cast<double>(total));
    for (int s = 1; s <= STAR_SLOTS; ++s) {
        setShown(row, "Axing" + std::to_string(s), true);
        // Each star is set shown or hidden on every draw, so a row that showed 3 and now has 1
        // loses the other two.
        setShown(row, "Mxing" + std::to_string(s), s <= filled);
    }
}

void hideStars(engine::Widget* row) {
    setShown(row, "count", false);
    for (int s = 1; s <= STAR_SLOTS; ++s) {
        setShown(row, "Axing" + std::to_string(s), false);
        setShown(row, "Mxing" + std::to_string(s), false);
    }
}

void wireTouch(framework::BasicPanel& panel, engine::Widget* row, const engine::Callback& act) {
    if (!row || row->hasProperty(WIRED)) return;
    // The mark is set before the handlers are attached, and nothing here clears it again.
    row->setProperty(WIRED, engine::Value(true));
    Game* game = gameOf(panel.getView().getState());
    component::TouchOptions options;
    options.silent = true;
    options.began = engine::Callback::bind(
        row,
        [game, row] {
            if (game) game->uiServices().audio.playButtonEffect();
            row->setScale(PRESSED_SCALE);
        },
        "instance row down");
    // A cancelled touch has to undo the shrink as well, or the row would stay at 0.98. It does not
    // run the action.
    component::ComponentUtils::setCancelCallback(
        row, engine::Callback::bind(
                 row, [row] { row->setScale(1); }, "instance row cancel"));
    panel.addTouchEventListener(row,
                                engine::Callback::bind(
                                    row,
                                    [row, act] {
                                        // The size is restored before the action runs. The action
                                        // receives the row itself, which ExplorePanel::onRowTouch
                                        // casts back to a widget to read its properties.
                                        row->setScale(1);
                                        act(engine::Value(static_cast<const engine::Ref*>(row)));
                                    },
                                    "instance row up"),
                                options);
}

}  // namespace game::InstanceRows

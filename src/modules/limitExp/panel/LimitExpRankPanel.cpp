/*
 * Fills the ranking dialog from the expedition state given to onShowHandler. The player's own
 * place and grade go straight into their labels, while the list of places goes to the shared list
 * renderer, which calls renderRow for the rows. renderRow draws a row in one of two looks, medal
 * or plain, by its place. The list widget is looked up once in initPanel, so that has to run
 * before a show can draw any rows.
 */
#include "modules/limitExp/panel/LimitExpRankPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

namespace {

// Both tables are read at place - 1, so place 1 takes the first entry and place 3 the last; the
// medal test in renderRow keeps the index inside them.
constexpr const char* MEDALS[] = {"images/common/09.png", "images/common/08.png", "images/common/07.png"};
constexpr engine::Color3B MEDAL_COLOURS[] = {ColorUtils::wordAddColor, ColorUtils::wordPurpleColor,
                                             ColorUtils::wordBlueColor};

}  // namespace

LimitExpRankPanel::LimitExpRankPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(HEIGHT), nullptr, false, "LimitExpRankPanel") {}

void LimitExpRankPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    _list = child<engine::ListView>("mainPanel/ListView");
}

void LimitExpRankPanel::onShowHandler(const Value& info) {
    const Value mine = info["myIndexInfo"];
    const int64_t index = mine["index"].asInt();
    // Place 100 still shows as a number; 0 or 101 shows the unranked text.
    setText("mainPanel/myIndexLab", index >= 1 && index <= LAST_PLACE ? std::to_string(index) : getTextWord(UNRANKED_TEXT));
    setText("mainPanel/myGradeLab", std::to_string(mine["grade"].asInt()));
    Game* game = gameOf(getView().getState());
    // Anything but a list counts as an empty one, so the list is hidden instead of drawn.
    const Value rows = info["allIndexInfo"].isList() ? info["allIndexInfo"] : Value::list();
    if (!game || !_list) return;
    _list->setVisible(!rows.empty());
    if (rows.empty()) return;
    component::ComponentUtils::renderListView(game->uiServices(), _list, rows, Value(),
                                              take<&LimitExpRankPanel::renderRow>());
}

// Called back by the list renderer: item 1 of args is the row's widget, item 2 its record.
void LimitExpRankPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value record = args.at(2);
    const int64_t place = record["index"].asInt();
    const bool medal = place >= 1 && place <= 3;
    setText(row, "rankLab", std::to_string(place));
    setText(row, "nameLab", record["name"].asText());
    // The name goes into both labels, as only one of them is shown: the coloured one on a medal
    // row, the plain one otherwise.
    setText(row, "nameColorLab", record["name"].asText());
    setText(row, "fightLab", framework::StringUtils::formatNumberByK3(record["fight"]));
    setText(row, "gradeLab", std::to_string(record["grade"].asInt()));
    // Visibility is set in both directions, so a row widget drawn again for another place would
    // not keep its former look.
    if (engine::Widget* w = child<engine::Widget>(row, "rankLab")) w->setVisible(!medal);
    if (engine::Widget* w = child<engine::Widget>(row, "nameLab")) w->setVisible(!medal);
    if (auto* image = child<engine::ImageView>(row, "rankImg")) {
        image->setVisible(medal);
        if (medal) game->uiServices().textures.updateImageView(image, MEDALS[place - 1]);
    }
    if (auto* coloured = child<engine::Text>(row, "nameColorLab")) {
        coloured->setVisible(medal);
        if (medal) coloured->setTextColor(engine::Color4B(MEDAL_COLOURS[place - 1], 255));
    }
    if (engine::Widget* line = child<engine::Widget>(row, "lineImg")) line->setVisible(place % 2 == 0);
}

}  // namespace game

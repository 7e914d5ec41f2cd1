/*
 * Draws the legion dungeon's chapters as list rows of two and passes a tap on an open chapter to
 * the dungeon module. onChapterUpdate reads the store's summary, sorts and pairs the chapters and
 * gives the rows to the list, which calls renderRow; that splits a row into halves for drawHalf.
 * drawHalf leaves the chapter on the start button as a property, and onStartTouch reads it back
 * from there. The list's widgets may be drawn more than once, so rich labels and box effects are
 * looked up first and made only when absent.
 */
#include "modules/legionCombatCenter/panel/LegionCapterPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "game/manager/access/DungeonXAccess.h"
#include "modules/legionCombatCenter/event/LegionCombatCenterEvent.h"

namespace game {

namespace {

using engine::Value;

constexpr const char* LABEL_COLOUR = "#eed6aa";
constexpr const char* COUNT_COLOUR = "#25ef3c";
constexpr const char* NONE_LEFT_COLOUR = "#ff3e3e";
constexpr const char* TOTAL_COLOUR = "#ffffff";
constexpr const char* RICH_LABEL = "richLabel";
constexpr int64_t OPEN_FLAG = 1;

// One run of text with its own size and colour; countLine joins three of these into a line.
Value segment(const std::string& text, const char* colour, int size) {
    return Value::map({{"content", text}, {"foneSize", size}, {"color", colour}});
}

// A label, its count and "/" with its total, on one line.
Value countLine(const std::string& label, int64_t count, int64_t total, const char* countColour, int size) {
    // The outer list holds lines and the inner one the segments of a line. A count of 3 with a
    // total of 5 gives the label, "3" in countColour and "/5" in white.
    return Value::list({Value::list({segment(label, LABEL_COLOUR, size),
                                     segment(std::to_string(count), countColour, size),
                                     segment("/" + std::to_string(total), TOTAL_COLOUR, size)})});
}

// The rich label standing in for a label of a row, made on first need.
component::TipLineLabel* richLabelOf(engine::Widget* label, int size) {
    // The rich label is kept as a named child of the plain one, so a redraw finds it again instead
    // of stacking a second on top. `size` counts only when the label is made; one found keeps the
    // size it has. A null label gives null, which callers must check.
    if (!label) return nullptr;
    if (auto* made = dynamic_cast<component::TipLineLabel*>(label->getChildByName(RICH_LABEL))) return made;
    engine::RefPtr<component::TipLineLabel> made = component::TipLineLabel::create(size);
    made->setName(RICH_LABEL);
    label->addChild(made);
    return made.get();
}

}  // namespace

// The effects are finalized one by one before the map lets go of them, and all of it happens
// before the base class tears the panel down. The map's keys are bare widget pointers, so no entry
// may outlive the widgets.
void LegionCapterPanel::finalize() {
    for (auto& [box, effect] : _boxEffects) effect->finalize();
    _boxEffects.clear();
    _leftLine = nullptr;
    BasicPanel::finalize();
}

void LegionCapterPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView");
    setText("downPanel/Label_tip", getTextWord(TIP_TEXT));
    // The layout's own label serves only as a place marker: its text is emptied and a rich label,
    // which can mix colours, is put at the same position under the same parent. If the layout
    // lacks it, _leftLine stays null and onChapterUpdate leaves out the bottom line.
    if (engine::Widget* left = child("downPanel/Label_left")) {
        setText("downPanel/Label_left", "");
        _leftLine = component::ComponentUtils::createRichLabel("", BOTTOM_FONT);
        _leftLine->setPosition(left->getPosition());
        if (left->getParent()) left->getParent()->addChild(_leftLine);
    }
}

void LegionCapterPanel::onShowHandler(const Value& /*data*/) { onChapterUpdate(); }

// Redraws everything from the store, so it serves both a show and an update and needs no
// arguments.
void LegionCapterPanel::onChapterUpdate() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    auto* dungeon = proxy<DungeonXAccess>();
    const Value summary = dungeon ? dungeon->getAllDungeonData() : Value();
    std::vector<Value> chapters;
    for (const Value& chapter : summary["dungeonInfos"].items()) chapters.push_back(chapter);
    // The rows follow the chapter ids, whatever order the store gives; chapters with equal ids
    // keep the store's order.
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const Value& a, const Value& b) { return a["id"].asInt() < b["id"].asInt(); });
    Value rows = Value::list();
    // Five chapters 1 to 5 become the rows {1, 2}, {3, 4} and {5}. The check on i + 1 keeps an odd
    // last chapter from reading past the end.
    for (std::size_t i = 0; i < chapters.size(); i += 2) {
        Value pair = Value::list({chapters[i]});
        if (i + 1 < chapters.size()) pair.push(chapters[i + 1]);
        rows.push(pair);
    }
    if (_listView)
        component::ComponentUtils::renderListView(game->uiServices(), _listView, rows, Value(),
                                                  take<&LegionCapterPanel::renderRow>(), false, true);
    if (_leftLine) {
        // With no challenges left the count turns red, as in "0/5"; any other value is green.
        const int64_t left = summary["curCount"].asInt();
        _leftLine->setString(countLine(getTextWord(CHALLENGES_TEXT), left, summary["totalCount"].asInt(),
                                       left == 0 ? NONE_LEFT_COLOUR : COUNT_COLOUR, BOTTOM_FONT));
        _leftLine->setVisible(true);
    }
}

// Called by the list for each row: argument 1 is the row's widget and argument 2 the pair built in
// onChapterUpdate.
void LegionCapterPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value pair = args.at(2);
    for (std::size_t k = 0; k < 2; ++k) {
        engine::Widget* half = child(row, "Panel" + std::to_string(k + 1));
        if (!half) continue;
        // A pair of one hides Panel2. Visibility is set both ways, since a widget that showed a
        // single chapter may later get two.
        half->setVisible(k < pair.size());
        if (k < pair.size()) drawHalf(half, pair.at(k));
    }
}

// Fills one half for one chapter. Each branch has to undo what the other may have left on the same
// widget, as a chapter can go from locked to open between two draws.
void LegionCapterPanel::drawHalf(engine::Widget* half, const Value& chapter) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    if (!game || !services) return;
    ConfigDataManager& tables = services->configData();
    const int64_t id = chapter["id"].asInt();
    const ConfigRow row = tables.getConfigById("LegionCapterConfig", Value(id));
    setText(half, "nameLab", row.getText("name"));
    if (auto* picture = child<engine::ImageView>(half, "bgImg"))
        game->uiServices().textures.updateImageView(
            picture, framework::formatPrintf("images/legionCombatCenter/%d.png", {row["icon"]}).value_or(""));

    if (engine::Widget* box = child(half, "boxImg")) {
        const bool boxes = chapter["curBoxCount"].asInt() != 0;
        box->setVisible(boxes);
        // The effect is made once per box widget, the first time boxes wait there. When the count
        // falls to 0 the box is hidden but its entry stays, so a later draw reuses the effect.
        if (boxes && !_boxEffects.count(box)) {
            engine::RefPtr<component::UICCBLayer> effect = component::UICCBLayer::create(services->files(), BOX_EFFECT, box);
            const engine::Size size = box->getContentSize();
            // Half the box's size puts the effect at its centre: a box of 80 by 60 gives (40, 30).
            effect->setPosition(size.width / 2, size.height / 2);
            _boxEffects[box] = effect;
        }
    }

    const bool open = chapter["openFlag"].asInt() == OPEN_FLAG;
    engine::Widget* start = child(half, "startBtn");
    if (start) {
        framework::NodeUtils::setEnable(start, open);
        // Stored anew on each draw, so a tap acts on the chapter now shown in this half, not on
        // one drawn there earlier.
        start->setProperty("chapter", chapter);
        addTouchEventListener(start, take<&LegionCapterPanel::onStartTouch>());
    }
    engine::Widget* info = child(half, "infoLab");
    engine::Widget* reward = child(half, "rewardLab");
    // The plain labels are emptied rather than hidden, because the rich labels are their children
    // and would vanish with them.
    if (open) {
        setText(half, "infoLab", "");
        setText(half, "rewardLab", "");
        if (auto* events = richLabelOf(info, ROW_FONT)) {
            events->setString(countLine(getTextWord(EVENTS_TEXT), chapter["curCapterCount"].asInt(),
                                        chapter["maxCapterCount"].asInt(), COUNT_COLOUR, ROW_FONT));
            events->setVisible(true);
        }
        if (auto* boxes = richLabelOf(reward, ROW_FONT)) {
            boxes->setString(countLine(getTextWord(BOXES_TEXT), chapter["curBoxCount"].asInt(),
                                       chapter["maxBoxCount"].asInt(), COUNT_COLOUR, ROW_FONT));
            boxes->setVisible(true);
        }
        return;
    }
    // A half drawn open before still carries its rich labels; they are hidden, not removed, so
    // that richLabelOf finds them when the chapter opens.
    for (engine::Widget* label : {info, reward}) {
        if (!label) continue;
        if (engine::Node* rich = label->getChildByName(RICH_LABEL)) rich->setVisible(false);
    }
    // Chapter 1 is never locked, so a locked chapter has one before it.
    const ConfigRow previous = tables.getConfigById("LegionCapterConfig", Value(id - 1));
    // The config row of id - 1 supplies the name: locked chapter 4 shows chapter 3's. Only infoLab
    // carries the notice, so rewardLab is cleared.
    setText(half, "rewardLab", "");
    setText(half, "infoLab",
            framework::formatPrintf(getTextWord(LOCKED_TEXT), {Value(previous.getText("name"))}).value_or(""));
    if (auto* text = dynamic_cast<engine::Text*>(info)) {
        text->setFontSize(ROW_FONT);
        text->setTextColor(engine::Color4B(framework::ColorUtils::wordRedColor, 255));
    }
}

// Takes the chapter from the tapped button and checks openFlag again, so a locked chapter goes no
// further even if a tap arrives.
void LegionCapterPanel::onStartTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value chapter = sender->getProperty("chapter");
    if (chapter["openFlag"].asInt() != OPEN_FLAG) return;
    // The store learns the chosen chapter before the event goes out, so whatever the event opens
    // can already read it there.
    if (auto* dungeon = proxy<DungeonXAccess>()) dungeon->setCurChapterID(chapter["id"].asInt());
    dispatchEvent(LegionCombatCenterEvent::SHOW_OTHER_EVENT,
                  Value::map({{"moduleName", DUNGEON_MODULE}, {"info", chapter}}));
}

}  // namespace game

/*
 * Turns battle report records into rows of a list that comes from a skin. The constructor loads
 * the skin, finds and fits the list, and updateData hands the records to the shared list
 * rendering, which calls back renderItem for a row. renderItem picks one of three panels by record
 * type, fills it through drawDuel or drawLine and ends with drawBackground. Because a row widget
 * can come back with another record, labels and background types are remembered per widget.
 * finalize drops that memory together with the skin, after which updateData does nothing.
 */
#include "component/UIFightInfosPanel.h"

#include "component/UISkin.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/RoleAccess.h"

namespace component {

using engine::Value;
using framework::BasicPanel;

namespace {

constexpr const char* ELIMINATED_COLOUR = "#FD0101";
constexpr const char* PLAYER_COLOUR = "#40E215";
constexpr const char* PLACE_COLOUR = "#EE8811";
constexpr const char* WHITE = "#FFFFFF";
// Record types with a drawing of their own; any other value is drawn as the winner's line.
constexpr int64_t DUEL = 1, ELIMINATED = 2;

// Segments of a line differ only in text and colour; the font size is the same for all of them.
Value piece(const std::string& text, const char* colour) {
    return Value::map({{"content", text}, {"foneSize", UIFightInfosPanel::LINE_FONT}, {"color", colour}});
}

void show(engine::Widget* row, const char* path, bool on) {
    if (engine::Widget* w = BasicPanel::child(row, path)) w->setVisible(on);
}

// The percent is taken as a whole number, so 75 gives "(75%)" without scaling.
std::string rate(const Value& side) { return "(" + std::to_string(side["percent"].asInt()) + "%)"; }

}  // namespace

UIFightInfosPanel::UIFightInfosPanel(UiServices& services, BasicPanel& host, const Value& rows)
    : Ref("UIFightInfosPanel"), _services(services), _host(host) {
    _skin = std::make_unique<UISkin>(services.layouts, LAYOUT);
    // Without a root node the list pointer stays null, and updateData returns at once.
    if (!_skin->getRootNode()) return;
    host.addChild(_skin->root);
    _listView = dynamic_cast<engine::ListView*>(_skin->getChildByName("PanelTop/ListView"));
    if (_listView) {
        using Anchor = framework::NodeUtils::Anchor;
        // Either edge may be missing on a host; a fixed height from GlobalConfig then stands in
        // for the node.
        engine::Node* bottom = host.getChildByName("PanelDown");
        engine::Node* top = host.getTabsPanel();
        framework::NodeUtils::adaptiveListView(services.timers, _listView,
                                               bottom ? Anchor(bottom) : Anchor(game::GlobalConfig::downHeight),
                                               top ? Anchor(top) : Anchor(game::GlobalConfig::tabsMaxHeight));
    }
    updateData(rows);
}

UIFightInfosPanel::~UIFightInfosPanel() { finalize(); }

void UIFightInfosPanel::finalize() {
    // Both maps are keyed by raw widget pointers, so they are emptied before the skin goes: a
    // stale key could match a new widget at the same address. The list pointer is borrowed from
    // the skin and is cleared for the same reason. The destructor runs this again after an owner's
    // call, hence the check on the skin.
    _lines.clear();
    _actorTypes.clear();
    _listView = nullptr;
    if (_skin) _skin->finalize();
    _skin.reset();
}

engine::Widget* UIFightInfosPanel::getChildByName(const std::string& path) const {
    return _skin ? _skin->getChildByName(path) : nullptr;
}

void UIFightInfosPanel::updateData(const Value& rows) {
    if (!_listView) return;
    ComponentUtils::renderListView(_services, _listView, rows.isList() ? rows : Value::list(), Value(),
                                   engine::Callback::of<&UIFightInfosPanel::renderItem>(this));
}

void UIFightInfosPanel::renderItem(const Value& args) {
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value record = args.at(2);
    if (!row) return;
    const int64_t type = record["type"].asInt();
    const Value info = record["fightInfo"];
    // All panels are switched on every call, since a reused row may still show the panel of its
    // previous record.
    show(row, "Panel_1", type == DUEL);
    show(row, "Panel_2", type == ELIMINATED);
    show(row, "Panel_3", type != DUEL && type != ELIMINATED);
    show(row, "timeLab", type == DUEL);
    const std::string time = framework::TimeUtils::setTimestampToString5(info["time"].asInt());
    if (type == DUEL) {
        BasicPanel::setText(row, "timeLab", time);
        drawDuel(row, info);
    } else if (type == ELIMINATED) {
        // With legion A, player B and rank 3 the line reads "A 被B 淘汰，获得第3名", followed by the time.
        drawLine(row, "Panel_2",
                 Value::list({piece(info["legionName"].asText(), ELIMINATED_COLOUR), piece(" 被", WHITE),
                              piece(info["playerName"].asText(), PLAYER_COLOUR), piece(" 淘汰，获得第", WHITE),
                              piece(std::to_string(info["rank"].asInt()), PLACE_COLOUR), piece("名", WHITE),
                              piece("    " + time, PLACE_COLOUR)}));
    } else {
        // The place is the fixed text "1" here; no rank is read from the record.
        drawLine(row, "Panel_3",
                 Value::list({piece("本次军团战结束，", WHITE), piece(info["legionName"].asText(), PLAYER_COLOUR),
                              piece("获得第", WHITE), piece("1", PLACE_COLOUR), piece("名", WHITE),
                              piece("    " + time, PLACE_COLOUR)}));
    }
    drawBackground(row, record["actorType"].asInt());
}

void UIFightInfosPanel::drawDuel(engine::Widget* row, const Value& duel) {
    const Value attack = duel["attackTeam"], defend = duel["defendTeam"];
    BasicPanel::setText(row, "Panel_1/attackLegion", attack["legionName"].asText());
    BasicPanel::setText(row, "Panel_1/attackName", attack["playerName"].asText());
    BasicPanel::setText(row, "Panel_1/attackRate", rate(attack));
    BasicPanel::setText(row, "Panel_1/defendLegion", defend["legionName"].asText());
    BasicPanel::setText(row, "Panel_1/defendName", defend["playerName"].asText());
    BasicPanel::setText(row, "Panel_1/defendRate", rate(defend));
    auto* role = _host.proxy<game::RoleAccess>();
    const std::string self = role ? role->getActorInfo()["name"].asText() : "";
    // Sides are matched to the player by name. An empty own name marks neither side, so it can't
    // match a side without a name, and the left side takes precedence, so at most one mark shows.
    const bool left = !self.empty() && attack["playerName"].asText() == self;
    show(row, "Panel_1/selfLeft", left);
    show(row, "Panel_1/selfRight", !left && !self.empty() && defend["playerName"].asText() == self);
    const int64_t wins = duel["wins"].asInt();
    // One count selects the image: 0 shows the loss, 1 the win, and 4 the streak with "4" as its
    // number.
    show(row, "Panel_1/loseImg", wins == 0);
    show(row, "Panel_1/winImg", wins == 1);
    show(row, "Panel_1/streakImg", wins > 1);
    if (auto* streak = dynamic_cast<engine::TextAtlas*>(BasicPanel::child(row, "Panel_1/streakImg/streakNum")))
        streak->setString(std::to_string(wins));
}

void UIFightInfosPanel::drawLine(engine::Widget* row, const char* panel, const Value& segments) {
    engine::Widget* holder = BasicPanel::child(row, panel);
    engine::Widget* place = BasicPanel::child(row, std::string(panel) + "/lineLab");
    if (!holder) return;
    // The label is kept under its placeholder, or under the panel if there is none, so a reused
    // row gets new text in the same label instead of a second one on top. The two line panels have
    // separate labels, each hidden with its panel.
    engine::RefPtr<UIRichLabel>& line = _lines[place ? place : holder];
    if (!line) {
        line = UIRichLabel::create();
        holder->addChild(line);
        if (place) place->setVisible(false);
    }
    line->setString(Value::list({segments}));
    // Measured after setString, because the label's size follows its text. In a panel 600 wide a
    // label of 400 is placed at x = 100; with the placeholder at y = 20 and a label 30 high, y is
    // 35.
    const double y = place ? place->getPositionY() + line->getContentSize().height / 2 : holder->getContentSize().height;
    line->setPosition({(holder->getContentSize().width - line->getContentSize().width) / 2, y});
}

void UIFightInfosPanel::drawBackground(engine::Widget* row, int64_t actorType) {
    auto* bg = dynamic_cast<engine::ImageView*>(BasicPanel::child(row, "bgImg"));
    if (!bg) return;
    const bool own = actorType == 2 || actorType == 3;
    const auto last = _actorTypes.find(row);
    // A row that keeps its actor type skips both the texture change and the blink. The type itself
    // is compared, not the chosen image, so going from 2 to 3 still runs both.
    if (last != _actorTypes.end() && last->second == actorType) return;
    _actorTypes[row] = actorType;
    _services.textures.updateImageView(bg, own ? SELF_BG : OTHER_BG);
    // The background is hidden for 30 ms after a change. The division by 1000.0 keeps the
    // fraction, 0.03 s; whole-number division would give 0.
    bg->setVisible(false);
    bg->runAction(engine::Sequence::create(
        engine::DelayTime::create(BG_BLINK_MS / 1000.0),
        engine::CallFunc::create(engine::Callback::lambda([](const Value& target) {
            if (auto* image = dynamic_cast<engine::Node*>(target.asObject())) image->setVisible(true);
        }))));
}

}  // namespace component

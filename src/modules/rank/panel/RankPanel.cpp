/*
 * Draws one board at a time from the rank store, with _type choosing the captions, the dimmed tab,
 * the player's own row and the list. drawType fills the fixed parts at once and captures the rows,
 * then a chain of two timers runs jumpToTop and drawRows on that capture. Shows, tab taps and
 * store answers all draw through drawType. Each row keeps its player id and divider state as
 * properties, so the touch handlers can work from the sender alone.
 */
#include "modules/rank/panel/RankPanel.h"

#include <iterator>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/access/ChatAccess.h"
#include "game/manager/Services.h"
#include "game/proxy/RankProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/rank/event/RankEvent.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

namespace {

// Ties a store type to the text ids of its tab, its level caption and its value caption.
struct Board {
    int64_t type;
    int tabText, levelText, valueText;
};
// The order here is the order of the tab buttons, and the types are not consecutive: typeBtn2
// stands for type 3 and typeBtn4 for type 8. Code must therefore go from a button to a type
// through this table, not by its index.
constexpr Board BOARDS[] = {{1, 1901, 1915, 1916}, {3, 1903, 1915, 1919}, {4, 1904, 1915, 1920}, {8, 1908, 1915, 1925}};

struct Medal {
    const char* image;
    engine::Color3B colour;
};
// Indexed by rank - 1, so it must keep three entries for as long as renderRow counts ranks 1 to 3
// as medals.
constexpr Medal MEDALS[] = {{"images/common/09.png", ColorUtils::wordAddColor},
                            {"images/common/08.png", ColorUtils::wordPurpleColor},
                            {"images/common/07.png", ColorUtils::wordBlueColor}};

const Board& boardOf(int64_t type) {
    for (const Board& b : BOARDS)
        if (b.type == type) return b;
    // A type that is not in the table gets the first board's captions, so callers can use the
    // reference without a check.
    return BOARDS[0];
}

engine::Color4B opaque(const engine::Color3B& c) { return engine::Color4B(c, 255); }

}  // namespace

void RankPanel::finalize() {
    // The card exists only once an answer has been shown, hence the check. It is finalized and
    // dropped before the base panel's own teardown.
    if (_watchPlayInfoPanel) _watchPlayInfoPanel->finalize();
    _watchPlayInfoPanel = nullptr;
    BasicPanel::finalize();
}

void RankPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    setBgType(ModulePanelBgType::BACKR);
    _listView = child<engine::ListView>("rankListView");
    // Read once, at init; renderRow compares each row's name with this copy to mark the player's
    // own row.
    if (auto* role = proxy<RoleProxy>()) _roleName = role->getRoleName();
    for (int i = 0; i < static_cast<int>(std::size(BOARDS)); ++i) {
        engine::Widget* tab = child("typeBtn" + std::to_string(i + 1));
        if (!tab) continue;
        // The tab carries its board type, which lets one handler serve all the tabs.
        tab->setProperty("type", BOARDS[i].type);
        addTouchEventListener(tab, take<&RankPanel::onTypeTap>());
    }
}

void RankPanel::onShowHandler(const Value& /*data*/) {
    // Each show starts again at type 1, whichever tab was chosen before. The draw below does not
    // wait for the request; a later store update draws again through the view.
    _type = 1;
    if (auto* ranks = proxy<RankProxy>()) ranks->onTriggerNet210000Req();
    drawType();
}

void RankPanel::onClosePanelHandler() { dispatchEvent(RankEvent::HIDE_SELF_EVENT, Value::map()); }

void RankPanel::drawType() {
    GC_PANEL_GUARD();
    auto* ranks = proxy<RankProxy>();
    Game* game = gameOf(getView().getState());
    if (!ranks || !game) return;
    const Board& board = boardOf(_type);
    setText("levelTitle", getTextWord(board.levelText));
    setText("valueTitle", getTextWord(board.valueText));
    for (int i = 0; i < static_cast<int>(std::size(BOARDS)); ++i) {
        auto* tab = child<engine::Button>("typeBtn" + std::to_string(i + 1));
        if (!tab) continue;
        // The tab of the board shown is the one that is not bright; the others are bright.
        tab->setBright(BOARDS[i].type != _type);
        tab->setTitleText(getTextWord(BOARDS[i].tabText));
    }
    const Value own = ranks->getPlayerData(_type);
    // A rank of 0 or less means unranked and shows a text in its own colour. Any positive rank
    // shows as its number in orange.
    const int64_t rank = own["rank"].asInt();
    if (auto* label = child<engine::Text>("myPanel/myRank")) {
        label->setString(rank <= 0 ? getTextWord(NOT_RANKED_TEXT) : std::to_string(rank));
        label->setTextColor(opaque(rank <= 0 ? ColorUtils::wordColorLight04 : ColorUtils::wordOrangeColor));
    }
    setText("myPanel/myLevelTitle", getTextWord(board.levelText) + ":");
    setText("myPanel/myValueTitle", getTextWord(board.valueText) + ":");
    setText("myPanel/myLevel", std::to_string(own["level"].asInt()));
    setText("myPanel/myValue", RankProxy::showValue(_type, own["rankValue"].asInt()));
    // Captured together with the captions, because the rows are drawn about 120 ms later (20 +
    // 100) and _type may have changed by then.
    _captured = ranks->getRankList(_type);
    TimerManager& timers = game->services().timerManager();
    timers.addOnce(JUMP_DELAY_MS, take<&RankPanel::jumpToTop>(), this);
}

// The middle step of the chain: the list goes to its top before the rows are drawn, and the row
// timer starts only from here. Without a list the timer is still set, and drawRows then returns
// without drawing.
void RankPanel::jumpToTop() {
    GC_PANEL_GUARD();
    if (_listView) _listView->jumpToTop();
    if (Game* game = gameOf(getView().getState()))
        game->services().timerManager().addOnce(ROWS_DELAY_MS, take<&RankPanel::drawRows>(), this);
}

void RankPanel::drawRows() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _captured, Value(),
                                              take<&RankPanel::renderRow>(), false, false, 0.0);
}

// Fills one row from the helper's arguments: the widget at 1, the record at 2 and the index at 3.
// Visibility is set both ways for each part, so a reused row widget does not keep the look of
// another rank.
void RankPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value info = args.at(2);
    const int64_t index = args.at(3).asInt();
    const int64_t rank = info["rank"].asInt();
    // Even indexes (0, 2, 4) show the divider and odd ones do not. The choice is stored on the row
    // below, so that a release can restore it.
    const bool divided = index % 2 == 0;
    if (auto* divider = child<engine::ImageView>(row, "lineImg")) {
        divider->setVisible(divided);
        game->uiServices().textures.updateImageView(divider, DIVIDER_IMAGE);
    }
    if (auto* mine = child(row, "mineImg")) mine->setVisible(info["name"].asText() == _roleName);
    // Ranks 1 to 3 show a medal and the coloured top name instead of the number and the plain
    // name. Rank 2 takes MEDALS[1]. The range check also keeps the index inside the table.
    const bool medal = rank >= 1 && rank <= 3;
    if (auto* image = child<engine::ImageView>(row, "medalImg")) {
        image->setVisible(medal);
        if (medal) game->uiServices().textures.updateImageView(image, MEDALS[rank - 1].image);
    }
    if (auto* number = child(row, "rankTxt")) number->setVisible(!medal);
    if (auto* plain = child(row, "nameTxt")) plain->setVisible(!medal);
    if (auto* top = child<engine::Text>(row, "topNameTxt")) {
        top->setVisible(medal);
        if (medal) top->setTextColor(opaque(MEDALS[rank - 1].colour));
    }
    setText(row, "rankTxt", std::to_string(rank));
    setText(row, "nameTxt", info["name"].asText());
    setText(row, "topNameTxt", info["name"].asText());
    setText(row, "levelTxt", std::to_string(info["level"].asInt()));
    // Formatted by the record's own typeId, not by _type, so the value matches the captured row
    // even if another tab has been chosen since.
    setText(row, "valueTxt", RankProxy::showValue(info["typeId"].asInt(), info["rankValue"].asInt()));
    row->setProperty("playerId", info["playerId"]);
    row->setProperty("divided", divided);
    row->setTouchEnabled(true);
    component::TouchOptions options;
    options.began = take<&RankPanel::onRowPress>();
    addTouchEventListener(row, take<&RankPanel::onRowTouch>(), options);
}

void RankPanel::onRowPress(const Value& touch) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    auto* divider = row ? child<engine::ImageView>(row, "lineImg") : nullptr;
    if (!divider || !game) return;
    game->uiServices().textures.updateImageView(divider, PRESSED_DIVIDER_IMAGE);
    // Shown even on rows that normally have no divider, so that every row with a divider image
    // reacts to a press.
    divider->setVisible(true);
}

void RankPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    // Undoes the press first, before the id check can return early: the normal image comes back,
    // and the divider is visible again only if the row had one.
    if (auto* divider = child<engine::ImageView>(row, "lineImg")) {
        game->uiServices().textures.updateImageView(divider, DIVIDER_IMAGE);
        divider->setVisible(row->getProperty("divided").asBool());
    }
    const Value id = row->getProperty("playerId");
    // Rows whose id passes this test are not asked about; the tap only resets their divider.
    if (framework::StringUtils::isFixed64Minus(id.asText())) return;
    if (auto* chat = proxy<ChatAccess>()) chat->watchPlayerInfoReq(Value::map({{"playerId", id}}));
}

// The card is kept in _watchPlayInfoPanel between answers and is placed under the panel's parent.
void RankPanel::onWatchPlayerInfo(const Value& reply) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    component::UIWatchPlayerInfo::ensure(_watchPlayInfoPanel, game->uiServices(), getParent(), *this, false, true)
        .showAllInfo(reply);
}

void RankPanel::onTypeTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* tab = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!tab) return;
    _type = tab->getProperty("type").asInt();
    drawType();
}

}  // namespace game

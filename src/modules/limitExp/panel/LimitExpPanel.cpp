/*
 * Each state reply goes through drawInfo, which keeps it in _info and its table row in _row; the
 * button handlers work from those two, and fight, sweep and reset do nothing until a state exists.
 * drawSweep runs from drawInfo and, during a sweep, from update. It sets the mode that onSweepBtn
 * acts on and asks for a fresh state as the countdown passes certain values. Sweep and reset
 * requests leave as events after a confirmation, while the other buttons open panels or a tip.
 */
#include "modules/limitExp/panel/LimitExpPanel.h"

#include <algorithm>

#include "component/UITip.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/DungeonProxy.h"
#include "game/proxy/LimitExpProxy.h"
#include "modules/limitExp/event/LimitExpEvent.h"
#include "modules/limitExp/panel/LimitExpCityPanel.h"
#include "modules/limitExp/panel/LimitExpRankPanel.h"
#include "modules/limitExp/panel/LimitExpReplayPanel.h"
#include "modules/limitExp/panel/LimitExpRewardPanel.h"

namespace game {

using engine::Value;
using framework::ColorUtils;
using framework::TimeUtils;

namespace {

constexpr int64_t EXPEDITION = 4, ADVENTURE_KIND = 2;
constexpr int DESCRIPTION_SIZE = 18;

// If formatting fails, the raw pattern is shown instead of an empty text.
std::string format(const std::string& pattern, std::initializer_list<Value> args) {
    return framework::formatPrintf(pattern, args).value_or(pattern);
}

}  // namespace

LimitExpPanel::LimitExpPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(true), nullptr, false, "LimitExpPanel") {}

void LimitExpPanel::finalize() {
    // Drops this panel's hold on the description label before the base class takes the panel down.
    _description = nullptr;
    BasicPanel::finalize();
}

void LimitExpPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    struct Wire { const char* path; engine::Callback callback; } wires[] = {
        {"mainPanel/fightBtn", take<&LimitExpPanel::onFightBtn>()},
        {"mainPanel/sweepBtn", take<&LimitExpPanel::onSweepBtn>()},
        {"mainPanel/backBtn", take<&LimitExpPanel::onBackBtn>()},
        {"mainPanel/tipBtn", take<&LimitExpPanel::onTipBtn>()},
        {"mainPanel/replayBtn", take<&LimitExpPanel::onReplayBtn>()},
        {"mainPanel/rewardBtn", take<&LimitExpPanel::onRewardBtn>()},
        {"mainPanel/rankBtn", take<&LimitExpPanel::onRankBtn>()}};
    for (const Wire& wire : wires) {
        auto* widget = child<engine::Widget>(wire.path);
        addTouchEventListener(widget, wire.callback);
        // Each widget is stored under its bare name. sizeof counts the closing zero, so
        // subtracting 1 gives the prefix length of 10 and "mainPanel/fightBtn" becomes "fightBtn".
        storeWidget(std::string(wire.path).substr(sizeof("mainPanel/") - 1), widget);
    }
    // Without the holder, _description stays null and drawInfo skips the text.
    if (engine::Node* holder = getChildByName("mainPanel/infoPanel")) {
        _description = component::TipLineLabel::create(DESCRIPTION_SIZE, 2);
        _description->setPosition({0, holder->getContentSize().height});
        holder->addChild(_description);
    }
    if (Game* game = gameOf(getView().getState()))
        if (auto* bg = child<engine::ImageView>("bgImg"))
            game->uiServices().textures.updateImageViewFile(bg, std::string("bg/limitExp/bg") + TextureManager::bg_type);
}

void LimitExpPanel::setButton(const std::string& path, bool on) {
    GC_PANEL_GUARD();
    if (auto* button = child<engine::Button>(path)) {
        // Both are set together so that a button that cannot be pressed also looks that way.
        button->setEnabled(on);
        button->setBright(on);
    }
}

void LimitExpPanel::drawInfo(const Value& info) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    if (!services) return;
    // Stored before anything is drawn, because drawSweep below reads _info and not the argument.
    _info = info;
    const ConfigRow row = services->configData().getConfigById("AdventureEventConfig", info["id"]);
    // For an id with no table row, _row still carries the ID, and this small map is what the stage
    // panel would receive as _info.
    _row = row ? row.toValue() : Value::map({{"ID", info["id"]}});
    setText("mainPanel/titleLab", format(getTextWord(TITLE_TEXT), {Value(row.getInt("sort")), Value(row.getText("name"))}));
    // Event type 1 with icon 7 gives images/barrackIcon/7.png and type 2 gives
    // images/map/building7.png. Other types leave the path empty, which hides the image so that
    // the previous stage's picture does not remain.
    std::string picture;
    if (row.getInt("eventype") == 1) {
        picture = format("images/%s/%d.png", {Value("barrackIcon"), Value(row.getInt("icon"))});
    } else if (row.getInt("eventype") == 2) {
        picture = format("images/%s/building%d.png", {Value("map"), Value(row.getInt("icon"))});
    }
    if (auto* image = child<engine::ImageView>("mainPanel/stageImg")) {
        image->setVisible(!picture.empty());
        if (Game* game = gameOf(getView().getState()); game && !picture.empty())
            game->uiServices().textures.updateImageView(image, picture);
    }
    const int64_t fights = info["fightCount"].asInt();
    setText("mainPanel/fightCountLab", std::to_string(fights));
    if (auto* count = child<engine::Text>("mainPanel/fightCountLab"))
        count->setTextColor(engine::Color4B(fights > 0 ? ColorUtils::wordGreenColor : ColorUtils::wordRedColor, 255));
    // At zero fights the count turns red and the button is disabled; one fight left is enough for
    // green and enabled.
    setButton("mainPanel/fightBtn", fights > 0);
    setText("mainPanel/backCountLab", std::to_string(info["backCount"].asInt()));
    setButton("mainPanel/backBtn", info["backCount"].asInt() > 0);
    drawSweep();
    setText("mainPanel/passLab", row.getText("passinfo"));
    if (_description) _description->setString(_row["info"]);
}

void LimitExpPanel::update(int /*ms*/) {
    GC_PANEL_GUARD();
    // The elapsed time is not used, since the time left is read from the store on each redraw.
    if (_info["ismop"].asInt() == 1) drawSweep();
}

// Sets the button's title, the time label and _sweep together, so that the action onSweepBtn takes
// matches the title on show. While a sweep runs it may also request the state again.
void LimitExpPanel::drawSweep() {
    GC_PANEL_GUARD();
    auto* button = child<engine::Button>("mainPanel/sweepBtn");
    auto* time = child<engine::Widget>("mainPanel/timeLab");
    auto* store = proxy<LimitExpProxy>();
    // Without a running sweep, or without the store that holds the countdown, the panel falls back
    // to the start mode and hides the time.
    if (_info["ismop"].asInt() != 1 || !store) {
        _sweep = Sweep::START;
        _askedAt.reset();
        if (button) button->setTitleText(getTextWord(START_TEXT));
        if (time) time->setVisible(false);
        return;
    }
    _sweep = Sweep::STOP;
    if (button) button->setTitleText(getTextWord(STOP_TEXT));
    // A countdown that has run past its end is shown as 0. Since 0 is a multiple of any step, the
    // end of the sweep also triggers a request below.
    const int64_t left = std::max<int64_t>(store->getRemainTime(store->getTimeKey()), 0);
    if (time) time->setVisible(true);
    setText("mainPanel/timeLab", TimeUtils::getStandardFormatTimeString8(static_cast<double>(left)));
    // Requests go out only at multiples of the step; any other value clears the mark for the next
    // one. A step of 60, for example, would ask at 120, clear the mark at 119 and ask again at 60.
    if (left % RE_ASK_SECONDS != 0) {
        _askedAt.reset();
        return;
    }
    // The same value can come up in many updates, and each reply redraws through here too. Without
    // this check, a countdown resting at 0 would send a request on every pass.
    if (_askedAt == left) return;
    // Marked before the request, so a redraw caused by the call itself already finds it set.
    _askedAt = left;
    store->onTriggerNet60100Req(Value::map());
}

// Called on every opening of the screen. Without it, a countdown still at the value last asked at,
// such as 0, would not ask again.
void LimitExpPanel::forgetAskedStep() {
    GC_PANEL_GUARD();
    _askedAt.reset();
}

LimitExpPanel::Sweep LimitExpPanel::getSweepKind() {
    GC_PANEL_GUARD(Sweep::START);
    return _sweep;
}

void LimitExpPanel::onFightBtn() {
    GC_PANEL_GUARD();
    if (_info.isNull()) return;
    // A running sweep blocks the fight: the player gets a message and the stage panel stays
    // closed.
    if (_info["ismop"].asInt() == 1) return showSysMessage(getTextWord(SWEEPING_TEXT));
    // The dungeon store is pointed at this stage before the stage panel is shown, so anything read
    // from it during the show already refers to this stage.
    if (auto* dungeons = proxy<DungeonProxy>()) {
        dungeons->setCurrCityType(_info["id"].asInt());
        dungeons->setCurrType(EXPEDITION, ADVENTURE_KIND);
    }
    if (BasicPanel* stage = getPanel(LimitExpCityPanel::NAME)) stage->show(Value::map({{"data", _info}, {"_info", _row}}));
}

void LimitExpPanel::onSweepBtn() {
    GC_PANEL_GUARD();
    if (_info.isNull()) return;
    if (_sweep == Sweep::STOP) {
        // The stop is sent only from the confirmation's callback; until then the sweep goes on.
        showMessageBox(getTextWord(STOP_ASK_TEXT),
                       engine::Callback::bind(this, [this] { dispatchEvent(LimitExpEvent::STOP_FIGHT_REQ); }, "limitExp stop"));
        return;
    }
    const int64_t maxId = _info["maxId"].asInt();
    // The sweep needs a non-zero maxId that is not below the current id. With maxId 12, stage 12
    // may be swept, while stage 13 only gets the message.
    if (maxId == 0 || _info["id"].asInt() > maxId) return showSysMessage(getTextWord(NO_SWEEP_TEXT));
    Services* services = getView().services();
    if (!services) return;
    const int64_t to = services->configData().getConfigById("AdventureEventConfig", Value(maxId)).getInt("sort");
    // The range shown uses the stages' sort numbers, not their ids. The minimum keeps it from
    // running backwards: 9 with an end of 15 shows 9 to 15, and 18 with an end of 15 shows 15 to
    // 15.
    const int64_t from = std::min(_row["sort"].asInt(), to);
    showMessageBox(format(getTextWord(SWEEP_RANGE_TEXT), {Value(from), Value(to)}),
                   engine::Callback::bind(this, [this] { dispatchEvent(LimitExpEvent::BEGIN_FIGHT_REQ); }, "limitExp sweep"));
}

void LimitExpPanel::onBackBtn() {
    GC_PANEL_GUARD();
    if (_info.isNull()) return;
    // The id is captured when the box opens, so a state reply arriving before the player confirms
    // does not change which stage is sent.
    const Value id = _info["id"];
    showMessageBox(getTextWord(RESET_ASK_TEXT),
                   engine::Callback::bind(
                       this, [this, id] { dispatchEvent(LimitExpEvent::BACKFIGHT_REQ, Value::map({{"id", id}})); },
                       "limitExp reset"));
}

void LimitExpPanel::onTipBtn() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    Value lines = Value::list();
    for (int id = TIP_FIRST_TEXT; id <= TIP_LAST_TEXT; ++id) {
        const std::string_view colour = id == TIP_FIRST_TEXT ? ColorUtils::wordColorDark1602 : ColorUtils::wordColorDark1601;
        // Each tip line is itself a list, here with a single piece of text. Both end ids are
        // included, and the first line has its own colour.
        lines.push(Value::list({Value::map(
            {{"content", getTextWord(id)}, {"foneSize", ColorUtils::tipSize18}, {"color", std::string(colour)}})}));
    }
    component::UITip::create(game->uiServices(), getParent())->setTip(lines);
}

void LimitExpPanel::onReplayBtn() {
    GC_PANEL_GUARD();
    // The replay, reward and ranking panels each receive the whole last state as their show data.
    if (BasicPanel* panel = getPanel(LimitExpReplayPanel::NAME)) panel->show(_info);
}

void LimitExpPanel::onRewardBtn() {
    GC_PANEL_GUARD();
    if (BasicPanel* panel = getPanel(LimitExpRewardPanel::NAME)) panel->show(_info);
}

void LimitExpPanel::onRankBtn() {
    GC_PANEL_GUARD();
    if (BasicPanel* panel = getPanel(LimitExpRankPanel::NAME)) panel->show(_info);
}

}  // namespace game

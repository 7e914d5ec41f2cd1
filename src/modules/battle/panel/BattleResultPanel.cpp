/*
 * Turns the reply of one battle into the result screen. A single update takes the whole path: it
 * picks which parts of the layout show, sets the figures back to zero, fills the rewards, and
 * leaves the counting and the stars to timers that fire later. The return code decides between
 * victory and defeat, and the world boss has its own labels and star timing. The panel is reused,
 * so an update must also clear what the last result left behind. The exit button and the shortcuts
 * both end in the event that closes the screen.
 */
#include "modules/battle/panel/BattleResultPanel.h"

#include <cmath>
#include <string>

#include "component/UICCBLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GameConfig.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/BattleProxy.h"
#include "modules/battle/event/BattleEvent.h"

namespace game {

namespace {

using engine::Value;

constexpr const char* WIN_SOUND = "battle_win";
constexpr const char* LOSE_SOUND = "battle_lose";
constexpr const char* STAR_SOUND = "yx_PutStar";
constexpr const char* WIN_LIGHT = "rgp-finally-win";
constexpr const char* STAR_LIGHT = "rgb-xing";
constexpr const char* STAR_CLIP = "rpg-Thestars";
constexpr int EFFECT_Z = 100;
constexpr double WIN_LIGHT_RAISE = 110;
constexpr int COUNT_STEPS = 10;
constexpr int64_t COUNT_STEP_MS = 20;
// The most the figures' labels show: a percentage, and any other figure.
constexpr double MOST_PERCENT = 100;
// Twelve nines; a figure of 2'000'000'000'000 counts up to this number instead of its own value.
constexpr double MOST_FIGURE = 999'999'999'999;

// Labels that a world boss result hides and other results show; BOSS_TEXTS works the other way
// round. A label meant for one kind of battle belongs in the matching list, or it stays as the
// layout has it for both.
constexpr const char* ORDINARY_TEXTS[] = {"Label_11", "txt",      "txt_2",   "txt_3",
                                          "loseTxt",  "dodgeTxt", "critTxt", "rewardPanel/tipTxt"};
constexpr const char* BOSS_TEXTS[] = {"Label_11_0", "txt_2_0"};

// One button below a defeat. A row with `jump` set must name a panel, because onShortcutTouch
// builds a std::string from `panelName` and that cannot be done from null.
struct Shortcut {
    const char* image;
    const char* moduleName;
    const char* panelName;  // null: the module opens as it is
    bool jump;              // through the jump manager (buildings, panels) or the view
};

// Heroes, research, recruiting, the commander and the troops' repair, left to right.
constexpr Shortcut SHORTCUTS[] = {
    {"images/toolbar/Icon_Generals_none.png", "HeroModule", nullptr, false},
    {"images/toolbar/Icon_Research.png", "ScienceMuseumModule", "ScienceResearchPanel", true},
    {"images/toolbar/Icon_train.png", "BarrackModule9", "BarrackRecruitPanel", true},
    {"images/toolbar/Icon_master.png", "PersonInfoModule", nullptr, false},
    {"images/toolbar/Icon_force_none.png", "TeamModule", "TeamReparePanel", true},
};
// The TeamModule row's index in SHORTCUTS, counted from 0. It must move with that row, since
// onShortcutTouch compares it with the touched button's tag to delay this one jump.
constexpr int TEAM_SHORTCUT = 4;
constexpr const char* SHORTCUT_FRAME = "images/toolbar/Frame_square.png";
constexpr const char* SHORTCUT_TEXT = "尝试提升战力吧";
constexpr engine::Color3B SHORTCUT_TEXT_COLOUR{0xff, 0xeb, 0x7d};

// An atlas picture at its own size, so that it is centred on its position.
engine::RefPtr<engine::ImageView> pictureOf(TextureManager& textures, const std::string& path) {
    auto image = engine::ImageView::create();
    image->setContentSize(textures.updateImageView(image.get(), path));
    return image;
}

// Names count from 1 (starImg1 to starImg3) while `_starClips` counts from 0, hence the k - 1
// wherever a clip is looked up.
std::string starName(int k) { return "starImg" + std::to_string(k); }

// The stars a reward earns: 1 to 3, any other number none.
int starsOf(const Value& reward) {
    // A number out of range is not clamped: 5 gives 0 stars, not 3.
    const int64_t stars = reward["star"].asInt();
    return stars >= 1 && stars <= BattleResultPanel::STARS ? static_cast<int>(stars) : 0;
}

// The figures of one result as their labels can show them: one that is not
// a finite number or is below 0 counts up to 0, one above its label's most
// to that most. The first figure out of range in a result is logged.
class ShownFigures {
public:
    double of(const Value& value, double most, const char* what) {
        const double figure = value.asReal();
        if (std::isfinite(figure) && figure >= 0 && figure <= most) return figure;
        // A percentage of 130 becomes 100 and one of -5 becomes 0. Infinity is not finite, so it
        // becomes 0 like NaN, not `most`.
        const double shown = std::isfinite(figure) && figure > 0 ? most : 0;
        if (!_logged)
            framework::logger::error("battle result: %s %g shown as %.0f", what, figure, shown);
        _logged = true;
        return shown;
    }

private:
    // Lasts as long as the object, which is made anew for each result, so a reply with four bad
    // figures logs one line.
    bool _logged = false;
};

// A path the layout lacks is passed over, so a missing picture does not stop the rest of the
// result.
void setShown(framework::BasicPanel& panel, std::string_view path, bool shown) {
    if (engine::Node* node = panel.child(path)) node->setVisible(shown);
}

// One label counting up from where it stands; stops with the label.
void rollLabel(component::UiServices& services, engine::Text* label, double target,
               const char* suffix) {
    // Null comes from countUp when the child is missing or is not a text.
    if (!label) return;
    // The steps run on a timer and may come after the label is gone, so the callback holds it
    // weakly and checks it each time.
    engine::WeakRef<engine::Text> weak(label);
    framework::StringUtils::rollToTargetNum(
        services.timers,
        engine::Callback::bind(label,
                               [weak](const Value& text) {
                                   if (engine::Text* shown = weak.get())
                                       shown->setString(text.asText());
                               }),
        target, 0, COUNT_STEPS, COUNT_STEP_MS, suffix);
}

}  // namespace

// The shortcut buttons are not part of the layout; loseTips registers them as it creates them.
void BattleResultPanel::registerEvents() {
    if (auto* exit = child("mainPanel/exitBtn"))
        addTouchEventListener(exit, take<&BattleResultPanel::onExitBattleTouch>());
}

// Clips and icons are finalized before the base panel, as they were built on its nodes. The
// shortcuts are plain nodes inside the reward panel, so only the reference is dropped.
void BattleResultPanel::finalize() {
    for (auto& clip : _starClips) {
        if (clip) clip->finalize();
        clip.reset();
    }
    for (auto& icon : _icons) {
        if (icon) icon->finalize();
        icon = nullptr;
    }
    _loseTips = nullptr;
    BasicPanel::finalize();
}

// Withdraws the published exit button, so that the sign does not outlast the result it stood for.
void BattleResultPanel::onHideHandler() { resetStoredWidget("exitBtn"); }

void BattleResultPanel::onUpdateBattleResult(const Value& battleData) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    component::UiServices& services = game->uiServices();
    // 0 is a victory and any other number a defeat; 1 has further effects below.
    const int64_t rc = battleData["rc"].asInt();
    const Value battle = battleData["battle"];
    const int64_t type = battle["type"].asInt();
    const bool boss = type == BattleType::world_boss;
    const bool won = rc == 0;

    services.audio.playEffect(won ? WIN_SOUND : LOSE_SOUND);
    setShown(*this, "mainPanel/vImg", won);
    setShown(*this, "mainPanel/vBg_bg", won);
    setShown(*this, "mainPanel/fImg", !won);
    setShown(*this, "mainPanel/fBg_bg", !won);
    // Legion and world boss defeats can list rewards in the panel where the shortcuts would sit,
    // so they get none.
    if (!won && type != BattleType::legion && !boss) loseTips();

    for (const char* text : ORDINARY_TEXTS)
        setShown(*this, std::string("mainPanel/") + text, !boss);
    for (const char* text : BOSS_TEXTS) setShown(*this, std::string("mainPanel/") + text, boss);
    setShown(*this, "mainPanel/collectBtn", false);
    setShown(*this, "mainPanel/replayBtn", false);

    // Must come after the general defeat settings above, because for a world boss it hides the
    // defeat picture they have just shown, and the stars with their slots too.
    if (rc == 1) {
        setShown(*this, "mainPanel/fImg", !boss);
        for (int k = 1; k <= STARS; ++k) {
            setShown(*this, "mainPanel/" + starName(k) + "_bg", !boss);
            if (boss) setShown(*this, "mainPanel/" + starName(k), false);
        }
    }

    const Value reward = battle["reward"];
    const int stars = starsOf(reward);
    ShownFigures figures;
    // The labels still hold the last result's figures, and counting starts only after
    // PANEL_ACTION_TIME; without this the old numbers would stand there until then.
    setText("mainPanel/numTxt", "0");
    if (boss) {
        countUp(Value::list({Value::list(
            {"numTxt", figures.of(battleData["damage"], MOST_FIGURE, "damage"), ""})}));
        // The boss's rewards are listed whatever the return code, unlike those of an ordinary
        // defeat.
        fillRewards(reward["rewardInfo"], false, false);
        // The clips stay from the last result: none shows before its own landing.
        for (auto& clip : _starClips) {
            if (clip) clip->setVisible(false);
        }
        // Code 1 brings no stars for a boss. Otherwise they start without the opening wait: three
        // stars are due at 0, 400 and 800 ms.
        if (rc != 1) {
            makeStarClips();
            playStars(stars, 0);
        }
    } else {
        for (const char* percent : {"loseTxt", "dodgeTxt", "critTxt"})
            setText(std::string("mainPanel/") + percent, "0%");
        auto percentage = [&](const char* label, const char* field) {
            return Value::list({label, figures.of(battle[field], MOST_PERCENT, field), "%"});
        };
        countUp(Value::list(
            {Value::list({"numTxt",
                          figures.of(battle["totalSoldierNum"], MOST_FIGURE, "totalSoldierNum"),
                          ""}),
             percentage("loseTxt", "loseSoldierPercent"), percentage("dodgeTxt", "dodgePercent"),
             percentage("critTxt", "critPercent")}));
        // The still pictures serve as markers here: makeStarClips reads their positions, and the
        // clips appear in their place.
        for (int k = 1; k <= STARS; ++k) setShown(*this, "mainPanel/" + starName(k), false);
        makeStarClips();
        for (auto& clip : _starClips) clip->setVisible(false);
        auto* battles = proxy<BattleProxy>();
        const bool legion = battles && battles->getCurBattleType() == BattleType::legion;
        // An ordinary defeat passes an empty list, which hides all the reward places; a legion
        // battle keeps its rewards even when lost. The tip is for a won level battle.
        fillRewards(won || legion ? reward["rewardInfo"] : Value::list(), true,
                    won && type == BattleType::level);
        // Three stars are due at 300, 700 and 1100 ms, all before the figures begin to count at
        // 1200 ms.
        playStars(stars, STAR_WAIT_MS);
    }

    // A new result starts without the sign; onBattleEndOpenFun publishes it again.
    resetStoredWidget("exitBtn");
    engine::Node* main = child("mainPanel");
    if (won) {
        playAction("battle_win");
        if (main) {
            auto light =
                component::UICCBLayer::create(services.files, WIN_LIGHT, main, {}, {}, true);
            // Centred across and raised above the middle: on a main panel of 640 by 960 the light
            // stands at (320, 590).
            const engine::Size size = main->getContentSize();
            light->setPosition(size.width / 2, size.height / 2 + WIN_LIGHT_RAISE);
            light->setLocalZOrder(EFFECT_Z);
        }
        if (engine::Node* bg = child("mainPanel/vBg_bg")) bg->setLocalZOrder(0);
    } else {
        playAction("battle_lose");
        if (engine::Node* bg = child("mainPanel/fBg_bg")) bg->setLocalZOrder(0);
    }
}

// Each target is [label below mainPanel, value, suffix]; the labels show their
// start for PANEL_ACTION_TIME, then count up, also behind a closed screen.
void BattleResultPanel::countUp(const Value& targets) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    component::UiServices& services = game->uiServices();
    // Held weakly because the panel's nodes may be gone when the timer fires; the callback then
    // does nothing.
    engine::WeakRef<engine::Node> main(child("mainPanel"));
    services.timers.addOnce(
        PANEL_ACTION_TIME,
        engine::Callback::bind(this,
                               [&services, main, targets] {
                                   engine::Node* panel = main.get();
                                   if (!panel) return;
                                   for (const Value& target : targets.items()) {
                                       rollLabel(services,
                                                 dynamic_cast<engine::Text*>(
                                                     panel->getChildByName(target[0].asText())),
                                                 target[1].asReal(), target[2].asText().c_str());
                                   }
                               }),
        this);
}

// Place k takes record k - 1. With two records, places 1 and 2 show and 3 and 4 are hidden; a
// fifth record has no place and is left out.
void BattleResultPanel::fillRewards(const Value& rewards, bool plainCount, bool levelTip) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    setShown(*this, "mainPanel/rewardPanel/tipTxt", false);
    for (int k = 1; k <= REWARD_PLACES; ++k) {
        engine::Node* place = child("mainPanel/rewardPanel/item" + std::to_string(k));
        const bool has = static_cast<std::size_t>(k) <= rewards.size();
        if (!place) continue;
        place->setVisible(has);
        if (!has) continue;
        const Value record = rewards[static_cast<std::size_t>(k - 1)].clone();
        auto& icon = _icons[static_cast<std::size_t>(k - 1)];
        // An icon stays with its place between results and is given the new record; it is created
        // the first time its place is needed.
        if (icon) {
            icon->updateData(record);
        } else {
            component::UIIconOptions options;
            options.showName = true;
            options.effectDelayMs = static_cast<int>(PANEL_ACTION_TIME);
            if (plainCount) options.rawCount = record["num"];
            icon = engine::make<component::UIIcon>(game->uiServices(), place, record, options);
        }
    }
    // The tip was hidden at the top, so it comes back only when something is listed: a level won
    // without rewards shows none.
    if (levelTip && !rewards.empty()) setShown(*this, "mainPanel/rewardPanel/tipTxt", true);
}

// May be called for every result, as a star that has its clip is skipped. A new clip starts hidden
// because playStars reveals it when it lands. Call this before playStars, which passes over stars
// without a clip.
void BattleResultPanel::makeStarClips() {
    GC_PANEL_GUARD();
    engine::Node* main = child("mainPanel");
    for (int k = 1; k <= STARS; ++k) {
        auto& clip = _starClips[static_cast<std::size_t>(k - 1)];
        engine::Node* place = child("mainPanel/" + starName(k));
        if (clip || !main || !place) continue;
        clip = std::make_unique<component::UIMovieClip>(STAR_CLIP);
        clip->setParent(main);
        clip->setPosition(place->getPositionX(), place->getPositionY());
        if (engine::Sprite* sprite = clip->getRootNode()) {
            sprite->setLocalZOrder(EFFECT_Z);
            sprite->setName("starClip" + std::to_string(k));
        }
        clip->setVisible(false);
    }
}

// The stars land one after another, the first after `firstDelayMs`.
void BattleResultPanel::playStars(int count, int64_t firstDelayMs) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    engine::Node* main = child("mainPanel");
    if (!game || !main) return;
    component::UiServices& services = game->uiServices();
    engine::WeakRef<engine::Node> weakMain(main);
    // The second bound keeps a larger count from running past `_starClips`.
    for (int k = 1; k <= count && k <= STARS; ++k) {
        component::UIMovieClip* clip = _starClips[static_cast<std::size_t>(k - 1)].get();
        engine::Node* slot = child("mainPanel/" + starName(k) + "_bg");
        if (!clip) continue;
        // The light goes to the star's slot, or to the clip's own position if the layout has no
        // slot. It is worked out now and copied into the callback.
        const engine::Vec2 at =
            slot ? slot->getPosition() : engine::Vec2{clip->getPositionX(), clip->getPositionY()};
        services.timers.addOnce(
            firstDelayMs + STAR_GAP_MS * (k - 1),
            engine::Callback::bind(this,
                                   [&services, clip, at, weakMain] {
                                       // The star may fall due after the main panel is gone, and
                                       // the light would then have no parent.
                                       engine::Node* panel = weakMain.get();
                                       if (!panel) return;
                                       clip->setVisible(true);
                                       clip->play();
                                       services.audio.playEffect(STAR_SOUND);
                                       auto light = component::UICCBLayer::create(
                                           services.files, STAR_LIGHT, panel, {}, {}, true);
                                       light->setPosition(at.x, at.y);
                                       light->setLocalZOrder(EFFECT_Z);
                                   }),
            this);
    }
}

// Builds the shortcuts at the first defeat that needs them and afterwards just shows them again.
// If the reward panel is missing nothing is stored, so the next defeat tries again.
void BattleResultPanel::loseTips() {
    GC_PANEL_GUARD();
    if (_loseTips) {
        _loseTips->setVisible(true);
        return;
    }
    Game* game = gameOf(getView().getState());
    engine::Node* rewards = child("mainPanel/rewardPanel");
    if (!game || !rewards) return;
    TextureManager& textures = game->uiServices().textures;
    _loseTips = engine::Widget::create();
    _loseTips->setName("loseTips");
    rewards->addChild(_loseTips);
    for (std::size_t i = 0; i < std::size(SHORTCUTS); ++i) {
        // Five columns at 100, 200, 300, 400 and 500; frame and button share the same point.
        const double x = 100.0 * static_cast<double>(i + 1);
        auto frame = pictureOf(textures, SHORTCUT_FRAME);
        frame->setPosition(x, 70);
        _loseTips->addChild(frame);
        auto button = engine::Button::create();
        textures.updateButtonNormal(button.get(), SHORTCUTS[i].image);
        if (auto picture = textures.getTextureFile(SHORTCUTS[i].image))
            button->setContentSize(picture->rect.size);
        button->setTouchEnabled(true);
        button->setPosition(x, 70);
        // The tag is the row's index in SHORTCUTS, which onShortcutTouch reads back to find the
        // target.
        button->setTag(static_cast<int>(i));
        _loseTips->addChild(button);
        addTouchEventListener(button.get(), take<&BattleResultPanel::onShortcutTouch>());
    }
    auto text = engine::Text::create(SHORTCUT_TEXT, "", 20);
    text->setTextColor(
        {SHORTCUT_TEXT_COLOUR.r, SHORTCUT_TEXT_COLOUR.g, SHORTCUT_TEXT_COLOUR.b, 255});
    text->setAnchorPoint({0, 0.5});
    text->setPosition(66, 130);
    _loseTips->addChild(text);
    // This caption and the next are placed by hand under the second and third buttons (x 200 and
    // 300). Reordering SHORTCUTS means moving them as well.
    auto research = pictureOf(textures, "images/toolbar/Info_Research.png");
    research->setPosition(200, 45);
    _loseTips->addChild(research);
    auto train = pictureOf(textures, "images/toolbar/Info_Train.png");
    train->setPosition(300, 45);
    _loseTips->addChild(train);
}

void BattleResultPanel::hideLoseTips() {
    GC_PANEL_GUARD();
    if (_loseTips) _loseTips->setVisible(false);
}

void BattleResultPanel::onShortcutTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!sender || !game) return;
    const int index = sender->getTag();
    // The tag is used as an index, so one outside the table is dropped before it can read past the
    // end.
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(SHORTCUTS)) return;
    const Shortcut& shortcut = SHORTCUTS[index];
    // The shortcuts are hidden and the replay screen is asked to close before the other screen is
    // requested, whichever way that one opens.
    hideLoseTips();
    dispatchEvent(BattleEvent::HIDE_SELF_EVENT);
    if (!shortcut.jump) {
        dispatchEvent(BattleEvent::SHOW_OTHER_EVENT, Value(shortcut.moduleName));
        return;
    }
    ModuleJumpManager& jumps = game->moduleJumpManager();
    // The row is copied into the lambda, which may run from a timer after this method has
    // returned.
    auto jump = [&jumps, shortcut] {
        jumps.jump(shortcut.moduleName, std::string(shortcut.panelName));
    };
    // The TeamModule jump waits TEAM_JUMP_DELAY_MS (500 ms) after the close request; the other
    // jumps run at once.
    if (index == TEAM_SHORTCUT) {
        game->uiServices().timers.addOnce(TEAM_JUMP_DELAY_MS, engine::Callback::bind(this, jump),
                                          this);
    } else {
        jump();
    }
}

void BattleResultPanel::onExitBattleTouch() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    // Done at once, ahead of the delayed close, so that the shortcuts of this defeat are not left
    // showing on the reused panel when the next result is a victory.
    hideLoseTips();
    if (!game) return;
    game->uiServices().timers.addOnce(
        EXIT_DELAY_MS,
        engine::Callback::bind(this, [this] { dispatchEvent(BattleEvent::HIDE_SELF_EVENT); }),
        this);
}

// Publishes the exit button under the name that onHideHandler and the next result reset. Without a
// built layout there is no button to publish, so the call is ignored.
void BattleResultPanel::onBattleEndOpenFun() {
    GC_PANEL_GUARD();
    if (!isInitUI()) return;
    if (engine::Node* exit = child("mainPanel/exitBtn")) storeWidget("exitBtn", exit);
}

}  // namespace game

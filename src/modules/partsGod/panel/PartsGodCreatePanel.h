#pragma once
// The forge screen of the ordnance forging event: a wall of the twenty
// prizes of the event's prize group around the forge, the free or the single
// forge button, the ten forge button, the rank button, the help panel and the
// event's span.
//
// A paid forge runs the gold check against the price kept on its button and
// asks before it goes out; the free forge goes out at once and clears the
// free flag, which only the record's `ordnanceTime` sets again at a show.
// A good reply plays the forge: the wall flies into the forge, the forge's
// effects play, and the drawn prizes come out into the reveal slots (ten
// slots for ten ids, else the single one), slot 8 first of the ten. The
// confirm button sends them back, brings the wall back and, 500 ms later, the
// buttons; a free forge is used up on the record only then.
//
// The frame's close button is hidden from the reply to the confirm. The
// recharge prompt lives on the panel's parent, made on first need.
#include <array>
#include <memory>
#include <random>

#include "component/UIIcon.h"
#include "component/UIMovieClip.h"
#include "component/UIRankPanel.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PartsGodCreatePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PartsGodCreatePanel";
    static constexpr const char* TITLE_IMAGE = "partsGod";
    static constexpr int WALL_SLOTS = 20;
    static constexpr int TEN_SLOTS = 10;
    static constexpr int FREE_FORGE = 0, ONE_FORGE = 1, TEN_FORGE = 10;
    static constexpr int CONFIRM_TEXT = 560;
    static constexpr int RANK_TIP_TEXT = 280003;
    static constexpr const char* SCORE_LINE = "抽中可获得积分：";
    static constexpr const char* RANK_CLIP = "rpg-listof";
    static constexpr const char* FLASH_CLIP = "rpg-flash";
    static constexpr const char* FORGE_HIT_CLIP = "rpg-handles";
    static constexpr const char* FORGE_GLOW_CLIP = "rpg-texturecycle";
    static constexpr const char* FORGE_HAMMER_CLIP = "rpg-handlescycle";
    // The layout's widgets.
    static constexpr const char* TOP = "top_panel";
    static constexpr const char* WALL = "top_panel/twenty_panel";
    static constexpr const char* INFO_BTN = "top_panel/info_btn";
    static constexpr const char* GIFT_SINGLE = "top_panel/gift_panel/Panel1";
    static constexpr const char* GIFT_TEN = "top_panel/gift_panel/ten_panel";
    static constexpr const char* BOTTOM = "bottom_panel";
    static constexpr const char* FREE_BTN = "bottom_panel/free_btn";
    static constexpr const char* ONE_BTN = "bottom_panel/one_btn";
    static constexpr const char* TEN_BTN = "bottom_panel/ten_btn";
    static constexpr const char* RANK_BTN = "bottom_panel/rank_btn";
    static constexpr const char* RANK_TITLE = "partsGod";
    static constexpr const char* TARGET = "bottom_panel/targetPanel";
    static constexpr const char* TIP_PANEL = "tipinfo_panel";
    static constexpr const char* SURE_BTN = "Panel_16/sure_btn";
    static constexpr const char* FORGE_ANCHOR = "Panel_16/bg_img/Image_3";
    static constexpr const char* FURNACE = "Panel_16/bg_img";
    static constexpr const char* FURNACE_IMAGE = "images/partsGod/furnace.png";
    static constexpr int STEP_DELAY_MS = 5;
    static constexpr int LOOPS_DELAY_MS = 500;
    static constexpr int REVEAL_DELAY_MS = 350;
    static constexpr int CONFIRM_DELAY_MS = 1000;
    static constexpr int BUTTONS_DELAY_MS = 500;
    static constexpr double PARKED_SCALE = 0.2;
    static constexpr double FIRST_WAIT = 0.01;
    static constexpr double LAST_FLIGHT = 0.4;
    static constexpr double FADE_IN = 0.01;
    static constexpr double TEN_FLIGHT = 0.11;
    static constexpr double SINGLE_WAIT = 0.2;
    // By slot number 1 to 20: the wall's waits and the reveal slots' fades.
    static constexpr std::array<double, WALL_SLOTS> DELAYS = {
        0.46, 0.38, 0.34, 0.42, 0.5, 0.26, 0.18, 0.14, 0.22, 0.3,
        0.46, 0.38, 0.34, 0.42, 0.5, 0.26, 0.18, 0.14, 0.22, 0.3};
    // By ten-slot number 1 to 10: slot 8 first, slot 5 last.
    static constexpr std::array<double, TEN_SLOTS> REVEAL_DELAYS = {0.81, 0.61, 0.51, 0.71, 0.91,
                                                                    0.31, 0.11, 0.01, 0.21, 0.41};

    PartsGodCreatePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "PartsGodCreatePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void onForgeTouch(const engine::Value& touch);
    void askForge();
    void sendForge();
    void onInfoTouch();
    void onTipInfoTouch();
    void onRankTouch();
    void onGetRewardResp(const engine::Value& reply);
    void onFinallyGetReward();
    void onHideGiftPanelHandle();

    // What the rank pop-up opens with: {rankData, num, tipText, rankID}.
    engine::Value rankRecord();
    // The rank pop-up, made on the rank button's first tap.
    component::UIRankPanel* getRankPanel();
    // The wall's icons 1 to 20 and the reveal slots' (ten-slot 1 to 10, 0 the single one).
    component::UIIcon* wallIcon(int slot);
    component::UIIcon* giftIcon(int slot);

private:
    struct Slot {
        engine::Widget* widget = nullptr;
        engine::Vec2 home;
        engine::Vec2 forge;  // the forge's place in the slot's parent
        engine::RefPtr<component::UIIcon> icon;
        std::unique_ptr<component::UIMovieClip> flash;
    };

    void fillWall();
    void playRankEffect();
    // A prize row's icon record {power, typeid, num, otherInfo}; null for an unknown row.
    engine::Value prizeOf(const engine::Value& rewardId);
    void showPrize(Slot& slot, const engine::Value& rewardId, bool withName);
    engine::Vec2 forgeIn(const engine::Node* container);
    void bindSlot(Slot& slot, const std::string& path);
    void park(Slot& slot, double fade, const engine::Callback& then = {});
    void onWallIn();
    void startForgeLoops();
    void revealTen();
    void revealSingle();
    void flash(Slot& slot, const engine::Callback& then);
    void onTenFlashed();
    void showConfirm();
    void onGiftBack();
    void showButtonsBack();
    void dropForgeLoops();
    double randomSeconds();
    std::unique_ptr<component::UIMovieClip> forgeClip(const char* name);

    std::array<Slot, WALL_SLOTS> _wall;
    std::array<Slot, TEN_SLOTS> _ten;
    Slot _single;
    bool _isPlayFree = false;
    int64_t _sendType = 0;
    int64_t _price = 0;
    engine::Value _request;
    engine::Value _rewardData;
    std::unique_ptr<component::UIMovieClip> _rankEffect;
    engine::RefPtr<component::UIRankPanel> _rankPanel;
    std::unique_ptr<component::UIMovieClip> _handles;
    std::unique_ptr<component::UIMovieClip> _textureCycle;
    std::unique_ptr<component::UIMovieClip> _handlesCycle;
    std::mt19937 _random;
    bool _randomSeeded = false;
};

}  // namespace game

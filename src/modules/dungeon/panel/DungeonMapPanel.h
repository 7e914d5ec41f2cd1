#pragma once
// The dungeon map: up to 12 cities on a wide scrolling picture. The cities
// of the record are open, in map order, with their stars; the dungeon's
// further cities stand locked under a paused fog; the knife marks the open
// city without stars, the current target. When that target comes back with
// stars, its stars are played in through the effect queue and the city the
// drawing opened after it is held back until they have landed. The top bar
// shows the dungeon's name, the caption of its kind and the energy (a
// chapter) or times (an adventure) with their buy button; the bottom bar
// the stars won against the largest box threshold and the three star boxes
// (1 not earned, 2 earned, 3 claimable and bouncing; the server's list of
// claimable boxes wins over the stars).
//
// Widgets for the tutorial: "city<n>" for each open city laid out,
// "exitBtn" and "boxBtn1" to "boxBtn3".
#include <array>
#include <optional>
#include <string>

#include "component/UICCBLayer.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/ConfigTable.h"
#include "game/manager/RechargeAsker.h"

namespace engine {
class ImageView;
class ScrollView;
class Widget;
}  // namespace engine

namespace game {

class DungeonMapPanel : public framework::BasicPanel, public RechargeAsker {
public:
    static constexpr const char* NAME = "DungeonMapPanel";
    static constexpr int CITY_SLOTS = 12;
    static constexpr int CHAPTER_TEXT = 200103, ADVENTURE_TEXT = 200104;
    static constexpr int BUY_TEXT = 200105, BUY_TAIL_TEXT = 200106;
    static constexpr int NOT_EARNED = 1, EARNED = 2, CLAIMABLE = 3;
    static constexpr double ATTACK_SECONDS = 1.6;
    static constexpr const char* FOG_EFFECT = "rgb-zhanzheng-miwu";
    static constexpr const char* KNIFE_EFFECT = "rgb-fight-knife";
    static constexpr const char* DEFAULT_ATTACK = "rgb-guanka-youshang";

    struct Box {
        int64_t number = 0;
        int64_t threshold = 0;
        int status = NOT_EARNED;
        engine::Value reward;
    };

    DungeonMapPanel(framework::BasicView& view, const std::string& name);

    void initPanel() override;
    void finalize() override;

    void setBackground(int64_t number);
    void drawMap(int64_t kind, const engine::Value& record);
    // The box statuses again after a claim, with the stars of the last drawing.
    void updateBoxes(const engine::Value& boxes);
    void showCount(int64_t count);
    void onBuyTimes(const engine::Value& reply);
    void showKnife();
    void onEnergyUpdate();
    // A city tapped (by the player, or by a tutorial step with an argument).
    void onCallItemTouch(int slot, const engine::Value& argument = engine::Value());
    // The city panel's allowed fight: an attack effect first on a city without stars.
    void playFightAnimation(const engine::Callback& start);
    // The recharge prompt of the energy and times purchases, kept on the view's root.
    void isShowRechargeUI(const engine::Value& record) override;

    // For the tests and the tutorial.
    int64_t getTargetCity();
    bool isAnimationPending();
    Box getBox(int number);
    engine::Widget* getCityWidget(int slot);
    bool isFogged(int slot);

private:
    void layOutCity(int slot, const engine::Value& entry, bool open);
    void placeTarget(engine::Widget* city);
    void playStars(const engine::Value& data);
    void setBar(int64_t stars, const engine::Value& boxes);
    void setBoxStatuses(const engine::Value& boxes);
    void setCount(int64_t count, int64_t total);
    void onBuyBtn();
    void onExitBtn();
    void onBoxTap(int number);
    void offerTimes(int64_t price);
    ConfigRow dungeonRow();

    int64_t _kind = 1;
    int64_t _dungeonId = 0;
    int64_t _stars = 0;
    int64_t _largest = 1;
    int64_t _background = -1;
    int64_t _targetCity = 0;
    int _tappedSort = 0;
    bool _animationPending = false;
    std::optional<int> _heldBack;
    double _scrollTarget = 0;  // percent
    engine::Value _lastBoxes;
    std::array<engine::Value, CITY_SLOTS> _entries;
    std::array<engine::RefPtr<component::UICCBLayer>, CITY_SLOTS> _fogs;
    std::array<bool, CITY_SLOTS> _wired{};
    std::array<bool, CITY_SLOTS> _hiddenStars{};
    std::array<std::array<bool, 3>, CITY_SLOTS> _starsShown{};
    std::array<Box, 3> _boxes;
    std::array<engine::Vec2, 3> _boxPlaces;
    engine::RefPtr<component::UICCBLayer> _knife;
    engine::RefPtr<engine::ImageView> _bg1, _bg2;
};

}  // namespace game

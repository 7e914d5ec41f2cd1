#pragma once
// The generals gallery's panel. The cards of GeneralsConfig stand in a row in
// the clipped "bottomPanel", the current one in the middle at FRONT_SCALE and
// uncovered, each card beside it at one SCALE_STEP less and the others at 1;
// a tap on a card or a swipe of more than SWIPE points brings a card to the
// front, all cards sliding together. The details above show the current
// general: its portrait, name, level (or that the player lacks it) and its
// bonus on the six troop attributes, the table's plus the soul's, fading out
// and in whenever they change after the first time.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/equipImg/panel/ItemChild.h"

namespace engine {
class Widget;
enum class TouchEventType;
}  // namespace engine

namespace game {

class EquipImgPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EquipImgPanel";
    static constexpr const char* TITLE_IMAGE = "wujiangtujian";
    static constexpr double CARD_GAP = 140;
    static constexpr double FRONT_SCALE = 1.2;
    static constexpr double SCALE_STEP = 0.1;
    static constexpr double SLIDE_SECONDS = 0.2;
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr double SWIPE = 30;
    static constexpr int NOT_OWNED_TEXT = 756;

    // The six attribute slots in display order: attribute id, name text, icon.
    struct Slot {
        int attribute;
        int text;
        int icon;
    };
    static constexpr std::array<Slot, 6> SLOTS = {{
        {12, 732, 5}, {4, 724, 8}, {6, 726, 10}, {11, 733, 6}, {5, 725, 9}, {7, 727, 11}}};

    EquipImgPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "EquipImgPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // Brings card `index` to the front, reading the player's generals again when asked.
    void updateView(int index, bool reread = false);
    void onCardTouch(const engine::Value& touch);

    int getCurrentIndex();
    ItemChild* getCard(int index);

private:
    void buildCarousel();
    void drawDetails(int index, bool reread);
    void fillDetails();
    void onSwipe(engine::Widget* sender, engine::TouchEventType type);
    void placeOrder(int index);

    std::vector<engine::RefPtr<ItemChild>> _cards;
    int _current = 1;
    int _drawn = 0;
    bool _touchEnabled = false;
    double _touchBeganX = 0;
    bool _everDrawn = false;
    engine::Value _generals = engine::Value::list();
};

}  // namespace game

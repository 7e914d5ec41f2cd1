#pragma once
// The VIP chest panel: the activity's time, the three chests (brass 101,
// silver 102, gold 103), four sample rewards above the selected chest, its
// description, price and purchases left, and the VIP level. Selecting a
// chest raises it above the others, refreshes the labels from the VipBoxConfig
// row of its type and the activity's effect group, and opens it: the chest
// shakes for a second and, if it is still the chosen one, shows its open
// picture while the sample rewards fly out and bob. Buying asks first and
// then runs the gold check for the shown price; the count bought comes back
// only with the server's reply, through the store's update.
#include <array>
#include <cstdint>
#include <map>

#include "component/UIIcon.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/vipBox/panel/VipBoxEffect.h"

namespace game {

class VipBoxPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "VipBoxPanel";
    static constexpr const char* TITLE_IMAGE = "vipBox";
    static constexpr int SOLD_OUT_TEXT = 230114;
    static constexpr int CONFIRM_TEXT = 230115;
    static constexpr int64_t SAMPLE_ITEM = 2071;
    static constexpr int SAMPLE_COUNT = 4;
    static constexpr double SAMPLE_GAP = 100;
    static constexpr int TIP_LINES = 12;
    static constexpr double RISE = 30;
    static constexpr double SHAKE_STEP_SECONDS = 0.1;
    static constexpr double FLY_SECONDS = 0.5;
    static constexpr double BOB = 10;
    static constexpr double BOB_SECONDS = 0.5;
    static constexpr double HIDDEN_SCALE = 0.001;

    VipBoxPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "VipBoxPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // A tap on a chest, or the view's own choice of the brass chest.
    void selectBox(const engine::Value& type);
    void onBoxTouch(const engine::Value& touch);
    // With no type the selected one stays (the brass chest before any).
    void updatePanel(const engine::Value& type = engine::Value());
    void onBuyTouch();
    void onBuyConfirmed();
    void sendBuy();
    void onTipsTouch();
    void onShakeEnd(const engine::Value& type);
    void onRewardsOut();

    int64_t getType();
    int64_t getCost();
    int64_t getTimes();
    int64_t getEffectType();
    engine::ImageView* getBox(int64_t type);
    VipBoxEffect* getEffect(int64_t type);
    component::UIIcon* getSampleIcon(std::size_t index);

private:
    void runOpenAction(int64_t type);

    int64_t _type = 0;
    int64_t _cost = 0;
    int64_t _times = 0;
    int64_t _effectType = 0;
    std::map<int64_t, engine::Vec2> _boxHomes;
    engine::Vec2 _holderHome;
    std::array<engine::RefPtr<component::UIIcon>, SAMPLE_COUNT> _icons;
    std::map<int64_t, engine::RefPtr<VipBoxEffect>> _effects;
};

}  // namespace game

#pragma once
// The recruiting's main panel: the two draw types with their prices from the
// store, the once and five-times buttons, and a marquee card of a random
// counsellor of quality 1 to 3 crossing the screen every MARQUEE_REPEAT_MS.
// A draw of type 1 (gold) asks first and checks the gold; type 2 is sent at
// once, the server judging it. A good draw's reply parks the marquee and
// shows the result panel; its close button brings the main panel back with
// its own type.
#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ConsigliereRecruitPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ConsigliereRecruitPanel";
    static constexpr const char* TITLE_IMAGE = "recruit";
    static constexpr double MARQUEE_START_X = 700;
    static constexpr double MARQUEE_END_X = -60, MARQUEE_END_Y = 535;
    static constexpr double MARQUEE_SECONDS = 5;
    static constexpr int MARQUEE_REPEAT_MS = 6000;
    static constexpr int GOLD_QUESTION_TEXT = 270051;
    static constexpr int64_t GOLD_TYPE = 1, TAEL_TYPE = 2;
    static constexpr int MARQUEE_TOP_QUALITY = 3;

    ConsigliereRecruitPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ConsigliereRecruitPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void updateInfo(int64_t type);
    void showAction();
    void goOnAction();
    void hideCheckBox();
    void onRecruitingResp(const engine::Value& reply);
    // {money, callFunc}: the recharge prompt when the gold is below the money, else the call.
    void isShowRechargeUI(const engine::Value& sender);
    void touchBtn(const engine::Value& touch);
    void selectCall(const engine::Value& touch);
    // Sends the draw request 260005.
    void sendDraw(int64_t type, int64_t count);
    int64_t getType();
    // The price entry of a draw type, null before the prices came.
    engine::Value priceOf(int64_t type);

private:
    void showPriceArea(bool shown);

    engine::Value _marquee = engine::Value::list();
    engine::Callback _goOn;
    int64_t _type = GOLD_TYPE;
};

}  // namespace game

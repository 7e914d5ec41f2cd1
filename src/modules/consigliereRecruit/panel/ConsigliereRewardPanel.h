#pragma once
// A draw's result over the recruiting's main panel: the counsellors drawn
// as cards (one at once, or five CARD_DELAY_MS apart), the draw type with
// its price for drawing as many again, Back (to the main panel with this
// panel's type) and draw again after asking. The cards still queued stop
// with the screen.
#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ConsigliereRewardPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ConsigliereRewardPanel";
    static constexpr int CARDS = 5;
    static constexpr int CARD_DELAY_MS = 200;
    static constexpr int AGAIN_TEXT = 270050;

    ConsigliereRewardPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ConsigliereRewardPanel") {}

    void finalize() override;
    void initPanel() override;
    // {type, list: the rows drawn}.
    void onShowHandler(const engine::Value& data) override;

    void setDrawState(int64_t type, int64_t count);
    void selectCall(const engine::Value& touch);
    void backCall();
    void againCall();
    void showNextCard();
    int64_t getType();
    // Cards shown so far.
    int getShownCards();

private:
    engine::Value _list = engine::Value::list();
    engine::Callback _nextCard;
    int64_t _type = 1;
    int _shown = 0;
};

}  // namespace game

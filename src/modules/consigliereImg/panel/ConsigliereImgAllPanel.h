#pragma once
// The gallery's lists: five tabs (every type, then qualities 1, 2, 3 and 4
// with everything above), each its own list of rows of three cards from the
// store's catalogue. A card shows its type's picture white when held and
// grey when not, takes the other colour while pressed and opens the type's
// card when released. Every show starts on the first tab, drawn afresh.
#include <cstdint>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class Widget;
}

namespace game {

class ConsigliereImgAllPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ConsigliereImgAllPanel";
    static constexpr int TABS = 5;
    static constexpr int CARDS = 3;
    static constexpr int HELD_COLOUR = 1;
    static constexpr int LACKED_COLOUR = 8;
    static constexpr double PICTURE_SCALE = 0.8;

    ConsigliereImgAllPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ConsigliereImgAllPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void updateInfo(int tab);
    void touchBtn(const engine::Value& touch);
    void registerItemEvents(const engine::Value& args);
    void onCallItemTouch(const engine::Value& touch);
    int getCurrentTab();
    // The picture a card shows, null before its first drawing.
    engine::Widget* getPicture(engine::Widget* card);

private:
    void renderOneItem(engine::Widget* card, const engine::Value& row);
    void colourOf(engine::Widget* card, bool pressed);

    int _tab = 1;
    bool _firstRender = true;
};

}  // namespace game

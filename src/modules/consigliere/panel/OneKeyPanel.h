#pragma once
// What a one-key advance won: one counsellor per id in the order received,
// three to a row with picture, name and stars; a tap shows its card without
// the management buttons.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class OneKeyPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "OneKeyPanel";
    static constexpr int CONTENT_HEIGHT = 600;
    static constexpr int TITLE_TEXT = 270049;
    static constexpr int CONFIRM_TEXT = 270021;
    static constexpr int PER_ROW = 3;

    OneKeyPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "OneKeyPanel") {}

    void initPanel() override;
    // The ids won.
    void onShowHandler(const engine::Value& newids) override;

    void renderRow(const engine::Value& args);
    void showCard(const engine::Value& touch);

private:
    engine::ListView* _listView = nullptr;
};

}  // namespace game

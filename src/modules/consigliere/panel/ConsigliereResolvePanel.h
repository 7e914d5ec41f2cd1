#pragma once
// Resolving by quality: four tick boxes (qualities 1, 2, 3 and exactly 4;
// quality 5 is resolved only one at a time from its card). Every tick or
// untick makes the ticked qualities' types the store's types to resolve,
// posted copies and all; the confirm lists what their free copies give and
// hands it to the confirmation, or says there is nothing to resolve.
#include <cstdint>
#include <set>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ConsigliereResolvePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ConsigliereResolvePanel";
    static constexpr int CONTENT_HEIGHT = 380;
    static constexpr int TITLE_TEXT = 270019;
    static constexpr int CANCEL_TEXT = 270020;
    static constexpr int CONFIRM_TEXT = 270021;
    static constexpr int DESCRIPTION_TEXT = 270023;
    static constexpr int NOTHING_TEXT = 270047;
    static constexpr int QUALITIES = 4;
    // The tick boxes' captions, by quality.
    static constexpr int QUALITY_TEXTS[QUALITIES] = {270001, 270002, 270003, 270022};

    ConsigliereResolvePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ConsigliereResolvePanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void checkBox(const engine::Value& touch);
    void showResolveView();
    // The selected records: those of the ticked qualities.
    engine::Value getSelection();

private:
    std::set<int64_t> _ticked;
};

}  // namespace game

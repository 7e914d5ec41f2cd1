#pragma once
// The chat block list in a dialog: asked afresh on every show, the number of
// blocked players out of 30, and a row per player with the name, a square
// head without pendant and a button that unblocks; the store then asks the
// list again and the dialog redraws.
#include <string>

#include "component/RowHeads.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ShieldChatPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ShieldChatPanel";
    static constexpr int CONTENT_HEIGHT = 650;
    static constexpr int64_t CHAT_BLOCK = 1;
    static constexpr const char* CAP_TEXT = "/30";

    ShieldChatPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ShieldChatPanel") {}

    void finalize() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    // A block list {infos, ...}.
    void onShieldChatInfoResp(const engine::Value& list);
    void renderRow(const engine::Value& args);
    void onClearTouch(const engine::Value& touch);
    void onCloseTouch();

private:
    component::RowHeads _heads;
};

}  // namespace game

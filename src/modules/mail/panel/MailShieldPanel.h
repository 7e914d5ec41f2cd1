#pragma once
// The mail block list in a dialog over the mail window, shown when the
// list the strip asked for arrives: the number of blocked players out of
// 30, and a row per player with the name, the level, a square head and a
// button that unblocks; the chat store then asks the list again and the
// dialog redraws.

#include "component/RowHeads.h"
#include "framework/module/BasicPanel.h"

namespace game {

class MailShieldPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "MailShieldPanel";
    static constexpr int CONTENT_HEIGHT = 660;
    static constexpr int TITLE_TEXT = 916;
    static constexpr int64_t MAIL_BLOCK = 0;
    static constexpr const char* CAP_TEXT = "/30";

    MailShieldPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "MailShieldPanel") {}

    void initPanel() override;
    void finalize() override;

    // A block list {infos, type}.
    void onShieldInfoResp(const engine::Value& list);
    void renderRow(const engine::Value& args);
    void onRemoveTouch(const engine::Value& touch);

private:
    component::RowHeads _heads;
};

}  // namespace game

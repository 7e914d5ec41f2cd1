#pragma once
// The legion tab: the legion's lines, the whole channel at its first show and
// the unseen ones afterwards, each marked seen as it is drawn; only a member
// sends, paced as the world is.
#include "modules/chat/panel/ChatLinesPanel.h"

namespace game {

class LegionChatPanel : public ChatLinesPanel {
public:
    static constexpr const char* NAME = "LegionChatPanel";
    static constexpr int NO_LEGION_TEXT = 915;

    LegionChatPanel(framework::BasicView& view, const std::string& name) : ChatLinesPanel(view, name, 2, true) {}

    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void updateChatInfos(const engine::Value& lines, bool all);
    void onSendTouch();

private:
    bool _firstEnterSelfPanel = true;
};

}  // namespace game

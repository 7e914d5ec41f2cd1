#pragma once
// The world tab: the whole channel at its first show and the unseen lines
// afterwards; sending goes through the store's pacing, the player's own line
// is drawn at once and not again, and a line the server refused comes back
// into an empty entry box.
#include "modules/chat/panel/ChatLinesPanel.h"

namespace game {

class WorldChatPanel : public ChatLinesPanel {
public:
    static constexpr const char* NAME = "WorldChatPanel";

    WorldChatPanel(framework::BasicView& view, const std::string& name) : ChatLinesPanel(view, name, 1, true) {}

    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;
    void update(int ms) override;

    void updateChatInfos(const engine::Value& lines, bool all);
    void onSendTouch();
    void takeRefusedLine();

private:
    bool _firstEnterSelfPanel = true;
};

}  // namespace game

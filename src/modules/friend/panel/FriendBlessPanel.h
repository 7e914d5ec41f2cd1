#pragma once
// The blessings tab: a row per blessing received, each with its collect
// button (dimmed once collected), and a bar with the number collected today
// and the collect-all button, bright while a blessing waits. A tap on a row
// or its head asks for the sender's card. Each show and each store update
// draws the list from the top.
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/friend/panel/FriendRowHeads.h"

namespace engine {
class ListView;
}

namespace game {

class FriendBlessPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "FriendBlessPanel";
    static constexpr int COLLECT_TEXT = 1111, COLLECTED_TEXT = 1112;

    FriendBlessPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "FriendBlessPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void drawList();
    void renderRow(const engine::Value& args);
    void onRowTap(const engine::Value& touch);
    void onCollectTap(const engine::Value& touch);
    void onCollectAllTap(const engine::Value& touch);

private:
    engine::ListView* _listView = nullptr;
    FriendRowHeads _heads;
};

}  // namespace game

#pragma once
// The resolve confirmation, above the other pop-ups: what the resolve gives,
// one row per item with its icon, name and count, and the confirm that sends
// 260003 for the store's types with the resolve type it was shown with (0 by
// quality, 1 one copy from a card). It stays open until the reply.
#include <cstdint>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class ConsigliereTipsPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ConsigliereTipsPanel";
    static constexpr int CONTENT_HEIGHT = 300;
    static constexpr int TITLE_TEXT = 270024;
    static constexpr int DESCRIPTION_TEXT = 270025;
    static constexpr int CONFIRM_TEXT = 270011;
    static constexpr int CANCEL_TEXT = 270020;

    ConsigliereTipsPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ConsigliereTipsPanel") {}

    void finalize() override;
    void initPanel() override;
    // {type, data: the return entries}.
    void onShowHandler(const engine::Value& data) override;

    void sendResolve();
    void renderRow(const engine::Value& args);

private:
    component::RowIcons _icons;
    engine::ListView* _listView = nullptr;
    int64_t _type = 0;
};

}  // namespace game

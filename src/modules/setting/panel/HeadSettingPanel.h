#pragma once
// The head portrait choice: the two lists of HeadPortraitConfig (type 1 and
// type 2) with a mark on the head chosen, which starts at the player's head
// (101 when it has none) on every show. The confirm button sends the chosen
// head with the player's pendant unchanged.
#include <map>

#include "component/UIHeadImg.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class Widget;
}

namespace game {

class HeadSettingPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeadSettingPanel";
    static constexpr const char* TITLE_IMAGE = "setting";
    static constexpr int CONFIRM_TEXT = 1427;
    static constexpr int64_t DEFAULT_HEAD = 101;

    HeadSettingPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "HeadSettingPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void onHeadTouch(const engine::Value& touch);
    void onSureTouch();
    engine::Widget* getHeadRow(int64_t id);
    int64_t getSelected();

private:
    void fillList(const char* path, int64_t type);

    engine::RefPtr<engine::Widget> _model;
    std::map<int64_t, engine::WeakRef<engine::Widget>> _rows;
    std::map<int64_t, engine::RefPtr<component::UIHeadImg>> _heads;
    int64_t _selected = DEFAULT_HEAD;
    int64_t _pendant = DEFAULT_HEAD;
};

}  // namespace game

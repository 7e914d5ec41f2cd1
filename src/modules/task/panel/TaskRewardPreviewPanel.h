#pragma once
// The daily activity's tiers: each tier's points needed and up to four
// rewards with their counts; a reward's icon opens its item tip. The list
// is drawn once and only scrolled back to the top on later shows.
#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class TaskRewardPreviewPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TaskRewardPreviewPanel";
    static constexpr double CONTENT_HEIGHT = 760;
    static constexpr int SLOTS = 4;
    static constexpr int TITLE_TEXT = 1325;
    static constexpr int NEED_TEXT = 1326;

    TaskRewardPreviewPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "TaskRewardPreviewPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    engine::ListView* getListView();
    void onRenderItem(const engine::Value& args);

private:
    engine::ListView* _listView = nullptr;
    engine::Value _tiers = engine::Value::list();
    bool _drawn = false;
    component::RowIcons _icons;
};

}  // namespace game

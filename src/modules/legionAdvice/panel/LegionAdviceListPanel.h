#pragma once
// One tab of the legion intelligence: a list of the store's records, newest
// first, every other row (the first, third, …) on its card background. An
// empty list hides the list widget itself. Each show scrolls to the top and
// draws the store's list; the store's event draws it again while the tab is
// shown. A tab differs by the list it reads and by how a row shows a record.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class LegionAdviceListPanel : public framework::BasicPanel {
public:
    LegionAdviceListPanel(framework::BasicView& view, const std::string& name, std::string kind)
        : BasicPanel(view, name, engine::Value(), nullptr, false, std::move(kind)) {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void updateAdviceInfo();
    void renderRow(const engine::Value& args);

protected:
    virtual engine::Value records() = 0;
    virtual void drawRecord(engine::Widget* row, const engine::Value& record) = 0;

private:
    engine::ListView* _listView = nullptr;
};

}  // namespace game

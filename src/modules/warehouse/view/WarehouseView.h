#pragma once
// The warehouse screen's view: its one panel, shown as the view is built,
// the module's refreshes handed on to it and its item requests passed up.
#include "framework/module/BasicView.h"

namespace game {

class WarehousePanel;

class WarehouseView : public framework::BasicView {
public:
    explicit WarehouseView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "WarehouseView") {}

    WarehousePanel* getWarehousePanel();

    void hideModuleHandler();
    void onWarehouseListInfo();
    void onItemReq(const engine::Value& request);
    void onItemBufferUpdate();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game

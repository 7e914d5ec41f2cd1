#pragma once
// The ordnance warehouse's view: the main panel with its three tabs, the tab
// pages and the batch dialog; the main panel is shown when the view is
// built. Every show of the module runs the shown panels' onShowHandler
// again, so each opening starts on the parts tab drawn afresh. The store's
// events redraw a tab only while it is visible. The view keeps the one
// resolve preview its panels open, over the module's root.
#include <optional>

#include "component/UIResolvePreview.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicView.h"

namespace game {

class PWBatchSelectPanel;

class PartsWarehouseView : public framework::BasicView {
public:
    explicit PartsWarehouseView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "PartsWarehouseView") {}

    void finalize() override;
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

    void updatePartsListView();
    void updatePieceListView();
    void updateMaterialListView();
    // The batch dialog for parts (1) or pieces (2).
    void showBatchSelect(int type);
    // The resolve preview of a request {tag, isBatch, datas}, replacing one still open.
    void showResolvePreview(framework::BasicPanel& host, const engine::Value& request);
    void hideModuleHandler();

    PWBatchSelectPanel* getBatchSelectPanel();
    component::UIResolvePreview* getResolvePreview() const { return _preview.get(); }

protected:
    void registerPanels() override;
    void initView() override;

private:
    // The panel when it has been built and is shown, else null.
    framework::BasicPanel* shownPanel(const char* name);

    engine::RefPtr<component::UIResolvePreview> _preview;
};

}  // namespace game

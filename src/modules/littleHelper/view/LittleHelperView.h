#pragma once
// The help menu's view: the category menu on every showing, the topic menu
// of a category on its button.
#include "framework/module/BasicView.h"

namespace game {

class LittleHelperView : public framework::BasicView {
public:
    explicit LittleHelperView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "LittleHelperView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void hideModuleHandler();
    void showMainPanel();
    void showChoicePanel(int category);

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game

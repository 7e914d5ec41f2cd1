#pragma once
// A view built around one main panel: every show of its module shows that
// panel, and hideModuleHandler raises "hide_self_event", which closes the
// module. Subclasses register their panels and pass the module's updates on
// to the panels that are visible.
#include <optional>
#include <string>

#include "framework/module/BasicView.h"

namespace framework {

class MainPanelView : public BasicView {
public:
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void hideModuleHandler();

protected:
    // `kind` names the class for the live count; `mainPanel` is the NAME of
    // a panel the subclass registers.
    MainPanelView(const engine::RefPtr<engine::Node>& root, std::string kind, std::string mainPanel)
        : BasicView(root, std::move(kind)), _mainPanel(std::move(mainPanel)) {}

private:
    std::string _mainPanel;
};

}  // namespace framework

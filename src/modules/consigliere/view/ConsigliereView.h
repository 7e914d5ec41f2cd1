#pragma once
// The counsellor screen's view: the list panel, shown on every opening, the
// counsellor card, the upgrade, the advance and the resolve pop-ups; the mode the module was opened in (status mode posts
// a counsellor to a team).
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class AdvancePanel;
class ConsiglierePanel;
class ConsigliereInfoPanel;

class ConsigliereView : public framework::BasicView {
public:
    explicit ConsigliereView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "ConsigliereView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

    ConsiglierePanel* getListPanel();
    ConsigliereInfoPanel* getInfoPanel();

    void updateView(const engine::Value& counsellors);
    void showOtherView(const engine::Value& data);
    void resolveSuccess();
    void upgradeSuccess();
    void advanceSuccess(const engine::Value& reply);
    void updateAdvView(const engine::Value& chosen);
    void onOneKeySuc(const engine::Value& newids);
    void onReconnect();
    void hideModuleHandler();
    void onShowStatus(bool status) { _status = status; }
    bool onGetShowStatus() const { return _status; }

protected:
    void registerPanels() override;

private:
    AdvancePanel* advance();

    bool _status = false;
};

}  // namespace game

#pragma once
// The counsellor gallery's view: the tabbed lists, shown on every opening,
// and the card of one type.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class ConsigliereImgAllPanel;
class ConsigliereImgInfoPanel;

class ConsigliereImgView : public framework::BasicView {
public:
    explicit ConsigliereImgView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "ConsigliereImgView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

    ConsigliereImgAllPanel* getAllPanel();
    ConsigliereImgInfoPanel* getInfoPanel();
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game

#pragma once
// The recharge share's main page: the full-screen frame with the tab bar.
// Every show selects the description tab and shows on the packages tab the
// number of open packages, when there are any.
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ChargeSharePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ChargeSharePanel";
    static constexpr const char* TITLE_IMAGE = "legshare";
    static constexpr int DESC_TAB_TEXT = 249997, PKG_TAB_TEXT = 249998;

    ChargeSharePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ChargeSharePanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void updateRad();
    void onDescTab();
    void onPkgTab();
    int64_t getTab();

    // A package name's colour by its reward's quality; 6 and 7 stay white.
    engine::Color3B getColor(int64_t quality);

private:
    int64_t _tab = 1;
};

}  // namespace game

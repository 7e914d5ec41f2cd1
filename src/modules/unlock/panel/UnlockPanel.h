#pragma once
// The unlock popup's panel. At every show it collects the NewFunctionOpenConfig
// rows of the level reached (functions opened now), then the rows they name
// as coming next, and reveals up to CARDS of them one after another,
// CARD_STEP_MS apart, each with its toolbar icon, description and mark.
// Touches are ignored for GUARD_MS; the next one closes the popup and tells
// the effect queue the popup is done.
#include <array>
#include <string>

#include "component/UICCBLayer.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class UnlockPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "UnlockPanel";
    static constexpr const char* BACKGROUND = "bg/get/bg.webp";
    static constexpr const char* BACKGROUND_EFFECT = "rgb-hdwj-bg";
    static constexpr const char* TITLE_EFFECT = "rgb-gnkq-zi";
    static constexpr const char* ICON_EFFECT = "rgb-gnkq-gongneng";
    static constexpr const char* SOUND = "yx_jiesuo";
    static constexpr int CARDS = 3;
    static constexpr int CARD_STEP_MS = 500;
    static constexpr int GUARD_MS = 1500;
    enum Kind { OPENED = 1, COMING = 2 };

    UnlockPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "UnlockPanel") {}

    void finalize() override;
    void initPanel() override;
    // `data`: {openType, openLevel}.
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;

    void playAnimation();
    void stopAnimation();
    void endRender();
    void updateUnlockFunction(int64_t openType, int64_t openLevel);
    void renderFunction(engine::Node* card, const engine::Value& row, Kind kind, int position);
    void onRootPanelTouch();

    bool isRendering();
    bool isAnimationStopped();

private:
    void reveal(int position);

    bool _startRender = false;
    bool _isStopAnimation = true;
    engine::RefPtr<component::UICCBLayer> _titleEffect;
    engine::RefPtr<component::UICCBLayer> _backgroundEffect;
    std::array<engine::RefPtr<component::UICCBLayer>, CARDS> _iconEffects;
    std::array<Kind, CARDS> _kinds{};
    // One reveal callback a card, so a new popup's reveal replaces a pending one.
    std::array<engine::Callback, CARDS> _reveals;
};

}  // namespace game

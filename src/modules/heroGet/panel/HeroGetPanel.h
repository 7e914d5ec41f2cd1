#pragma once
// The hero reveal's panel. It shows the heroes of its queue one at a time:
// the reveal effect in "getImg" with the hero's portrait and its name written
// top to bottom in its quality colour, and the talent text, which appears
// TALENT_DELAY_MS after the hero. Taps during that time are ignored; a tap
// after it shows the next hero, and the tap after the last closes the
// screen and lets the effect queue go on. Lists handed to an open reveal
// join the heroes still waiting.
#include <deque>
#include <string>

#include "component/UICCBLayer.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class HeroGetPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroGetPanel";
    static constexpr const char* BACKGROUND = "bg/get/bg.webp";
    static constexpr const char* BACKGROUND_EFFECT = "rgb-hdwj-bg";
    static constexpr const char* HERO_EFFECT = "rgb-hdwj";
    static constexpr int TALENT_DELAY_MS = 900;
    static constexpr double PORTRAIT_LIFT = 50;

    HeroGetPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "HeroGetPanel") {}

    void finalize() override;
    void initPanel() override;
    // `data`: the list of hero type ids to add to the queue.
    void onShowHandler(const engine::Value& data) override;

    void updateHero();
    void onTap();

    // The hero on show; 0 before the first.
    int64_t getShownHero();
    std::size_t getWaiting();
    bool isBusy();
    component::UICCBLayer* getHeroEffect();

private:
    void onTalentDue();

    std::deque<int64_t> _queue;
    bool _busy = false;
    int64_t _shown = 0;
    engine::RefPtr<component::UICCBLayer> _heroEffect;
    engine::RefPtr<component::UICCBLayer> _backgroundEffect;
};

}  // namespace game

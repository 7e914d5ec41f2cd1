#pragma once
// The light show of one VIP chest, attached to the chest's picture: a side
// flash, a burst and two rays over the other two chests, each a frame clip.
// Playing it hides the rays and plays the flash once, then after 1000 ms the
// burst once, then after 1200 ms both rays in a loop; each one-off clip hides
// when it ends. Hiding it hides all four and drops both pending timers. The
// clips leave their chest with finalize.
#include <array>
#include <memory>

#include "component/UIMovieClip.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace game {

class TimerManager;

class VipBoxEffect : public engine::Ref {
public:
    static constexpr const char* FLASH_CLIP = "rpg-time";
    static constexpr const char* BURST_CLIP = "rpg-Criticalpoint";
    static constexpr const char* RAY_CLIP = "rpg-lightspot";
    static constexpr int BURST_DELAY_MS = 1000;
    static constexpr int RAYS_DELAY_MS = 1200;

    // `rays` are the other two chests' places in the chest's own coordinates.
    VipBoxEffect(TimerManager& timers, engine::Node* box, const std::array<engine::Vec2, 2>& rays);
    ~VipBoxEffect() override;

    void play();
    void hide();
    void finalize();

    bool isFlashShown() const;
    bool isBurstShown() const;
    bool areRaysShown() const;

private:
    void playBurst();
    void playRays();
    void hideFlash();
    void hideBurst();

    TimerManager& _timers;
    std::unique_ptr<component::UIMovieClip> _flash;
    std::unique_ptr<component::UIMovieClip> _burst;
    std::array<std::unique_ptr<component::UIMovieClip>, 2> _rays;
};

}  // namespace game

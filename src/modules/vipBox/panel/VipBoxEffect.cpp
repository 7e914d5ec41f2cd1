/*
 * Creates the four clips hidden on the chest's picture and drives them with two one-shot timers
 * and the clips' own end callbacks. play() starts the sequence, hide() cancels it at whatever
 * point it has reached, and finalize() also releases the clips, after which play() must not be
 * called.
 */
#include "modules/vipBox/panel/VipBoxEffect.h"

#include "game/manager/TimerManager.h"

namespace game {

namespace {

bool shown(const std::unique_ptr<component::UIMovieClip>& clip) {
    return clip && clip->getRootNode() && clip->getRootNode()->isVisible();
}

}  // namespace

VipBoxEffect::VipBoxEffect(TimerManager& timers, engine::Node* box,
                           const std::array<engine::Vec2, 2>& rays)
    : Ref("VipBoxEffect"), _timers(timers) {
    const engine::Size size = box ? box->getContentSize() : engine::Size();
    auto make = [box](const char* name, engine::Vec2 at) {
        auto clip = std::make_unique<component::UIMovieClip>(name);
        clip->setParent(box);
        clip->setPosition(at.x, at.y);
        clip->setVisible(false);
        return clip;
    };
    const engine::Vec2 middle{size.width / 2, size.height / 2};
    // Places are in the chest's own coordinates: on a 200 by 100 picture the flash is at (200,
    // 50), its side edge, and the burst at (100, 50).
    _flash = make(FLASH_CLIP, {size.width, middle.y});
    _burst = make(BURST_CLIP, middle);
    for (std::size_t i = 0; i < _rays.size(); ++i) _rays[i] = make(RAY_CLIP, rays[i]);
}

VipBoxEffect::~VipBoxEffect() { finalize(); }

void VipBoxEffect::play() {
    // The rays loop without an end callback, so those of an earlier play could still be showing.
    for (auto& ray : _rays) ray->setVisible(false);
    _flash->setVisible(true);
    _flash->play(false, engine::Callback::of<&VipBoxEffect::hideFlash>(this));
    // Both delays count from this call, so the rays start 200 ms after the burst (1200 - 1000).
    _timers.addOnce(BURST_DELAY_MS, engine::Callback::of<&VipBoxEffect::playBurst>(this), this);
    _timers.addOnce(RAYS_DELAY_MS, engine::Callback::of<&VipBoxEffect::playRays>(this), this);
}

void VipBoxEffect::playBurst() {
    _burst->setVisible(true);
    _burst->play(false, engine::Callback::of<&VipBoxEffect::hideBurst>(this));
}

void VipBoxEffect::playRays() {
    for (auto& ray : _rays) {
        ray->setVisible(true);
        ray->play(true);
    }
}

void VipBoxEffect::hideFlash() { _flash->setVisible(false); }
void VipBoxEffect::hideBurst() { _burst->setVisible(false); }

void VipBoxEffect::hide() {
    // Without this a timer still pending would bring the burst or the rays back after hiding.
    _timers.remove(engine::Callback::of<&VipBoxEffect::playBurst>(this), this);
    _timers.remove(engine::Callback::of<&VipBoxEffect::playRays>(this), this);
    for (auto* clip : {_flash.get(), _burst.get(), _rays[0].get(), _rays[1].get()}) {
        if (!clip) continue;
        clip->stopAllActions();
        clip->setVisible(false);
    }
}

void VipBoxEffect::finalize() {
    // The clips are reset below, so a second call, such as the destructor's after an explicit
    // finalize, ends here.
    if (!_flash) return;
    hide();
    _flash->finalize();
    _burst->finalize();
    for (auto& ray : _rays) ray->finalize();
    _flash.reset();
    _burst.reset();
    for (auto& ray : _rays) ray.reset();
}

bool VipBoxEffect::isFlashShown() const { return shown(_flash); }
bool VipBoxEffect::isBurstShown() const { return shown(_burst); }
bool VipBoxEffect::areRaysShown() const { return shown(_rays[0]) && shown(_rays[1]); }

}  // namespace game

/*
 * Plays one animation of a shared skeleton and draws the resulting figure. setAnimation schedules
 * tick, which hands the frame time to update; that moves _time, reports the events and the end it
 * passes, and has pose rebuild the bones and slots that drawing reads. Listeners run in the middle
 * of these steps and may change the track, so a change raises _entry, and a step that finds it
 * different after a notification leaves the new track's state alone. _animation points into _data,
 * whose reference keeps it alive.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Keyframes.h"
#include "engine/core/Log.h"
#include "engine/draw/SpriteEffect.h"
#include "engine/render/RenderContext.h"
#include "engine/text/Graphics.h"

namespace engine {

namespace {

// Scales first, then rotates, then moves, so x and y are not affected by the scale or rotation
// given here. pose and drawSlots append the outer transforms in the same left-to-right order.
AffineTransform localTransform(double x, double y, double rotation, double sx, double sy) {
    return AffineTransform::scaling(sx, sy)
        .concat(AffineTransform::rotation(rotation))
        .concat(AffineTransform::translation(x, y));
}

// The value of keys at t, `n` numbers.
void sample(const std::vector<SkeletonKey>& keys, double t, int n, double* out) {
    // Needs at least one key, which holds because the reader leaves empty timelines out. Between
    // values 10 and 20 a fraction of 0.25 gives 12.5.
    KeySpan span = findKeySpan(keys, t);
    const SkeletonKey& a = keys[span.from];
    const SkeletonKey& b = keys[span.to];
    for (int i = 0; i < n; ++i) out[i] = a.v[i] + (b.v[i] - a.v[i]) * span.fraction;
}

// Clamping comes before the rounding half is added, so 255 becomes 255.5 and is cut to 255 instead
// of leaving the range of a byte.
uint8_t byteOf(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); }

}  // namespace

RefPtr<SkeletonAnimation> SkeletonAnimation::create(RefPtr<SkeletonData> data) {
    return RefPtr<SkeletonAnimation>(new SkeletonAnimation(std::move(data)));
}

// The pose arrays are sized through _data because data has been moved from by then; this needs
// _data to stay declared before _bones and _slots. The closing pose() fills them with the setup
// pose, so the skeleton can be drawn or queried before an animation is set.
SkeletonAnimation::SkeletonAnimation(RefPtr<SkeletonData> data)
    : Node("SkeletonAnimation"),
      _data(std::move(data)),
      _bones(_data->bones.size()),
      _slots(_data->slots.size()) {
    pose();
}

bool SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    if (trackIndex != 0) {
        logWarn("skeleton: only track 0 plays; asked for track " + std::to_string(trackIndex));
        return false;
    }
    // Looked up before anything changes, so an unknown name leaves the current animation playing.
    const SkeletonAnimationData* next = _data->findAnimation(name);
    if (!next) {
        logWarn("skeleton: no animation \"" + name + "\"");
        return false;
    }
    // _animation still points at the old animation here, so "end" carries the old name. Setting
    // the name that already plays restarts it the same way.
    if (_animation) {
        ++_entry;
        notify(_onEnd, "end");
    }
    ++_entry;
    _animation = next;
    _loop = loop;
    _time = 0;
    _loops = 0;
    _completed = false;
    _started = false;
    schedule(Callback::of<&SkeletonAnimation::tick>(this));
    // The start listener may set or clear the track itself; _entry then differs and the pose has
    // already been made for that newer state.
    unsigned entry = _entry;
    notify(_onStart, "start");
    if (entry == _entry) pose();
    return true;
}

void SkeletonAnimation::clearTracks() {
    if (!_animation) return;
    // "end" goes out while _animation is still set, since notify sends nothing without one. The
    // pose made afterwards is the setup pose.
    ++_entry;
    notify(_onEnd, "end");
    _animation = nullptr;
    _time = 0;
    pose();
}

std::string SkeletonAnimation::getCurrentAnimationName() const {
    return _animation ? _animation->name : "";
}

void SkeletonAnimation::notify(const Callback& listener, const char* type,
                               const SkeletonEvent* event) {
    if (!listener || !_animation) return;
    Value e = Value::map({{"type", type},
                          {"trackIndex", 0},
                          {"animation", _animation->name},
                          {"loopCount", _loops}});
    if (event) {
        e.set("name", event->name);
        e.set("time", event->time);
    }
    RefPtr<SkeletonAnimation> hold(this);  // a listener may remove this node
    Callback call = listener;              // or replace itself
    call(e);
}

bool SkeletonAnimation::fireEvents(double from, double to, bool includeStart,
                                   std::vector<bool>& fired) {
    unsigned entry = _entry;
    const auto& events = _animation->events;
    // update passes the same vector to both passes of a frame, so this resize keeps the flags set
    // by the first pass.
    fired.resize(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const SkeletonEvent& ev = events[i];
        if (ev.time > to) break;
        // An event exactly at `from` belongs to the step before, except at the start of a lap,
        // where includeStart lets it through.
        if ((ev.time > from || (includeStart && ev.time == from)) && !fired[i]) {
            fired[i] = true;
            notify(_onEvent, "event", &ev);
            if (entry != _entry) return false;
        }
    }
    return true;
}

void SkeletonAnimation::tick(const Value& dt) { update(dt.asReal()); }

void SkeletonAnimation::update(double dt) {
    if (!_animation || _completed) return;
    unsigned entry = _entry;
    const double duration = _animation->duration;
    double from = _time;
    double to = _time + dt * _timeScale;
    std::vector<bool> fired;
    while (true) {
        if (!fireEvents(from, std::min(to, duration), !_started, fired)) return;
        _started = true;
        if (to < duration) {
            _time = to;
            break;
        }
        ++_loops;
        notify(_onComplete, "complete");
        // A listener that changed the track has already given _time its new value; going on would
        // overwrite it.
        if (entry != _entry) return;
        // A duration of 0 completes here even when looping, as fmod by 0 gives no usable time.
        if (!_loop || duration <= 0) {
            _time = duration;
            _completed = true;
            break;
        }
        // Laps the frame went past are skipped: each event and "complete"
        // comes at most once a frame, as the scheduler runs a late timer once.
        to = std::fmod(to - duration, duration);
        // `to` is now below the duration, so the next pass is the last. A step from 0.4 to 2.9
        // with a duration of 1 goes on to 0.9, and `fired` keeps an event at 0.5 from being sent
        // twice.
        from = 0;
        _started = false;
    }
    pose();
}

// Starts again from the setup values, so offsets do not pile up from frame to frame: a bone set up
// at x 10 with a sampled translate of 2 stands at 12 however often this runs. Scale keys are
// factors, while slot colours replace the setup colour.
void SkeletonAnimation::pose() {
    const auto& bones = _data->bones;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = bones[i];
        _bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY, {}};
    }
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const SlotData& s = _data->slots[i];
        _slots[i] = {{double(s.color.r), double(s.color.g), double(s.color.b), double(s.color.a)},
                     s.attachment};
    }
    if (_animation) {
        double v[4];
        for (const BoneTimeline& t : _animation->bones) {
            BonePose& p = _bones[t.bone];
            switch (t.property) {
                case BoneProperty::Translate:
                    sample(t.keys, _time, 2, v);
                    p.x += v[0];
                    p.y += v[1];
                    break;
                case BoneProperty::Rotate:
                    sample(t.keys, _time, 1, v);
                    p.rotation += v[0];
                    break;
                case BoneProperty::Scale:
                    sample(t.keys, _time, 2, v);
                    p.scaleX *= v[0];
                    p.scaleY *= v[1];
                    break;
            }
        }
        for (const SlotTimeline& t : _animation->slots) {
            SlotPose& p = _slots[t.slot];
            if (t.property == SlotProperty::Color) {
                sample(t.keys, _time, 4, p.color);
            } else {
                // An attachment cannot be blended, so the span's earlier key counts whatever the
                // fraction.
                p.attachment = t.keys[findKeySpan(t.keys, _time).from].attachment;
            }
        }
    }
    // Parents come before their children in the list, so a parent's world transform already
    // belongs to this pose when a child uses it.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePose& p = _bones[i];
        p.world = localTransform(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        if (bones[i].parent >= 0) p.world = p.world.concat(_bones[bones[i].parent].world);
    }
}

AffineTransform SkeletonAnimation::boneWorldTransform(const std::string& bone) const {
    for (std::size_t i = 0; i < _data->bones.size(); ++i) {
        if (_data->bones[i].name == bone) return _bones[i].world;
    }
    return {};
}

Color4B SkeletonAnimation::slotColor(const std::string& slot) const {
    for (std::size_t i = 0; i < _data->slots.size(); ++i) {
        if (_data->slots[i].name != slot) continue;
        const double* c = _slots[i].color;
        return {byteOf(c[0]), byteOf(c[1]), byteOf(c[2]), byteOf(c[3])};
    }
    return {};
}

// An unknown slot and a slot showing nothing both give "".
std::string SkeletonAnimation::slotAttachment(const std::string& slot) const {
    for (std::size_t i = 0; i < _data->slots.size(); ++i) {
        if (_data->slots[i].name != slot) continue;
        int a = _slots[i].attachment;
        return a < 0 ? "" : _data->slots[i].attachments[a].name;
    }
    return "";
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Uses the outline known at this moment; setOutline starts no decoding itself.
    _data->decodePicturesAhead(_outline);
}

void SkeletonAnimation::setOutline(const Color3B& color) {
    if (_outline && _outline->r == color.r && _outline->g == color.g && _outline->b == color.b)
        return;
    _outline = color;
    // The baked frames carry the old colour; they are made again as outlinedRegion is asked for
    // them.
    _outlined.clear();
}

const SpriteFrame* SkeletonAnimation::outlinedRegion(int region, int* grownBy) {
    if (_outlined.size() != _data->regions.size()) _outlined.assign(_data->regions.size(), {});
    Outlined& o = _outlined[region];
    if (!o.tried) {
        // Set before the attempt, so a region that cannot be baked is not tried again on each
        // draw, until the colour changes.
        o.tried = true;
        const AtlasRegion& r = _data->regions[region];
        if (Texture* page = _data->pageTexture(r.page)) {
            auto source = SpriteFrame::create(RefPtr<Texture>(page), r.rect, r.rotated, Vec2(),
                                              r.rect.size);
            Graphics* g = Graphics::current();
            o.frame = bakeEffect(*source, SpriteEffect::outline(*_outline),
                                 g ? &g->textures() : nullptr, &o.grownBy);
        }
    }
    *grownBy = o.grownBy;
    return o.frame.get();
}

void SkeletonAnimation::drawSlots(RenderContext& context, const AffineTransform& toWindow,
                                  bool outlines) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const SlotPose& p = _slots[i];
        if (p.attachment < 0) continue;
        const SlotData& slot = _data->slots[i];
        const RegionAttachment& att = slot.attachments[p.attachment];
        const AtlasRegion& region = _data->regions[att.region];
        // From the attachment to its bone, to this node, to the window.
        AffineTransform t = localTransform(att.x, att.y, att.rotation, att.scaleX, att.scaleY)
                                .concat(_bones[slot.bone].world)
                                .concat(toWindow);
        Color4B tint = {byteOf(p.color[0]), byteOf(p.color[1]), byteOf(p.color[2]),
                        byteOf(p.color[3])};
        Rect local(-att.width / 2, -att.height / 2, att.width, att.height);
        if (outlines) {
            int grown = 0;
            const SpriteFrame* f = outlinedRegion(att.region, &grown);
            // The size check also guards the divisions below against zero.
            if (!f || region.rect.size.width <= 0 || region.rect.size.height <= 0) continue;
            // The ring, in region pixels, scaled as the attachment scales its region.
            double gx = grown * att.width / region.rect.size.width;
            // A region 50 pixels wide, drawn 100 wide with a ring of 3, gets a gx of 6: the quad
            // is 112 wide and the figure inside keeps its size.
            double gy = grown * att.height / region.rect.size.height;
            // The slot's tint does not reach the ring, but its alpha does, so the ring fades with
            // the slot.
            context.quad(f->getTexture(), BlendMode::Normal, t,
                         Rect(local.origin.x - gx, local.origin.y - gy, local.size.width + 2 * gx,
                              local.size.height + 2 * gy),
                         f->getUv(),
                         context.vertexColor(Color3B::white(), tint.a));
            continue;
        }
        Texture* texture = _data->pageTexture(region.page);
        if (!texture) continue;
        context.quad(texture, BlendMode::Normal, t, local,
                     QuadUv::of(*texture, region.rect, region.rotated),
                     context.vertexColor({tint.r, tint.g, tint.b}, tint.a));
    }
}

void SkeletonAnimation::draw(RenderContext& context, const AffineTransform& toWindow) {
    if (_outline) drawSlots(context, toWindow, true);
    drawSlots(context, toWindow, false);
}

}  // namespace engine

#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Sprite.h"

namespace engine {

namespace {

uint8_t byteOf(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

bool isStep(TrackProperty p) { return p == TrackProperty::Visible || p == TrackProperty::Frame; }

}  // namespace

void TimelineTrack::apply(double t) const {
    Node* node = target.get();
    if (!node || keys.empty()) return;
    // The last key at or before t, and the one after it.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](double time, const TimelineKey& k) { return time < k.time; });
    const TimelineKey& from = next == keys.begin() ? *next : *(next - 1);
    double v[3] = {from.v[0], from.v[1], from.v[2]};
    if (next != keys.begin() && next != keys.end() && !from.instant && !isStep(property)) {
        double span = next->time - from.time;
        double f = span > 0 ? (t - from.time) / span : 1;
        for (int i = 0; i < 3; ++i) v[i] = from.v[i] + (next->v[i] - from.v[i]) * f;
    }
    switch (property) {
        case TrackProperty::Position: node->setPosition(v[0], v[1]); break;
        case TrackProperty::Scale: node->setScale(v[0], v[1]); break;
        case TrackProperty::Rotation: node->setRotation(v[0]); break;
        case TrackProperty::Opacity: node->setOpacity(byteOf(v[0])); break;
        case TrackProperty::Color:
            node->setColor({byteOf(v[0]), byteOf(v[1]), byteOf(v[2])});
            break;
        case TrackProperty::Visible: node->setVisible(v[0] != 0); break;
        case TrackProperty::Frame:
            if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setSpriteFrame(from.frame);
            break;
    }
}

}  // namespace engine

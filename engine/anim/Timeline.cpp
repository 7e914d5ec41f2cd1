/*
 * Evaluates one keyframed track at a given time and writes the result to its node. The key span
 * around that time gives a start key and a fraction, and the property selects the setter that
 * receives the held or blended values.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Keyframes.h"
#include "engine/draw/Sprite.h"

namespace engine {

namespace {

// Rounds and clamps before the cast, so 254.6 gives 255, 300 gives 255 and -3 gives 0 instead of
// wrapping.
uint8_t byteOf(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Blending visibility from 0 to 1 would give a non-zero value, hence a shown node, just after the
// earlier key.
bool isStep(TrackProperty p) { return p == TrackProperty::Visible || p == TrackProperty::Frame; }

}  // namespace

void TimelineTrack::apply(double t) const {
    Node* node = target.get();
    if (!node || keys.empty()) return;
    KeySpan span = findKeySpan(keys, t);
    const TimelineKey& from = keys[span.from];
    double v[3] = {from.v[0], from.v[1], from.v[2]};
    if (span.to != span.from && !from.instant && !isStep(property)) {
        const TimelineKey& to = keys[span.to];
        // With 10 at the earlier key, 20 at the later one and a fraction of 0.25, this gives 12.5.
        for (int i = 0; i < 3; ++i) v[i] = from.v[i] + (to.v[i] - from.v[i]) * span.fraction;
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

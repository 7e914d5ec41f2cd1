/*
 * Plays keyframe animations on a widget tree and keeps them in a store by file. A play looks up
 * each track's widget and runs one interval action on the tree's root, which at each update
 * interpolates between keys and writes the result to the widgets. Trees, widgets and running
 * actions are held by weak references, so a play fails once its tree is gone. The action shares
 * ownership of the spec and can outlast the object that started it.
 */
#include "engine/ui/LayoutAnimations.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/ui/WidgetPath.h"

namespace engine {

namespace {

// Every curve maps 0 to 0 and 1 to 1, so key values are met exactly. InOut joins two parabolas at
// 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
double eased(KeyEase ease, double t) {
    switch (ease) {
        case KeyEase::In: return t * t;
        case KeyEase::Out: return 1 - (1 - t) * (1 - t);
        case KeyEase::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case KeyEase::Linear: break;
    }
    return t;
}

void apply(Node& node, AnimatedProperty property, const double* v) {
    switch (property) {
        case AnimatedProperty::Position: node.setPosition(v[0], v[1]); break;
        case AnimatedProperty::Scale: node.setScale(v[0], v[1]); break;
        case AnimatedProperty::Rotation: node.setRotation(v[0]); break;
        case AnimatedProperty::Opacity:
            // Rounded and clamped before the cast: 255.6 rounds to 256 and becomes 255 instead of
            // wrapping to 0.
            node.setOpacity(static_cast<uint8_t>(std::clamp(std::lround(v[0]), 0L, 255L)));
            break;
        case AnimatedProperty::Color: {
            auto c = [&](int i) {
                return static_cast<uint8_t>(std::clamp(std::lround(v[i]), 0L, 255L));
            };
            node.setColor({c(0), c(1), c(2)});
            break;
        }
        case AnimatedProperty::Visible: node.setVisible(v[0] != 0); break;
    }
}

// Moves every track's widget to where the animation stands at each step.
class LayoutAnimationAction : public ActionInterval {
public:
    // The base is built before the members, so the duration is read before spec is moved into
    // _spec.
    LayoutAnimationAction(std::shared_ptr<const AnimationSpec> spec,
                          std::vector<WeakRef<Node>> targets, Callback onEnd)
        : ActionInterval("LayoutAnimationAction", spec->duration),
          _spec(std::move(spec)),
          _targets(std::move(targets)),
          _onEnd(std::move(onEnd)) {}

    RefPtr<Action> clone() const override {
        return RefPtr<Action>(new LayoutAnimationAction(_spec, _targets, _onEnd));
    }

    void update(double t) override {
        double time = t * _spec->duration;
        for (std::size_t i = 0; i < _spec->tracks.size(); ++i) {
            // Targets and tracks share an index; a null target is skipped without shifting the
            // others.
            Node* node = _targets[i].get();
            if (!node) continue;
            const AnimationTrack& track = _spec->tracks[i];
            // The temporary array lives until the end of this statement, so the pointer stays
            // valid during apply().
            apply(*node, track.property, valueAt(track, time).data());
        }
    }

    void step(double dt) override {
        ActionInterval::step(dt);
        if (isDone() && !_ended) {
            // Set before the call, so a further step cannot run the callback again.
            _ended = true;
            if (_onEnd) guarded("layout animation end", [&] { _onEnd(); });
        }
    }

private:
    // Needs at least one key, in time order. With x = 10 at time 1 (ease In) and x = 30 at time 3,
    // time 2 gives f = 0.5, eased to 0.25, hence 15.
    static std::array<double, 3> valueAt(const AnimationTrack& track, double time) {
        const auto& keys = track.keys;
        // Finds the first key later than time. Of several keys at the same time the last becomes
        // a, so the value jumps there.
        auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](double t, const AnimationKey& k) { return t < k.time; });
        // Before the first key, f clamps to 0 between the first two keys and holds the first
        // value; a lone key is paired with itself.
        if (next == keys.begin())
            next = keys.begin() + 1 < keys.end() ? keys.begin() + 1 : keys.begin();
        if (next == keys.end()) {
            const AnimationKey& last = keys.back();
            return {last.value[0], last.value[1], last.value[2]};
        }
        const AnimationKey& b = *next;
        const AnimationKey& a = next == keys.begin() ? b : *(next - 1);
        double span = b.time - a.time;
        double f = span > 0 ? std::clamp((time - a.time) / span, 0.0, 1.0) : 1;
        // Visibility switches at keys; the other properties move between them.
        if (track.property == AnimatedProperty::Visible) f = f >= 1 - 1e-9 ? 1 : 0;
        f = eased(a.ease, f);
        return {a.value[0] + (b.value[0] - a.value[0]) * f,
                a.value[1] + (b.value[1] - a.value[1]) * f,
                a.value[2] + (b.value[2] - a.value[2]) * f};
    }

    std::shared_ptr<const AnimationSpec> _spec;
    std::vector<WeakRef<Node>> _targets;
    Callback _onEnd;
    bool _ended = false;
};

}  // namespace

LayoutAnimation::LayoutAnimation(std::shared_ptr<const AnimationSpec> spec, Widget* root)
    : _spec(std::move(spec)), _root(root) {}

bool LayoutAnimation::play(Callback onEnd) {
    RefPtr<Widget> root = _root.lock();
    if (!root) return false;
    stop();
    std::vector<WeakRef<Node>> targets;
    targets.reserve(_spec->tracks.size());
    // Looked up at each play and in track order, since update() pairs them by index.
    for (const auto& track : _spec->tracks)
        targets.emplace_back(findWidgetByPath(root.get(), track.widgetPath));
    RefPtr<Action> action(new LayoutAnimationAction(_spec, std::move(targets), std::move(onEnd)));
    _running = WeakRef<Action>(root->runAction(action));
    return true;
}

void LayoutAnimation::stop() {
    RefPtr<Action> running = _running.lock();
    RefPtr<Widget> root = _root.lock();
    if (running && root) root->stopAction(running.get());
    _running = WeakRef<Action>();
}

bool LayoutAnimation::isPlaying() const {
    Action* running = _running.get();
    return running && !running->isDone() && running->getTarget();
}

// "ui/Shop.ExportJson" gives "Shop.ExportJson"; files of one name in two directories share an
// entry.
std::string LayoutAnimations::keyOf(const std::string& file) {
    auto slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

// The first of two equal names wins. The store owns the result, which dangles after a bind() or
// release of its file.
LayoutAnimation* LayoutAnimations::getAnimation(const std::string& file,
                                                const std::string& name) const {
    auto it = _files.find(keyOf(file));
    if (it == _files.end()) return nullptr;
    for (const auto& a : it->second) {
        if (a->getName() == name) return a.get();
    }
    return nullptr;
}

bool LayoutAnimations::play(const std::string& file, const std::string& name, Callback onEnd) {
    LayoutAnimation* a = getAnimation(file, name);
    return a && a->play(std::move(onEnd));
}

void LayoutAnimations::stop(const std::string& file, const std::string& name) {
    if (LayoutAnimation* a = getAnimation(file, name)) a->stop();
}

void LayoutAnimations::releaseFile(const std::string& file) {
    auto it = _files.find(keyOf(file));
    if (it == _files.end()) return;
    // Destroying a LayoutAnimation does not stop its action, so the stop must come before the
    // erase.
    for (const auto& a : it->second) a->stop();
    _files.erase(it);
}

void LayoutAnimations::releaseAll() {
    for (const auto& [file, list] : _files) {
        for (const auto& a : list) a->stop();
    }
    _files.clear();
}

void LayoutAnimations::bind(const std::string& file,
                            const std::vector<std::shared_ptr<const AnimationSpec>>& specs,
                            Widget* root) {
    // Plays already running on an earlier tree go on to their end.
    if (specs.empty()) {
        // Without this, animations bound to an earlier tree would still be found.
        _files.erase(keyOf(file));
        return;
    }
    auto& list = _files[keyOf(file)];
    list.clear();
    for (const auto& spec : specs) list.push_back(std::make_unique<LayoutAnimation>(spec, root));
}

}  // namespace engine

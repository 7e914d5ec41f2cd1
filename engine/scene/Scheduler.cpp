#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Tolerance on thresholds, so that six frames of 1/60 s reach a 0.1 s interval.
constexpr double EPSILON = 1e-9;

struct Entry {
    Callback cb;
    std::shared_ptr<RefLife> owner;  // null: no owner, never dropped
    const void* ownerKey = nullptr;
    double interval = 0;
    double firstDelay = 0;
    unsigned repeat = Scheduler::REPEAT_FOREVER;
    bool paused = false;
    bool scaled = true;
    int priority = 0;
    uint64_t seq = 0;
    uint64_t bornInPass = 0;

    double elapsed = 0;    // towards the next run
    double sinceLast = 0;  // handed to the callback
    unsigned runs = 0;
    bool removed = false;
};

using EntryPtr = std::shared_ptr<Entry>;

// What tells one callback from another, as its equality does: the function
// and the object's liveness token. The index keys entries by these addresses
// alone, so that indexing a schedule copies no callback (a lambda's copy is
// an allocation) and most callbacks, which have one schedule, need no list.
// The entry holds its callback, so neither address is reused while it is
// indexed.
struct CallbackKey {
    Callback::FunctionKey function = 0;
    const void* life = nullptr;
    friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};
struct CallbackKeyHash {
    std::size_t operator()(const CallbackKey& k) const {
        return std::hash<Callback::FunctionKey>()(k.function) * 31u + std::hash<const void*>()(k.life);
    }
};
CallbackKey keyOf(const Callback& cb) { return {cb.functionKey(), cb.ownerKey()}; }

}  // namespace

struct Scheduler::Impl {
    std::vector<EntryPtr> order;    // by priority, then by when scheduled
    std::vector<EntryPtr> pending;  // scheduled during a pass; merged after it
    std::unordered_multimap<CallbackKey, EntryPtr, CallbackKeyHash> byCallback;
    struct OwnerRecord {
        std::vector<EntryPtr> entries;
        bool paused = false;
    };
    std::unordered_map<const void*, OwnerRecord> byOwner;
    uint64_t nextSeq = 0;
    uint64_t pass = 0;
    bool updating = false;
    std::size_t removedInOrder = 0;

    // `indexed` says which of the two indexes still list the entry: a caller
    // that took a whole list out of one spares its look-up per entry.
    enum Index : unsigned { BY_CALLBACK = 1, BY_OWNER = 2, BOTH = 3 };
    void remove(const EntryPtr& e, unsigned indexed = BOTH) {
        if (e->removed) return;
        e->removed = true;
        ++removedInOrder;
        if (indexed & BY_CALLBACK) {
            auto [c, end] = byCallback.equal_range(keyOf(e->cb));
            while (c != end && c->second != e) ++c;
            if (c != end) byCallback.erase(c);
        }
        auto o = e->ownerKey && (indexed & BY_OWNER) ? byOwner.find(e->ownerKey) : byOwner.end();
        if (o != byOwner.end()) {
            std::erase(o->second.entries, e);
            if (o->second.entries.empty()) byOwner.erase(o);
        }
        e->cb = Callback();  // let go of what the callback holds now, not at compaction
        if (!updating && removedInOrder * 2 > order.size() + pending.size()) compact();
    }

    void compact() {
        std::erase_if(order, [](const EntryPtr& e) { return e->removed; });
        for (auto& e : pending) {
            if (!e->removed) insertInOrder(e);
        }
        pending.clear();
        removedInOrder = 0;
    }

    // After the entries of its priority scheduled earlier.
    void insertInOrder(const EntryPtr& e) {
        auto at = std::upper_bound(order.begin(), order.end(), e->priority,
                                   [](int p, const EntryPtr& x) { return p < x->priority; });
        order.insert(at, e);
    }

    void add(const EntryPtr& e) {
        byCallback.emplace(keyOf(e->cb), e);
        // Entries without an owner are never looked up by owner; listed together
        // they would make each removal a search through all of them.
        if (e->ownerKey) {
            OwnerRecord& rec = byOwner[e->ownerKey];
            if (rec.paused) e->paused = true;
            rec.entries.push_back(e);
        }
        // Outside a pass it goes straight into place: compacting at every add would make
        // scheduling many timers quadratic.
        if (updating) {
            pending.push_back(e);
        } else {
            insertInOrder(e);
        }
    }

    EntryPtr find(const Callback& cb, const void* ownerKey) const {
        for (auto [c, end] = byCallback.equal_range(keyOf(cb)); c != end; ++c) {
            if (c->second->ownerKey == ownerKey) return c->second;
        }
        return nullptr;
    }
};

Scheduler::Scheduler() : _impl(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::schedule(const Callback& cb, const Options& opt, const Ref* owner) {
    if (cb.empty()) return;
    if (!cb.alive()) {
        logWarn("schedule of " + cb.describe() + " ignored: its object is gone");
        return;
    }
    Impl& m = *_impl;
    const Ref* who = owner ? owner : cb.owner();
    if (who) who->noteRegisteredIn(Ref::SCHEDULES);
    auto e = std::make_shared<Entry>();
    e->cb = cb;
    e->owner = who ? who->life() : nullptr;
    e->ownerKey = e->owner.get();
    e->interval = std::max(0.0, opt.interval);
    e->firstDelay = opt.delay >= 0 ? opt.delay : e->interval;
    e->repeat = opt.repeat;
    e->paused = opt.paused;
    e->scaled = opt.scaled;
    e->priority = opt.priority;
    e->seq = m.nextSeq++;
    e->bornInPass = m.pass;
    if (EntryPtr old = m.find(cb, e->ownerKey)) m.remove(old);
    m.add(e);
}

void Scheduler::scheduleOnce(const Callback& cb, double delay, const Ref* owner) {
    Options o;
    o.repeat = 0;
    o.delay = std::max(0.0, delay);
    schedule(cb, o, owner);
}

void Scheduler::unschedule(const Callback& cb) {
    auto [c, end] = _impl->byCallback.equal_range(keyOf(cb));
    if (c == end) return;
    // Taken out of the index before any is removed: letting go of a callback
    // may run code that schedules again. Most callbacks have one schedule.
    EntryPtr first = std::move(c->second);
    std::vector<EntryPtr> others;
    for (auto o = std::next(c); o != end; ++o) others.push_back(std::move(o->second));
    _impl->byCallback.erase(c, end);
    _impl->remove(first, Impl::BY_OWNER);
    for (auto& e : others) _impl->remove(e, Impl::BY_OWNER);
}

void Scheduler::unscheduleAllFor(const Ref* owner) {
    if (!owner || !owner->mayBeRegisteredIn(Ref::SCHEDULES)) return;
    auto o = _impl->byOwner.find(owner->life().get());
    if (o == _impl->byOwner.end()) return;
    // Taken, not copied, with the owner's record dropped at once.
    std::vector<EntryPtr> entries = std::move(o->second.entries);
    _impl->byOwner.erase(o);
    for (auto& e : entries) _impl->remove(e, Impl::BY_CALLBACK);
}

void Scheduler::unscheduleAll() {
    Impl& m = *_impl;
    for (auto& e : m.order) e->removed = true;
    for (auto& e : m.pending) e->removed = true;
    m.byCallback.clear();
    m.byOwner.clear();
    m.removedInOrder = m.order.size();
    if (!m.updating) m.compact();
}

bool Scheduler::isScheduled(const Callback& cb) const { return _impl->byCallback.count(keyOf(cb)) != 0; }

void Scheduler::pauseTarget(const Ref* owner) {
    if (!owner || !owner->mayBeRegisteredIn(Ref::SCHEDULES)) return;
    auto o = _impl->byOwner.find(owner->life().get());
    if (o == _impl->byOwner.end()) return;
    o->second.paused = true;
    for (auto& e : o->second.entries) e->paused = true;
}

void Scheduler::resumeTarget(const Ref* owner) {
    if (!owner || !owner->mayBeRegisteredIn(Ref::SCHEDULES)) return;
    auto o = _impl->byOwner.find(owner->life().get());
    if (o == _impl->byOwner.end()) return;
    o->second.paused = false;
    for (auto& e : o->second.entries) e->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* owner) const {
    if (!owner || !owner->mayBeRegisteredIn(Ref::SCHEDULES)) return false;
    auto o = _impl->byOwner.find(owner->life().get());
    return o != _impl->byOwner.end() && o->second.paused;
}

std::size_t Scheduler::count() const { return _impl->byCallback.size(); }

void Scheduler::update(double dt, double scale) {
    Impl& m = *_impl;
    m.updating = true;
    ++m.pass;
    const std::size_t n = m.order.size();
    for (std::size_t i = 0; i < n; ++i) {
        EntryPtr e = m.order[i];
        if (e->removed || e->paused || e->bornInPass == m.pass) continue;
        if ((e->owner && !e->owner->object) || !e->cb.alive()) {
            logWarn("schedule of " + e->cb.describe() + " dropped: its owner is gone");
            m.remove(e);
            continue;
        }
        double step = e->scaled ? dt * scale : dt;
        e->elapsed += step;
        e->sinceLast += step;
        double threshold = e->runs == 0 ? e->firstDelay : e->interval;
        if (e->elapsed + EPSILON < threshold) continue;

        // Book-keeping first, so the callback may unschedule or reschedule its own key.
        double passed = e->sinceLast;
        e->sinceLast = 0;
        e->elapsed -= threshold;
        if (e->interval <= 0) {
            e->elapsed = 0;
        } else if (e->elapsed >= e->interval) {
            e->elapsed = std::fmod(e->elapsed, e->interval);  // missed runs are not caught up
            // A remainder a rounding short of the interval is a whole one, not a run due at once.
            if (e->elapsed + EPSILON >= e->interval) e->elapsed = 0;
        }
        ++e->runs;
        Callback cb = e->cb;
        if (e->repeat != REPEAT_FOREVER && e->runs > e->repeat) m.remove(e);
        guarded("timer", [&] { cb(Value(passed)); });
    }
    m.updating = false;
    m.compact();
}

}  // namespace engine

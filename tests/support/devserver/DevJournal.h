#pragma once
// One account's change journal: what changed since the role last heard of
// it, turned into the pushes that follow a reply. The ledgers (attributes,
// items, soldiers) record which entries changed and whether a finished order
// made them; a rule may add a push of its own (a level correction). A take
// gives them in a fixed order (the rules' pushes as added, then the
// attributes as 20002, spent items and soldiers as 20007 of gettype 59, made
// ones as 20007 of gettype 21) and empties the journal. The sync poll reads
// the attribute changes on its own record, whether or not they were pushed.
#include <cstdint>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Value.h"

namespace testsupport {

class DevRole;

class DevJournal {
public:
    enum class Ledger { Attribute, Item, Soldier };
    struct Push {
        uint32_t moduleId;
        uint32_t cmdId;
        engine::Value record;
    };

    // An entry changed: spent, paid, bought or set.
    void changed(Ledger ledger, int id);
    // An entry a finished order made: told as made, not as spent.
    void made(Ledger ledger, int id);
    // An entry a rule's own push tells already: no ledger push for it.
    void told(Ledger ledger, int id);
    void push(uint32_t moduleId, uint32_t cmdId, engine::Value record);

    // The pending pushes with the role's values of now; the journal is empty after.
    std::vector<Push> take(const DevRole& role);
    // Whether a take would give anything.
    bool pending() const { return !_pushes.empty() || !_entries.empty(); }
    // Called each time the journal comes to hold something after holding
    // nothing, so a deliverer need not ask every journal; none by default.
    void onPending(std::function<void()> tell) { _onPending = std::move(tell); }
    // Forgets what is pending (the role data the client asked for tells all of it).
    void clear();
    // The attributes changed since the last poll.
    std::set<int> takePolled();

private:
    enum class Cause { Changed, Made };
    std::set<int> ids(Ledger ledger, Cause cause) const;
    void tellIfNowPending(bool wasPending) const;

    std::set<std::tuple<Cause, Ledger, int>> _entries;
    std::vector<Push> _pushes;
    std::set<int> _polled;
    std::function<void()> _onPending;
};

}  // namespace testsupport

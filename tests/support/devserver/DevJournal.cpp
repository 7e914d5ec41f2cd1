/*
 * Gathers a role's ledger changes and the rules' own pushes, and turns them into push records when
 * taken. Entries hold only cause, ledger and id; values are read from the role at the take, so an
 * id changed three times is told once, with its latest value. Methods that add note whether
 * anything was pending before, which lets the listener fire only on the step from empty to
 * pending. The polled attributes are a separate set that neither a take nor a clear empties.
 */
#include "support/devserver/DevJournal.h"

#include <utility>

#include "support/devserver/DevRole.h"

namespace testsupport {
namespace {

constexpr int SPENT = 59, MADE = 21;

}  // namespace

void DevJournal::changed(Ledger ledger, int id) {
    const bool was = pending();
    _entries.insert({Cause::Changed, ledger, id});
    if (ledger == Ledger::Attribute) _polled.insert(id);
    tellIfNowPending(was);
}

void DevJournal::made(Ledger ledger, int id) {
    const bool was = pending();
    // The id moves from changed to made, so an earlier change is not also told as spent.
    _entries.erase({Cause::Changed, ledger, id});
    _entries.insert({Cause::Made, ledger, id});
    tellIfNowPending(was);
}

void DevJournal::told(Ledger ledger, int id) {
    _entries.erase({Cause::Changed, ledger, id});
    _entries.erase({Cause::Made, ledger, id});
}

void DevJournal::push(uint32_t moduleId, uint32_t cmdId, engine::Value record) {
    const bool was = pending();
    _pushes.push_back({moduleId, cmdId, std::move(record)});
    tellIfNowPending(was);
}

void DevJournal::tellIfNowPending(bool wasPending) const {
    // The second test is needed because calling an empty std::function throws.
    if (!wasPending && _onPending) _onPending();
}

std::set<int> DevJournal::ids(Ledger ledger, Cause cause) const {
    std::set<int> out;
    for (const auto& [c, l, id] : _entries) {
        if (c == cause && l == ledger) out.insert(id);
    }
    return out;
}

std::vector<DevJournal::Push> DevJournal::take(const DevRole& role) {
    // The exchange leaves the member empty at once, so both returns below hand the rules' pushes
    // out just once.
    std::vector<Push> out = std::exchange(_pushes, {});
    // Taken for every session on every poll, so a role with nothing changed costs nothing.
    if (_entries.empty()) return out;
    const std::set<int> attrs = ids(Ledger::Attribute, Cause::Changed);
    if (!attrs.empty())
        out.push_back({2, 20002, engine::Value::map({{"diffs", role.attrList(attrs)}})});
    for (const auto& [cause, gettype] : {std::pair{Cause::Changed, SPENT}, {Cause::Made, MADE}}) {
        const std::set<int> items = ids(Ledger::Item, cause),
                            soldiers = ids(Ledger::Soldier, cause);
        // A cause with neither items nor soldiers sends no push; with only one of the two, the
        // other list goes out empty.
        if (items.empty() && soldiers.empty()) continue;
        out.push_back({2, 20007,
                       engine::Value::map({{"gettype", gettype},
                                           {"itemList", role.itemList(items)},
                                           {"soldierList", role.soldierList(soldiers)}})});
    }
    _entries.clear();
    return out;
}

void DevJournal::clear() {
    _entries.clear();
    _pushes.clear();
}

std::set<int> DevJournal::takePolled() { return std::exchange(_polled, {}); }

}  // namespace testsupport

#pragma once
// The latest records of a stream, at most a set number: once full, a new
// record takes the place of the oldest, so keeping one costs the same
// whatever the stream's length. inOrder() copies them out oldest first; it
// is for a test's look, not for every record.
#include <cstddef>
#include <utility>
#include <vector>

namespace testsupport {

template <typename Record>
class LatestRecords {
public:
    // A keep other than the last one's holds from this record on.
    void push(Record record, std::size_t keep) {
        if (keep == 0) {
            _slots.clear();
            _oldest = 0;
            return;
        }
        if (_slots.size() > keep || (_oldest != 0 && _slots.size() < keep)) straighten(keep);
        if (_slots.size() < keep) {
            _slots.push_back(std::move(record));
            return;
        }
        _slots[_oldest] = std::move(record);
        _oldest = (_oldest + 1) % _slots.size();
    }
    std::size_t size() const { return _slots.size(); }
    bool empty() const { return _slots.empty(); }
    std::vector<Record> inOrder() const {
        std::vector<Record> out;
        out.reserve(_slots.size());
        for (std::size_t i = 0; i < _slots.size(); ++i)
            out.push_back(_slots[(_oldest + i) % _slots.size()]);
        return out;
    }

private:
    // Oldest first from slot 0 again, the newest keep - 1 of them at most,
    // so that a push can simply append or overwrite.
    void straighten(std::size_t keep) {
        std::vector<Record> kept = inOrder();
        if (kept.size() >= keep)
            kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(keep - 1));
        _slots = std::move(kept);
        _oldest = 0;
    }

    std::vector<Record> _slots;
    std::size_t _oldest = 0;  // the oldest record's slot, which the next takes once full
};

}  // namespace testsupport

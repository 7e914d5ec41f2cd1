// The only translation unit of the game that sees nlohmann-json: its SAX
// interface drives a small state machine that appends every cell to its column.
#include "game/manager/ConfigTableReader.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace game {

using engine::Value;

namespace {

// Nested cells (lists, rich-text records) deeper than this are refused.
constexpr std::size_t MAX_CELL_DEPTH = 32;

// Accepts one object with a list "columns" followed by a list "rows", each row being a list of the
// key and then one cell per column. _where tracks the place in that outline; while _nested is not
// empty, events build a nested cell instead. Each callback returns false to stop the parser, after
// fail has recorded the reason. With the columns a and b, the row [7, "x", 3] has the key 7, a =
// "x" and b = 3; the key has no column name.
class TableSax {
public:
    explicit TableSax(ConfigTable& table) : _table(table) {}

    // A null cell counts as absent, while a null inside a nested cell is kept as an element.
    bool null() {
        return scalar([&](int c) { _table.addAbsent(c); }, [] { return Value(); });
    }
    // There is no column type for booleans, so one turns its column into Any.
    bool boolean(bool b) {
        return scalar([&](int c) { _table.addValue(c, Value(b)); }, [&] { return Value(b); });
    }
    bool number_integer(int64_t v) {
        if (_where == Where::Row && _cell == 0) return addRowKey(v);
        return scalar([&](int c) { _table.addInt(c, v); }, [&] { return Value(v); });
    }
    // The parser reports non-negative whole numbers here, not in number_integer. Those that fit
    // are passed on so that they can be keys and keep their column Int; larger ones are stored as
    // general values and refused as keys.
    bool number_unsigned(uint64_t v) {
        if (v <= static_cast<uint64_t>(INT64_MAX)) return number_integer(static_cast<int64_t>(v));
        return scalar([&](int c) { _table.addValue(c, Value(v)); }, [&] { return Value(v); });
    }
    // A number written with a fraction or an exponent arrives here, so 1.0 is refused as a row
    // key.
    bool number_float(double v, const std::string&) {
        return scalar([&](int c) { _table.addReal(c, v); }, [&] { return Value(v); });
    }
    bool string(std::string& s) {
        if (_where == Where::Columns) {
            if (!_table.addColumn(s)) return fail("column \"" + s + "\" named twice");
            return true;
        }
        if (_where == Where::Row && _cell == 0) return addRowKey(std::move(s));
        // At most one of the two callables runs, so the second may move the text away.
        return scalar([&](int c) { _table.addText(c, s); }, [&] { return Value(std::move(s)); });
    }
    bool binary(std::vector<std::uint8_t>&) { return fail("binary value"); }

    bool start_object(std::size_t) {
        if (_where == Where::Start) {
            _where = Where::Top;
            return true;
        }
        return openNested(Value::map());
    }
    bool key(std::string& k) {
        if (!_nested.empty()) {
            // Held until the value arrives; a nested container uses it on opening, before its own
            // keys overwrite it.
            _pendingKey = std::move(k);
            return true;
        }
        if (_where != Where::Top) return fail("unexpected key \"" + k + "\"");
        // The columns must come first because each row is measured against their number. A second
        // "columns" or "rows" and any other key are refused.
        if (k == "columns" && !_seenColumns) {
            _expect = Expect::Columns;
        } else if (k == "rows" && _seenColumns && !_seenRows) {
            _expect = Expect::Rows;
        } else if (k == "rows" && !_seenColumns) {
            return fail("\"rows\" before \"columns\"");
        } else {
            return fail("unexpected key \"" + k + "\"");
        }
        return true;
    }
    // "rows" may be missing: an object with only "columns" is a valid table without rows.
    bool end_object() {
        if (!_nested.empty()) return closeNested();
        if (_where != Where::Top) return fail("unexpected end of object");
        if (!_seenColumns) return fail("no \"columns\"");
        _where = Where::Done;
        return true;
    }
    bool start_array(std::size_t) {
        if (_where == Where::Top && _expect == Expect::Columns) {
            _where = Where::Columns;
            _seenColumns = true;
        } else if (_where == Where::Top && _expect == Expect::Rows) {
            _where = Where::Rows;
            _seenRows = true;
        } else if (_where == Where::Rows) {
            // A list directly inside "rows" begins a row. Resetting _cell makes the next value the
            // key, and _row becomes the 1-based number used in fault reports.
            _where = Where::Row;
            _cell = 0;
            ++_row;
        } else {
            return openNested(Value::list());
        }
        _expect = Expect::Nothing;
        return true;
    }
    bool end_array() {
        if (!_nested.empty()) return closeNested();
        switch (_where) {
            case Where::Columns:
            case Where::Rows: _where = Where::Top; return true;
            case Where::Row: return endRow();
            default: return fail("unexpected end of list");
        }
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& e) {
        return fail("not JSON at byte " + std::to_string(position) + ": " + e.what());
    }

    ConfigTableReadResult result() const {
        // Checked before _where, because a fault can still follow Done, as when text comes after
        // the closing brace.
        if (_failed) return {false, _failedRow, _error};
        if (_where != Where::Done) return {false, _row, "incomplete table"};
        return {};
    }

private:
    enum class Where { Start, Top, Columns, Rows, Row, Done };
    enum class Expect { Nothing, Columns, Rows };

    // Only the first fault is kept. If two rows are complete and a bare number follows, the row
    // reported is 3; outside the rows it is 0.
    bool fail(std::string why) {
        if (!_failed) {
            _failed = true;
            _error = std::move(why);
            // Between rows, the fault belongs to the row that failed to begin.
            _failedRow = _where == Where::Row ? _row : _where == Where::Rows ? _row + 1 : 0;
        }
        return false;
    }

    // A cell of the current row, or an element of the nested cell being built.
    template <class Add, class Make>
    bool scalar(Add add, Make make) {
        if (!_nested.empty()) return addNested(make());
        if (_where != Where::Row) return fail("unexpected value " + make().describe());
        // Callers have already taken whole numbers and texts as keys, so what arrives here is a
        // null, a boolean, a real or a number beyond int64_t.
        if (_cell == 0) return fail("the key is not a whole number or a text");
        int column = nextColumn();
        if (column < 0) return false;
        add(column);
        return true;
    }

    // From here on the table counts the row although its cells are still to come, so a fault
    // within the row leaves columns of unequal length until readConfigTable clears them.
    bool addRowKey(int64_t k) {
        ++_cell;
        if (!_table.addKey(k)) return fail("key " + std::to_string(k) + " repeated");
        return true;
    }
    bool addRowKey(std::string k) {
        ++_cell;
        // The key is copied, not moved, because the message still needs it.
        if (!_table.addKey(k)) return fail("key \"" + k + "\" repeated");
        return true;
    }

    // Callers make sure that the key has been read; with _cell at 0 the subtraction would wrap
    // around. Right after the key _cell is 1, which gives column 0. A nested cell claims its
    // column once, on opening.
    int nextColumn() {
        std::size_t column = _cell - 1;
        if (column >= _table.columns().size()) {
            fail("row longer than its " + std::to_string(_table.columns().size()) + " columns");
            return -1;
        }
        ++_cell;
        return static_cast<int>(column);
    }

    // Refusing short rows keeps all columns equally long. With three columns, the row [7, 1, 2]
    // ends with _cell at 3 and is reported as 2 of 3 cells.
    bool endRow() {
        std::size_t cells = _cell == 0 ? 0 : _cell - 1;
        if (_cell == 0) return fail("row without a key");
        if (cells < _table.columns().size()) {
            return fail("row shorter than its columns (" + std::to_string(cells) + " of " +
                        std::to_string(_table.columns().size()) + " cells)");
        }
        _where = Where::Rows;
        return true;
    }

    // An inner container is attached to its parent at once, while _pendingKey still names it, and
    // is filled afterwards through _nested. This relies on copies of a Value referring to the same
    // container.
    bool openNested(Value container) {
        if (_nested.empty()) {
            if (_where != Where::Row) return fail("unexpected nested value");
            if (_cell == 0) return fail("the key is not a whole number or a text");
            _nestedColumn = nextColumn();
            if (_nestedColumn < 0) return false;
        } else if (!addNested(container)) {
            return false;
        }
        // Tested before the push, so 32 containers may be open at once and the 33rd is refused.
        if (_nested.size() >= MAX_CELL_DEPTH) return fail("cell nested too deeply");
        _nested.push_back(std::move(container));
        return true;
    }

    bool addNested(Value v) {
        Value& top = _nested.back();
        if (top.isList()) return top.push(std::move(v));
        top.set(_pendingKey, std::move(v));
        return true;
    }

    // Inner containers already hang in their parents, so only the outermost goes to the table.
    // That must wait until it is complete, because addValue freezes it.
    bool closeNested() {
        Value done = std::move(_nested.back());
        _nested.pop_back();
        if (_nested.empty()) _table.addValue(_nestedColumn, std::move(done));
        return true;
    }

    ConfigTable& _table;
    Where _where = Where::Start;
    // Which list the last top-level key announced; start_array uses it up.
    Expect _expect = Expect::Nothing;
    bool _seenColumns = false;
    bool _seenRows = false;
    std::size_t _row = 0;   // rows begun so far
    std::size_t _cell = 0;  // cells of the current row so far, the key included
    std::vector<Value> _nested;
    std::string _pendingKey;
    // Valid only while _nested is not empty.
    int _nestedColumn = -1;
    bool _failed = false;
    std::size_t _failedRow = 0;
    std::string _error;
};

}  // namespace

// The outcome is taken from the handler's state, not from the parser's return value. An exception
// is reported with row 0, and every failure clears the half-filled columns.
ConfigTableReadResult readConfigTable(std::string_view text, ConfigTable& table) {
    TableSax sax(table);
    ConfigTableReadResult result;
    try {
        nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
        result = sax.result();
    } catch (const std::exception& e) {
        result = {false, 0, e.what()};
    }
    if (!result.ok) table.clear();
    return result;
}

}  // namespace game

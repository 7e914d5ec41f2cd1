/*
 * Stores design-table cells in typed columns and reads them back by row position, column name or
 * key. Each add call goes through settle, which adopts or widens the column's type, and then
 * appends one slot, so a row number means the same cell position in every array in use. Rows hold
 * only a table pointer and a position, and pass each read to cell or hasCell. Columns must be
 * added before keys, and a row may be read only once each column has its cell for it, because
 * size() counts keys and not cells.
 */
#include "game/manager/ConfigTable.h"

#include <limits>

#include "framework/utils/StringUtils.h"

namespace game {

using engine::Value;

namespace {

// Numbers before texts before anything else; numbers by value, texts by bytes.
int rankOf(const Value& v) {
    return v.isNumber() ? 0 : v.isText() ? 1 : 2;
}

// Two Int values compare as integers because a double merges neighbours such as 2^53 and 2^53 + 1.
// Values that are neither numbers nor texts are never less than one another, so a sort treats them
// as equals placed last.
bool valueLess(const Value& a, const Value& b) {
    int ra = rankOf(a), rb = rankOf(b);
    if (ra != rb) return ra < rb;
    if (ra == 0) {
        if (a.kind() == Value::Kind::Int && b.kind() == Value::Kind::Int)
            return a.asInt() < b.asInt();
        return a.asReal() < b.asReal();
    }
    if (ra == 1) return a.textRef() < b.textRef();
    return false;
}

// Whole numbers beyond 2^53 do not survive a double.
bool fitsReal(int64_t v) {
    // The bound itself is included because 2^53 is exact; 2^53 + 1 is the first whole number that
    // would be rounded.
    constexpr int64_t limit = int64_t{1} << 53;
    return v >= -limit && v <= limit;
}

}  // namespace

// ---- ConfigRow ----

Value ConfigRow::key() const {
    return _table ? _table->keyAt(_index) : Value();
}

// An unknown column becomes position -1, which cell answers with null, so the result alone does
// not tell an unknown column from an absent cell; has gives false for both.
Value ConfigRow::get(std::string_view column) const {
    return _table ? _table->cell(_index, _table->columnIndex(column)) : Value();
}

bool ConfigRow::has(std::string_view column) const {
    return _table && _table->hasCell(_index, _table->columnIndex(column));
}

int64_t ConfigRow::getInt(std::string_view column, int64_t def) const {
    return get(column).asInt(def);
}

std::string ConfigRow::getText(std::string_view column) const {
    return get(column).asText();
}

Value ConfigRow::getJson(std::string_view column) const {
    const std::string text = getText(column);
    if (text.empty()) return Value();
    return framework::StringUtils::jsonDecode(text);
}

// Absent cells get no entry at all instead of a null one, and a null row gives an empty record,
// not a null value.
Value ConfigRow::toValue() const {
    Value record = Value::map();
    if (!_table) return record;
    const auto& names = _table->columns();
    for (std::size_t c = 0; c < names.size(); ++c) {
        int column = static_cast<int>(c);
        if (_table->hasCell(_index, column)) record.set(names[c], _table->cell(_index, column));
    }
    return record;
}

// ---- Column ----

std::size_t ConfigTable::Column::count() const {
    switch (type) {
        case Type::Empty: return emptyCount;
        case Type::Int: return ints.size();
        case Type::Real: return reals.size();
        case Type::Text: return textEnds.size();
        case Type::Any: return values.size();
    }
    return 0;
}

// The caller must have checked that the whole numbers fit a double, as addReal does. Absent cells
// turn from 0 into 0.0 and stay marked in the absent flags.
void ConfigTable::Column::becomeReal() {
    reals.reserve(ints.size());
    for (int64_t v : ints) reals.push_back(static_cast<double>(v));
    ints = {};
    type = Type::Real;
}

// The cells are read through at, which depends on the old type and arrays, so these may be dropped
// and the type switched only after the loop. Absent cells become null values and keep their
// positions.
void ConfigTable::Column::becomeAny() {
    std::size_t n = count();
    values.reserve(n);
    for (std::size_t r = 0; r < n; ++r) values.push_back(at(r));
    ints = {};
    reals = {};
    textBytes = {};
    textEnds = {};
    type = Type::Any;
}

// Afterwards the type need not be the wanted one: it can be Real when Int was asked for, or Any.
// Callers therefore look at the type again before they push. Widening goes from Int to Real and
// from any clash to Any, never back.
void ConfigTable::Column::settle(Type wanted) {
    if (type == wanted || type == Type::Any) return;
    // An Empty column has seen only absent cells. They get filler slots in the new array: three
    // absent cells followed by a text give the text ends 0, 0, 0 before the text itself is added.
    if (type == Type::Empty) {
        type = wanted;
        switch (wanted) {
            case Type::Int: ints.assign(emptyCount, 0); break;
            case Type::Real: reals.assign(emptyCount, 0.0); break;
            case Type::Text: textEnds.assign(emptyCount, 0); break;
            default: values.assign(emptyCount, Value()); break;
        }
        emptyCount = 0;
        return;
    }
    if (type == Type::Int && wanted == Type::Real) return becomeReal();
    if (type == Type::Real && wanted == Type::Int) return;  // stored as a real, unless too large
    becomeAny();
}

Value ConfigTable::Column::at(std::size_t row) const {
    // This test must come first, because the typed arrays hold a filler such as 0 or an empty text
    // for an absent cell.
    if (isAbsent(row)) return Value();
    switch (type) {
        case Type::Empty: return Value();
        case Type::Int: return Value(ints[row]);
        case Type::Real: return Value(reals[row]);
        case Type::Text: return Value(text(row));
        case Type::Any: return values[row];
    }
    return Value();
}

// The absent flags are either empty or hold one entry per cell. Pushing a flag before the first
// absent cell would break that.
void ConfigTable::Column::markPresent() {
    if (!absent.empty()) absent.push_back(false);
}

// ---- ConfigTable ----

int ConfigTable::columnIndex(std::string_view column) const {
    auto it = _columnIndex.find(column);
    return it == _columnIndex.end() ? -1 : it->second;
}

ConfigRow ConfigTable::row(std::size_t index) const {
    return index < size() ? ConfigRow(this, static_cast<uint32_t>(index)) : ConfigRow();
}

ConfigRow ConfigTable::find(int64_t key) const {
    auto it = _intKeys.find(key);
    return it == _intKeys.end() ? ConfigRow() : ConfigRow(this, it->second);
}

ConfigRow ConfigTable::find(const Value& key) const {
    if (key.isText()) {
        auto it = _textKeys.find(key.textRef());
        return it == _textKeys.end() ? ConfigRow() : ConfigRow(this, it->second);
    }
    if (!key.isNumber() || !key.isInteger()) return ConfigRow();
    // Keys are stored as int64_t, so a larger unsigned number cannot be in the table; it is turned
    // away before a conversion that would not keep its value.
    if (key.kind() == Value::Kind::UInt &&
        key.asUInt() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return ConfigRow();
    }
    return find(key.asInt());
}

// Counts up from 1 with one lookup per step, whatever the row order: the keys 5, 1, 3, 2 give 3,
// and a table without the key 1 gives 0.
std::size_t ConfigTable::sequenceLength() const {
    std::size_t n = 0;
    while (_intKeys.count(static_cast<int64_t>(n + 1))) ++n;
    return n;
}

// Only the -1 of an unknown column is caught here; any other position must come from columnIndex
// or lie below columns().size().
Value ConfigTable::cell(std::size_t row, int column) const {
    if (column < 0 || row >= size()) return Value();
    return _columns[column].at(row);
}

bool ConfigTable::hasCell(std::size_t row, int column) const {
    if (column < 0 || row >= size()) return false;
    const Column& c = _columns[column];
    // A first present cell always gives the column a type, so a column that is still Empty has no
    // cell to show.
    return c.type != Column::Type::Empty && !c.isAbsent(row);
}

bool ConfigTable::cellEquals(std::size_t row, int column, const Value& value) const {
    if (!hasCell(row, column)) return false;
    const Column& c = _columns[column];
    switch (c.type) {
        case Column::Type::Int:
            switch (value.kind()) {
                case Value::Kind::Int: return c.ints[row] == value.asInt();
                case Value::Kind::UInt:
                    // The sign is tested first because the cast would turn -1 into the largest
                    // unsigned number.
                    return c.ints[row] >= 0 && static_cast<uint64_t>(c.ints[row]) == value.asUInt();
                case Value::Kind::Real: return static_cast<double>(c.ints[row]) == value.asReal();
                default: return false;
            }
        case Column::Type::Real: return value.isNumber() && c.reals[row] == value.asReal();
        case Column::Type::Text: return value.isText() && c.text(row) == value.textRef();
        case Column::Type::Any: return c.values[row] == value;
        case Column::Type::Empty: return false;
    }
    return false;
}

// Compares the stored slots without looking at the absent flags or checking the rows. An absent
// cell thus orders as 0 in a number column, as an empty text in a text column, and last in an Any
// column.
bool ConfigTable::cellLess(int column, std::size_t rowA, std::size_t rowB) const {
    const Column& c = _columns[column];
    switch (c.type) {
        case Column::Type::Int: return c.ints[rowA] < c.ints[rowB];
        case Column::Type::Real: return c.reals[rowA] < c.reals[rowB];
        case Column::Type::Text: return c.text(rowA) < c.text(rowB);
        case Column::Type::Any: return valueLess(c.values[rowA], c.values[rowB]);
        case Column::Type::Empty: return false;
    }
    return false;
}

bool ConfigTable::keyLess(std::size_t rowA, std::size_t rowB) const {
    return valueLess(_keys[rowA], _keys[rowB]);
}

bool ConfigTable::addColumn(std::string name) {
    // The index is the number of names before the push, which keeps the map, _columnNames and
    // _columns in step. A repeated name returns before either vector grows.
    auto [it, fresh] = _columnIndex.emplace(name, static_cast<int>(_columnNames.size()));
    if (!fresh) return false;
    _columnNames.push_back(std::move(name));
    _columns.emplace_back();
    return true;
}

// The row number is the count of keys so far. A repeated key leaves _keys untouched, so no row
// begins and the caller must not add cells for it.
bool ConfigTable::addKey(int64_t key) {
    if (!_intKeys.emplace(key, static_cast<uint32_t>(_keys.size())).second) return false;
    _keys.emplace_back(key);
    return true;
}

bool ConfigTable::addKey(std::string key) {
    if (!_textKeys.emplace(key, static_cast<uint32_t>(_keys.size())).second) return false;
    _keys.emplace_back(std::move(key));
    return true;
}

void ConfigTable::addInt(int column, int64_t v) {
    Column& c = _columns[column];
    // A whole number too large for a double must not enter a Real column. With 0.5 stored, adding
    // 7 keeps the column Real and stores 7.0, while adding 2^53 + 1 turns it into Any and keeps
    // both values exact.
    c.settle(fitsReal(v) || c.type != Column::Type::Real ? Column::Type::Int : Column::Type::Any);
    c.markPresent();
    switch (c.type) {
        case Column::Type::Int: c.ints.push_back(v); break;
        case Column::Type::Real: c.reals.push_back(static_cast<double>(v)); break;
        default: c.values.emplace_back(v); break;
    }
}

void ConfigTable::addReal(int column, double v) {
    Column& c = _columns[column];
    if (c.type == Column::Type::Int) {
        bool exact = true;
        // One stored number that a double cannot hold sends the whole column to Any. The scan runs
        // at most once per column, since the column stops being Int right after it.
        for (int64_t i : c.ints) exact = exact && fitsReal(i);
        c.settle(exact ? Column::Type::Real : Column::Type::Any);
    } else {
        c.settle(Column::Type::Real);
    }
    c.markPresent();
    if (c.type == Column::Type::Real) {
        c.reals.push_back(v);
    } else {
        c.values.emplace_back(v);
    }
}

void ConfigTable::addText(int column, std::string_view v) {
    Column& c = _columns[column];
    c.settle(Column::Type::Text);
    c.markPresent();
    if (c.type == Column::Type::Text) {
        c.pushText(v);
    } else {
        c.values.emplace_back(v);
    }
}

void ConfigTable::addValue(int column, Value v) {
    Column& c = _columns[column];
    // Settling on Any always succeeds, so the value can be pushed without a look at the type. One
    // such cell converts the whole column.
    c.settle(Column::Type::Any);
    c.markPresent();
    v.freeze();
    c.values.push_back(std::move(v));
}

// Leaves the type alone, so leading absent cells do not decide it, and pushes a filler to keep the
// rows aligned. An Int column 4, 5 becomes 4, 5, 0 with the flags false, false, true.
void ConfigTable::addAbsent(int column) {
    Column& c = _columns[column];
    std::size_t n = c.count();
    // The first absent cell brings flags for all earlier cells; n is taken before the filler is
    // pushed, so it counts only those.
    if (c.absent.empty()) c.absent.assign(n, false);
    c.absent.push_back(true);
    switch (c.type) {
        case Column::Type::Empty: ++c.emptyCount; break;
        case Column::Type::Int: c.ints.push_back(0); break;
        case Column::Type::Real: c.reals.push_back(0.0); break;
        case Column::Type::Text: c.pushText({}); break;
        case Column::Type::Any: c.values.emplace_back(); break;
    }
}

// The name stays. Rows handed out earlier must not be used for their key afterwards, since keyAt
// indexes without a check.
void ConfigTable::clear() {
    _columnNames.clear();
    _columnIndex.clear();
    _columns.clear();
    _keys.clear();
    _intKeys.clear();
    _textKeys.clear();
}

}  // namespace game

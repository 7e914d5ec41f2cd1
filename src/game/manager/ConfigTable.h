#pragma once
// A design table held column by column: each column keeps its cells in one
// typed array (whole numbers, reals, texts or nested values), so a table of
// thousands of rows costs a few arrays instead of a record per row. Keys keep
// their type: the number 5 and the text "5" are different keys.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Value.h"
#include "game/manager/TextKeyMap.h"

namespace game {

class ConfigTable;

// One row of a design table, read like a frozen record of named columns. It is
// a view: copies refer to the same row, and lookups hand out the row itself.
class ConfigRow {
public:
    ConfigRow() = default;

    explicit operator bool() const { return _table != nullptr; }
    bool isNull() const { return _table == nullptr; }

    engine::Value key() const;
    // The cell of a column; null when the row lacks it.
    engine::Value get(std::string_view column) const;
    engine::Value operator[](std::string_view column) const { return get(column); }
    bool has(std::string_view column) const;
    int64_t getInt(std::string_view column, int64_t def = 0) const;
    std::string getText(std::string_view column) const;
    // The column's JSON text decoded through the shared, frozen decode cache;
    // null, without a parse, for an empty or absent cell (a row of an item the
    // tables do not know is all absent cells).
    engine::Value getJson(std::string_view column) const;
    // A new, writable record holding every present cell of the row.
    engine::Value toValue() const;

    const ConfigTable* table() const { return _table; }
    std::size_t index() const { return _index; }

    friend bool operator==(const ConfigRow& a, const ConfigRow& b) {
        return a._table == b._table && a._index == b._index;
    }

private:
    friend class ConfigTable;
    ConfigRow(const ConfigTable* table, uint32_t index) : _table(table), _index(index) {}

    const ConfigTable* _table = nullptr;
    uint32_t _index = 0;
};

class ConfigTable {
public:
    explicit ConfigTable(std::string name) : _name(std::move(name)) {}
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    const std::string& name() const { return _name; }
    std::size_t size() const { return _keys.size(); }
    bool empty() const { return _keys.empty(); }
    const std::vector<std::string>& columns() const { return _columnNames; }
    // Position of a column, or -1.
    int columnIndex(std::string_view column) const;

    ConfigRow row(std::size_t index) const;
    // The row under a key (a whole number or a text), or a null row.
    ConfigRow find(const engine::Value& key) const;
    ConfigRow find(int64_t key) const;
    // The largest n such that the keys 1 to n are all present.
    std::size_t sequenceLength() const;

    // Rows in file order.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ConfigRow;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ConfigRow;

        Iterator() = default;
        Iterator(const ConfigTable* table, uint32_t index) : _table(table), _index(index) {}
        ConfigRow operator*() const { return ConfigRow(_table, _index); }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_index;
            return before;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        const ConfigTable* _table = nullptr;
        uint32_t _index = 0;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, static_cast<uint32_t>(size())); }

    // Cell access by position, for rows and lookups.
    engine::Value cell(std::size_t row, int column) const;
    bool hasCell(std::size_t row, int column) const;
    // Exact match: number with number, text with text; an absent cell matches nothing.
    bool cellEquals(std::size_t row, int column, const engine::Value& value) const;
    // Orders two cells of a column: numbers by value, texts by bytes, numbers first.
    bool cellLess(int column, std::size_t rowA, std::size_t rowB) const;
    bool keyLess(std::size_t rowA, std::size_t rowB) const;
    const engine::Value& keyAt(std::size_t row) const { return _keys[row]; }

    // Filling, used by the table reader: columns first, then each row's key and cells.
    bool addColumn(std::string name);  // false for a repeated name
    bool addKey(int64_t key);          // false for a repeated key
    bool addKey(std::string key);
    void addInt(int column, int64_t v);
    void addReal(int column, double v);
    void addText(int column, std::string_view v);
    void addValue(int column, engine::Value v);  // frozen on entry
    void addAbsent(int column);
    // Drops every row and column (a table that failed to load is served empty).
    void clear();

private:
    struct Column {
        enum class Type : uint8_t { Empty, Int, Real, Text, Any };
        Type type = Type::Empty;
        std::size_t emptyCount = 0;  // cells held while the type is still Empty
        std::vector<int64_t> ints;
        std::vector<double> reals;
        // Texts end to end in one buffer: no allocation per cell.
        std::string textBytes;
        std::vector<uint32_t> textEnds;
        std::vector<engine::Value> values;
        std::vector<bool> absent;  // empty until the first absent cell

        std::size_t count() const;
        void becomeReal();
        void becomeAny();
        void settle(Type wanted);  // adopts or widens the type for a new cell
        engine::Value at(std::size_t row) const;
        bool isAbsent(std::size_t row) const { return row < absent.size() && absent[row]; }
        void markPresent();
        std::string_view text(std::size_t row) const {
            uint32_t from = row ? textEnds[row - 1] : 0;
            return std::string_view(textBytes).substr(from, textEnds[row] - from);
        }
        void pushText(std::string_view v) {
            textBytes += v;
            textEnds.push_back(static_cast<uint32_t>(textBytes.size()));
        }
    };

    std::string _name;
    std::vector<std::string> _columnNames;
    TextKeyMap<int> _columnIndex;
    std::vector<Column> _columns;
    std::vector<engine::Value> _keys;
    std::unordered_map<int64_t, uint32_t> _intKeys;
    TextKeyMap<uint32_t> _textKeys;
};

}  // namespace game

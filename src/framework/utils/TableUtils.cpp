#include "framework/utils/TableUtils.h"

#include "engine/core/Log.h"
#include "framework/structure/Element.h"
#include "framework/utils/PlainText.h"

namespace framework {

using engine::Value;

namespace {

// Calls fn(value, key) over a record in walking order, from a shallow copy of
// its entries so that fn may change the record; stops when fn returns false.
template <class F>
void eachEntry(const Value& t, F&& fn) {
    if (t.isList()) {
        const std::vector<Value> items = t.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!fn(items[i], Value(static_cast<uint64_t>(i)))) return;
        }
    } else if (t.isMap()) {
        const std::vector<Value::Entry> entries = t.entries();
        for (const auto& [k, v] : entries) {
            if (!fn(v, Value(k))) return;
        }
    }
}

bool truthy(const Value& v) { return !(v.isNull() || (v.isBool() && !v.asBool())); }

}  // namespace

int64_t TableUtils::indexOf(const Value& t, const Value& v) {
    int64_t place = 0;
    int64_t found = -1;
    eachEntry(t, [&](const Value& x, const Value&) {
        if (sameElement(x, v)) {
            found = place;
            return false;
        }
        ++place;
        return true;
    });
    return found;
}

std::optional<std::size_t> TableUtils::indexofList(const Value& list, const Value& v,
                                                   std::size_t from) {
    const auto& items = list.items();
    for (std::size_t i = from; i < items.size(); ++i) {
        if (sameElement(items[i], v)) return i;
    }
    return std::nullopt;
}

Value TableUtils::keyof(const Value& t, const Value& v) {
    Value key;
    eachEntry(t, [&](const Value& x, const Value& k) {
        if (!sameElement(x, v)) return true;
        key = k;
        return false;
    });
    return key;
}

bool TableUtils::isIntersect(const Value& a, const Value& b) {
    bool hit = false;
    eachEntry(a, [&](const Value& x, const Value&) {
        hit = indexOf(b, x) >= 0;
        return !hit;
    });
    return hit;
}

Value TableUtils::keys(const Value& t) {
    Value out = Value::list();
    eachEntry(t, [&](const Value&, const Value& k) { return out.push(k); });
    return out;
}

Value TableUtils::values(const Value& t) {
    Value out = Value::list();
    eachEntry(t, [&](const Value& v, const Value&) { return out.push(v); });
    return out;
}

void TableUtils::addAll(Value list, const Value& src) {
    eachEntry(src, [&](const Value& v, const Value&) { return list.push(v); });
}

void TableUtils::merge(Value dst, const Value& src) {
    eachEntry(src, [&](const Value& v, const Value& k) {
        if (dst.isMap()) return dst.set(k.isText() ? k.textRef() : plainText(k), v);
        std::size_t i = static_cast<std::size_t>(k.asUInt());
        if (k.isText() || i > dst.size()) return false;  // a list has no such slot
        return i == dst.size() ? dst.push(v) : dst.setAt(i, v);
    });
}

void TableUtils::insertto(Value dst, const Value& src, std::optional<std::size_t> start) {
    std::size_t at = start.value_or(dst.size());
    for (const Value& v : src.items()) {
        if (at > dst.size()) at = dst.size();
        if (at == dst.size()) {
            dst.push(v);
        } else {
            dst.setAt(at, v);
        }
        ++at;
    }
}

void TableUtils::removeValue(Value list, const Value& v) {
    if (auto i = indexofList(list, v)) list.removeAt(*i);
}

int TableUtils::removebyvalue(Value list, const Value& v, bool every) {
    int removed = 0;
    std::size_t i = 0;
    while (auto at = indexofList(list, v, i)) {
        list.removeAt(*at);
        ++removed;
        if (!every) break;
        i = *at;
    }
    return removed;
}

void TableUtils::map(Value t, const EntryFn& fn) {
    eachEntry(t, [&](const Value& v, const Value& k) {
        if (t.isList()) return t.setAt(static_cast<std::size_t>(k.asUInt()), fn(v, k));
        return t.set(k.textRef(), fn(v, k));
    });
}

void TableUtils::walk(const Value& t, const std::function<void(const Value&, const Value&)>& fn) {
    eachEntry(t, [&](const Value& v, const Value& k) {
        fn(v, k);
        return true;
    });
}

void TableUtils::filter(Value t, const EntryFn& fn) {
    std::vector<Value> dropped;
    eachEntry(t, [&](const Value& v, const Value& k) {
        if (!truthy(fn(v, k))) dropped.push_back(k);
        return true;
    });
    for (const Value& k : dropped) {
        if (t.isList()) {
            t.setAt(static_cast<std::size_t>(k.asUInt()), Value());
        } else {
            t.erase(k.textRef());
        }
    }
}

Value TableUtils::unique(const Value& t, bool asList) {
    Value out = asList ? Value::list() : Value::map();
    std::vector<Value> seen;
    eachEntry(t, [&](const Value& v, const Value& k) {
        for (const Value& s : seen) {
            if (sameElement(s, v)) return true;
        }
        seen.push_back(v);
        if (asList) return out.push(v);
        return out.set(k.isText() ? k.textRef() : plainText(k), v);
    });
    return out;
}

void TableUtils::quicksort(Value list, std::ptrdiff_t lo, std::ptrdiff_t hi, const Less& less) {
    std::vector<Value> items = list.items();
    if (lo < 0 || hi >= static_cast<std::ptrdiff_t>(items.size())) return;
    quicksort(items, lo, hi, less);
    for (std::ptrdiff_t i = lo; i <= hi; ++i)
        list.setAt(static_cast<std::size_t>(i), items[static_cast<std::size_t>(i)]);
}

Value TableUtils::map2list(const Value& t, bool) { return values(t); }

namespace {

struct TreePrinter {
    std::vector<std::pair<Value, std::string>> seen;

    const std::string* pathOf(const Value& t) const {
        for (const auto& [v, path] : seen) {
            if (v.sameStorage(t)) return &path;
        }
        return nullptr;
    }

    // The lines of t's entries joined by a break and t's indent.
    std::string linesOf(const Value& t, const std::string& path, const std::string& indent) {
        std::vector<std::pair<Value, std::string>> entries;  // (value, key text)
        eachEntry(t, [&](const Value& v, const Value& k) {
            entries.emplace_back(v, plainText(k));
            return true;
        });
        std::string out;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& [v, key] = entries[i];
            if (i > 0) out += "\n" + indent;
            out += "+" + key;
            if (!(v.isList() || v.isMap())) {
                out += " [" + plainText(v) + "]";
            } else if (const std::string* back = pathOf(v)) {
                out += " {" + *back + "}";
            } else {
                std::string childPath = path + "." + key;
                seen.emplace_back(v, childPath);
                bool more = i + 1 < entries.size();
                std::string childIndent =
                    indent + (more ? "|" : " ") + std::string(key.size(), ' ');
                out += linesOf(v, childPath, childIndent);
            }
        }
        return out;
    }
};

}  // namespace

std::string TableUtils::treeText(const Value& t) {
    TreePrinter printer;
    printer.seen.emplace_back(t, ".");
    // The printed record's own entries start from the empty path.
    return printer.linesOf(t, "", "");
}

void TableUtils::print_r(const Value& t) { engine::logDebug(treeText(t)); }

}  // namespace framework

/*
 * Pins down how Value behaves as a handle: copies of a list or map share storage, clone makes a
 * separate deep copy, and freezing blocks writes through each handle to that storage. Reads are
 * lenient, giving null or the caller's default for a missing key or wrong kind, while refused
 * writes return false and log a line. Further tests cover number conversion and equality, map
 * order and lookup, JSON output, and the function and weak object kinds. Containers on both sides
 * of a size limit are used where the storage strategy changes.
 */
#include "engine/core/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

#include "support/LogCapture.h"

using engine::Value;

namespace {

// A minimal Ref to point at; the name handed to the base is what describe prints for a live
// object.
struct Probe : engine::Ref {
    Probe() : Ref("ValueTestProbe") {}
    ~Probe() override = default;
};

TEST(ValueTest, CopiesShareContainersAndCloneCopiesDeep) {
    Value row = Value::map({{"name", "bow"}, {"tags", Value::list({1, 2})}});
    Value alias = row;
    alias.set("name", "sword");
    // get returns a handle to the same list, so pushing onto this temporary changes the list that
    // row sees.
    alias.get("tags").push(3);
    EXPECT_EQ(row.get("name").asText(), "sword");
    EXPECT_EQ(row.get("tags").size(), 3u);
    EXPECT_TRUE(alias.sameStorage(row));

    Value copy = row.clone();
    EXPECT_EQ(copy, row);
    EXPECT_FALSE(copy.sameStorage(row));
    // The nested list needs its own check: a shallow copy would give a new map that still shares
    // its tags.
    EXPECT_FALSE(copy.get("tags").sameStorage(row.get("tags")));
    copy.get("tags").push(4);
    copy.set("name", "axe");
    EXPECT_EQ(row.get("tags").size(), 3u);
    EXPECT_EQ(row.get("name").asText(), "sword");
}

// Texts up to the inline size live in the handle, longer ones in shared
// storage: each length around the edge keeps every byte (a NUL and a high
// byte included) through copies, moves and reassignment from and to numbers.
TEST(ValueTest, TextsOfEveryLengthAroundTheInlineSizeKeepTheirBytes) {
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, Value::SHORT_TEXT - 1, Value::SHORT_TEXT,
                               Value::SHORT_TEXT + 1, std::size_t{200}}) {
        SCOPED_TRACE(length);
        std::string bytes;
        // The pattern starts 00 81 82 00, so code that stops at a NUL loses everything from length
        // 1 on.
        for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(i % 3 == 0 ? '\0' : 0x80 + i);
        Value text{std::string_view(bytes)};
        Value copy = text;
        Value moved = std::move(copy);
        EXPECT_TRUE(moved.isText());
        EXPECT_EQ(moved.textRef(), bytes);
        EXPECT_EQ(moved.asText(), bytes);
        EXPECT_EQ(moved.size(), length);
        EXPECT_EQ(moved, Value(bytes));
        EXPECT_EQ(moved.clone().textRef(), bytes);
        EXPECT_EQ(Value::map({{"k", text}}).get("k").asText(), bytes);

        // One handle goes from number to text and back, which must release or overwrite the
        // earlier content each time. The last check shows that the source text survives this even
        // when its storage was shared.
        Value reused = -1234567890123ll;
        reused = text;
        EXPECT_EQ(reused.textRef(), bytes);
        reused = 2.5;
        EXPECT_EQ(reused.asReal(), 2.5);
        EXPECT_EQ(reused.textRef(), "");
        EXPECT_EQ(text.textRef(), bytes);
    }
}

TEST(ValueTest, MapOfKeepsTheFirstPlaceAndLastValueOfARepeatedKey) {
    // Small maps are searched in place, larger ones through their index.
    for (int size : {3, 20}) {
        std::vector<Value::Entry> entries;
        for (int i = 0; i < size; ++i) entries.emplace_back("k" + std::to_string(i), i);
        // The input has size + 1 entries but only size distinct keys; "k1" must stay at index 1
        // and take the later value.
        entries.emplace_back("k1", "again");
        Value m = Value::mapOf(entries);
        ASSERT_EQ(m.size(), static_cast<std::size_t>(size)) << size;
        EXPECT_EQ(m.entries()[1].first, "k1");
        EXPECT_EQ(m["k1"], Value("again"));
        EXPECT_EQ(m["k" + std::to_string(size - 1)], Value(size - 1));
        m.set("extra", true);  // an index built here still takes more keys
        EXPECT_TRUE(m["extra"].asBool());
        EXPECT_FALSE(m.has("k" + std::to_string(size)));
    }
}

TEST(ValueTest, MapOfDistinctFindsEveryKeyByItsGivenHashAndTakesMoreKeys) {
    // Small maps are searched in place, larger ones through the index the hashes build.
    for (int size : {3, 40}) {
        std::vector<Value::Entry> entries;
        std::vector<std::size_t> hashes;
        for (int i = 0; i < size; ++i) {
            entries.emplace_back("field" + std::to_string(i), i);
            // Hashes run parallel to entries: hashes[i] must be the keyHash of the key in
            // entries[i], or lookups through the index would miss.
            hashes.push_back(Value::keyHash(entries.back().first));
        }
        Value m = Value::mapOfDistinct(entries, hashes.data());
        ASSERT_EQ(m.size(), static_cast<std::size_t>(size)) << size;
        EXPECT_EQ(m.entries().back().first, "field" + std::to_string(size - 1));
        for (int i = 0; i < size; ++i) EXPECT_EQ(m["field" + std::to_string(i)], Value(i)) << i;
        EXPECT_FALSE(m.has("field" + std::to_string(size)));
        // Replacing an existing key adds no entry, so these two writes grow the map by one only.
        m.set("field0", "again");
        m.set("extra", true);
        EXPECT_EQ(m.size(), static_cast<std::size_t>(size) + 1);
        EXPECT_EQ(m["field0"], Value("again"));
        EXPECT_TRUE(m["extra"].asBool());
    }
}

TEST(ValueTest, CloneKeepsTheShapeOfAValueThatReachesItself) {
    Value loop = Value::list({1});
    // The list now holds a handle to itself, so a clone that simply recursed would never finish.
    loop.push(loop);
    Value copy = loop.clone();
    ASSERT_EQ(copy.size(), 2u);
    // The inner reference must lead to the new list, not back to the old one nor to a second copy.
    EXPECT_TRUE(copy.at(1).sameStorage(copy));
    EXPECT_FALSE(copy.sameStorage(loop));
    EXPECT_EQ(copy, loop);
    // JSON cannot express a cycle, so the inner reference is written as null.
    EXPECT_EQ(loop.toJson(), "[1,null]");
    // Handles do not collect cycles: break them so the storage is freed.
    loop.removeAt(1);
    copy.removeAt(1);
}

TEST(ValueTest, FrozenValueRefusesWritesAndLogsThem) {
    Value row = Value::map({{"id", 7}, {"drops", Value::list({"gem"})}});
    row.freeze();
    testsupport::LogCapture log;
    // The frozen state belongs to the storage, so a handle copied afterwards is bound by it too.
    Value alias = row;
    EXPECT_FALSE(alias.set("id", 8));
    EXPECT_FALSE(alias.erase("id"));
    // freeze was called on the map alone; this refusal shows that it reaches nested containers.
    EXPECT_FALSE(alias.get("drops").push("coin"));
    EXPECT_FALSE(alias.get("drops").setAt(0, "coin"));
    EXPECT_FALSE(alias.get("drops").insert(0, "coin"));
    EXPECT_FALSE(alias.get("drops").removeAt(0));
    EXPECT_EQ(row, Value::map({{"id", 7}, {"drops", Value::list({"gem"})}}));
    EXPECT_TRUE(row.get("drops").isFrozen());
    EXPECT_TRUE(log.has("Value: set \"id\" refused: frozen map"));
    // One line for each of the four list writes: push, setAt, insert and removeAt.
    EXPECT_EQ(log.count("refused: frozen list"), 4u);

    // Cloning is the way to get a writable version: the copy is unfrozen at each level.
    Value thawed = row.clone();
    EXPECT_FALSE(thawed.isFrozen());
    EXPECT_FALSE(thawed.get("drops").isFrozen());
    EXPECT_TRUE(thawed.set("id", 8));
}

TEST(ValueTest, WritesToTheWrongKindAreRefusedAndLogged) {
    testsupport::LogCapture log;
    Value number = 5;
    Value list = Value::list();
    EXPECT_FALSE(number.set("a", 1));
    EXPECT_FALSE(number.push(1));
    EXPECT_FALSE(list.set("a", 1));
    EXPECT_FALSE(list.setAt(0, 1));
    // Index 1 lies past the end of an empty list, whereas index 0 equals its size and is a valid
    // place to insert.
    EXPECT_FALSE(list.insert(1, 1));
    EXPECT_TRUE(list.insert(0, 1));
    EXPECT_TRUE(log.has("Value: set \"a\" refused: int"));
    EXPECT_TRUE(log.has("Value: setAt past the end refused: list"));
    // The five refused writes log one line each, and the successful insert logs none.
    EXPECT_EQ(log.lines().size(), 5u);
}

TEST(ValueTest, ReadsOfMissingKeysAndWrongKindsGiveDefaultsWithoutInserting) {
    Value row = Value::map({{"count", 3}, {"name", "bow"}, {"list", Value::list({1})}});
    EXPECT_TRUE(row.get("missing").isNull());
    // Indexing null gives null again, so a chain through absent data needs no checks between
    // steps. Unlike std::map, operator[] inserts nothing, which the next two lines confirm.
    EXPECT_TRUE(row["missing"]["deeper"][2].isNull());
    EXPECT_FALSE(row.has("missing"));
    EXPECT_EQ(row.size(), 3u);

    EXPECT_EQ(row.get("name").asInt(-1), -1);
    EXPECT_EQ(row.get("count").asText("none"), "none");
    EXPECT_EQ(row.get("count").asBool(true), true);
    EXPECT_EQ(row.get("list").get("x"), Value());
    EXPECT_EQ(row.get("list").at(5), Value());
    EXPECT_EQ(row.get("list")[-1], Value());
    EXPECT_TRUE(row.get("name").items().empty());
    EXPECT_TRUE(row.get("name").entries().empty());
    EXPECT_EQ(Value().textRef(), "");
    EXPECT_FALSE(Value(1).asFunction());
    EXPECT_EQ(Value(1).asObject(), nullptr);
}

TEST(ValueTest, NumbersConvertAmongThemselvesOnlyWhenTheyFit) {
    // Each row gives the expected results when 99 is passed as the default, so a 99 means the
    // conversion was refused.
    struct Case {
        Value v;
        int64_t asInt;
        uint64_t asUInt;
        double asReal;
    };
    // Reals truncate toward zero, 3.75 giving 3, but only if the result fits: -5 has no unsigned
    // form and 1e300 no integer form. Text and booleans are never treated as numbers, even "5".
    const Case cases[] = {
        {Value(5), 5, 5, 5.0},
        {Value(-5), -5, 99, -5.0},
        {Value(3.75), 3, 3, 3.75},
        {Value(std::numeric_limits<uint64_t>::max()), 99, std::numeric_limits<uint64_t>::max(),
         18446744073709551616.0},
        {Value(1e300), 99, 99, 1e300},
        {Value(std::numeric_limits<double>::quiet_NaN()), 99, 99, std::nan("")},
        {Value("5"), 99, 99, 99},
        {Value(true), 99, 99, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.describe());
        EXPECT_EQ(c.v.asInt(99), c.asInt);
        EXPECT_EQ(c.v.asUInt(99), c.asUInt);
        // NaN differs from itself, so an ordinary comparison would fail even on the right result.
        if (std::isnan(c.asReal)) {
            EXPECT_TRUE(std::isnan(c.v.asReal(99)));
        } else {
            EXPECT_EQ(c.v.asReal(99), c.asReal);
        }
    }
    // isInteger asks about the value and not the kind: a Real without a fraction qualifies, a text
    // of digits does not.
    EXPECT_TRUE(Value(2.0).isInteger());
    EXPECT_FALSE(Value(2.5).isInteger());
    EXPECT_FALSE(Value("2").isInteger());
}

TEST(ValueTest, EqualityIsDeepAndNumbersCompareByValue) {
    struct Case {
        Value a, b;
        bool equal;
    };
    // Mixed kinds must compare exactly. 2^53 + 1 has no double of its own, so converting it first
    // would round to 2^53 and wrongly match; -1 and the largest uint64_t share a bit pattern yet
    // differ. Order matters in lists but not in maps, and a key holding null is not the same as an
    // absent key.
    const Case cases[] = {
        {Value(5), Value(5.0), true},
        {Value(5), Value(5u), true},
        {Value(5), Value("5"), false},
        {Value(-1), Value(std::numeric_limits<uint64_t>::max()), false},
        {Value(int64_t{1} << 53), Value(9007199254740992.0), true},
        {Value((int64_t{1} << 53) + 1), Value(9007199254740992.0), false},
        {Value(5.5), Value(5), false},
        {Value(true), Value(1), false},
        {Value(), Value(0), false},
        {Value(), Value(), true},
        {Value(""), Value(), false},
        {Value::list({1, "a"}), Value::list({1.0, "a"}), true},
        {Value::list({1, 2}), Value::list({2, 1}), false},
        {Value::map({{"a", 1}, {"b", 2}}), Value::map({{"b", 2}, {"a", 1}}), true},
        {Value::map({{"a", 1}}), Value::map({{"a", 1}, {"b", Value()}}), false},
        {Value::map({{"a", Value::list()}}), Value::map({{"a", Value::map()}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.describe() + " vs " + c.b.describe());
        EXPECT_EQ(c.a == c.b, c.equal);
        // Both directions are tried because the two operands may be of different kinds.
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

TEST(ValueTest, MapKeepsInsertionOrderThroughGrowthAndErase) {
    Value m = Value::map();
    // Keys count down while values count up, so "k99" holds 0, "k0" holds 99, and insertion order
    // cannot be confused with sorted order.
    for (int i = 0; i < 100; ++i) m.set("k" + std::to_string(99 - i), i);
    m.set("k50", -1);  // replaces in place
    EXPECT_TRUE(m.erase("k99"));
    EXPECT_FALSE(m.erase("k99"));
    ASSERT_EQ(m.size(), 99u);
    EXPECT_EQ(m.entries().front().first, "k98");
    EXPECT_EQ(m.entries().back().first, "k0");
    // Starts at 1 because the entry for 0, "k99", was erased. Each remaining key is looked up
    // again, since removing the front entry moves the position of those behind it.
    for (int i = 1; i < 100; ++i) {
        const std::string key = "k" + std::to_string(99 - i);
        ASSERT_TRUE(m.has(key)) << key;
        EXPECT_EQ(m.get(key).asInt(), key == "k50" ? -1 : i);
    }
    while (m.size() > 3) m.erase(m.entries().front().first);
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"k2", "k1", "k0"}));
    // 99 - 98 = 1, so "k1" still finds its original value after 96 more erasures from the front.
    EXPECT_EQ(m.get("k1").asInt(), 98);
}

TEST(ValueTest, BytesThatAreNotUtf8SurviveAndBecomeReplacementCharactersInJson) {
    // In order: a stray ff, a valid two-byte character, a c3 cut short by 'b', a NUL, and a
    // surrogate encoded as three bytes, which UTF-8 forbids.
    const char raw[] = {'a',  '\xff', '\xc3', '\xa9', '\xc3', 'b',
                        '\0', 'c',    '\xed', '\xa0', '\x80'};
    // The length is passed explicitly because the NUL would end a C string early.
    Value text = Value::bytes(raw, sizeof raw);
    EXPECT_EQ(text.size(), sizeof raw);
    EXPECT_EQ(text.textRef(), std::string(raw, sizeof raw));
    Value stored = Value::map({{"blob", text}}).clone();
    EXPECT_EQ(stored.get("blob").textRef(), std::string(raw, sizeof raw));
    // Each offending byte gets its own replacement character, so the encoded surrogate gives
    // three. The literal is split before the b because a hex escape would otherwise take that
    // letter as another digit.
    EXPECT_EQ(text.toJson(),
              "\"a\xEF\xBF\xBD\xC3\xA9\xEF\xBF\xBD"
              "b\\u0000c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

TEST(ValueTest, WritesJson) {
    struct Case {
        Value v;
        const char* json;
    };
    // A whole Real keeps its ".0" so that it reads back as Real, infinity becomes null because
    // JSON has no such number, and the slash is left unescaped.
    const Case cases[] = {
        {Value(), "null"},
        {Value(true), "true"},
        {Value(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Value(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {Value(0.1), "0.1"},
        {Value(5.0), "5.0"},
        {Value(1e300), "1e+300"},
        {Value(std::numeric_limits<double>::infinity()), "null"},
        {Value("q\"\\\n\t\x01/"), "\"q\\\"\\\\\\n\\t\\u0001/\""},
        {Value::map({{"b", 1}, {"a", Value::list({Value::map(), Value::list()})}}),
         "{\"b\":1,\"a\":[{},[]]}"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.v.toJson(), c.json);
    EXPECT_EQ(Value::map({{"a", Value::list({1, 2})}}).toJson(true),
              "{\n  \"a\": [\n    1,\n    2\n  ]\n}");
}

TEST(ValueTest, FunctionKindHoldsACallbackAndComparesByIdentity) {
    int calls = 0;
    const engine::Callback fn = engine::Callback::lambda([&] { ++calls; });
    const Value a(fn), b(fn);
    // The same body as fn but created separately, so it must compare unequal.
    const Value other(engine::Callback::lambda([&] { ++calls; }));
    ASSERT_TRUE(a.isFunction());
    a.asFunction()();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, other);
    // A clone keeps the same callback, as a function has no content to copy.
    EXPECT_EQ(a.clone(), a);
    EXPECT_TRUE(Value(engine::Callback()).isNull());
    EXPECT_EQ(Value::list({a}).toJson(), "[null]");
    EXPECT_EQ(a.describe(), "<function>");
}

TEST(ValueTest, ObjectKindIsAWeakReference) {
    auto probe = std::make_unique<Probe>();
    const Value a(probe.get());
    // A pointer to const Ref must yield the same reference as one to the derived type.
    const Value b(static_cast<const engine::Ref*>(probe.get()));
    const Value row = Value::map({{"owner", a}});
    ASSERT_TRUE(a.isObject());
    EXPECT_EQ(a.asObject(), probe.get());
    EXPECT_EQ(a, b);
    // Even a deep copy only copies the reference; the object itself is not duplicated.
    EXPECT_EQ(row.clone().get("owner").asObject(), probe.get());
    EXPECT_EQ(a.describe(), "<object ValueTestProbe>");
    // The temporary probe lives until the comparison is done, so two live objects are compared,
    // not a reused address.
    EXPECT_NE(a, Value(std::make_unique<Probe>().get()));

    probe.reset();
    // The kind outlives the object, so callers must test asObject for null and not rely on
    // isObject.
    EXPECT_TRUE(a.isObject());
    EXPECT_EQ(a.asObject(), nullptr);
    EXPECT_EQ(row.get("owner").asObject(), nullptr);
    EXPECT_EQ(a, b);  // still the same (gone) object
    EXPECT_EQ(a.describe(), "<object gone>");
    EXPECT_EQ(a.toJson(), "null");
    EXPECT_TRUE(Value(static_cast<const engine::Ref*>(nullptr)).isNull());
}

TEST(ValueTest, LoopsOverATemporaryThatSolelyOwnsItsStorageStayValid) {
    // Each call returns a map that no other handle owns, so its storage goes away with the
    // temporary unless something else holds on to it.
    const auto fresh = [] { return Value::map({{"a", Value::list({1, 2})}, {"b", 3}}); };
    std::vector<std::string> keys;
    // Before C++23 a range-for keeps only the result of entries() alive and destroys the map it
    // was called on before the first pass. The result must therefore hold the storage itself.
    for (const auto& [key, value] : fresh().entries()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    int sum = 0;
    // Cloning detaches the list from its map, so again a temporary is the sole owner of what the
    // loop walks.
    for (const Value& item : fresh().get("a").clone().items()) sum += item.asInt32();
    EXPECT_EQ(sum, 3);
}

}  // namespace

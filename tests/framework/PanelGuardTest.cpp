/*
 * Tests the visibility guard of panels in two ways: by taking a recording panel through shows and
 * hides, and by scanning source text for panel operations that lack the guard. The runtime tests
 * share one fixture whose panel, journal and log keep their state through a test, so entries left
 * by an earlier show or hide have to be cleared or looked past. The scan turns text into tokens,
 * works out from all files together which classes are panels, then checks how their bodies start
 * and how callbacks are wired. Two tests feed the scan small samples, and the last one runs it
 * over the real tree.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "ScreenFixture.h"
#include "TestScreens.h"
#include "framework/module/BasicPanel.h"
#include "support/TestPaths.h"

namespace frameworktest {
namespace {

// Compared with the log text as a whole, so a changed character in the guard's message for
// onItemUpdate shows up as a failing test.
constexpr const char* BLOCKED_ITEM_UPDATE =
    "=======BagItemPanel没展示，onItemUpdate方法我不执行==============";

class PanelGuardTest : public ScreenFixture {
protected:
    PanelGuardTest() { bag.showModule(); }

    // Looks the panel up by name at each call. The cast is unchecked, so BagModule must keep
    // registering a RecordingPanel under this name.
    RecordingPanel& list() { return static_cast<RecordingPanel&>(*bag.getPanel("BagItemPanel")); }
    // Matches the fragment of the message that does not depend on the operation, so blocked calls
    // of different methods add up.
    std::size_t blockedLines() const { return log->count("没展示"); }

    BagModule& bag = registerModule<BagModule>("BagModule");
};

TEST_F(PanelGuardTest, AddedOperationsRunOnlyWhileThePanelIsVisible) {
    struct Case {
        const char* when;
        void (*prepare)(RecordingPanel&);
        bool runs;
    };
    // The rows act on one panel in sequence and each starts from the visibility the row before
    // left behind, so their order is part of the test.
    const Case cases[] = {
        {"before the first show", [](RecordingPanel&) {}, false},
        {"after show", [](RecordingPanel& p) { p.show(); }, true},
        {"after hide", [](RecordingPanel& p) { p.hide(); }, false},
        {"shown again", [](RecordingPanel& p) { p.show(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        c.prepare(list());
        // Cleared after prepare(), so whatever show() or hide() records is not mistaken for a
        // trace of the operations below.
        bag.journal.clear();
        log->clear();
        list().onItemUpdate();
        // A blocked operation with a result returns the fallback given to its guard, here -1; 3 is
        // the count when the body runs.
        EXPECT_EQ(list().countItems(), c.runs ? 3 : -1);
        list().onUpdateRoleInfoOpenFun();  // runs in any case
        Journal expected;
        if (c.runs) expected.push_back("BagItemPanel onItemUpdate");
        expected.push_back("BagItemPanel onUpdateRoleInfoOpenFun");
        EXPECT_EQ(bag.journal, expected);
        EXPECT_EQ(log->has(BLOCKED_ITEM_UPDATE), !c.runs);
        // Two lines when blocked, one from onItemUpdate and one from countItems;
        // onUpdateRoleInfoOpenFun adds none.
        EXPECT_EQ(blockedLines(), c.runs ? 0u : 2u);
    }
}

TEST_F(PanelGuardTest, BaseHooksRunWhateverTheVisibility) {
    list().onShowHandler(engine::Value("early"));
    list().update(1000);
    // The journal is compared whole without a clear, so this also requires that showModule() in
    // the fixture leaves nothing in it.
    EXPECT_EQ(bag.journal,
              (Journal{"BagItemPanel onShowHandler early", "BagItemPanel update 1000"}));
    EXPECT_EQ(blockedLines(), 0u);
}

// The verdict is fixed when take() is called and carried by the callback. In the first row the
// panel is hidden again before the tap, yet the handler runs; in the third it is visible by then,
// yet the handler stays blocked and logs one line.
TEST_F(PanelGuardTest, TakenOperationsKeepTheVerdictOfTakeTime) {
    struct Case {
        const char* what;
        bool visibleAtTake;
        bool visibleAtCall;
        bool runs;
    };
    const Case cases[] = {
        {"taken visible, called hidden", true, false, true},
        {"taken visible, called visible", true, true, true},
        {"taken hidden, called visible", false, true, false},
        {"taken hidden, called hidden", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the state explicitly for both moments, so a row does not depend on how the previous
        // one ended.
        c.visibleAtTake ? list().show() : list().hide();
        engine::Callback handler = list().take<&RecordingPanel::onTouchHandler>();
        c.visibleAtCall ? list().show() : list().hide();
        bag.journal.clear();
        log->clear();
        handler(engine::Value("tap"));
        EXPECT_EQ(bag.journal, c.runs ? Journal{"BagItemPanel onTouchHandler tap"} : Journal{});
        EXPECT_EQ(blockedLines(), c.runs ? 0u : 1u);
        // The approval is spent on that one call.
        if (!c.visibleAtCall) {
            // With the panel hidden, a direct call must be refused even right after an approved
            // handler ran: the journal stays at the one tap entry, or at none if the handler was
            // blocked too.
            list().onItemUpdate();
            EXPECT_EQ(bag.journal.size(), c.runs ? 1u : 0u);
        }
    }
    // Takes of one operation share one identity per verdict: timers and button locks key on it.
    list().show();
    EXPECT_EQ(list().take<&RecordingPanel::onItemUpdate>(),
              list().take<&RecordingPanel::onItemUpdate>());
}

TEST_F(PanelGuardTest, ButtonWiredAtLoadKeepsWorkingAfterAHide) {
    list().show();
    // The first show loads the skin and wires the button in that order. The listener is therefore
    // taken while the panel counts as visible, which is why the tap below still works after
    // hide().
    EXPECT_EQ(kit.journal, (Journal{"loadSkin BagItemPanel", "addTouchEventListener closeBtn"}));
    list().hide();
    bag.journal.clear();
    kit.wired["closeBtn"](engine::Value("tap"));
    EXPECT_EQ(bag.journal, (Journal{"BagItemPanel onTouchHandler tap"}));

    // playAction() reports whether the action exists, so a caller can tell a started action from a
    // missing one.
    EXPECT_TRUE(list().playAction("open"));
    EXPECT_FALSE(list().playAction("missing"));
    list().stopAction("open");
    EXPECT_EQ(kit.journal.back(), "stopAction BagItemPanel open");
}

TEST_F(PanelGuardTest, TimerTakenWhileVisibleRunsAfterAHideAndOneTakenHiddenDoesNothing) {
    auto& timers = services->timerManager();
    list().show();
    timers.addOnce(60, list().take<&RecordingPanel::onItemUpdate>(), &list());
    list().hide();
    // This step is long enough to fire the timer added with 60. That matters for the second half:
    // the same step there proves the callback was blocked and not merely still waiting.
    step(0.1);
    EXPECT_EQ(bag.journal.back(), "BagItemPanel onItemUpdate");

    bag.journal.clear();
    // Taken while hidden. Showing the panel before the timer is due must not revive the callback.
    timers.addOnce(60, list().take<&RecordingPanel::onItemUpdate>(), &list());
    list().show();
    bag.journal.clear();
    step(0.1);
    EXPECT_TRUE(bag.journal.empty());
}

// The scan: every member function a panel class adds begins with the guard.
// A panel class derives from BasicPanel or from another panel class; the
// names BasicPanel itself declares (overrides of its hooks) are exempt, as
// are constructors, destructors and static members. No added operation is
// wired with Callback::of, which would bypass the verdict taken at wiring.
// Comments and literals are blanked first, so text about panels is not read
// as code.
struct GuardFinding {
    // The path the finding came from, while operation holds either "Class::name" or "Callback::of
    // Class::name", so the two kinds of finding can be told apart in one list.
    std::string where;
    std::string operation;
};

// A file that can't be opened reads as empty text and raises no error. For the BasicPanel header
// that means no exempt names, so unguarded hook overrides would then be reported.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Splits C++ text into words, "::" and single characters, dropping comments and preprocessor lines
// and turning each literal into an empty pair of quotes. For example, void A::f() { g("x)"); }
// gives void A :: f ( ) { g ( "" ) ; }, so a bracket inside a string can't upset the matching in
// closing().
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (i < text.size()) {
        const char c = text[i];
        // The branches are tried in order: comments before plain characters, and raw strings
        // before words, since R is itself a word character. A search that finds no end stops the
        // loop, because npos must not be used as a position.
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i);
            if (i == std::string::npos) break;
            i += 2;
        } else if (c == 'R' && text.compare(i, 2, "R\"") == 0) {
            const std::size_t open = text.find('(', i);
            // Builds the terminator from the delimiter between the quote and the parenthesis:
            // R"x(...)x" ends at )x", so a plain quote inside the text does not end it.
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            i = text.find(close, open);
            if (i == std::string::npos) break;
            i += close.size();
            out.push_back("\"\"");
        } else if (c == '"' || c == '\'') {
            // A backslash moves two characters on, so an escaped quote does not close the literal.
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != c) j += text[j] == '\\' ? 2 : 1;
            i = j + 1;
            out.push_back("\"\"");
        } else if (isWord(c)) {
            std::size_t j = i;
            while (j < text.size() && isWord(text[j])) ++j;
            out.push_back(text.substr(i, j - i));
            i = j;
        } else if (text.compare(i, 2, "::") == 0) {
            // Kept as one token so that a lone ":" still marks a base list, an initializer list or
            // an access label in the code below.
            out.push_back("::");
            i += 2;
        } else if (c == '#') {
            i = text.find('\n', i);  // preprocessor lines carry no members
            if (i == std::string::npos) break;
        } else {
            if (!std::isspace(static_cast<unsigned char>(c))) out.push_back(std::string(1, c));
            ++i;
        }
    }
    return out;
}

using Tokens = std::vector<std::string>;

// The index of the bracket closing the one at `open`, or the end.
std::size_t closing(const Tokens& t, std::size_t open) {
    // Only brackets of the same kind are counted. An unclosed one gives t.size(), which callers
    // must test before using it as an index.
    const std::string o = t[open];
    const std::string c = o == "(" ? ")" : o == "{" ? "}" : "]";
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (t[i] == o) ++depth;
        if (t[i] == c && --depth == 0) return i;
    }
    return t.size();
}

// Looks at the first character alone, which rejects numbers, punctuation and blanked literals.
// Keywords pass.
bool isIdentifier(const std::string& s) {
    return !s.empty() && (std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_');
}

// After a parameter list closing at `close`: the index of the body's "{",
// or 0 when this is a declaration (or a constructor's initializer list is
// met, whose body is returned as well).
std::size_t bodyAfter(const Tokens& t, std::size_t close) {
    // Zero can mean "no body" because a body's brace comes after a parameter list and so can't be
    // the first token. A ";" or "= default" ends up there as well.
    std::size_t i = close + 1;
    while (i < t.size() &&
           (t[i] == "const" || t[i] == "noexcept" || t[i] == "override" || t[i] == "final")) {
        ++i;
    }
    if (i < t.size() && t[i] == ":") {  // initializers: up to the body
        for (; i < t.size() && t[i] != "{"; ++i) {
            // Jumps over the arguments of an initializer, so a brace inside them is not taken for
            // the body. In APanel(V& v) : BasicPanel(v, "A") {} the search goes from ":" past the
            // parentheses to the final "{".
            if (t[i] == "(") i = closing(t, i);
        }
        return i < t.size() ? i : 0;
    }
    return i < t.size() && t[i] == "{" ? i : 0;
}

std::set<std::string> basePanelNames(const std::string& header) {
    std::set<std::string> names;
    const Tokens t = tokens(header);
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        // Takes any identifier directly before "(", including names that inline code in the header
        // calls, so what is written in that header decides what the scan exempts.
        if (isIdentifier(t[i]) && t[i + 1] == "(") names.insert(t[i]);
    }
    return names;
}

// Panel classes of the sources: derived from BasicPanel, transitively.
std::set<std::string> panelClasses(const std::vector<Tokens>& sources) {
    std::set<std::string> panels{"BasicPanel"};
    // Repeats until a pass adds no class, so file order does not matter: if BPanel : APanel is met
    // before APanel : BasicPanel, the first pass adds APanel and the second adds BPanel.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& t : sources) {
            for (std::size_t i = 0; i + 3 < t.size(); ++i) {
                if (t[i] != "class" && t[i] != "struct") continue;
                std::size_t j = i + 2;
                if (j < t.size() && t[j] == "final") ++j;
                // Without a base list this is a forward declaration, a plain class or another use
                // of the keyword, none of which can make the name a panel.
                if (j >= t.size() || t[j] != ":") continue;
                ++j;
                if (j < t.size() && t[j] == "public") ++j;
                std::string base;
                // Keeps the last word of a qualified name, so framework::BasicPanel and BasicPanel
                // count as the same base. The walk ends at the first token that is neither a word
                // nor "::", such as a comma or brace.
                for (; j < t.size() && (isIdentifier(t[j]) || t[j] == "::"); ++j) base = t[j];
                // The insert reports true just for a new name; otherwise the outer loop would not
                // end.
                if (panels.count(base) && panels.insert(t[i + 1]).second) grew = true;
            }
        }
    }
    // BasicPanel only seeds the search. Its own members are not added operations and must not be
    // checked.
    panels.erase("BasicPanel");
    return panels;
}

std::vector<GuardFinding> unguardedOperations(
    const std::vector<std::pair<std::string, std::string>>& files,
    const std::set<std::string>& baseNames) {
    // All files are tokenized before any is checked, since a class is often declared in a header
    // and its methods defined in another file.
    std::vector<Tokens> all;
    for (const auto& f : files) all.push_back(tokens(f.second));
    const std::set<std::string> panels = panelClasses(all);
    std::vector<GuardFinding> found;
    auto check = [&](const std::string& where, const std::string& cls, const std::string& name,
                     const Tokens& t, std::size_t body) {
        if (name == cls || baseNames.count(name)) return;
        // The macro must be the first token after the opening brace. A guard further down is
        // reported too, because statements before it would already have run. Its arguments are not
        // examined.
        if (body + 1 >= t.size() || t[body + 1] != "GC_PANEL_GUARD") {
            found.push_back({where, cls + "::" + name});
        }
    };
    for (std::size_t f = 0; f < files.size(); ++f) {
        const Tokens& t = all[f];
        const std::string& where = files[f].first;
        for (std::size_t i = 0; i + 3 < t.size(); ++i) {
            // Out of line: Panel::name(...) {
            if (panels.count(t[i]) && t[i + 1] == "::" && isIdentifier(t[i + 2]) &&
                t[i + 3] == "(") {
                const std::size_t body = bodyAfter(t, closing(t, i + 3));
                // A qualified call such as APanel::f(x); has the same opening tokens but no body,
                // so it yields 0 and is passed over. An out-of-line destructor fails the
                // identifier test on "~".
                if (body) check(where, t[i], t[i + 2], t, body);
                continue;
            }
            // In the class body.
            if ((t[i] != "class" && t[i] != "struct") || !panels.count(t[i + 1])) continue;
            // Passes over the base list. Meeting ";" first means a forward declaration, which has
            // nothing to check.
            std::size_t open = i + 2;
            while (open < t.size() && t[open] != "{" && t[open] != ";") ++open;
            if (open >= t.size() || t[open] != "{") continue;
            const std::size_t end = closing(t, open);
            bool isStatic = false;
            for (std::size_t k = open + 1; k < end; ++k) {
                // A ";" or an access label ends the declaration that "static" belonged to. The
                // "::" in static std::string f() is a different token and leaves the mark in
                // place.
                if (t[k] == ";" || t[k] == ":") isStatic = false;
                if (t[k] == "static") isStatic = true;
                if (t[k] == "{") {  // a nested type or a braced initializer
                    // Jumps to the closing brace, so the methods of a nested type are not held to
                    // the panel's rule.
                    k = closing(t, k);
                    isStatic = false;
                } else if (isIdentifier(t[k]) && k + 1 < end && t[k + 1] == "(") {
                    const std::size_t close = closing(t, k + 1);
                    const std::size_t body = bodyAfter(t, close);
                    const bool destructor = k > 0 && t[k - 1] == "~";
                    if (body && !isStatic && !destructor) check(where, t[i + 1], t[k], t, body);
                    // Continues after the body, or after the parameter list of a mere declaration;
                    // otherwise calls inside the body, such as send(), would be read as members.
                    k = body ? closing(t, body) : close;
                    isStatic = false;
                }
            }
            // The class body is done, so the outer loop resumes behind it.
            i = end;
        }
        // Callback::of<&Panel::op> wires an operation without judging it then:
        // its guard decides at each call, so handlers must be taken instead.
        for (std::size_t i = 0; i + 7 < t.size(); ++i) {
            if (t[i] == "Callback" && t[i + 1] == "::" && t[i + 2] == "of" && t[i + 3] == "<" &&
                t[i + 4] == "&" && panels.count(t[i + 5]) && t[i + 6] == "::" &&
                isIdentifier(t[i + 7]) && !baseNames.count(t[i + 7])) {
                found.push_back({where, "Callback::of " + t[i + 5] + "::" + t[i + 7]});
            }
        }
    }
    return found;
}

std::set<std::string> shippedBaseNames() {
    // Read from the real header and not from a fixed list, so a hook added there becomes exempt
    // without a change here.
    return basePanelNames(readFile(std::filesystem::path(testsupport::sourceDir()) /
                                   "src/framework/module/BasicPanel.h"));
}

TEST_F(PanelGuardTest, ScanFindsAddedOperationsWithoutTheGuard) {
    struct Case {
        const char* what;
        const char* header;
        const char* source;
        std::vector<std::string> unguarded;
    };
    // Each row is scanned as a header and source pair. In "guard later in the body", for instance,
    // the first token of APanel::count is int and not the macro, so it is reported although a
    // guard follows.
    const Case cases[] = {
        {"guarded out of line",
         "class APanel : public framework::BasicPanel { void onBuy(); };",
         "void APanel::onBuy() {\n    GC_PANEL_GUARD();\n    send();\n}",
         {}},
        {"missing out of line",
         "class APanel : public BasicPanel { void onBuy(); };",
         "void APanel::onBuy() {\n    send();\n}",
         {"APanel::onBuy"}},
        {"guard later in the body",
         "class APanel : public BasicPanel {};",
         "int APanel::count() const {\n    int n = 0;\n    GC_PANEL_GUARD(0);\n    return n;\n}",
         {"APanel::count"}},
        {"inline, through a panel subclass",
         "class APanel : public BasicPanel {};\nclass BPanel : public APanel {\n"
         "    void onTap(const engine::Value& v) { use(v); }\n"
         "    void onGuarded() { GC_PANEL_GUARD(); }\n};",
         "",
         {"BPanel::onTap"}},
        {"overrides, constructors and statics are exempt",
         "class APanel : public BasicPanel {\n    APanel(BasicView& v) : BasicPanel(v, \"A\") {}\n"
         "    void onShowHandler(const engine::Value& d) override { refresh(); }\n"
         "    static int rows() { return 3; }\n};",
         "void APanel::initPanel() { find(); }",
         {}},
        {"classes that are not panels",
         "class Helper : public Other { void f() { g(); } };",
         "",
         {}},
        {"comments and literals are not code",
         "// class CPanel : public BasicPanel { void f() { g(); } };\n"
         "const char* s = \"class DPanel : public BasicPanel { void f() { g(); } };\";",
         "",
         {}},
        {"nested types and initializers are skipped",
         "class EPanel : public BasicPanel {\n    struct Row { void draw() { paint(); } };\n"
         "    Journal& j;\n    int n{count()};\n    void onRow() { j.add(); }\n};",
         "",
         {"EPanel::onRow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> names;
        for (const auto& f :
             unguardedOperations({{"A.h", c.header}, {"A.cpp", c.source}}, shippedBaseNames())) {
            names.push_back(f.operation);
        }
        EXPECT_EQ(names, c.unguarded);
    }
}

TEST_F(PanelGuardTest, ScanFlagsCallbackOfOnPanelOperation) {
    // onBuy has no body here and is guarded in the sources below, so the guard check stays silent
    // and any finding comes from the wiring. Helper gives the negative case.
    const char* header =
        "class APanel : public BasicPanel {\n    void onBuy();\n};\n"
        "class Helper : public Other { void onTick(); };";
    struct Case {
        const char* what;
        const char* source;
        std::vector<std::string> flagged;
    };
    const Case cases[] = {
        {"wired with Callback::of",
         "void APanel::initPanel() {\n"
         "    addTouchEventListener(btn, engine::Callback::of<&APanel::onBuy>(this));\n}\n"
         "void APanel::onBuy() {\n    GC_PANEL_GUARD();\n}",
         {"Callback::of APanel::onBuy"}},
        {"taken",
         "void APanel::initPanel() {\n    addTouchEventListener(btn, take<&APanel::onBuy>());\n}\n"
         "void APanel::onBuy() {\n    GC_PANEL_GUARD();\n}",
         {}},
        {"a base hook", "auto c = Callback::of<&APanel::onShowHandler>(p);", {}},
        {"not a panel", "auto c = Callback::of<&Helper::onTick>(h);", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> names;
        for (const auto& f :
             unguardedOperations({{"A.h", header}, {"A.cpp", c.source}}, shippedBaseNames())) {
            names.push_back(f.operation);
        }
        EXPECT_EQ(names, c.flagged);
    }
}

TEST_F(PanelGuardTest, EveryPanelOperationStartsWithTheGuard) {
    std::vector<std::pair<std::string, std::string>> files;
    // The tests folder is included because RecordingPanel lives there. This very file is scanned
    // as well; its sample panels sit in string literals, which tokens() blanks.
    for (const char* root : {"src", "tests/framework"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(testsupport::sourceDir()) / root)) {
            const auto ext = entry.path().extension();
            if (ext == ".h" || ext == ".cpp") {
                files.emplace_back(entry.path().string(), readFile(entry.path()));
            }
        }
    }
    const auto found = unguardedOperations(files, shippedBaseNames());
    // A non-fatal failure per finding, so one run lists all offending operations.
    for (const auto& f : found) ADD_FAILURE() << f.operation << " in " << f.where;
    // The scan sees the feature panels of these tests, so it is not vacuous.
    std::vector<Tokens> all;
    for (const auto& f : files) all.push_back(tokens(f.second));
    EXPECT_TRUE(panelClasses(all).count("RecordingPanel"));
}

}  // namespace
}  // namespace frameworktest

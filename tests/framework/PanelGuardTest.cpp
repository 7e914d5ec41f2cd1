#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ScreenFixture.h"
#include "TestScreens.h"
#include "framework/module/BasicPanel.h"

namespace frameworktest {
namespace {

constexpr const char* BLOCKED_ITEM_UPDATE =
    "=======BagItemPanel没展示，onItemUpdate方法我不执行==============";

class PanelGuardTest : public ScreenFixture {
protected:
    PanelGuardTest() { bag.showModule(); }

    RecordingPanel& list() { return static_cast<RecordingPanel&>(*bag.getPanel("BagItemPanel")); }
    std::size_t blockedLines() const { return log->count("没展示"); }

    BagModule& bag = registerModule<BagModule>("BagModule");
};

TEST_F(PanelGuardTest, AddedOperationsRunOnlyWhileThePanelIsVisible) {
    struct Case {
        const char* when;
        void (*prepare)(RecordingPanel&);
        bool runs;
    };
    const Case cases[] = {
        {"before the first show", [](RecordingPanel&) {}, false},
        {"after show", [](RecordingPanel& p) { p.show(); }, true},
        {"after hide", [](RecordingPanel& p) { p.hide(); }, false},
        {"shown again", [](RecordingPanel& p) { p.show(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        c.prepare(list());
        bag.journal.clear();
        log->clear();
        list().onItemUpdate();
        EXPECT_EQ(list().countItems(), c.runs ? 3 : -1);
        list().onUpdateRoleInfoOpenFun();  // runs in any case
        Journal expected;
        if (c.runs) expected.push_back("BagItemPanel onItemUpdate");
        expected.push_back("BagItemPanel onUpdateRoleInfoOpenFun");
        EXPECT_EQ(bag.journal, expected);
        EXPECT_EQ(log->has(BLOCKED_ITEM_UPDATE), !c.runs);
        EXPECT_EQ(blockedLines(), c.runs ? 0u : 2u);
    }
}

TEST_F(PanelGuardTest, BaseHooksRunWhateverTheVisibility) {
    list().onShowHandler(engine::Value("early"));
    list().update(1000);
    EXPECT_EQ(bag.journal,
              (Journal{"BagItemPanel onShowHandler early", "BagItemPanel update 1000"}));
    EXPECT_EQ(blockedLines(), 0u);
}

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
            list().onItemUpdate();
            EXPECT_EQ(bag.journal.size(), c.runs ? 1u : 0u);
        }
    }
    // Takes of one operation share one identity per verdict: timers and button locks key on it.
    list().show();
    EXPECT_EQ(list().take<&RecordingPanel::onItemUpdate>(),
              list().take<&RecordingPanel::onItemUpdate>());
}

TEST_F(PanelGuardTest, TimerTakenWhileVisibleRunsAfterAHideAndOneTakenHiddenDoesNothing) {
    auto& timers = services->timerManager();
    list().show();
    timers.addOnce(60, list().take<&RecordingPanel::onItemUpdate>(), &list());
    list().hide();
    step(0.1);
    EXPECT_EQ(bag.journal.back(), "BagItemPanel onItemUpdate");

    bag.journal.clear();
    timers.addOnce(60, list().take<&RecordingPanel::onItemUpdate>(), &list());
    list().show();
    bag.journal.clear();
    step(0.1);
    EXPECT_TRUE(bag.journal.empty());
}

// The scan: every member function a panel class adds begins with the guard.
// A panel class derives from BasicPanel or from another panel class; the
// names BasicPanel itself declares (overrides of its hooks) are exempt, as
// are constructors, destructors and static members.
struct GuardFinding {
    std::string where;
    std::string operation;
};

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::set<std::string> basePanelNames(const std::string& header) {
    std::set<std::string> names;
    static const std::regex decl(R"(\b([A-Za-z_]\w*)\s*\()");
    for (auto it = std::sregex_iterator(header.begin(), header.end(), decl);
         it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1]);
    }
    return names;
}

// Panel classes declared in the sources: derived from BasicPanel, transitively.
std::set<std::string> panelClasses(const std::vector<std::string>& sources) {
    std::set<std::string> panels{"BasicPanel"};
    static const std::regex cls(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:[\w:]+::)?(\w+))");
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& text : sources) {
            for (auto it = std::sregex_iterator(text.begin(), text.end(), cls);
                 it != std::sregex_iterator(); ++it) {
                if (panels.count((*it)[2]) && panels.insert((*it)[1]).second) grew = true;
            }
        }
    }
    panels.erase("BasicPanel");
    return panels;
}

bool startsWithGuard(const std::string& text, std::size_t bodyOpen) {
    std::size_t at = text.find_first_not_of(" \t\r\n", bodyOpen + 1);
    return at != std::string::npos && text.compare(at, 14, "GC_PANEL_GUARD") == 0;
}

// The class body that begins at `open` (a "{"), up to its matching brace.
std::size_t matchingBrace(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return i;
    }
    return text.size();
}

std::vector<GuardFinding> unguardedOperations(
    const std::vector<std::pair<std::string, std::string>>& files,
    const std::set<std::string>& baseNames) {
    std::vector<std::string> texts;
    for (const auto& f : files) texts.push_back(f.second);
    const std::set<std::string> panels = panelClasses(texts);
    std::vector<GuardFinding> found;
    auto check = [&](const std::string& where, const std::string& cls, const std::string& name,
                     const std::string& text, std::size_t bodyOpen, const std::string& head) {
        if (name == cls || baseNames.count(name) || head.find("static") != std::string::npos) {
            return;
        }
        if (!startsWithGuard(text, bodyOpen)) found.push_back({where, cls + "::" + name});
    };
    // A function head: a name, its parameters, qualifiers, then its body.
    static const std::regex head(
        R"(([~\w:<>,&*\s]*?)\b(\w+)\s*\(([^;{}()]|\([^;{}()]*\))*\)\s*(const\s*)?(noexcept\s*)?(override\s*)?(final\s*)?\{)");
    for (const auto& [where, text] : files) {
        // Out-of-line members: Class::name(...) {
        for (const auto& cls : panels) {
            const std::regex outOfLine(
                "\\b" + cls +
                R"(::(~?\w+)\s*\(([^;{}()]|\([^;{}()]*\))*\)\s*(const\s*)?(noexcept\s*)?\{)");
            for (auto it = std::sregex_iterator(text.begin(), text.end(), outOfLine);
                 it != std::sregex_iterator(); ++it) {
                const std::string name = (*it)[1];
                if (name[0] == '~') continue;
                check(where, cls, name, text, it->position() + it->length() - 1, "");
            }
            // Members defined in the class body.
            const std::regex classOpen("class\\s+" + cls + R"(\b[^;{]*\{)");
            std::smatch m;
            if (!std::regex_search(text, m, classOpen)) continue;
            const std::size_t open = m.position() + m.length() - 1;
            const std::size_t close = matchingBrace(text, open);
            std::size_t at = open + 1;
            while (at < close) {
                std::smatch fm;
                std::string rest = text.substr(at, close - at);
                if (!std::regex_search(rest, fm, head)) break;
                const std::size_t bodyOpen = at + fm.position() + fm.length() - 1;
                const std::string name = fm[2];
                const std::string prefix = fm[1];
                const std::size_t last = prefix.find_last_not_of(" \t\r\n");
                const bool initializer =
                    last != std::string::npos && (prefix[last] == ':' || prefix[last] == ',');
                if (!initializer && name[0] != '~' && name != "if" && name != "for" &&
                    name != "while" && name != "switch") {
                    check(where, cls, name, text, bodyOpen, fm[1]);
                }
                at = matchingBrace(text, bodyOpen) + 1;
            }
        }
    }
    return found;
}

std::set<std::string> shippedBaseNames() {
    return basePanelNames(
        readFile(std::filesystem::path(GC_SOURCE_DIR) / "src/framework/module/BasicPanel.h"));
}

TEST_F(PanelGuardTest, ScanFindsAddedOperationsWithoutTheGuard) {
    struct Case {
        const char* what;
        const char* header;
        const char* source;
        std::vector<std::string> unguarded;
    };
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

TEST_F(PanelGuardTest, EveryPanelOperationStartsWithTheGuard) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* root : {"src", "tests/framework"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(GC_SOURCE_DIR) / root)) {
            const auto ext = entry.path().extension();
            // This file's scan cases hold unguarded operations on purpose.
            if (entry.path().filename() == "PanelGuardTest.cpp") continue;
            if (ext == ".h" || ext == ".cpp") {
                files.emplace_back(entry.path().string(), readFile(entry.path()));
            }
        }
    }
    const auto found = unguardedOperations(files, shippedBaseNames());
    for (const auto& f : found) ADD_FAILURE() << f.operation << " in " << f.where;
    // The scan sees the feature panels of these tests, so it is not vacuous.
    std::vector<std::string> texts;
    for (const auto& f : files) texts.push_back(f.second);
    EXPECT_TRUE(panelClasses(texts).count("RecordingPanel"));
}

}  // namespace
}  // namespace frameworktest

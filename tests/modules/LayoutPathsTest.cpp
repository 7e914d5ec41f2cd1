// Every widget path a panel reads below its own layout root is in that layout
// ("ui/<Panel>.ExportJson"), so a node renamed in a layout cannot silently
// leave a panel with nothing. The paths are the literal first arguments of
// the panel base's lookups in the panel's sources: child(...), child<W>(...),
// getChildByName(...) and setText(...).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "support/TestPaths.h"

using engine::Value;

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether `path` leads from the layout's root widget to a widget, as the
// engine's path lookup walks it: each piece names a child, empty pieces skipped.
bool hasPath(const Value& root, const std::string& path) {
    Value at = root;
    std::stringstream pieces(path);
    std::string piece;
    while (std::getline(pieces, piece, '/')) {
        if (piece.empty()) continue;
        Value next;
        for (const Value& child : at["children"].items()) {
            if (child["name"].asText() == piece) {
                next = child;
                break;
            }
        }
        if (next.isNull()) return false;
        at = next;
    }
    return true;
}

std::vector<std::string> missingPaths(const std::string& layoutJson,
                                      const std::set<std::string>& paths) {
    const Value root = engine::parseJson(layoutJson)["root"];
    std::vector<std::string> missing;
    for (const std::string& path : paths) {
        if (!hasPath(root, path)) missing.push_back(path);
    }
    return missing;
}

// The literal paths a source reads below its panel's own root.
std::set<std::string> pathsRead(const std::string& source) {
    static const std::regex lookup(
        R"re((?:^|[^\w.>:])(?:child(?:<[\w:]+>)?|getChildByName|setText)\(\s*"([^"]*)"\s*[,)])re");
    std::set<std::string> paths;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), lookup);
         it != std::sregex_iterator(); ++it) {
        paths.insert((*it)[1].str());
    }
    return paths;
}

// Each panel's sources (src/modules/<feature>/panel/<Panel>*.cpp) by the
// panel class whose members they define (the base's static lookups aside).
std::map<std::string, std::set<std::string>> pathsByPanel() {
    static const std::regex member(R"re(\b(\w+Panel)::\w+\()re");
    std::map<std::string, std::set<std::string>> byPanel;
    const fs::path modules = fs::path(testsupport::sourceDir()) / "src" / "modules";
    for (const auto& entry : fs::recursive_directory_iterator(modules)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp" ||
            entry.path().parent_path().filename() != "panel") {
            continue;
        }
        const std::string source = readFile(entry.path());
        std::string owner;
        for (auto it = std::sregex_iterator(source.begin(), source.end(), member);
             it != std::sregex_iterator() && owner.empty(); ++it) {
            if ((*it)[1].str() != "BasicPanel") owner = (*it)[1].str();
        }
        if (owner.empty()) continue;
        const std::set<std::string> paths = pathsRead(source);
        byPanel[owner].insert(paths.begin(), paths.end());
    }
    return byPanel;
}

// The panels of a family derive from a base that has no layout of its own:
// the panel classes declared in src/modules/*/panel headers as deriving from `base`.
std::vector<std::string> derivedPanels(const std::string& base) {
    const std::regex derived(R"re(class\s+(\w+)\s*:\s*public\s+)re" + base + R"re(\b)re");
    std::vector<std::string> found;
    const fs::path modules = fs::path(testsupport::sourceDir()) / "src" / "modules";
    for (const auto& entry : fs::recursive_directory_iterator(modules)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h" ||
            entry.path().parent_path().filename() != "panel") {
            continue;
        }
        const std::string source = readFile(entry.path());
        for (auto it = std::sregex_iterator(source.begin(), source.end(), derived);
             it != std::sregex_iterator(); ++it) {
            found.push_back((*it)[1].str());
        }
    }
    return found;
}

TEST(LayoutPathsTest, EveryPathAPanelReadsIsInItsLayout) {
    const fs::path layouts = fs::path(testsupport::sourceDir()) / "res" / "ui";
    const auto byPanel = pathsByPanel();
    ASSERT_GE(byPanel.size(), 10u);
    std::size_t checked = 0;
    for (const auto& [panel, paths] : byPanel) {
        if (paths.empty()) continue;
        std::vector<std::string> owners{panel};
        if (!fs::exists(layouts / (panel + ".ExportJson"))) owners = derivedPanels(panel);
        ASSERT_FALSE(owners.empty()) << panel << " reads paths but has no layout";
        for (const std::string& owner : owners) {
            const fs::path layout = layouts / (owner + ".ExportJson");
            ASSERT_TRUE(fs::exists(layout)) << owner << " reads paths but has no layout";
            EXPECT_EQ(missingPaths(readFile(layout), paths), std::vector<std::string>{}) << owner;
            checked += paths.size();
        }
    }
    EXPECT_GT(checked, 50u);
}

TEST(LayoutPathsTest, ANodeRenamedInALayoutIsReported) {
    const std::string layout =
        readFile(fs::path(testsupport::sourceDir()) / "res" / "ui" / "WarehousePanel.ExportJson");
    const std::set<std::string> paths = pathsByPanel().at("WarehousePanel");
    ASSERT_TRUE(paths.count("topPanel/infoLab"));
    ASSERT_EQ(missingPaths(layout, paths), std::vector<std::string>{});

    std::string renamed = layout;
    const std::string node = R"("name": "infoLab")";
    const std::size_t at = renamed.find(node);
    ASSERT_NE(at, std::string::npos);
    renamed.replace(at, node.size(), R"("name": "infoLabel")");
    EXPECT_EQ(missingPaths(renamed, paths), std::vector<std::string>{"topPanel/infoLab"});
}

TEST(LayoutPathsTest, PathsAreTheLiteralFirstArgumentsOfThePanelsOwnLookups) {
    const std::string source = R"(
        auto* a = child<engine::Text>("top/title");
        engine::Node* b = getChildByName("list");
        setText("top/info", text);
        child("plain");
        child<engine::Text>(row, "rowOnly");
        row->getChildByName("nameLab");
        BasicPanel::child(root(), "helper");
        getChildByName(prefix + "/dynamic");
        setText("Panel_1/" + slot + "/number", text);
    )";
    EXPECT_EQ(pathsRead(source), (std::set<std::string>{"top/title", "list", "top/info", "plain"}));
}

}  // namespace

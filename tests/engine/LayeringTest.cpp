/*
 * Scans the .h and .cpp files under engine/ and src/ and reports the #include lines that break the
 * order of the layers. Both ends of a quoted include are turned into a layer, for src/ through the
 * folder table of src/CMakeLists.txt, which is parsed once on first use and then shared by all
 * tests. The rules are asked in a fixed order, and one include gives at most one finding. The
 * checker works on paths and texts in memory, so the tests feed it small made-up sources as well
 * as the real tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>
#include "support/TestPaths.h"

// Includes point only downwards: engine <- framework <- shell <- modules, and server beside
// shell on the framework; no component includes a feature module, whichever library builds
// it; inside the engine, each folder includes only its own and the folders below it. Engine
// headers carry no library header, so a backend stays swappable and a heavy header is
// compiled once, in its own .cpp.
namespace {

// The engine's folders, lowest first; the scene graph (scene, action, input) is one unit.
const std::vector<std::vector<std::string>> ENGINE_ORDER = {
    {"core"}, {"codec"}, {"io"},   {"proto"}, {"host"}, {"audio"}, {"scene", "action", "input"},
    {"render"}, {"text"}, {"draw"}, {"anim"},  {"net"},  {"ui"}};

// The rank of the engine folder a path lies in; nothing for a folder not in the order.
std::optional<std::size_t> engineRank(const std::string& path) {
    // 7 is the length of "engine/", which the path must start with. In "engine/core/A.cpp" the
    // next slash is at 11, and the four characters between are "core". A file directly in engine/
    // has no such slash and gets no rank.
    const std::size_t slash = path.find('/', 7);
    if (slash == std::string::npos) return std::nullopt;
    const std::string folder = path.substr(7, slash - 7);
    for (std::size_t rank = 0; rank < ENGINE_ORDER.size(); ++rank) {
        for (const std::string& name : ENGINE_ORDER[rank]) {
            // Folders in one group share a rank, so action, scene and input may include one
            // another.
            if (name == folder) return rank;
        }
    }
    return std::nullopt;
}

std::string engineFolder(const std::string& path) {
    // For messages only. With no second slash the length runs past the end and substr stops there,
    // so "engine/A.h" gives "A.h".
    return path.substr(7, path.find('/', 7) - 7);
}

struct Include {
    bool quoted;  // "name" rather than <name>
    std::string name;
};

// The include directive of one line, if it holds one (spaces allowed around '#').
std::optional<Include> includeOf(std::string_view line) {
    // Works on `line` itself by reference: each step of the parser cuts off the front of the same
    // view.
    auto skipSpaces = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skipSpaces();
    // A directive that is commented out starts with a slash and ends here.
    if (!line.starts_with('#')) return std::nullopt;
    line.remove_prefix(1);
    skipSpaces();
    if (!line.starts_with("include")) return std::nullopt;
    line.remove_prefix(7);
    skipSpaces();
    // Whatever follows the word must open a name. This also turns away "#include_next", which
    // passed the prefix check, and an include through a macro.
    if (line.empty() || (line.front() != '<' && line.front() != '"')) return std::nullopt;
    const bool quoted = line.front() == '"';
    line.remove_prefix(1);
    // The closing sign has to match the opening one. An empty name or a missing end gives nothing;
    // text after the closing sign, such as a comment, is ignored.
    const std::size_t end = line.find(quoted ? '"' : '>');
    if (end == 0 || end == std::string_view::npos) return std::nullopt;
    return Include{quoted, std::string(line.substr(0, end))};
}

// Other stands for a path that no rule places: outside engine/ and src/, or in a folder the table
// does not list.
enum class Layer { Engine, Framework, Shell, Modules, Server, Other };

const char* layerName(Layer layer) {
    switch (layer) {
        case Layer::Engine: return "engine";
        case Layer::Framework: return "framework";
        case Layer::Shell: return "shell";
        case Layer::Modules: return "modules";
        case Layer::Server: return "server";
        case Layer::Other: return "other";
    }
    // Reached only by a value that is none of the enumerators.
    return "other";
}

// Compares with layerName, so the names are spelled in one place. Engine is left out because its
// layer comes from the path and not from the table; an unknown library name becomes Other, which
// the folder table test reports.
Layer layerNamed(std::string_view name) {
    for (Layer layer : {Layer::Framework, Layer::Shell, Layer::Modules, Layer::Server}) {
        if (name == layerName(layer)) return layer;
    }
    return Layer::Other;
}

struct Folder {
    std::string path;  // under src/; "game/*" is the files directly in src/game
    Layer layer;
};

// The folder table at the top of src/CMakeLists.txt: lines of
// "set(GC_LAYER_<library> <folder> ...)".
std::vector<Folder> foldersOf(const std::string& cmakeText) {
    std::vector<Folder> folders;
    std::istringstream lines(cmakeText);
    std::string line;
    while (std::getline(lines, line)) {
        constexpr std::string_view MARK = "set(GC_LAYER_";
        // The mark must stand at the very start of the line; an indented line is not read.
        if (!line.starts_with(MARK)) continue;
        const std::size_t close = line.find(')');
        std::istringstream words(line.substr(MARK.size(), close - MARK.size()));
        std::string library;
        std::string folder;
        words >> library;
        while (words >> folder) folders.push_back({folder, layerNamed(library)});
    }
    return folders;
}

const std::vector<Folder>& sourceFolders() {
    // Read from disk once, on the first call, and kept for the rest of the run.
    static const std::vector<Folder> folders = [] {
        // If the file cannot be opened the text stays empty and so does the table; the folder
        // table test asserts that it is not.
        std::ifstream in(testsupport::sourceDir() + "/src/CMakeLists.txt");
        std::stringstream text;
        text << in.rdbuf();
        return foldersOf(text.str());
    }();
    return folders;
}

// A path relative to the repository root, as the source tree lays it out: a
// file under src/ belongs to the longest folder of the table that holds it.
Layer layerOf(const std::string& path) {
    // Decided by the prefix alone, without the table.
    if (path.starts_with("engine/")) return Layer::Engine;
    if (!path.starts_with("src/")) return Layer::Other;
    // The table's folders are relative to src/, so those four characters go.
    const std::string p = path.substr(4);
    Layer layer = Layer::Other;
    std::size_t longest = 0;
    for (const Folder& folder : sourceFolders()) {
        bool holds = false;
        if (folder.path.ends_with("/*")) {
            const std::string top = folder.path.substr(0, folder.path.size() - 1);
            holds = p.starts_with(top) && p.find('/', top.size()) == std::string::npos;
        } else {
            // The added slash keeps "game/net" from holding a folder such as "game/network".
            holds = p.starts_with(folder.path + "/");
        }
        // The longest match wins whatever the order of the table, so a folder nested in another
        // can belong to a different library. If a folder is listed twice, the first entry stays.
        if (holds && folder.path.size() > longest) {
            longest = folder.path.size();
            layer = folder.layer;
        }
    }
    return layer;
}

// What each layer may include besides itself, as src/CMakeLists.txt links the libraries.
bool mayInclude(Layer from, Layer to) {
    // A layer may always use itself and the engine. The switch below names only what is allowed on
    // top of that, so Engine, Framework and Other fall to its default.
    if (from == to || to == Layer::Engine) return true;
    switch (from) {
        case Layer::Shell: return to == Layer::Framework;
        case Layer::Modules: return to == Layer::Framework || to == Layer::Shell;
        case Layer::Server: return to == Layer::Framework;
        default: return false;
    }
}

// Inside src/game the Game's own files and its states sit above every other
// folder: what they own (the channel, the proxies, the base services) never
// includes them. Both paths relative to the repository root.
bool reachesUpInsideGame(const std::string& from, const std::string& to) {
    const std::string_view GAME = "src/game/";
    const auto isOwner = [&GAME](std::string_view path) {
        // Cutting off the prefix is valid only for a path that has it. The two starts_with checks
        // below come first in the && chain for that reason.
        path.remove_prefix(GAME.size());
        return path.find('/') == std::string_view::npos || path.starts_with("states/");
    };
    // True when src/game/proxy/A.h includes src/game/GameSetup.h. From a file in states/ the same
    // include is fine, as both sides then belong to the upper group.
    return from.starts_with(GAME) && to.starts_with(GAME) && !isOwner(from) && isOwner(to);
}

bool isStandardHeader(const std::string& name) {
    // The C++ headers and their C forms ending in .h, matched by the exact name. A platform header
    // such as sys/types.h is not among them and so counts as a library header.
    static const std::set<std::string> headers{"algorithm",
                                               "any",
                                               "array",
                                               "atomic",
                                               "barrier",
                                               "bit",
                                               "bitset",
                                               "cassert",
                                               "cctype",
                                               "cerrno",
                                               "cfenv",
                                               "cfloat",
                                               "charconv",
                                               "chrono",
                                               "cinttypes",
                                               "climits",
                                               "clocale",
                                               "cmath",
                                               "codecvt",
                                               "compare",
                                               "complex",
                                               "concepts",
                                               "condition_variable",
                                               "coroutine",
                                               "csetjmp",
                                               "csignal",
                                               "cstdarg",
                                               "cstddef",
                                               "cstdint",
                                               "cstdio",
                                               "cstdlib",
                                               "cstring",
                                               "ctime",
                                               "cuchar",
                                               "cwchar",
                                               "cwctype",
                                               "deque",
                                               "exception",
                                               "execution",
                                               "filesystem",
                                               "format",
                                               "forward_list",
                                               "fstream",
                                               "functional",
                                               "future",
                                               "initializer_list",
                                               "iomanip",
                                               "ios",
                                               "iosfwd",
                                               "iostream",
                                               "istream",
                                               "iterator",
                                               "latch",
                                               "limits",
                                               "list",
                                               "locale",
                                               "map",
                                               "memory",
                                               "memory_resource",
                                               "mutex",
                                               "new",
                                               "numbers",
                                               "numeric",
                                               "optional",
                                               "ostream",
                                               "queue",
                                               "random",
                                               "ranges",
                                               "ratio",
                                               "regex",
                                               "scoped_allocator",
                                               "semaphore",
                                               "set",
                                               "shared_mutex",
                                               "source_location",
                                               "span",
                                               "sstream",
                                               "stack",
                                               "stdexcept",
                                               "stop_token",
                                               "streambuf",
                                               "string",
                                               "string_view",
                                               "syncstream",
                                               "system_error",
                                               "thread",
                                               "tuple",
                                               "type_traits",
                                               "typeindex",
                                               "typeinfo",
                                               "unordered_map",
                                               "unordered_set",
                                               "utility",
                                               "valarray",
                                               "variant",
                                               "vector",
                                               "version",
                                               "assert.h",
                                               "ctype.h",
                                               "errno.h",
                                               "fenv.h",
                                               "float.h",
                                               "inttypes.h",
                                               "limits.h",
                                               "locale.h",
                                               "math.h",
                                               "setjmp.h",
                                               "signal.h",
                                               "stdarg.h",
                                               "stddef.h",
                                               "stdint.h",
                                               "stdio.h",
                                               "stdlib.h",
                                               "string.h",
                                               "time.h",
                                               "uchar.h",
                                               "wchar.h",
                                               "wctype.h"};
    return headers.count(name) > 0;
}

struct SourceFile {
    std::string path;  // relative to the repository root
    std::string text;
};

// Quoted includes are rooted: "engine/..." at the repository root, everything else at src/.
std::string includedPath(const std::string& quoted) {
    // The result has the same form as SourceFile::path, so layerOf can take either end of an
    // include: "game/Game.h" becomes "src/game/Game.h".
    return quoted.starts_with("engine/") ? quoted : "src/" + quoted;
}

// Returns one text for each finding, in the order of the files and their lines; an empty list
// means that no rule is broken.
std::vector<std::string> layeringViolations(const std::vector<SourceFile>& files) {
    std::vector<std::string> found;
    for (const auto& file : files) {
        const Layer from = layerOf(file.path);
        // Only engine headers are held to the standard library. An engine .cpp may include a
        // library header, as that is where a backend belongs.
        const bool engineHeader = from == Layer::Engine && file.path.ends_with(".h");
        std::istringstream lines(file.text);
        std::string line;
        while (std::getline(lines, line)) {
            const std::optional<Include> include = includeOf(line);
            if (!include) continue;
            const bool quoted = include->quoted;
            const std::string& name = include->name;
            const std::string where = file.path + ": " + name;
            if (!quoted) {
                if (engineHeader && !isStandardHeader(name)) {
                    found.push_back(where + " (library header in an engine header)");
                }
                // An include in angle brackets has no layer, so none of the rules below apply to
                // it.
                continue;
            }
            const Layer to = layerOf(includedPath(name));
            // The components are what the feature screens build on, whichever
            // library the table builds a component folder into.
            if (file.path.starts_with("src/component/") && name.starts_with("modules/")) {
                found.push_back(where + " (a component includes a feature module)");
                continue;
            }
            if (to == Layer::Other) {
                // An engine file may not reach anything outside its own tree. A bare "A.h" is
                // caught here too, since it is read as src/A.h. From the other layers a name the
                // table does not place is passed over.
                if (from == Layer::Engine) found.push_back(where + " (outside engine/)");
                continue;
            }
            if (!mayInclude(from, to)) {
                found.push_back(where + " (" + layerName(from) + " includes " + layerName(to) +
                                ")");
            } else if (reachesUpInsideGame(file.path, includedPath(name))) {
                // Reached only when the layers allow the include, so it matters for two folders of
                // src/game that the table puts into layers which may see each other.
                found.push_back(where + " (includes the Game or a state above it)");
            } else if (from == Layer::Engine && to == Layer::Engine) {
                const auto fromRank = engineRank(file.path);
                const auto toRank = engineRank(name);
                // An equal rank is allowed, a higher one is not: core has rank 0 and codec 1, so
                // core including codec is a finding. A folder with no rank on either side is a
                // finding too, which forces a new engine folder to be entered in the order.
                if (!fromRank || !toRank || *toRank > *fromRank) {
                    found.push_back(where + " (" + engineFolder(file.path) + " includes " +
                                    engineFolder(name) + ")");
                }
            }
        }
    }
    return found;
}

std::vector<SourceFile> shippedSources() {
    namespace fs = std::filesystem;
    const fs::path root(testsupport::sourceDir());
    std::vector<SourceFile> files;
    for (const char* dir : {"engine", "src"}) {
        // Throws when the directory is missing, so a wrong root fails the test and does not scan
        // nothing.
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const auto ext = entry.path().extension();
            // Files with other extensions are not read.
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The rules compare prefixes such as "src/game/", so the path has to be relative to
            // the root and written with forward slashes on every platform.
            files.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
        }
    }
    return files;
}

TEST(LayeringTest, ScanFindsIncludesThatPointUpwardsOrSideways) {
    struct Case {
        const char* path;
        const char* text;
        bool violates;
    };
    // The paths are made up, but their layers come from the real folder table. Moving a folder to
    // another library there can therefore change what a case should expect.
    const Case cases[] = {
        {"engine/core/A.cpp", "#include \"engine/core/Value.h\"\n#include <SDL.h>", false},
        {"engine/core/A.cpp", "#include \"framework/log/Logger.h\"", true},
        {"engine/core/A.h", "#include <vector>\n#include <cstdint>", false},
        {"engine/core/A.h", "#include <SDL.h>", true},
        {"engine/core/A.h", "  #  include <boost/asio.hpp>", true},
        {"engine/core/A.h", "#include<vector>\n// #include <SDL.h>", false},
        {"engine/core/A.cpp", "#include \"engine/codec/Base64.h\"", true},
        {"engine/codec/A.cpp", "#include \"engine/core/Value.h\"", false},
        {"engine/action/A.cpp", "#include \"engine/input/Touch.h\"\n#include \"engine/scene/Node.h\"",
         false},
        {"engine/scene/A.h", "#include \"engine/action/Action.h\"", false},
        {"engine/scene/A.h", "#include \"engine/render/Image.h\"", true},
        {"engine/render/A.cpp", "#include \"engine/text/Label.h\"", true},
        {"engine/action/A.cpp", "#include \"engine/draw/ProgressTimer.h\"", true},
        {"engine/ui/A.cpp", "#include \"engine/net/HttpClient.h\"\n#include \"engine/anim/X.h\"", false},
        {"engine/net/A.cpp", "#include \"engine/ui/Widget.h\"", true},
        {"engine/extra/A.cpp", "#include \"engine/core/Value.h\"", true},
        {"src/framework/A.cpp", "#include \"game/manager/TimerManager.h\"", false},
        {"src/game/manager/A.h", "#include \"game/states/LoginState.h\"", true},
        {"src/game/const/A.h", "#include \"game/Game.h\"", true},
        {"src/component/A.h", "#include \"game/net/ByteArray.h\"", true},
        {"src/game/events/A.h", "#include \"game/proxy/RoleProxy.h\"", true},
        {"src/framework/A.h", "#include \"modules/bag/BagModule.h\"", true},
        {"src/game/log/A.h", "#include \"server/FakeServer.h\"", true},
        {"src/game/net/A.cpp", "#include \"framework/module/BasicModule.h\"", false},
        {"src/game/Game.cpp", "#include \"game/states/LoginState.h\"", false},
        {"src/game/Game.h", "#include \"game/proxy/RoleProxy.h\"", true},
        {"src/game/states/A.cpp", "#include \"modules/bag/BagModule.h\"", true},
        {"src/main/A.cpp", "#include \"server/FakeServer.h\"", true},
        {"src/modules/bag/A.cpp", "#include \"game/Game.h\"\n#include \"game/proxy/P.h\"", false},
        {"src/server/A.cpp", "#include \"game/manager/TimerManager.h\"", false},
        {"src/game/net/A.cpp", "#include \"game/Game.h\"", true},
        {"src/game/net/A.cpp", "#include \"game/states/GameBaseState.h\"", true},
        {"src/game/proxy/A.h", "#include \"game/GameSetup.h\"", true},
        {"src/game/manager/A.cpp", "#include \"game/GameLayer.h\"", true},
        {"src/game/states/A.cpp", "#include \"game/Game.h\"\n#include \"game/net/N.h\"", false},
        {"src/game/GameSetup.h", "#include \"game/states/S.h\"\n#include \"game/net/N.h\"", false},
        {"src/component/shop/A.cpp", "#include \"game/GameOf.h\"\n#include \"game/proxy/P.h\"", false},
        {"src/component/shop/A.cpp", "#include \"modules/shop/ShopGoods.h\"", true},
        {"src/component/team/A.h", "#include \"modules/barrack/panel/BarrackLook.h\"", true},
        {"src/component/A.cpp", "#include \"modules/chat/rich/RichTextMgr.h\"", true},
        {"src/modules/bag/A.cpp", "#include \"modules/GameOf.h\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " <- " + c.text);
        // Exactly one finding and not merely some: a violating text holds one bad include, so two
        // would mean that one include was reported twice.
        EXPECT_EQ(layeringViolations({{c.path, c.text}}).size(), c.violates ? 1u : 0u);
    }
}

TEST(LayeringTest, FolderTableNamesEveryLibraryAndNestedFoldersKeepTheirOwn) {
    const std::vector<Folder> folders = sourceFolders();
    // Without this an empty table would pass the loop below, which would have nothing to check.
    ASSERT_FALSE(folders.empty()) << "no folder table in src/CMakeLists.txt";
    // A library name that layerNamed does not know ends up as Other and shows here with its
    // folder.
    for (const Folder& folder : folders) EXPECT_NE(folder.layer, Layer::Other) << folder.path;
    EXPECT_EQ(layerOf("src/component/shop/GoldCheck.cpp"), Layer::Modules);
    EXPECT_EQ(layerOf("src/modules/bag/BagModule.cpp"), Layer::Modules);
    EXPECT_EQ(layerOf("src/game/Game.cpp"), Layer::Shell);
    // A nested folder that belongs to a lower library than the files directly in src/game, which
    // are Shell in the line above.
    EXPECT_EQ(layerOf("src/game/manager/access/RoleAccess.h"), Layer::Framework);
    // The entry for the files directly in src/game does not take in its subfolders, so an unlisted
    // one stays without a layer.
    EXPECT_EQ(layerOf("src/game/unlisted/A.cpp"), Layer::Other);
}

TEST(LayeringTest, ShippedSourcesIncludeOnlyDownwards) {
    const std::vector<SourceFile> files = shippedSources();
    // A scan that found hardly any files would report no violations and seem to pass.
    ASSERT_GT(files.size(), 100u);
    // Compared with an empty list and not by its size, so a failure prints the findings
    // themselves.
    EXPECT_EQ(layeringViolations(files), std::vector<std::string>{});
}

}  // namespace

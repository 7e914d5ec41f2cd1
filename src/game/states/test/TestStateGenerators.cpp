// The test state's table generator: the formation positions read off a layout.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "component/UiServices.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"
#include "game/Game.h"
#include "game/states/test/TestState.h"

namespace game {
namespace {

// Fixed notation with the zeros kept, so 320 becomes "320.000000" and the coordinates in the table
// share one form.
std::string sixDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

}  // namespace

// A temporary file renamed over the old one, so a failed write leaves the old file whole.
std::optional<std::filesystem::path> TestState::devOutputFolder() {
    std::error_code ec;
    std::filesystem::path folder = _options.outputFolder;
    // Only the default folder is created; a configured one has to exist already. The error code
    // keeps a failed creation from throwing, and the directory test below then reports both cases.
    if (folder.empty()) {
        folder = std::filesystem::path(getOwnerGame()->services().files().writablePath()) / "dev";
        std::filesystem::create_directories(folder, ec);
    }
    if (std::filesystem::is_directory(folder, ec)) return folder;
    engine::logError("test state: no output folder " + folder.string());
    return std::nullopt;
}

bool TestState::writeDevFile(const std::string& name, const std::string& text) {
    std::error_code ec;
    std::optional<std::filesystem::path> found = devOutputFolder();
    if (!found) return false;
    const std::filesystem::path& folder = *found;
    const std::filesystem::path target = folder / name;
    // The temporary file sits beside its target, so the rename stays within one folder.
    const std::filesystem::path temporary = folder / (name + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out errors still hidden in the buffer before the old file is replaced.
        // The enclosing block then closes the stream ahead of the rename.
        if (!out.flush()) {
            engine::logError("test state: cannot write " + temporary.string());
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        // The message is read first because the removal below reuses the same error code.
        engine::logError("test state: cannot replace " + target.string() + ": " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

// The table goes to the developer output folder in the design tables' own form; nothing is
// written into the shipped resources.
void TestState::makeZhenfa() {
    engine::RefPtr<engine::Widget> layout =
        getOwnerGame()->uiServices().layouts.widgetFromFile("ui/battle_2.ExportJson");
    // A layout that fails to load and one without the panel end in the same error, before anything
    // is put on the scene.
    engine::Widget* panel = layout ? layout->getChildWidgetByName("zhenfaPanel") : nullptr;
    if (!panel)
        throw engine::GameError("makeZhenfa: no panel \"zhenfaPanel\" in layout \"battle_2\"");
    getGameScene()->addChild(layout);

    std::string rows;
    int row = 0;
    for (const auto& formation : panel->getChildren()) {
        const std::string& name = formation->getName();
        if (name.rfind("zhenfa", 0) != 0) continue;
        // The name carries type and camp: "zhenfa3_R" leaves "3_R", giving type 3 and camp 2.
        // Without a bar, as in "zhenfa3", the whole rest is the type; any ending but "R" means
        // camp 1.
        const std::string key = name.substr(6);
        const std::size_t bar = key.find('_');
        const int type = std::atoi(key.substr(0, bar).c_str());
        const int camp = bar != std::string::npos && key.substr(bar + 1) == "R" ? 2 : 1;
        for (const auto& slot : formation->getChildren()) {
            if (slot->getName().rfind("p", 0) != 0) continue;
            // The number after the "p" is the eye, so "p5" gives 5; atoi gives 0 where no digits
            // follow.
            const int eye = std::atoi(slot->getName().c_str() + 1);
            const engine::Vec2 at = slot->getPosition();
            // The comma goes before each row but the first, as JSON allows none after the last.
            // The row number leads and runs on across formations, for example [7, 3, 5, 2,
            // 12.500000, 40.000000]; the column list does not name it.
            rows += std::string(rows.empty() ? "" : ",\n") + "    [" + std::to_string(++row) +
                    ", " + std::to_string(type) + ", " + std::to_string(eye) + ", " +
                    std::to_string(camp) + ", " + sixDecimals(at.x) + ", " + sixDecimals(at.y) +
                    "]";
        }
    }
    const std::string text =
        "{\n  \"columns\": [\"type\", \"eye\", \"camp\", \"x\", \"y\"],\n  \"rows\": [\n" + rows +
        "\n  ]\n}\n";

    if (!writeDevFile("ZhenfaConfig.json", text)) return;
    print("makeZhenfa: " + std::to_string(row) + " rows written");
}

}  // namespace game

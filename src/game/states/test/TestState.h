#pragma once
// The developer test state: entered instead of the update state when the
// test-state switch is on (no hot update, login or connection), it builds a
// timeline-effect previewer on the bare scene (a name box and "播放") and
// owns the developer routines, each a member listed by name in one
// registry. Routines asked for at start run one a frame after the previewer;
// an error inside one is reported by the error boundary and the state goes
// on. It registers no modules, and its per-second update does nothing.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/TileMap.h"
#include "engine/input/EventListener.h"
#include "engine/net/TcpSocket.h"
#include "engine/net/WebSocketClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "game/states/GameBaseState.h"

namespace game {

class TestState : public GameBaseState {
public:
    struct Routine {
        const char* name;
        void (TestState::*run)();
        const char* needs;  // what it reads beyond the engine and the shipped files
    };
    // The registry, in the order --list-test-routines prints it.
    static const std::vector<Routine>& routines();

    struct Options {
        std::vector<std::string> routines;  // run by name after the previewer, one a frame
        // Where testNewSocket connects.
        std::string socketHost = "127.0.0.1";
        std::uint16_t socketPort = 8080;
        // The developer assets (hand-written maps and the like), searched last while the state
        // runs.
        std::string assetFolder;
        // Where generated files go (an existing folder); empty: "dev" in the writable folder.
        std::string outputFolder;
    };

    TestState() : TestState(Options{}) {}
    explicit TestState(Options options);

    // False (one line logged) for a name the registry lacks.
    bool runRoutine(const std::string& name);
    void update() override {}
    void exit(engine::Ref* owner, const engine::Value& data) override;

    // The previewer's parts, for tests.
    engine::EditBox* getEffectNameBox() const { return _nameBox; }
    engine::Node* getEffectHolder() const { return _holder.get(); }
    void playPreviewEffect();

    // Visual routines.
    void testOrbitCamera();
    void testHtml();
    void testProcessBar();
    void testBake();
    void testShaders();
    void testTiledSprite();
    // Maps and touch.
    void testMainScene();
    void testTiledMap();
    void testWarMap();
    void testTouch();
    void testScene();
    // The tile id of "testTiledMap": column and row, three digits each, joined by "_".
    static std::string tileId(int column, int row);
    // Generators.
    void makeZhenfa();
    // Probes.
    void testWriteProto();
    void testCompress();
    void testSortList();
    void testGetStringSize();
    void testFullName();
    void testutf8strlen();
    void testGsub();
    void testSplite();
    void testRadian();
    void testVector2();
    void testCountDown();
    void onTick(const engine::Value& tick);
    void testJson();
    void testPattern();
    void testConfig();
    void testColor16();
    void testTimerManger();
    void testCamera();
    void testBase64();
    void testInt64();
    void testNewSocket();
    void testSocket();

protected:
    void initialize() override;

private:
    void testEffectPreview();
    void runNextStartRoutine();
    // Turns `from` away and `to` in, then the other way round, without end.
    void flipCard(engine::Node* from, engine::Node* to, std::string line, std::string nextLine);
    void print(const std::string& line);
    engine::RefPtr<engine::Button> createAtlasButton(const std::string& image);
    // Writes a generated file into the output folder; false (logged) when it cannot.
    bool writeDevFile(const std::string& name, const std::string& text);
    // The output folder, made when it is the default one; nothing (logged) when it is missing.
    std::optional<std::filesystem::path> devOutputFolder();
    void pickTile(engine::TileMap& map, const engine::Vec2& world);

    Options _options;
    std::size_t _nextStartRoutine = 0;
    engine::EditBox* _nameBox = nullptr;
    engine::RefPtr<engine::Node> _holder;
    std::unique_ptr<engine::TcpSocket> _socket;
    std::unique_ptr<engine::WebSocketClient> _webSocket;
    // Listeners of fixed priority, which no node takes away: removed at exit.
    std::vector<engine::RefPtr<engine::EventListener>> _fixedListeners;
};

}  // namespace game

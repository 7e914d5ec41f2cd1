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
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "component/SpineEffect.h"
#include "component/SpineModel.h"
#include "component/UIIcon.h"
#include "component/UIMovieClip.h"
#include "component/UISecLvPanelBg.h"
#include "engine/draw/Sprite.h"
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
    void testPartic();
    // Timeline effects and frame clips.
    void onLoginBtnTouch();
    // Plays the effect in a new sprite at the position in the parent; the effect removes itself
    // when it completes.
    engine::Sprite* addCcbInPos(const std::string& name, const engine::Vec2& position,
                                engine::Node* parent);
    void testMoveScaleAction();
    void testCCBI();
    void testNewCallCCBI();
    void testModifyEffect();
    void testEffect();
    // Textures and text.
    void testWebp();
    void testPlist();
    void testPlist11();
    void testAliasTexParameters();
    void testRunText();
    void testTextAction();
    void testSharder() {}
    // Layouts, components and widgets.
    void testPanelAction();
    void testGLCall();
    void testIcon();
    void testIcon222();
    void testUISecLvPanelBg();
    void testUIAdapt();
    void testUITip();
    void testUIComponent();
    void testCsb();
    void testJsonToCode();
    void testListView();
    // Makes a list item lower by delta: the item and the named child lose delta in height, the
    // child moves down by delta / 2 and every other child by delta.
    static void listItemAdaptive(engine::Widget* item, double delta, const std::string& child);
    void testExpandPageView();
    void testDrawDotted();
    void testClippingNode();
    void testLayerTouch();
    void testUITeamMessPanel2();
    void testIDrag();
    // Skeleton models, skeleton effects and armatures.
    void testModelLogin();
    void testSoldierModel();
    // The model viewer's second button: the model of the id typed into its box.
    void showInputModel(const std::string& input);
    component::SpineModel* getTestModel() const { return _testModel.get(); }
    void testSpineModelPool();
    void testSpineEffect();
    void testRoate();
    // testSpinePoolN defines addModule and removeAll.
    void testSpinePoolN();
    void addModule(const std::string& name);
    void removeAll();
    void testSpine();
    void testAnimation();
    // Lists and table views.
    void testIconN();
    void testUIListViewN();
    void testListViewN();
    void testTableView();
    void testNewListView();
    void testRenderTableListView();
    void testTopListView();
    void testExpandScrollView();
    // Maps and touch.
    void testMainScene();
    void testTiledMap();
    void testWarMap();
    void testTouch();
    void testScene();
    void testMap();
    // The tile id of "testTiledMap": column and row, three digits each, joined by "_".
    static std::string tileId(int column, int row);
    // Generators.
    void makeZhenfa();
    // Probes.
    void testPlayPcm();
    // The engine offers no video player: nothing to play.
    void testVideoPlayerPlay() {}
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
    void battle();

protected:
    void initialize() override;

private:
    void testEffectPreview();
    // The battle routine's steps: the login once connected, the battle once logged in.
    void onBattleConnected();
    void onBattleLogin(const engine::Value& record);
    void runNextStartRoutine();
    // Turns `from` away and `to` in, then the other way round, without end.
    void flipCard(engine::Node* from, engine::Node* to, std::string line, std::string nextLine);
    void print(const std::string& line);
    engine::RefPtr<engine::Button> createAtlasButton(const std::string& image);
    // Opens a screen module of a later subsystem by name through the module factory, at its
    // named panel, with `extraMsg` as the show record; throws, naming the module, when the
    // client lacks it.
    void openModuleByName(const std::string& name, const std::string& panel,
                          engine::Value extraMsg = engine::Value::map());
    // Makes that module through the module factory for this state; throws as above.
    void makeModuleByName(const std::string& name);
    // Writes a generated file into the output folder; false (logged) when it cannot.
    bool writeDevFile(const std::string& name, const std::string& text);
    // The output folder, made when it is the default one; nothing (logged) when it is missing.
    std::optional<std::filesystem::path> devOutputFolder();
    void pickTile(engine::TileMap& map, const engine::Vec2& world);
    // The layout on the scene; throws, naming the layout, when it cannot be read.
    engine::Widget* layoutOnScene(const std::string& name);
    // The widget at that path under a layout's root; throws, naming both, when it is missing.
    static engine::Widget* widgetIn(engine::Widget* root, const std::string& path,
                                    const std::string& layout);
    void renderGiftRow(engine::Widget* item, const engine::Value& row, bool keepIcons);
    void finalizeVisuals();
    void loginFlyStep();
    void popIn(engine::Node* sprite);
    void textActionStep();

    Options _options;
    std::size_t _nextStartRoutine = 0;
    engine::EditBox* _nameBox = nullptr;
    engine::RefPtr<engine::Node> _holder;
    std::unique_ptr<engine::TcpSocket> _socket;
    std::unique_ptr<engine::WebSocketClient> _webSocket;
    // Listeners of fixed priority, which no node takes away: removed at exit.
    std::vector<engine::RefPtr<engine::EventListener>> _fixedListeners;
    // What the visual routines show, let go at exit.
    engine::RefPtr<component::SpineModel> _testModel;
    std::vector<engine::RefPtr<component::SpineModel>> _models;
    std::vector<engine::RefPtr<component::UIIcon>> _icons;
    // The table view's icons, one per gift panel, updated when its cell is reused.
    std::vector<std::pair<engine::WeakRef<engine::Widget>, engine::RefPtr<component::UIIcon>>>
        _giftIcons;
    std::vector<engine::RefPtr<engine::Ref>> _keptAlive;
    std::optional<std::vector<engine::RefPtr<component::SpineEffect>>> _spinePoolEffects;
    std::vector<std::shared_ptr<component::UIMovieClip>> _clips;
    std::vector<std::unique_ptr<component::UISecLvPanelBg>> _frames;
    int _loginFlyCounter = 0;
    // The rich-text float: its layer, its holders by step and the step to come.
    engine::RefPtr<engine::Node> _textLayer;
    std::map<int, engine::RefPtr<engine::Node>> _spriteTab;
    int _textStep = 1;
    // The engine's time scale before testSpine changed it, given back at exit.
    std::optional<double> _timeScaleBefore;
};

}  // namespace game

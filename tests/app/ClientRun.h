// One run of the whole client against the development game server over
// loopback, headless on the manual clock, and the steps every end-to-end case
// takes on its way: into the city as a new role, to a named role's city, and
// the taps and finds that drive the screens from there. Each feature's
// end-to-end cases live in their own file and share these.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "game/states/GameBaseState.h"
#include "main/GameMain.h"
#include "main/GlobalErrorHandler.h"
#include "support/FramePump.h"
#include "support/HeadlessRender.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/devserver/DevGameServer.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace framework {
class BasicModule;
class BasicPanel;
}  // namespace framework

namespace testsupport {
class DevRole;
}

namespace game {
class BarrackView;
class ToolbarPanel;
}

namespace entrytest {

// A second run may join the first run's server as another account: the two
// clients are then pumped together (either run's frames step both directors
// on one shared time), and the first run must outlive the second.
struct ClientRun {
    explicit ClientRun(int width = 640, int height = 960);
    ClientRun(ClientRun& first, std::string account);
    ~ClientRun();
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    void start();
    void stop();
    // The client quits and starts again; the development server runs on.
    void restart();

    void hear(std::string_view group, std::string_view event, std::function<void()> then);
    game::GameBaseState* state() const;
    game::GameConfig& config() const;
    bool pumpUntil(const std::function<bool()>& done, int frames = 1200);
    // Steps the clock without waiting on sockets: loopback data is there at once.
    void stepSeconds(double seconds, double frame = 0.25);
    // Asks the module manager to open a module, as a screen's button does.
    void openModule(const std::string& moduleName);

    testsupport::HeadlessRender stage;
    testsupport::TempFolder temp;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    engine::FileUtils files;
    engine::AudioEngine audio{files, stage.director.getMainQueue(),
                              std::make_unique<engine::NullAudioBackend>()};
    engine::SkeletonCache skeletons{files};
    engine::ArmatureDataManager armatures{files, stage.director.getMainQueue()};
    gamemain::GlobalErrorHandler handler{host};
    std::unique_ptr<testsupport::DevGameServer> ownServer;  // null in a run that joined another
    testsupport::DevGameServer& server;
    game::GameSetup setup;
    game::GameBuildSettings build;
    testsupport::FramePump pump{[this](double dt) { stepBoth(dt); }};
    std::unique_ptr<gamemain::GameMain> boot;
    int sceneEntries = 0;
    int heartbeats = 0;

private:
    ClientRun(int width, int height, ClientRun* first, std::string account);
    void stepBoth(double dt);
    // The other run on the same server, while both live.
    ClientRun* _peer = nullptr;
};

// The first node under `root` named `name`, depth first.
engine::Node* find(engine::Node* root, const std::string& name);
// Whether a visible label under `root` shows `shown`.
bool showsText(engine::Node* root, const std::string& shown);
// The first widget under `root` named `name` on a path of visible nodes.
engine::Widget* shownNamed(engine::Node* root, const std::string& name);

// The launch account enters the city and creates its role there, and the
// world map opened behind role creation comes forward with the new-player
// tutorial over it; the server's role, or null when that failed.
testsupport::DevRole* createTheRoleIntoItsTutorial(ClientRun& run);
// The same, with the tutorial skipped (skipTheTutorial).
testsupport::DevRole* createTheRole(ClientRun& run);
// The new-player tutorial as a player leaves it: the overlay's skip button,
// then the box's OK; the guide ends and the overlay closes.
bool skipTheTutorial(ClientRun& run);
// The same, then the toolbar's scene button leads into the city.
testsupport::DevRole* enterTheCityAsANewRole(ClientRun& run);
// From the start to the city of a named role: the city asks for role
// creation itself, the role is named, the tutorial is skipped, and the city
// opens again as the toolbar's scene button opens it.
bool reachTheNamedCity(ClientRun& run);

// The city screen's module, once the scene state has made it.
framework::BasicModule* city(ClientRun& run);
framework::BasicPanel* cityPanel(ClientRun& run, const char* panel);
bool panelShown(ClientRun& run, const char* panel);
bool cityOnScreen(ClientRun& run);
bool worldMapOnScreen(ClientRun& run);
// The toolbar's button between the city and the world map.
engine::Widget* sceneButton(ClientRun& run);
// The toolbar's panel, and whether the node at a path under it shows.
game::ToolbarPanel* toolbarOf(ClientRun& run);
bool visibleIn(game::ToolbarPanel* panel, const std::string& path);
// The widget the panel publishes under `name` (a building, a site, a button).
engine::Widget* published(ClientRun& run, const char* panel, const std::string& name);

// A tap on a building as the tutorial makes it: the widget's own tap action.
void tapBuilding(engine::Widget* widget);
// A button's tap, ended on the button.
void press(engine::Widget* button);
// Opens the toolbar's march queue and counts its idle marches; -1 when it
// does not open.
int idleMarchesInTheQueue(ClientRun& run);
// The barracks' screen while it is open, or null.
game::BarrackView* barracksOf(ClientRun& run);
// In the named role's city, with its barracks raised to the level archers
// need (a restart brings it): the city's tap opens the barracks and their
// recruit tab opens the archers' dialog, past its opening. The barracks'
// screen, or null when a step failed.
game::BarrackView* openTheArchersRecruitDialog(ClientRun& run);
// The same dialog recruits as many archers as it offers first and the line
// is finished with gold. The archers recruited, or 0 when a step failed.
int64_t recruitArchersInTheBarracks(ClientRun& run);

}  // namespace entrytest

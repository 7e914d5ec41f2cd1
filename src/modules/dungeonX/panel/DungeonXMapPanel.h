#pragma once
// The legion dungeon's map: one chapter's five strongholds on a wide
// scrolling picture under drifting clouds. A passed stronghold shows its
// box (lively while unopened, greyed once opened); an open one its name,
// marker and the share left as a bar, the direction marker standing over
// the newest; a locked one beyond the highest passed event stands under a
// paused fog and takes no taps. The map scrolls to the place after the
// highest passed event, or to the end once the chapter is passed. The top
// bar shows the chapter's title and the challenges left of the total.
//
// A tap on a box opens it (270003), after a price box when its row names a
// price; a tap on a city makes it the campaign's current legion fight and
// opens the city panel; a passed stronghold without a box only says so.
#include <array>
#include <string>

#include "component/UICCBLayer.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ImageView;
class Widget;
}  // namespace engine

namespace game {

class DungeonXMapPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "DungeonXMapPanel";
    static constexpr int PLACES = 5;
    static constexpr int BOX_PRICE_TEXT = 3703, NO_BOX_TEXT = 3704, CHALLENGES_TEXT = 3604;
    static constexpr const char* FOG_EFFECT = "rgb-zhanzheng-miwu";
    static constexpr const char* BOX_EFFECT = "rgb-jiangli-baoxiang";
    static constexpr const char* MARKER_EFFECT = "rgb-fight-knife";
    static constexpr double CLOUD_SPEED = 10;  // points a second
    enum class Tap { NONE, BOX, CITY };

    DungeonXMapPanel(framework::BasicView& view, const std::string& name);

    void initPanel() override;
    void finalize() override;

    // The chapter's event records by place, its id and the dungeon's summary.
    void drawChapter(const engine::Value& events, int64_t chapterId, const engine::Value& summary);
    // An opened box: its stronghold's box greys.
    void updateBox(const engine::Value& event);
    void onStrongholdTap(int place);

    // For the tests.
    engine::Widget* getStronghold(int place);
    Tap getTapKind(int place);
    bool isFogged(int place);
    bool hasBoxEffect(int place);
    bool isMarkerShown();
    double getScrollPercent();

private:
    struct Stronghold {
        engine::Value record;  // with its row under `_info`
        Tap tap = Tap::NONE;
        bool wired = false;
        engine::RefPtr<component::UICCBLayer> fog, box;
    };
    void drawPassed(engine::Widget* node, Stronghold& stronghold);
    void drawUnpassed(engine::Widget* node, Stronghold& stronghold, int64_t maxPassId);
    void playAndForgetFog(Stronghold& stronghold);
    void greyBox(engine::Widget* node, Stronghold& stronghold);
    void placeMarker(engine::Widget* node);
    void hideMarker();
    void scrollTo(double percent);
    void setBackground();
    void startClouds();
    void openBox(int64_t eventId);
    void onExitBtn();

    std::array<Stronghold, PLACES> _strongholds;
    engine::RefPtr<component::UICCBLayer> _marker;
    engine::RefPtr<engine::ImageView> _bg1, _bg2;
    int64_t _chapterId = 0;
    double _scrollPercent = 0;
};

}  // namespace game

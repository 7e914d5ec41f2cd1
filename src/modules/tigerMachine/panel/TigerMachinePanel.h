#pragma once
// The daily login gift's dialog: three reels of fixed rewards, a draw button
// and a close button. Every show asks for today's state; the draw asks the
// server and spins the reels towards their ends. A reply with rs 0 and
// rewards (today's draw, just made or made before) hides the draw button
// and writes the rewards into the reels' result entries, where they stay
// for the panel's life; the reels then come to rest on those entries and
// go back there after any touch. A reply without rewards, or a refusal,
// leaves the reels and the button as they are. The day counts as drawn in
// the role store only once the server has answered with the rewards.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "framework/structure/FrameQueue.h"

namespace engine {
class ListView;
}

namespace game {

class TigerMachinePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TigerMachinePanel";
    static constexpr int CONTENT_HEIGHT = 480;
    static constexpr int TITLE_TEXT = 340;
    static constexpr int REELS = 3;
    static constexpr double QUEUE_PACE = 3.0;
    static constexpr double REST_DELAY = 0.03;
    // The entry (from 1) of each reel that shows the day's reward.
    static constexpr std::array<std::size_t, REELS> RESULT_ENTRY{4, 4, 5};

    TigerMachinePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "TigerMachinePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;

    // A reply of 20016.
    void updatePanel(const engine::Value& reply);
    void onDrawTouch();
    void onCloseTouch();
    void showResult();
    void restReels();
    void onReelTouchEnd(const engine::Value& reel);
    engine::Value isShownOpenFun();

    engine::ListView* getReel(int index);
    // The reels' entries as shown, reel by reel: {power, typeid, num}.
    std::vector<engine::Value> getEntries(int index);

private:
    void renderReels();

    std::array<std::vector<engine::Value>, REELS> _entries;
    std::map<const engine::Widget*, engine::RefPtr<component::UIIcon>> _icons;
    engine::RefPtr<framework::FrameQueue> _queue;
};

}  // namespace game

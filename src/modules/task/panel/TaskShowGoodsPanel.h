#pragma once
// The exploit box's popup: every reward of the box, with the commander's
// experience of his level for the boxes that give it, and the claim button,
// on only while the exploit value reaches the box and it is not claimed.
// A claim asks the server and closes; closing (by the claim or by a touch
// outside the button) hands back to the exploit panel, which draws again.
// The exploit panel makes it once, on the screen's root node.

#include "component/DialogShell.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace framework {
class BasicPanel;
}

namespace game {

class Game;
class TaskProxy;

class TaskShowGoodsPanel : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "TaskShowGoodsPanel";
    static constexpr const char* TITLE = "战功奖励宝箱";
    static constexpr const char* CLAIM_TITLE = "领取";
    static constexpr const char* CLAIMED_TITLE = "已领取";
    static constexpr double CONTENT_HEIGHT = 400;
    static constexpr int EXPERIENCE_POWER = 407;
    static constexpr int EXPERIENCE = 101;

    TaskShowGoodsPanel(Game& game, engine::Node* parent, framework::BasicPanel& owner);
    ~TaskShowGoodsPanel() override;

    // `box` is an ActiveMissionRewardConfig row with the commander's level as `lv`.
    void updateInfos(const engine::Value& box, TaskProxy& tasks, engine::Callback onClose);
    void updateGoods(const engine::Value& box);
    void onSureBtnTouch();
    void hide();
    bool isVisible() const;
    engine::Widget* getChildByName(const std::string& path) const;
    void finalize();

private:
    Game& _game;
    framework::BasicPanel& _owner;
    component::DialogShell _shell;
    TaskProxy* _tasks = nullptr;
    engine::Callback _onClose;
    engine::Value _boxId;
};

}  // namespace game

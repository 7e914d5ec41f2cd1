#pragma once
// The role bar's panel: head, level and name with the experience bar, VIP
// level, energy, gold, highest fighting capacity and the five stored
// resources with how full each store is, re-read from the role proxy on
// every full refresh. Its buttons ask the view to open the screen behind
// them; the resources jump to the warehouse. The tutorial finds the head's
// button as "headBtn" and the resources' as "warehouseBtn".
#include <string>

#include "component/UICCBLayer.h"
#include "component/UIHeadImg.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class RoleInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "RoleInfoPanel";
    // The energy that fills the bar, fixed in the bar rather than in a table.
    static constexpr int FULL_ENERGY = 20;
    static constexpr int MAX_LEVEL = 80;
    static constexpr int RESOURCE_SLOTS = 5;
    // The widest gold the gold box holds.
    static constexpr int64_t MAX_SHOWN_GOLD = 999999999;
    // The largest capacity the power box holds abbreviated: "999G".
    static constexpr int64_t MAX_SHOWN_CAPACITY = 999000000000;
    static constexpr int GOLD_LABEL_TEXT = 528;
    static constexpr int LEVEL_TEXT = 529;
    // City map x that turns the sunshine by sunshine2MaxR degrees.
    static constexpr double SUNSHINE_TURN_SPAN = 1200;

    // The snapshot of the role a full refresh draws.
    struct Info {
        int64_t exp = 0;
        int64_t level = 0;
        int64_t vipLevel = 0;
        int64_t energy = 0;
        int64_t gold = 0;
        int64_t highestCapacity = 0;
        std::string name;
        int64_t headId = 1;
        int64_t pendantId = 1;
    };

    RoleInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "RoleInfoPanel") {}

    static constexpr const char* GOLD_EFFECT = "rgb-huoquyuanbao";
    static constexpr engine::Vec2 GOLD_EFFECT_POSITION{76, 39};
    static constexpr int SUNSHINE_DELAY_MS = 60;
    static constexpr int SUNSHINE2_DELAY_MS = 90;

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    // Starts the sunshine once the role has a name.
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;

    void onRoleInfoUpdateResp();
    void onRoleNameUpdate();
    void onRoleHeadUpdate();
    void onMoveScene(const engine::Value& mapPosition);
    void createOrUpdateSunshine();
    void createOrUpdateSunshine2();

    void onHeadTouch();
    void onVipTouch();
    void onFightTouch();
    void onGoldTouch();
    void onResTouch();

private:
    void getAllData();
    void updateRoleInfo();
    void updateRoleLvName();
    void updateExpBar();
    void updateResInfo();
    void updateHead();
    int64_t topVipLevel();

    Info _info;
    engine::RefPtr<component::UIHeadImg> _headImg;
    engine::RefPtr<component::UICCBLayer> _goldEffect;
};

}  // namespace game

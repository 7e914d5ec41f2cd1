#pragma once
// The level-up tab of the hero training screen: the hero being trained with
// its stars, experience and the preview of the level the feed would bring
// it to, and five feed slots filled from the feed picker (the hero list in
// its material mode) or by auto add (experience cards first, then heroes
// below purple, white first, never a placed hero). The feed is sent as one
// 300001 {heroId, upType 1, useids}; while the screen waits for the answer
// to that request, the next hero update is its success: the slots play
// their consume effects one by one, 0.25 s apart, and the hero is redrawn
// from its fresh record. Hero updates the screen did not ask for leave the
// slots as they are. Opening the screen for another hero empties them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "component/hero/UIHeroPanel.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "framework/structure/FrameQueue.h"

namespace game {

class HeroLvUpPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroLvUpPanel";
    static constexpr int SLOTS = 5;
    static constexpr int UP_TYPE_LEVEL = 1;
    static constexpr double STEP_DELAY = 0.25;
    static constexpr double PORTRAIT_SCALE = 0.55;
    static constexpr double STAR_WIDTH = 163;
    static constexpr double FEED_HERO_SCALE = 0.4;
    static constexpr int RATE_DECIMALS = 1;
    static constexpr int PICKER_Z = 15;
    static constexpr int EFFECT_Z = 10;
    static constexpr int PURPLE = 4;
    static constexpr const char* ADD_IMAGE = "images/heroTrain/addImg.png";
    static constexpr const char* CONSUME_EFFECT = "rgb-wjsj-xiaoshi";
    static constexpr const char* LEVEL_UP_EFFECT = "rgb-wjsj-shengji";
    static constexpr const char* BUSY_TEXT = "升级中，请稍后~";
    static constexpr const char* MAX_LEVEL_TEXT = "英雄已经满级";
    static constexpr const char* NOTHING_TO_ADD_TEXT = "当前没有任何经验卡或紫色品质以下武将";

    HeroLvUpPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "HeroLvUpPanel") {}

    void finalize() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void onChooseHero(const engine::Value& touch);
    void onCancelChoose(const engine::Value& touch);
    void autoAddReq();
    void sendLvUpReq();
    // The feed picker's confirmed choice, heroDbId -> record.
    void updateLvUpView(const engine::Value& chosen);
    // A hero update; `answersRequest` when it follows this screen's 300001.
    void lvUpSuccess(bool answersRequest);
    // Hides the open feed picker; false when none is open.
    bool closePicker();

    void playEffect(const engine::Value& slot);
    void onConsumeEffectEnd();

    // The feed picker, once opened.
    component::UIHeroPanel* getPicker();
    // The feed record in slot 1-5, or null.
    engine::Value getSlot(int slot);
    int getChooseCount();
    bool isBusy();
    // The experience the chosen feed offers and the next level's need.
    int64_t getAllExp();
    int64_t getNextLvExp();

private:
    void updateMaxNum();
    void initMainHeroData();
    void setHeroAttrInfo();
    void initView();
    void emptySlot(int slot);
    void fillSlot(int slot, const engine::Value& record);
    bool refuseWhileBusy();
    bool refuseAtMaxLevel();
    // Every held hero but the one trained and those in the slots.
    engine::Value candidates(bool leaveOutPlaced);
    engine::Value hero();
    void openPicker(const engine::Value& heroes, int64_t remainExp);

    std::array<engine::Value, SLOTS + 1> _slots;  // 1-5
    engine::Value _chosen = engine::Value::map();
    std::optional<std::string> _heroDbId;
    int _lastSlot = 1;
    bool _busy = false;
    int _consumeCount = 0;
    int _startedSteps = 0;
    engine::RefPtr<component::UIHeroPanel> _picker;
    engine::RefPtr<framework::FrameQueue> _queue;
    engine::Callback _effectEnd;
};

}  // namespace game

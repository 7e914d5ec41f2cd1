#pragma once
// A battlefield for the battle core without the battle screen: a stage with
// the slot anchors (each with its info panel), the area anchors and a panel
// root, recording what the director asks of it as log lines "stage: ...",
// so that a test reads the replay's whole trace from one log capture. Test
// models come first on the search path (tests/data/battle: models 101, 401,
// 406 and 501 with the six animations and "hit", 402 without "hit"). Time
// moves in frames of 1/60 s of real time at the clock's time scale.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/draw/LayerColor.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/UiKitFixture.h"
#include "modules/battle/core/Battle.h"
#include "modules/battle/core/BattleStage.h"
#include "support/TestPaths.h"

namespace modulestest {

class TestBattleStage : public battleCore::BattleStage {
public:
    static constexpr double TIMELINE_SECONDS = 0.5;

    explicit TestBattleStage(engine::Node* scene) {
        layer->setContentSize({640, 960});
        root->setContentSize({640, 960});
        map->setContentSize({640, 960});
        map->setAnchorPoint({0, 0});
        scene->addChild(layer);
        layer->addChild(root);
        root->addChild(map);
        for (int camp = 1; camp <= 2; ++camp) {
            for (int number = 1; number <= 6; ++number) addSlot(camp * 10 + number);
            addSlot(camp * 10 + 9);
            for (char letter = 'A'; letter <= 'L'; ++letter) {
                auto area = engine::Widget::create();
                area->setName(std::string("indexPanel") + letter + std::to_string(camp));
                area->setContentSize({100, 100});
                area->setPosition(slotPosition(camp * 10 + 1 + (letter - 'A') % 6));
                area->setVisible(false);
                map->addChild(area);
            }
        }
    }

    // Where a slot stands: the front column at the centre, the back one outside.
    static engine::Vec2 slotPosition(int slot) {
        const int number = slot % 10;
        const bool left = slot < 20;
        if (number == 9) return {left ? 40.0 : 500.0, 700};
        const bool back = number > 3;
        const double x = left ? (back ? 60 : 190) : (back ? 480 : 350);
        return {x, 560 - 120.0 * ((number - 1) % 3)};
    }

    engine::Node* anchor(int slot) const {
        return map->getChildByName("indexPanel" + std::to_string(slot));
    }

    engine::Node* getMapPanel() override { return map.get(); }
    engine::Node* getPanelRoot() override { return root.get(); }
    engine::Node* getPanelParent() override { return layer.get(); }
    engine::Node* getCurLayer() override { return layer.get(); }
    void setCurBattle(battleCore::Battle* battle) override { current = battle; }
    void onUpdateMap(int background) override { note("background " + std::to_string(background)); }
    void onUpdateRound(int round) override { note("round " + std::to_string(round)); }
    void setNameByCamp(const std::string& name, int camp) override {
        note("name " + name + " camp " + std::to_string(camp));
    }
    void setMaxHpByCamp(int64_t total, int camp) override {
        note("max " + std::to_string(total) + " camp " + std::to_string(camp));
        hp[camp] = total;
    }
    void cutHpByCamp(int64_t amount, int camp) override {
        note("cut " + std::to_string(amount) + " camp " + std::to_string(camp));
        hp[camp] -= amount;
    }
    void hideSkipBtn() override { skipShown = false; }
    void showSkipBtn() override { skipShown = true; }
    void hideAccelerateBtn() override {}
    void showAccelerateBtn() override {}
    void stopAllActions() override { root->stopAllActions(); }
    void playAction(const std::string& timeline, const engine::Callback& onEnd) override {
        note("timeline " + timeline);
        root->runAction(engine::Sequence::create(engine::DelayTime::create(TIMELINE_SECONDS),
                                                 engine::CallFunc::create(onEnd)));
    }
    void showBattleResultPanel(const engine::Value&) override { note("result"); ++results; }
    void hideSelf() override { note("hide"); ++hides; }
    bool isAaccelerate() const override { return accelerate; }

    engine::RefPtr<engine::Node> layer = engine::Node::create();
    engine::RefPtr<engine::Node> root = engine::Node::create();
    engine::RefPtr<engine::Widget> map = engine::Widget::create();
    battleCore::Battle* current = nullptr;
    std::map<int, int64_t> hp;
    bool skipShown = false;
    bool accelerate = false;
    int results = 0;
    int hides = 0;

private:
    static void note(const std::string& line) { engine::logInfo("stage: " + line); }

    void addSlot(int slot) {
        auto anchor = engine::Widget::create();
        anchor->setName("indexPanel" + std::to_string(slot));
        anchor->setContentSize({100, 100});
        const engine::Vec2 at = slotPosition(slot);
        anchor->setPosition(at);
        anchor->setProperty("srcPos", engine::Value::map({{"x", at.x}, {"y", at.y}}));
        anchor->setScale(1.2 - 0.0006 * at.y);
        anchor->setLocalZOrder(960 - static_cast<int>(at.y));
        anchor->setVisible(false);
        auto info = engine::Widget::create();
        info->setName("infoPanel");
        info->setPosition({50, 110});
        info->setVisible(false);
        auto hpTxt = engine::Text::create("", "", 20);
        hpTxt->setName("hpTxt");
        info->addChild(hpTxt);
        auto hpBar = engine::LoadingBar::create();
        hpBar->setName("hpBar");
        info->addChild(hpBar);
        auto nameTxt = engine::Text::create("", "", 20);
        nameTxt->setName("nameTxt");
        info->addChild(nameTxt);
        auto heroImg = engine::ImageView::create();
        heroImg->setName("heroImg");
        info->addChild(heroImg);
        anchor->addChild(info);
        map->addChild(anchor);
    }
};

class BattleFixture : public frameworktest::UiKitFixture {
protected:
    static constexpr double FRAME = 1.0 / 60;

    BattleFixture() {
        stage.files.setSearchPaths({testsupport::sourceDir() + "/tests/data/battle",
                                    testsupport::binaryDir() + "/generated-res",
                                    testsupport::sourceDir() + "/res"});
    }
    ~BattleFixture() override {
        if (battle) battle->finalize();
        battle = nullptr;
    }

    // The shipped models and effects only, for the frames a person looks at.
    void useShippedArt() {
        stage.files.setSearchPaths(
            {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
        auto ground = engine::LayerColor::create({118, 140, 86, 255}, 640, 960);
        field.root->addChild(ground, -1);
    }
    engine::Clock& clock() { return stage.director.getClock(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) stage.director.stepFrame(FRAME);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    battleCore::Battle& makeBattle() {
        battle = engine::make<battleCore::Battle>(field, services, clock());
        return *battle;
    }
    // Frames until the director has ended (at most `maxFrames`); false when it never does.
    bool runToEnd(int maxFrames = 60 * 600) {
        return runUntil([this] { return battle->isEnded(); }, maxFrames);
    }
    // Frames until `done` holds (at most `maxFrames`); false when it never does.
    bool runUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) stage.director.stepFrame(FRAME);
        return done();
    }

    engine::SkeletonCache skeletons{stage.files};
    TestBattleStage field{stage.scene.get()};
    engine::RefPtr<battleCore::Battle> battle;
};

// A stack as the record gives it: 70 soldiers, the health and model asked.
inline battleCore::PuppetRecord stackRecord(int index, int model, int64_t hp = 700,
                                            std::vector<int> buffs = {}) {
    battleCore::PuppetRecord attr;
    attr.index = index;
    attr.hp = hp;
    attr.num = 70;
    attr.name = "stack";
    attr.modelList = model;
    attr.buffs = std::move(buffs);
    return attr;
}

// A stack entry {attr} of a battle record.
inline engine::Value puppetEntry(int index, int64_t hp, int num, int model,
                                 std::vector<int> buffs = {}, int heroId = 0) {
    engine::Value buffList = engine::Value::list();
    for (int id : buffs) buffList.push(engine::Value::map({{"id", id}}));
    return engine::Value::map(
        {{"attr", engine::Value::map({{"index", index}, {"hp", hp}, {"num", num},
                                      {"name", "camp" + std::to_string(index / 10)},
                                      {"heroId", heroId}, {"modelList", model}, {"buffs", buffList}})}});
}

inline engine::Value blood(int64_t delta, int state = 1) {
    return engine::Value::map({{"delta", delta}, {"state", state}});
}

inline engine::Value target(int index, int num, std::vector<engine::Value> bloods) {
    return engine::Value::map(
        {{"index", index}, {"num", num}, {"bloods", engine::Value::listOf(std::move(bloods))}});
}

inline engine::Value round(int index, int skillId, std::vector<engine::Value> targets) {
    return engine::Value::map(
        {{"index", index}, {"skillId", skillId}, {"targets", engine::Value::listOf(std::move(targets))}});
}

inline engine::Value battleReply(std::vector<engine::Value> puppets, std::vector<engine::Value> rounds,
                                 int rc = 0, int saveTraffic = 0) {
    return engine::Value::map(
        {{"rc", rc},
         {"saveTraffic", saveTraffic},
         {"battle", engine::Value::map({{"id", 7},
                                        {"type", 1},
                                        {"bgIcon", 102},
                                        {"puppets", engine::Value::listOf(std::move(puppets))},
                                        {"rounds", engine::Value::listOf(std::move(rounds))}})}});
}

// The replay the director tests and the benchmark run: six stacks a camp of
// the test models (one of them without "hit", one a kind-5 model) and forty
// rounds taking turns, with every kind of hit, heals, a round with skill 0,
// deaths, and hits on stacks that have already fallen.
inline engine::Value twelveStackReply(int rc = 0) {
    const int left[] = {101, 401, 406, 101, 402, 406};
    const int right[] = {401, 101, 406, 402, 101, 501};
    std::vector<engine::Value> puppets;
    for (int i = 0; i < 6; ++i) puppets.push_back(puppetEntry(11 + i, 700, 70, left[i], {1031, 1041 + i % 2}));
    for (int i = 0; i < 6; ++i) puppets.push_back(puppetEntry(21 + i, 700, 70, right[i], {1011}));
    std::vector<engine::Value> rounds;
    for (int r = 0; r < 40; ++r) {
        const bool leftAttacks = r % 2 == 0;
        const int slot = (leftAttacks ? 11 : 21) + (r / 2) % 6;
        const int model = (leftAttacks ? left : right)[(r / 2) % 6];
        const int foe = leftAttacks ? 21 : 11;
        std::vector<engine::Value> targets;
        const int count = 1 + r % 3;
        for (int t = 0; t < count; ++t) {
            const int state = 1 + (r + t) % 7;
            const int64_t delta = state == 5 ? -30 : 120 + 30 * ((r + t) % 5);
            const int index = state == 5 ? slot : foe + (r + 2 * t) % 6;
            targets.push_back(target(index, 50, {blood(delta, state)}));
        }
        rounds.push_back(round(slot, r == 17 ? 0 : model, targets));
    }
    return battleReply(puppets, rounds, rc);
}

}  // namespace modulestest

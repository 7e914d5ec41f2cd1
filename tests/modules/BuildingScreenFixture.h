#pragma once
// The city's building screens in the screens' state of a real Game: beside
// the role and building proxies a fake legion help, and a stand-in city
// module whose view holds a test host of UIBuilding ("BuildingHostPanel")
// beside the create and upgrade panels, on the city's server fixture. The
// speed-up dialog and the other openers are fakes that journal what they are
// asked, like the stand-in view's covering.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CityServerFixture.h"
#include "FakeNeighbours.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/CityDialogs.h"
#include "modules/mainScene/panel/BuildingCreatePanel.h"
#include "modules/mainScene/panel/BuildingUpPanel.h"
#include "modules/mainScene/view/CityCover.h"
#include "modules/mainScene/view/UIBuilding.h"

namespace entrytest {

namespace P = game::PlayerPowerDefine;

// A screen that embeds UIBuilding the way the building screens do.
class BuildingHostPanel : public framework::BasicPanel, public game::UIBuildingHost {
public:
    static constexpr const char* NAME = "BuildingHostPanel";
    BuildingHostPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, Value(true)) {}

    void finalize() override {
        if (building) building->finalize();
        building = nullptr;
        BasicPanel::finalize();
    }
    void onShowHandler(const Value&) override {
        if (!building) building = engine::make<game::UIBuilding>(getPanelRoot(), *this, *this);
        auto* store = dynamic_cast<game::BuildingProxy*>(getProxy("Building"));
        building->updateInfo(store->getCurBuildingConfigInfo(), store->getCurBuildingInfo());
    }
    void onQuickReq(int64_t useType, int64_t, const Value&, int64_t useNum) override {
        journal->push_back("onQuickReq " + std::to_string(useType) + " " + std::to_string(useNum));
    }
    void onDemolitHandler() override { journal->push_back("onDemolitHandler"); }

    engine::RefPtr<game::UIBuilding> building;
    std::vector<std::string>* journal = nullptr;
};

// The city's view as far as its building panels need it: it covers the city
// for them, journaling "cover" and "uncover".
class CityStandInView : public framework::BasicView, public game::CityCover {
public:
    CityStandInView(const engine::RefPtr<engine::Node>& root, std::vector<std::string>& journal)
        : BasicView(root, "CityStandInView"), _journal(journal) {}
    void showFullScreenPanel() override { _journal.push_back("cover"); }
    void hideFullScreenPanel() override { _journal.push_back("uncover"); }

protected:
    void registerPanels() override {
        registerPanel<BuildingHostPanel>();
        registerPanel<game::BuildingCreatePanel>();
        registerPanel<game::BuildingUpPanel>();
    }

private:
    std::vector<std::string>& _journal;
};

class CityStandInModule : public framework::BasicModule {
public:
    CityStandInModule(const std::string& state, std::vector<std::string>& journal)
        : BasicModule(state, "MainSceneModule"), _journal(journal) {}
    void initModule() override {
        BasicModule::initModule();
        setView(framework::BasicView::create<CityStandInView>(
            engine::RefPtr<engine::Node>(getRootNode()), _journal));
    }
    void finalize() override {
        if (getView()) getView()->finalize();
        BasicModule::finalize();
    }

private:
    std::vector<std::string>& _journal;
};

class FakeSpeedUp : public game::SpeedUpDialog {
public:
    explicit FakeSpeedUp(std::vector<std::string>& journal) : _journal(journal) {}
    void show(const Value& building, const Value& production, const Value& extra,
              int64_t maxTime) override {
        visible = true;
        _journal.push_back("speedUp.show " + building["buildingType"].toJson() + "_" +
                           building["index"].toJson() + " " + production.toJson() + " " +
                           extra.toJson() + " " + std::to_string(maxTime));
    }
    void update() override { _journal.push_back("speedUp.update"); }
    bool isVisible() const override { return visible; }
    void finalize() override { _journal.push_back("speedUp.finalize"); }
    bool visible = false;

private:
    std::vector<std::string>& _journal;
};

class BuildingScreenFixture : public CityServerFixture {
public:
    static constexpr int64_t REFUSED = -99;

    BuildingScreenFixture() {
        withTestLayouts();
        setup.proxies["LegionHelp"] = [this] {
            auto fake = engine::make<modulestest::FakeLegionHelp>(journal);
            legion = fake.get();
            return engine::RefPtr<framework::BasicProxy>(fake);
        };
    }

    // The game's fakes point into members: it ends first.
    ~BuildingScreenFixture() override {
        if (game) endGame();
    }

    // The game in the screens' state, connected, with the city stand-in open.
    void start() {
        setup.modules["MainSceneModule"] = [this](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(
                engine::make<CityStandInModule>(state, journal));
        };
        // Each request is refused, so the client's send window opens again
        // and nothing of the store changes.
        for (uint32_t cmd : {280001, 280003, 280004, 280005, 280017})
            gameServer.answer(28, cmd, Value::map({{"rs", REFUSED}}));
        enterScreens();
        game->netChannel().lanuch();
        step(0.25);
        role().initSyncData(Value::map(
            {{"actorInfo", Value::map({{"name", "赵云"}, {"attrInfos", Value::list()}})}}));
        auto& dialogs = game->cityDialogs();
        dialogs.showAcceleration = [this](framework::BasicPanel& host, game::SpeedUpHost&,
                                          bool building) {
            journal.push_back("showAcceleration " + host.getSelfName() +
                              (building ? " building" : ""));
            auto dialog = std::make_unique<FakeSpeedUp>(journal);
            speedUp = dialog.get();
            return std::unique_ptr<game::SpeedUpDialog>(std::move(dialog));
        };
        dialogs.showResourceBuy = [this](framework::BasicPanel&, int64_t type,
                                         const engine::Callback& onItemReq) {
            journal.push_back("showResourceBuy " + std::to_string(type));
            purchase = onItemReq;
        };
        dialogs.showRecharge = [this](framework::BasicPanel&) {
            journal.push_back("showRecharge");
        };
        open("MainSceneModule");
        ASSERT_NE(view(), nullptr);
    }

    // Every resource at `amount`, builders to spare and the `extra` attributes;
    // every other attribute 0.
    void resources(int64_t amount, std::map<int, int64_t> extra = {}) {
        for (int id : {P::POWER_tael, P::POWER_iron, P::POWER_stones, P::POWER_wood, P::POWER_food})
            extra.emplace(id, amount);
        extra.emplace(P::POWER_buildsize, 2);
        attrs(extra);
    }

    framework::BasicView* view() {
        framework::BasicModule* city = state()->getModule("MainSceneModule");
        return city ? city->getView() : nullptr;
    }
    template <class Panel>
    Panel& panel() {
        return *dynamic_cast<Panel*>(view()->getPanel(Panel::NAME));
    }
    // Shows the test host for the building (type, index).
    game::UIBuilding& showHost(int type, int index) {
        buildings().setBuildingPos(type, index);
        auto& host = panel<BuildingHostPanel>();
        host.journal = &journal;
        host.show();
        return *host.building;
    }

    static std::string label(engine::Node* root, const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(root ? root->getChildByName(path) : nullptr);
        return text ? text->getString() : "<none>";
    }
    static bool shown(engine::Node* root, const std::string& path) {
        engine::Node* node = root ? root->getChildByName(path) : nullptr;
        return node && node->isVisible();
    }
    static std::string title(engine::Node* button) {
        auto* b = dynamic_cast<engine::Button*>(button);
        return b ? b->getTitleText() : "<none>";
    }
    std::string text(int id) { return panel<BuildingHostPanel>().getTextWord(id); }

    // A tap, then a frame for what it opens.
    void press(engine::Node* node) {
        tap(node);
        step(0.1);
    }
    // The taps' lock against a second tap runs out.
    void waitForTapLock() { step(0.5); }

    modulestest::FakeLegionHelp* legion = nullptr;
    FakeSpeedUp* speedUp = nullptr;
    engine::Callback purchase;  // the last resource purchase's answer
    // What the fakes and stand-ins are asked.
    std::vector<std::string> journal;
};

}  // namespace entrytest

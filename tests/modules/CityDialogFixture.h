#pragma once
// The city's dialogs in the screens' state of a real Game: beside the role
// and building proxies the real item, VIP and science proxies, and a
// stand-in city module whose one panel ("DialogHostPanel") hosts the dialog
// under test and journals what the dialog hands it. The recharge and buy
// openers are fakes that journal their calls.
#include <string>
#include <vector>

#include "BuildingStoreFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "game/manager/CityDialogs.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/TechnologyProxy.h"
#include "game/proxy/VipProxy.h"

namespace entrytest {

class DialogHostPanel : public framework::BasicPanel, public game::SpeedUpHost {
public:
    static constexpr const char* NAME = "DialogHostPanel";
    DialogHostPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, Value(true)) {}
    void onQuickReq(int64_t useType, int64_t cost, const Value& line, int64_t useNum) override {
        journal->push_back("onQuickReq " + std::to_string(useType) + " " + std::to_string(cost) +
                           " " + line["order"].toJson() + " " + std::to_string(useNum));
    }
    std::vector<std::string>* journal = nullptr;
};

class DialogHostView : public framework::BasicView {
public:
    explicit DialogHostView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "DialogHostView") {}

protected:
    void registerPanels() override { registerPanel<DialogHostPanel>(); }
};

class DialogHostModule : public framework::BasicModule {
public:
    explicit DialogHostModule(const std::string& state) : BasicModule(state, "MainSceneModule") {}
    void initModule() override {
        BasicModule::initModule();
        setView(framework::BasicView::create<DialogHostView>(
            engine::RefPtr<engine::Node>(getRootNode())));
    }
    void finalize() override {
        if (getView()) getView()->finalize();
        BasicModule::finalize();
    }
};

class CityDialogFixture : public BuildingStoreFixture {
public:
    CityDialogFixture() {
        withTestLayouts();
        addProxy<game::ItemProxy>("Item");
        addProxy<game::VipProxy>("Vip");
        addProxy<game::TechnologyProxy>("Technology");
        setup.modules["MainSceneModule"] = [](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(engine::make<DialogHostModule>(state));
        };
    }

    // The host and the fakes journal into a member: the game ends first.
    ~CityDialogFixture() override {
        if (game) endGame();
    }

    void start() {
        enterScreens();
        role().initSyncData(Value::map({{"actorInfo", actorRecord("赵云")}}));
        game::CityDialogs& dialogs = game->cityDialogs();
        dialogs.showRecharge = [this](framework::BasicPanel&) {
            journal.push_back("showRecharge");
        };
        dialogs.showGoodsBuy = [this](framework::BasicPanel&, int64_t item) {
            journal.push_back("showGoodsBuy " + std::to_string(item));
        };
        open("MainSceneModule");
        host().journal = &journal;
        host().show();
    }

    game::ItemProxy& items() { return proxy<game::ItemProxy>("Item"); }
    DialogHostPanel& host() {
        framework::BasicModule* city = state()->getModule("MainSceneModule");
        return *dynamic_cast<DialogHostPanel*>(city->getView()->getPanel(DialogHostPanel::NAME));
    }

    bool toastShown(int id) { return onLayer("popLayer", text(id)); }
    std::string text(int id) { return host().getTextWord(id); }
    static std::string label(engine::Node* node) {
        auto* text = dynamic_cast<engine::Text*>(node);
        return text ? text->getString() : "<none>";
    }

    // What the host panel and the openers are asked.
    std::vector<std::string> journal;
};

}  // namespace entrytest

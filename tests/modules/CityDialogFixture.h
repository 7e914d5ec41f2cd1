#pragma once
// The city's dialogs in the screens' state of a real Game, over the shipped
// tables and layouts: the real role, building, item, VIP and science
// proxies, and a stand-in city module whose one panel ("DialogHostPanel")
// hosts the dialog under test and journals what the dialog hands it. The
// recharge and buy openers are fakes that journal their calls. login() runs
// the building store's login sync on the records given.
#include <map>
#include <string>
#include <vector>

#include "EntryFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "game/manager/CityDialogs.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/TechnologyProxy.h"
#include "game/proxy/VipProxy.h"

namespace entrytest {

using engine::Value;

inline Value buildingRecord(int type, int index, int64_t level, int64_t levelTime = 0,
                            Value orders = Value::list()) {
    return Value::map({{"buildingType", type},
                       {"index", index},
                       {"level", level},
                       {"levelTime", levelTime},
                       {"productionInfos", orders}});
}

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

class CityDialogFixture : public EntryFixture {
public:
    CityDialogFixture() {
        files.setSearchPaths(
            {GC_BINARY_DIR "/generated-res", GC_SOURCE_DIR "/res", GC_SOURCE_DIR "/tests/data/ui"});
        addProxy<game::RoleProxy>("Role");
        addProxy<game::BuildingProxy>("Building");
        addProxy<game::ItemProxy>("Item");
        addProxy<game::VipProxy>("Vip");
        addProxy<game::TechnologyProxy>("Technology");
        setup.modules["MainSceneModule"] = [](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(engine::make<DialogHostModule>(state));
        };
    }
    ~CityDialogFixture() override {
        if (game) endGame();
    }

    void start() {
        enterScreens();
        role().initSyncData(Value::map(
            {{"actorInfo", Value::map({{"name", "赵云"}, {"attrInfos", Value::list()}})}}));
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

    void login(const std::vector<Value>& records) {
        Value list = Value::list();
        for (const Value& record : records) list.push(record);
        buildings().syncNetRecv(
            20000,
            Value::map({{"buildingInfos", list},
                        {"autoUpgradeInfo", Value::map({{"type", 0}, {"autoRemainTime", 0}})}}));
        buildings().afterInitSyncData();
    }
    void attrs(const std::map<int, int64_t>& values) {
        Value list = Value::list();
        for (const auto& [id, value] : values)
            list.push(Value::map({{"typeid", int64_t{id}}, {"value", value}}));
        role().setRoleAttrInfos(list);
    }

    template <class P>
    P& proxy(const char* key) {
        return *dynamic_cast<P*>(game->getProxy(key));
    }
    game::RoleProxy& role() { return proxy<game::RoleProxy>("Role"); }
    game::BuildingProxy& buildings() { return proxy<game::BuildingProxy>("Building"); }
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

    std::vector<std::string> journal;

private:
    template <class P>
    void addProxy(const char* key) {
        setup.proxies[key] = [] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<P>());
        };
    }
};

}  // namespace entrytest

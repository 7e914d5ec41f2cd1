#pragma once
// A stand-in for the troop screen's module that hosts its panels on a view
// of their own, so that each panel is tried on its real layout without the
// screen's tab frame: the view registers the panels and the module records
// every troop-screen event they raise as "<event> <data as JSON>".
#include <string>
#include <vector>

#include "framework/module/BasicModule.h"
#include "framework/module/BasicView.h"
#include "modules/team/event/TeamEvent.h"
#include "modules/team/panel/TeamChoosePanel.h"
#include "modules/team/panel/TeamInfosPanel.h"
#include "modules/team/panel/TeamReparePanel.h"
#include "modules/team/panel/TeamSleepPanel.h"
#include "modules/team/panel/TeamWorkPanel.h"

namespace entrytest {

class TeamPanelsView : public framework::BasicView {
public:
    explicit TeamPanelsView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "TeamPanelsView") {}

protected:
    void registerPanels() override {
        registerPanel<game::TeamWorkPanel>();
        registerPanel<game::TeamReparePanel>();
        registerPanel<game::TeamInfosPanel>();
        registerPanel<game::TeamChoosePanel>();
        registerPanel<game::TeamSleepPanel>();
    }
};

class TeamPanelsHost : public framework::BasicModule {
public:
    TeamPanelsHost(const std::string& state, std::vector<std::string>& events)
        : BasicModule(state, "TeamModule"), _events(events) {
        moduleLevel = game::ModuleLevel::FREE_LEVEL;
        uiLayerName = std::string(game::ModuleLayer::UI_3_LAYER);
    }
    void initModule() override {
        BasicModule::initModule();
        setView(framework::BasicView::create<TeamPanelsView>(
            engine::RefPtr<engine::Node>(getRootNode())));
        using E = game::TeamEvent;
        for (const char* name : {E::GOFIGHT_REQ, E::KEEP_TEAM_REQ, E::REPAIRE_REQ,
                                 E::ADDSPEED_REQ, E::SLEEP_REQ, E::BUYTIMES_REQ}) {
            const std::string event = name;
            getView()->addEventListener(
                event, engine::Callback::lambda([this, event](const engine::Value& data) {
                    _events.push_back(event + " " + data.toJson());
                }));
        }
    }
    template <class Panel>
    Panel& panel() {
        return *static_cast<Panel*>(getView()->getPanel(Panel::NAME));
    }

private:
    std::vector<std::string>& _events;
};

}  // namespace entrytest

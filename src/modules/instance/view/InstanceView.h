#pragma once
// The instance screen's view: the window (InstancePanel, shown as the view
// is built) with its two list tabs and an empty panel nothing shows. It
// keeps the last dungeon list it was given; a list update rebuilds only the
// tab that is shown, and the other tab keeps its rows until it is rebuilt.
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicView.h"

namespace game {

class InstancePanel;
class WorkPanel;
class ExplorePanel;

class InstanceView : public framework::BasicView {
public:
    explicit InstanceView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "InstanceView") {}

    InstancePanel* getInstancePanel();
    WorkPanel* getWorkPanel();
    ExplorePanel* getExplorePanel();

    void onDungeonListUpdate(const engine::Value& list);
    // 1 the campaign, 2 the adventures; 3, the panel off the tab bar, does nothing.
    void selectTab(int index);
    void selectTab(const std::string& panelName);

    engine::Value getChapters() const { return _list["dungeoInfos"]; }
    bool isPassAll() const { return _list["isPassAll"].asInt() == 1; }
    engine::Value getAdventures() const { return _list["dungeoExplore"]; }

protected:
    void registerPanels() override;
    void initView() override;

private:
    engine::Value _list;
};

}  // namespace game

#pragma once
// The points shop's view: the frame and its three goods tabs. A points
// change reaches a built tab at once while it shows and waits for its next
// show otherwise; the frame's points label follows at once.
#include <set>
#include <string>

#include "framework/module/BasicView.h"

namespace game {

class arenaShopPanel;
class ArenaShopGoodsPanel;

class ArenaShopView : public framework::BasicView {
public:
    explicit ArenaShopView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "ArenaShopView") {}

    arenaShopPanel* getArenaShopPanel();
    ArenaShopGoodsPanel* getGoodsPanel(const std::string& name);
    void setOpenModule();
    void onGetRoleInfo();
    // Whether a points change waited for the tab; it waits no longer.
    bool takeDeferredRoleInfo(const std::string& tab) { return _deferredRoleInfo.erase(tab) > 0; }
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;

private:
    std::set<std::string> _deferredRoleInfo;  // tabs whose next show reads the points
};

}  // namespace game

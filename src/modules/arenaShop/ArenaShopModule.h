#pragma once
// The arena points shop, opened from the arena with the arena as its source,
// so closing it shows the arena again. A purchase is one 200004 {id} sent by
// the module with no confirmation; the server's attribute changes lower the
// points, which refresh the label and the buy buttons. Every open selects
// the first tab and reads the points afresh.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class ArenaShopView;

class ArenaShopModule : public framework::BasicModule {
public:
    static constexpr int ARENA_MODULE = 20;
    static constexpr int BUY_CMD = 200004;

    explicit ArenaShopModule(const std::string& stateName);
    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    ArenaShopView* getArenaShopView() const;

    void onGetRoleInfo();
    void onCallBuyReqHandler(const engine::Value& record);
};

}  // namespace game

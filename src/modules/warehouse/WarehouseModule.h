#pragma once
// The resource warehouse screen: each resource's amount against its
// capacity, its yield, its protection, and the buffs and the ruined state
// that change the yield. It opens over other screens without closing them
// and slides in from the left. Everything shown is a player attribute; the
// module only sends the item requests of the resource-buy popup and answers
// their successful replies with a toast.
#include "framework/module/BasicModule.h"

namespace game {

class WarehouseView;

class WarehouseModule : public framework::BasicModule {
public:
    static constexpr int ITEM_USED_TEXT = 1011;
    static constexpr int ITEM_BOUGHT_TEXT = 1012;

    explicit WarehouseModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;

    void onItemReqHandler(const engine::Value& request);
    void onRoleInfoUpdate();
    void onItemBufferUpdate();
    void onItemUseResp(const engine::Value& reply);
    void onItemBuyResp(const engine::Value& reply);

    WarehouseView* getWarehouseView() const;
};

}  // namespace game

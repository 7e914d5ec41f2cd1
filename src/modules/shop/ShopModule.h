#pragma once
// The shop: items for gold at the fixed prices of ShopConfig, in four tabs,
// each row opening the buy dialog. The module only sends the purchase
// (100008 through the item store) and shows "购买成功！" when the server
// accepts it; the bag and the gold change by the server's pushes. Opened
// with a panel name it shows that tab, otherwise the resources tab.
#include "framework/module/BasicModule.h"

namespace game {

class ShopView;

class ShopModule : public framework::BasicModule {
public:
    static constexpr const char* BOUGHT_TEXT = "购买成功！";

    explicit ShopModule(const std::string& stateName);
    void initModule() override;
    void onOpenModule(const engine::Value& data) override;

    void onBuyGoodsReq(const engine::Value& record);
    void onBuyGoodsResp(const engine::Value& reply);
    ShopView* getShopView() const;
};

}  // namespace game

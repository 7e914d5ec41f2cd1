#pragma once
// Popular support, opened from the campaign's region screen: three reward
// cards claimed with support points and refreshed, free a few times a day
// and then for gold. While the popup is shown the module hears the refresh
// (20600) and claim (20601) replies and the role's attribute changes.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class PopularSupportView;

class PopularSupportModule : public framework::BasicModule {
public:
    static constexpr int ROLE_MODULE = 2;

    explicit PopularSupportModule(const std::string& stateName);
    void initModule() override;
    PopularSupportView* getPopularSupportView() const;

    void onRefreshResp(const engine::Value& reply);
    void onClaimResp(const engine::Value& reply);
    void onPowerValueUpdate();
};

}  // namespace game

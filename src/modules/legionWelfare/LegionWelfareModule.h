#pragma once
// The legion welfare window: the daily welfare tab and the legion activity
// tab with its ranking popup. Every opening asks for the welfare record
// (220012); the module sends the welfare level-up, the daily claim and the
// activity claim itself and hears the three replies before the legion store
// keeps them. A refused level-up or claim changes nothing here; the shell
// shows its error toast.
#include <cstdint>

#include "framework/module/BasicModule.h"

namespace game {

class LegionWelfareView;

class LegionWelfareModule : public framework::BasicModule {
public:
    static constexpr int LEGION_MODULE = 22;
    static constexpr int64_t WELFARE_INFO_CMD = 220012;
    static constexpr int64_t WELFARE_CMD = 220013;
    static constexpr int64_t RESOURCE_CMD = 220015;
    static constexpr int64_t UPGRADE_TYPE = 2;
    static constexpr int UPGRADED_TEXT = 3413;
    static constexpr int CLAIMED_TEXT = 3414;

    explicit LegionWelfareModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    LegionWelfareView* getLegionWelfareView() const;

private:
    void onWelfareInfoReq();
    void onWelfareUpReq();
    void onGetWelfareReq(const engine::Value& request);
    void onGetResourceReq();

    void onWelfareInfoResp(const engine::Value& reply);
    void onWelfareUpResp(const engine::Value& reply);
    void onResourceGetResp(const engine::Value& reply);
};

}  // namespace game

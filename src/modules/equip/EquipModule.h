#pragma once
// The generals screen: the six troop positions with their generals and
// equipment, the storage, the upgrade, and the change and level-up of a
// general. Its panels raise EquipEvent; the module sends every request but
// the two soul ones (the store's). Most replies only confirm: what changed
// arrives by the change push, after which the shown panels redraw. A reply
// with a non-zero rs is the channel's error toast and nothing more here.
//
// Every opening shows the positions panel, then the panel a `panelName`
// names when one is registered under it.
#include "framework/module/BasicModule.h"

namespace game {

class EquipView;

class EquipModule : public framework::BasicModule {
public:
    static constexpr int EQUIP_MODULE = 13;
    static constexpr int64_t UP_EQUIP_CMD = 130001;
    static constexpr int64_t WEAR_EQUIP_CMD = 130002;
    static constexpr int64_t PUTOFF_EQUIP_CMD = 130003;
    static constexpr int64_t EQUIP_SALE_CMD = 130005;
    static constexpr int64_t POS_EXCHANGE_CMD = 130006;
    static constexpr int64_t BIG_HOUSE_CMD = 130007;
    static constexpr int GENERAL_MODULE = 29;
    static constexpr int64_t CHANGE_HERO_CMD = 290001;
    static constexpr int64_t LV_UP_HERO_CMD = 290003;
    static constexpr int UP_EQUIP_SUCCESS_TEXT = 754;
    // What the instance screen is opened with from here.
    static constexpr int INSTANCE_EXTRA_MSG = 2;

    explicit EquipModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;

    EquipView* getEquipView() const;

    void onUpEquipResp(const engine::Value& reply);
    void onBigHouseResp(const engine::Value& reply);
    void onAllEquipsUpdate();
    void onGotoInstance();
    void onGotoLottery();
    void onRadCountUpdate();

private:
    // Sends the view event's record as the request of that command.
    void forward(const char* eventName, int moduleId, int64_t cmdId);
    void closeModule(std::string_view moduleName);
    void openModule(std::string_view moduleName, const engine::Value& extraMsg = engine::Value());
};

}  // namespace game

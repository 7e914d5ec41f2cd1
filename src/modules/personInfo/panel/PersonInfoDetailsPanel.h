#pragma once
// The commander screen's details tab: a header (head, name and world tile,
// VIP level, level with its experience, energy with its regeneration
// countdown and purchase, highest fight value, honour, legion) over four
// rows, each with its icon, state, tip and action: the military rank (list
// position 0), the boom (1), the command level (2) and the prestige level
// (3). Every render starts from a fresh snapshot of the role; a list laid
// out with fewer than four rows gets clones of its first. The boom buttons
// act on the boom and cap of the render that wired them, not on live
// values. `btn3` is the command level's button, where the tutorial points.
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "component/UICCBLayer.h"
#include "component/UIHeadImg.h"
#include "component/UIIcon.h"
#include "component/UITip.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ZeroDivisors.h"
#include "game/manager/RechargeAsker.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class RoleProxy;

class PersonInfoDetailsPanel : public framework::BasicPanel, public RechargeAsker {
public:
    static constexpr const char* NAME = "PersonInfoDetailsPanel";
    static constexpr int ENERGY_CAP = 20;
    static constexpr int COMMAND_BOOK = 4013;
    static constexpr int TIP_PREFIX_TEXT = 50059;
    static constexpr int NO_LEGION_TEXT = 3123;
    static constexpr int LEVEL_TEXT = 529;
    static constexpr const char* GLOW_EFFECT = "rgb-button-efc";
    static constexpr double GLOW_SCALE = 0.85;
    static constexpr const char* SUCCESS_EFFECT = "rpg-button";

    // What every render reads of the role.
    struct Snapshot {
        int64_t exp = 0, level = 0, vipLevel = 0, energy = 0, highestCapacity = 0;
        int64_t mr = 0, boom = 0, boomUpLimit = 0, boomLevel = 0;
        int64_t commandLevel = 0, prestigeLevel = 0, prestige = 0, boombook = 0;
        std::optional<int64_t> prestageState;
        int64_t worldTileX = 0, worldTileY = 0;
        std::string name;
    };

    PersonInfoDetailsPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "PersonInfoDetailsPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void update(int ms) override;

    Snapshot getSnapshot();
    void onUpdateDetailsInfo();
    void onLegionInfoUpdate();
    void updateRolePowerHandler(const engine::Value& record);
    void onTouchEnergyBuy();
    void isShowRechargeUI(const engine::Value& record) override;

    // The list frame the rows share.
    engine::Widget* rowItem(int position);
    void registerItemEvents(engine::Widget* item, const Snapshot& snapshot, int position);
    void onTouchTipBtnCallBack(const engine::Value& touch);
    void onTouchItemBtnCallBack(const engine::Value& touch);
    void onTouchBlackItemBtn(const engine::Value& touch);
    void addButtonAction(engine::Widget* button);
    void stopButtonAction(engine::Widget* button);
    void showUpActionByItemIndex(int position);
    void adaptiveTipBtnPosX(engine::Widget* name, engine::Widget* tip);

    // The military rank and boom rows.
    void renderRankRow(engine::Widget* item, const Snapshot& snapshot);
    void renderBoomRow(engine::Widget* item, const Snapshot& snapshot);
    void renderBoomRemainTime(int64_t seconds, bool shown);
    void onTouchBtnBuyBoom(const engine::Value& touch);
    void onBoomBuyConfirmed(const engine::Value& price);
    void onDetailsMRResp();
    engine::Value onTipContentMR(int64_t level, int64_t rank);
    engine::Value onTipContentBoom(int64_t boomLevel);
    // The gold a boom refill costs from boom b to cap c, with the danger state read now.
    int64_t boomPrice(int64_t boom, int64_t cap);

    // The command level row.
    void renderCommandRow(engine::Widget* item, const Snapshot& snapshot);
    void onTouchBtnCallBack3(const engine::Value& touch);
    void MessageBox(const engine::Value& touch);
    void onCommandGoldConfirmed(const engine::Value& price);
    void sendCommandByBook();
    void onDetailsCommandResp();
    void onUpdateCMDBook();
    engine::Value onTipContentCMD(int64_t level, int64_t commandLevel);

    // The prestige level row.
    void renderPrestigeRow(engine::Widget* item, const Snapshot& snapshot);
    engine::Value onTipContentPRE();

    engine::Widget* getItem(int position);
    engine::Widget* getBtn3();
    component::UITip* getTip();

private:
    void renderHeader(const Snapshot& snapshot);
    void renderEnergy(int64_t energy);
    void renderLegion();
    void showTip(const engine::Value& lines);
    int64_t bookCount();
    std::string word(int id);
    std::string formatText(int id, int64_t number);
    // The row's icon in its "itemBtn/iconImg", made at its first render.
    void rowIcon(engine::Widget* item, int position, const engine::Value& record);

    RoleProxy* _role = nullptr;
    engine::ListView* _listView = nullptr;
    engine::RefPtr<engine::Widget> _model;
    engine::RefPtr<component::UIHeadImg> _head;
    std::map<int, engine::RefPtr<component::UIIcon>> _icons;
    std::map<engine::Widget*, engine::RefPtr<component::UICCBLayer>> _glows;
    std::map<int, engine::RefPtr<component::UICCBLayer>> _successEffects;
    engine::WeakRef<component::UITip> _tip;
    engine::WeakRef<engine::Widget> _items[4];
    engine::WeakRef<engine::Widget> _btn3;
    engine::WeakRef<engine::Widget> _lastCommandBtn;
    int64_t _energy = 0;
    int64_t _energyCap = ENERGY_CAP;
    int64_t _boom = 0;
    int64_t _boomCap = 0;
    std::string _tipPrefix;
    framework::ZeroDivisors _zeroDivisors;
};

}  // namespace game

#pragma once
// A tab of the treasure screen where one hunt kind is played with its own
// tokens: the single hunt uncovers nine spots and a tapped spot hunts once
// (the spot lock lets one request out until the reward is confirmed, ten-fold
// finds arrive or the counts are drawn again); the ten-fold hunt spends ten
// tokens at once. Missing tokens are bought with gold after the player
// agrees, behind the gold check; a ten-fold purchase makes its reply hunt by
// itself. While the spots are covered the cover shows the kind's history.
// The normal and the special tab are the two kinds; where they differ (how a
// hunt-state record is drawn, the free hunt's layout) each says its own.
// The prices and the token item come from the kind's TreasureGetConfig row.
#include <cstdint>
#include <string>

#include "component/UIGetProp.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/treasure/core/RichTextAnimation.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

namespace game {

// The free hunts left of a kind in a hunt-state record's `taobaos`.
int64_t huntFreeTimes(const engine::Value& record, int64_t kind);

class TreasureHuntPanel : public framework::BasicPanel {
public:
    static constexpr int SPOTS = 9;
    static constexpr int64_t SINGLE = 1, TEN_FOLD = 10;
    static constexpr int TEXT_CONFIRM = 1817, TEXT_FREE = 1818, TEXT_HUNT = 1826, TEXT_BOUGHT = 541;

    struct Kind {
        int64_t type;
        int titleText;
        int tipText;
    };

    TreasureHuntPanel(framework::BasicView& view, const std::string& name, const Kind& kind)
        : BasicPanel(view, name, engine::Value(), nullptr, false, name), _kind(kind) {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    // The close button of the screen: the ticker goes; the next show makes a new one.
    void onClosePanelHandler() override;

    // A hunt-state record {type, tanbaoNum, taobaos [{type, times} x 2]}: type 3 is the open's.
    virtual void onLotterRespHandle(const engine::Value& record) = 0;
    // The tokens and the gold drawn again; the spot lock opens.
    virtual void onUpdateRoleInfoOpenFun();
    void onRewardRespHandle(const engine::Value& reply);
    void onTenRewardRespHandle(const engine::Value& reply);
    void autoTenGet(const engine::Value& reply);
    void onHistoriesUpdate();

    void onBeginLottery();
    void onBeginTenLottery();
    void onItemClickHandle(const engine::Value& touch);
    void explore();
    void showHistories();
    void setTouchEnable(bool open);
    bool getTouchEnable();
    void resetItemPictOpenFun();
    void adaptive();

    int64_t getLotteryType();
    int64_t getGoldType();
    int64_t getLotteryPrice();
    // 1 or 10 after a press of the single or the ten-fold button, 0 before.
    int64_t getPressed();
    // The kind's history ticker, none before the first show and after the close button.
    RichTextAnimation* getRichText();
    component::UIGetProp* getRewardPopup();
    component::UIGetProp* getTenRewardPopup();

protected:
    void onBuyOneConfirmed();
    void onBuyTenConfirmed();
    void buyOne();
    void buyTen();
    void onRewardConfirmed();
    // The cover with the ticker over the spots, or off them.
    void setCoverShown(bool shown);
    void dropTicker();
    void showCounts();
    void setSingleTitle(int text);
    int64_t heldTokens();
    engine::Button* singleButton();
    engine::Widget* tenButton();
    void sendHunt(int64_t num);
    void askHistory();

    Kind _kind;
    int64_t _goldType = 0;
    int64_t _lotteryPrice = 0;
    bool _btnOrTenBtnEnable = false;
    int64_t _type = 0;
    int64_t _pendingPrice = 0;
    engine::WeakRef<engine::Widget> _sender;
    engine::Value _histories;
    engine::RefPtr<RichTextAnimation> _richText;
    engine::RefPtr<component::UIGetProp> _uiGetProp;
    engine::RefPtr<component::UIGetProp> _UIResourceGet;
};

}  // namespace game

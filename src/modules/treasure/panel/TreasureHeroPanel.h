#pragma once
// The hero-card hunt, the treasure screen's third tab. Starting a hunt
// (150005) deals nine reward cards face up (view 3, preview); the player may
// refresh them (150006) until MAX_REFRESH_TIMES refreshes are used, or cover
// and shuffle them (view 4, picking) and open up to MAX_LOTTERY_TIMES cards
// (150007 with the card's position from 1), the first without charge and the
// n-th at NEED_GOLD[n] gold or NEED_TOKENS[n] hero tokens, until the hunt is
// ended (150008) or its time runs out. Below UNLOCK_LEVEL the tab draws
// view 0 (locked); with no hunt it draws view 1 (idle) with the ticker of
// the hero hunt's history.
//
// Contract. The server decides every reward, charge and time: the lottery
// store keeps the hunt record, its countdown and the tokens of the last
// reply, and this panel draws them, sends the player's choices through the
// store and asks first where a choice costs. The view calls
// onHeroLotteryUpdate on every store update while the tab shows,
// onUpdateRoleInfoOpenFun on role changes and update once a second; the
// main panel asks isSaveAndExit (closing) and isSaveAndExitNew (another tab)
// before the tab goes, and a hunt with time left asks the player whether to
// keep it. Every layout animation, the box effect and a card's turn hold the
// screen mask until they report their end.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace component {
class UICCBLayer;
class UIIcon;
}  // namespace component

namespace engine {
class Button;
class ImageView;
class Widget;
}  // namespace engine

namespace game {

class LotteryProxy;
class RichTextAnimation;

class TreasureHeroPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TreasureHeroPanel";
    static constexpr const char* BOX_EFFECT = "rpg-kapqai";
    static constexpr int64_t unLockLevel = 20;
    static constexpr int maxCardCount = 9;
    static constexpr int64_t maxRefreshTimes = 4;
    static constexpr int64_t maxlotteryTimes = 5;
    // The price of the n-th card of a hunt, n from 1.
    static constexpr std::array<int64_t, maxlotteryTimes> NEED_GOLD = {28, 56, 112, 224, 448};
    static constexpr std::array<int64_t, maxlotteryTimes> NEED_TOKENS = {1, 2, 4, 8, 16};
    static constexpr int BOX_DELAY_MS = 1000;
    static constexpr double TURN_SECONDS = 0.2;
    static constexpr int NAME_FONT_SIZE = 22;
    static constexpr double NAME_Y = -70;

    enum View { LOCKED = 0, IDLE = 1, PREVIEW = 3, PICKING = 4 };

    static constexpr int TEXT_LOCKED = 1702, TEXT_START_CONFIRM = 1817, TEXT_OPEN_CONFIRM = 1836,
                         TEXT_OPENED = 1837, TEXT_REMAIN = 1838, TEXT_END = 1840, TEXT_START = 1841,
                         TEXT_PICK = 1844, TEXT_REFRESHES = 1845, TEXT_PRICE = 1846,
                         TEXT_END_CONFIRM = 1847, TEXT_ALL_OPEN = 1848, TEXT_FIRST_FREE = 1849,
                         TEXT_TITLE = 1852, TEXT_KEEP_CONFIRM = 1868;

    TreasureHeroPanel(framework::BasicView& view, const std::string& name);

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;
    void update(int ms) override;
    void hideCallBack() override;
    void hideVisibleCallBack() override;
    void onClosePanelHandler() override;

    void onHeroLotteryUpdate();
    void onUpdateRoleInfoOpenFun();
    void isSaveAndExit(bool closing = false, bool ending = false);
    bool isSaveAndExitNew(const std::string& newPanelName);

    void onLeftBtnTouch();
    void onMiddleBtnTouch();
    void onRightBtnTouch();
    void onCardBtnTouch(const engine::Value& touch);

    // The view drawn, the lock, the ticker, and a position's back, face and reward icon.
    int getCurType();
    bool getIsUnLock();
    RichTextAnimation* getRichText();
    engine::Widget* getCard(int position);
    engine::Widget* getOpenCard(int position);
    component::UIIcon* getCardIcon(int position);

protected:
    ~TreasureHeroPanel() override;

private:
    LotteryProxy* lottery();
    int64_t lotteryTimes();
    int64_t remainTime();
    std::string formatted(int textId, const std::vector<engine::Value>& args);

    void adaptiveView();
    void onShowHandlerResp();
    void showOtherInfo(int view);
    void showActionByFlag(const engine::Callback& then = {});
    void playNextAction();
    void onActionEnd();
    void createBoxEffect();
    void onBoxEffectEnd();
    void onBoxOpened();
    void openOneCardAction(int position);
    void onCardTurned();
    void updateAllCards();
    void updateAllCards2(const engine::Value& rewards);
    void updateOpenedCard(int position, const engine::Value& reward);
    void resetAllCardsOpacity(uint8_t opacity = 255);
    bool hasFreeOChance();
    void onOpenCardReq();
    void onOpenCardConfirmed();
    void onStartConfirmed();
    void startLottery();
    void onFlushCovered();
    void onOpenShuffled();
    void showInitTreasure();
    void showRemainTreasure();
    void showUnLock();
    void showHistories();
    void isShowRechargeUI(int64_t amount, const engine::Callback& then);
    void closeScreen();
    void endWithoutAction();
    void endWithAction();
    void onGathered();
    void onKeepConfirmed();
    void onEndConfirmed();
    void onEndCancelled();
    void onLeaveConfirmed();
    void endHunt();

    bool isUnLock = false;
    int _curType = LOCKED;
    std::string _isShowAction;  // empty: none pending
    int lastIndex = 0;
    int _sender = 0;
    int64_t _remainTime = 0;
    int64_t _haveGold = 0;
    int64_t _heroGoldCount = 0;
    engine::Value _histories = engine::Value::list();
    engine::Value _HeroLotteryInfo;
    engine::RefPtr<RichTextAnimation> _richText;
    std::array<engine::Widget*, maxCardCount + 1> cardMaps{};
    std::array<engine::Widget*, maxCardCount + 1> cardOpenMaps{};
    std::map<int, engine::RefPtr<component::UIIcon>> _cardIcons;
    std::vector<engine::RefPtr<component::UICCBLayer>> _boxEffects;
    int64_t _lotteryPrice = NEED_GOLD[0];
    int64_t _goldType = 0;
    std::vector<std::string> _actionQueue;
    engine::Callback _actionThen;
    bool _closing = false;  // of the ending and leaving asked last
    bool _ending = false;
    std::string _newPanelName;
    engine::Widget* _boxImg = nullptr;
    engine::Widget* _cardPanel = nullptr;
    engine::Widget* _coverPanel = nullptr;
    engine::Widget* _effectPanel = nullptr;
    engine::Button* _leftBtn = nullptr;
    engine::Button* _middleBtn = nullptr;
    engine::Button* _rightBtn = nullptr;
};

}  // namespace game

#pragma once
// The goods popup of one item: in buy mode (1) it sells the item at its
// ShopConfig gold price in a count of 1 to 100 (100008 {id, num}); in any
// other mode it uses owned pieces, 1 to the owned count (90001 {typeId,
// num}). The labels follow the slider: the count and count × price. It makes
// no gold check of its own: the server refuses a purchase the player cannot
// pay. A successful purchase (rs 0, from here or anywhere while the popup
// lives) shows text 541 through the owner and hides the popup; a successful
// use of its own shows text 1011 and hides it; other results change nothing.
//
// Contract. Made by its owner panel under a parent node and shown at once;
// show() shows it again for another item; an item without a ShopConfig row
// is not shown. The popup holds itself while its layout stands in the tree;
// finalize() stops its listening and releases it.
#include <cstdint>
#include <memory>

#include "component/SelfHold.h"
#include "component/UIIcon.h"
#include "component/UIMoveBtn.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace framework {
class BasicPanel;
}

namespace game {

class Game;

class UIGoodsPanel : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UIGoodsPanel";
    static constexpr int BUY_MODE = 1;
    static constexpr int BUY_TITLE = 1606;
    static constexpr int USE_TITLE = 5049;
    static constexpr int BOUGHT_TEXT = 541;
    static constexpr int USED_TEXT = 1011;
    static constexpr int LOCAL_ORDER = 100;
    static constexpr double CONTENT_HEIGHT = 480;
    static constexpr int MAX_BUY = 100;

    UIGoodsPanel(Game& game, engine::Node* parent, framework::BasicPanel& owner, int64_t typeId,
                 int mode);
    ~UIGoodsPanel() override;

    void show(int64_t typeId, int mode);
    void hide();
    bool isVisible() const;
    void finalize();

    int64_t getCount() const { return _count; }
    int64_t getPrice() const { return _price; }
    component::UIMoveBtn* getSlider() const { return _slider.get(); }
    engine::Widget* getChildByName(const std::string& path) const;

private:
    void onCount(const engine::Value& count);
    void onButtonTouch();
    void onBuyGoodsResp(const engine::Value& reply);
    void onItemInfoUpdate();

    Game& _game;
    engine::WeakRef<framework::BasicPanel> _owner;
    std::unique_ptr<component::UISkin> _skin;
    std::unique_ptr<component::UISecLvPanelBg> _frame;
    engine::RefPtr<component::UIIcon> _icon;
    engine::RefPtr<component::UIMoveBtn> _slider;
    engine::Callback _onBuyGoods;
    engine::Callback _onItemInfo;
    component::SelfHold _self;
    int64_t _typeId = 0;
    int _mode = BUY_MODE;
    int64_t _shopId = 0;
    int64_t _price = 0;
    int64_t _count = 0;
    bool _useSent = false;
};

}  // namespace game

#pragma once
// The resource item list: the FillListConfig rows of one list type, in
// `sort` order, each with its item's icon, owned count, name, description
// and gold price. An owned item offers to use one piece; an item not owned
// offers to buy one and use it, after a confirmation with the price and the
// gold check (the recharge prompt belongs to the parent node given). The
// list sends nothing itself: the owner's request callback receives
// {type 0, itemID, num 1} or {type 1, id, price}, and the list hides.
//
// Contract. Made by its owner panel under a parent node, hidden or shown as
// asked; show(type) reads the owned counts afresh (type 0 logs and shows
// nothing). The list holds itself while its layout stands in the tree, so an
// owner may keep it by a weak reference; finalize() releases it. The owner
// is weakly held: calls after the owner is gone do nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "component/RowIcons.h"
#include "component/SelfHold.h"
#include "component/UIIcon.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"

namespace framework {
class BasicPanel;
}

namespace game {

class Game;

class UIResourceBuy : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UIResourceBuy";
    static constexpr const char* TABLE = "FillListConfig";
    static constexpr int TITLE_TEXT = 321;
    static constexpr int USE_TEXT = 104;
    static constexpr int BUY_TEXT = 105;
    static constexpr int CONFIRM_TEXT = 106;
    static constexpr double CONTENT_HEIGHT = 680;
    static constexpr int64_t USE_OWNED = 0;
    static constexpr int64_t BUY_AND_USE = 1;

    UIResourceBuy(Game& game, engine::Node* parent, framework::BasicPanel& owner,
                  engine::Callback onItemReq, bool visible = false);
    ~UIResourceBuy() override;

    void show(int64_t type);
    void hide();
    bool isVisible() const;
    void finalize();
    // Where the requests go from now on (an owner handing a new callback).
    void setOnItemReq(const engine::Callback& onItemReq) { _onItemReq = onItemReq; }

    // The shown rows: their FillListConfig row and the owned count, in order.
    const engine::Value& getEntries() const { return _entries; }
    engine::Widget* getRow(std::size_t position) const;
    component::UIIcon* getIcon(std::size_t position) const;
    engine::Widget* getChildByName(const std::string& path) const;

private:
    void renderRow(const engine::Value& args);
    void onUseTouch(const engine::Value& touch);
    void onBuyTouch(const engine::Value& touch);
    void buy(const engine::Value& entry);

    Game& _game;
    engine::WeakRef<engine::Node> _parent;
    engine::WeakRef<framework::BasicPanel> _owner;
    engine::Callback _onItemReq;
    std::unique_ptr<component::UISkin> _skin;
    std::unique_ptr<component::UISecLvPanelBg> _frame;
    component::RowIcons _icons;
    std::vector<engine::WeakRef<engine::Widget>> _rows;
    engine::Value _entries = engine::Value::list();
    bool _rendered = false;
    component::SelfHold _self;
};

}  // namespace game

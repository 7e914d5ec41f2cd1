/*
 * Places the share menu beside a touched widget and sends the chosen channel. The constructor
 * hides the layer and wires its taps; showPanel then keeps the share data that a later button tap
 * tags and passes to the store. Sending ends in hidePanel, so the menu closes even when no store
 * is found. Without a loaded layout nothing is wired and showPanel returns early, as there is no
 * box.
 */
#include "component/UISharePanel.h"

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "framework/module/BasicProxy.h"
#include "framework/module/GameInterface.h"
#include "game/manager/access/ShareAccess.h"

namespace component {

using engine::Value;

UISharePanel::UISharePanel(UiServices& services, framework::GameInterface& game, engine::Node* parent)
    : Ref("UISharePanel"), _game(game), _skin(services.layouts, LAYOUT) {
    if (!_skin.root) return;
    if (parent) parent->addChild(_skin.root, Z_ORDER);
    _skin.setVisible(false);
    _skin.root->setTouchEnabled(true);
    services.utils.addTouchEventListener(_skin.root.get(), engine::Callback::of<&UISharePanel::hidePanel>(this));
    if (engine::Widget* world = getChildByName("sharePanel/worldBtn"))
        services.utils.addTouchEventListener(world, engine::Callback::of<&UISharePanel::onWorldTouch>(this));
    if (engine::Widget* legion = getChildByName("sharePanel/legionBtn"))
        services.utils.addTouchEventListener(legion, engine::Callback::of<&UISharePanel::onLegionTouch>(this));
}

UISharePanel::~UISharePanel() { finalize(); }

void UISharePanel::finalize() { _skin.finalize(); }

engine::Widget* UISharePanel::getSharePanel() { return getChildByName("sharePanel"); }

bool UISharePanel::isVisible() const { return _skin.root && _skin.isVisible(); }

void UISharePanel::showPanel(engine::Widget* touched, const Value& shareData) {
    engine::Widget* box = getSharePanel();
    if (!box || !touched) return;
    // A clone, since the data is sent later, when a button is tapped.
    _shareData = shareData.clone();
    const engine::Node* parent = touched->getParent();
    // The widget's position is relative to its parent, so it is converted to world space before it
    // is compared with the screen's middle.
    const engine::Vec2 at = parent ? parent->convertToWorldSpace(touched->getPosition()) : touched->getPosition();
    const engine::Size size = box->getContentSize();
    const double half = touched->getContentSize().height / 2;
    // A widget 60 high at y 700 with a box 200 high gives 700 - 200 - 30 - 5 = 465; at y 300 it
    // gives 300 + 30 + 5 = 335. Exactly 480 counts as the lower half.
    const double y = at.y > MID_Y ? at.y - size.height - half - GAP : at.y + half + GAP;
    const double x = at.x > MID_X ? at.x - size.width : at.x;
    box->setPosition(x - LEFT_SHIFT, y);
    _skin.setVisible(true);
}

void UISharePanel::hidePanel() { _skin.setVisible(false); }

void UISharePanel::onWorldTouch() { share(WORLD); }

void UISharePanel::onLegionTouch() { share(LEGION); }

void UISharePanel::share(int shareType) {
    // The channel goes into a copy, so the kept data stays as showPanel stored it.
    Value record = _shareData.clone();
    record.set("shareType", shareType);
    if (auto* store = dynamic_cast<game::ShareAccess*>(_game.getProxy(std::string(game::ShareAccess::NAME))))
        store->shareInfoReq(record);
    hidePanel();
}

}  // namespace component

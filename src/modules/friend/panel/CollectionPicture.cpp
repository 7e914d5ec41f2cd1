/*
 * Draws a bookmark as a head or an icon, making each widget when its kind is first needed and
 * updating it from then on. Both can exist at once, so each draw ends by showing one and hiding
 * the other. The widgets stay in the holder they were made with, so one instance must keep to one
 * holder until it is finalized.
 */
#include "modules/friend/panel/CollectionPicture.h"

#include "game/const/GamePowerConfig.h"

namespace game {

using engine::Value;

void CollectionPicture::draw(component::UiServices& services, engine::Node* holder, const Value& bookmark) {
    if (!holder) return;
    const bool person = bookmark["isPerson"].asInt() == 0;
    if (person) {
        const Value head = Value::map({{"icon", bookmark["iconId"]},
                                       {"pendant", bookmark["pendantId"]},
                                       {"isCreatCover", false},
                                       {"isCreatButton", false}});
        if (!_head) {
            _head = engine::make<component::UIHeadImg>(services, holder, head);
            _head->setScale(HEAD_SCALE);
        } else {
            _head->updateData(head);
        }
    } else {
        const Value icon = Value::map({{"power", GamePowerConfig::Collection}, {"typeid", bookmark["buildingType"]}, {"num", 0}});
        if (!_icon) {
            component::UIIconOptions options;
            options.showCount = false;
            _icon = engine::make<component::UIIcon>(services, holder, icon, options);
            _icon->setTouchEnabled(false);
            const engine::Size size = holder->getContentSize();
            _icon->setPosition(size.width / 2, size.height / 2);
        } else {
            _icon->updateData(icon);
        }
    }
    // A holder that showed a city and now shows a resource point has both widgets; the head is
    // hidden through the parent of its icon node, and the icon directly.
    if (_head) {
        if (auto* base = _head->getHeadIcon()) base->getParent()->setVisible(person);
    }
    if (_icon) _icon->setVisible(!person);
}

void CollectionPicture::finalize() {
    if (_head) _head->finalize();
    if (_icon) _icon->finalize();
    // With the pointers cleared, a second finalize does nothing and a later draw makes new
    // widgets.
    _head = nullptr;
    _icon = nullptr;
}

}  // namespace game

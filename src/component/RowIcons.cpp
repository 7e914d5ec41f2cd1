/*
 * Looks a row's icon up by the row's node, builds it on a miss and otherwise only hands it the new
 * record.
 */
#include "component/RowIcons.h"

#include "engine/scene/Node.h"

namespace component {

UIIcon* RowIcons::show(UiServices& services, const engine::Node* row, engine::Node* holder,
                       const engine::Value& record, const UIIconOptions& options) {
    auto icon = _icons.find(row);
    if (icon != _icons.end()) {
        // Holder and options count only when the icon is built; a reused icon ignores them, so it
        // is returned even when the holder is null.
        icon->second->updateData(record);
        return icon->second.get();
    }
    if (!holder) return nullptr;
    return _icons.emplace(row, engine::make<UIIcon>(services, holder, record, options))
        .first->second.get();
}

UIIcon* RowIcons::showCentred(UiServices& services, const engine::Node* row, engine::Node* holder,
                              const engine::Value& record, const UIIconOptions& options) {
    UIIcon* icon = show(services, row, holder, record, options);
    if (icon && holder) {
        // Worked out on each call, so a reused icon follows a holder whose size has changed.
        const engine::Size size = holder->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2);
    }
    return icon;
}

UIIcon* RowIcons::of(const engine::Node* row) const {
    auto icon = _icons.find(row);
    return icon == _icons.end() ? nullptr : icon->second.get();
}

void RowIcons::finalize() {
    for (auto& [row, icon] : _icons) icon->finalize();
    _icons.clear();
}

}  // namespace component

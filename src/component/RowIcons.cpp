#include "component/RowIcons.h"

namespace component {

UIIcon* RowIcons::show(UiServices& services, const engine::Node* row, engine::Node* holder,
                       const engine::Value& record, const UIIconOptions& options) {
    auto icon = _icons.find(row);
    if (icon != _icons.end()) {
        icon->second->updateData(record);
        return icon->second.get();
    }
    if (!holder) return nullptr;
    return _icons.emplace(row, engine::make<UIIcon>(services, holder, record, options))
        .first->second.get();
}

void RowIcons::finalize() {
    for (auto& [row, icon] : _icons) icon->finalize();
    _icons.clear();
}

}  // namespace component

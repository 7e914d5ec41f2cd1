/*
 * Maps each holder node to one head, which is built on the first call and fed a new record on
 * later ones.
 */
#include "component/RowHeads.h"

namespace component {

UIHeadImg* RowHeads::showSquare(UiServices& services, engine::Node* holder, const engine::Value& iconId,
                                framework::BasicPanel* panel) {
    if (!holder) return nullptr;
    const engine::Value record = engine::Value::map(
        {{"icon", iconId}, {"preName1", "headIcon"}, {"isCreatPendant", false}, {"isCreatButton", false}});
    auto found = _heads.find(holder);
    if (found == _heads.end()) {
        found = _heads.emplace(holder, engine::make<UIHeadImg>(services, holder, record, panel)).first;
    } else {
        found->second->updateData(record);
    }
    const int64_t icon = iconId.asInt();
    // Runs for new and reused heads alike; an icon other than 0 and 1, say 57, is passed on as it
    // is.
    found->second->setHeadSquare(icon == 0 ? UIHeadImg::DEFAULT_HEAD : icon == 1 ? UIHeadImg::NOTICE_HEAD : icon);
    return found->second.get();
}

void RowHeads::finalize() {
    for (auto& [holder, head] : _heads) head->finalize();
    _heads.clear();
}

}  // namespace component

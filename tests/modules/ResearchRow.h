#pragma once
// The shown row of a science in the academy's research list, or null.
#include <cstdint>

#include "engine/ui/ListView.h"
#include "modules/scienceMuseum/panel/ScienceResearchPanel.h"

namespace entrytest {

inline engine::Widget* researchRow(game::ScienceResearchPanel& panel, int64_t science) {
    auto* list = dynamic_cast<engine::ListView*>(panel.getChildByName("listView"));
    if (!list) return nullptr;
    for (const auto& item : list->getItems()) {
        if (item->isVisible() &&
            item->getProperty("research")["configData"]["scienceType"].asInt() == science)
            return item.get();
    }
    return nullptr;
}

}  // namespace entrytest

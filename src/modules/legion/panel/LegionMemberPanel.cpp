/*
 * Fills the member tab's rows and owns the head images it makes for them. The heads are kept by
 * row widget: the first drawing of a row makes one, and later drawings give that head the new
 * record's data.
 */
#include "modules/legion/panel/LegionMemberPanel.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/utils/StringUtils.h"
#include "game/manager/TextureManager.h"
#include "modules/legion/LegionJobs.h"

namespace game {

using engine::Value;

namespace {

constexpr double HEAD_SCALE = 0.8;

}  // namespace

void LegionMemberPanel::finalize() {
    // Clearing the map only drops the references, so each head is finalized first, and all of it
    // happens before the base panel is finalized.
    for (auto& [row, head] : _heads) head->finalize();
    _heads.clear();
    BasicPanel::finalize();
}

void LegionMemberPanel::renderMember(component::UiServices& ui, engine::Widget* row, const Value& record) {
    GC_PANEL_GUARD();
    const int64_t job = record["job"].asInt();
    if (auto* badge = child<engine::ImageView>(row, "jobImg"))
        ui.textures.updateImageView(badge, LegionJobs::badge(job));
    setText(row, "levelTxt", std::to_string(record["level"].asInt()));
    setText(row, "capacityTxt", framework::StringUtils::formatNumberByK(record["capacity"]));
    const Value head = Value::map({{"icon", record["iconId"]},
                                   {"pendant", record["pendantId"]},
                                   {"preName1", "headIcon"},
                                   {"preName2", "headPendant"},
                                   {"isCreatPendant", false},
                                   {"isCreatButton", false}});
    if (engine::Node* holder = child(row, "headImg")) {
        // The key is the row, not the member: after a new sort the same row may carry another
        // member, and its head is updated instead of a second one being made.
        auto found = _heads.find(row);
        if (found == _heads.end()) {
            auto made = engine::make<component::UIHeadImg>(ui, holder, head, this);
            made->setScale(HEAD_SCALE);
            _heads.emplace(row, made);
        } else {
            found->second->updateData(head);
        }
    }
}

}  // namespace game

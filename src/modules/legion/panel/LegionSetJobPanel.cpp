/*
 * Lets one of six jobs be picked for the member record given at showing. initPanel builds the
 * captions and the radio group once, each showing rewrites the captions and selects the member's
 * present job, and OK sends the selected job and hides the panel without waiting for the answer.
 */
#include "modules/legion/panel/LegionSetJobPanel.h"

#include <vector>

#include "engine/ui/CheckBox.h"
#include "framework/utils/ColorUtils.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legion/LegionJobs.h"

namespace game {

using engine::Value;

namespace {

std::string boxName(int job) { return "jobBox" + std::to_string(job); }
std::string captionName(int job) { return "jobTxt" + std::to_string(job); }

Value caption(const std::string& text) {
    return Value::list({Value::map({{"content", text},
                                    {"foneSize", LegionSetJobPanel::CAPTION_FONT},
                                    {"color", std::string(framework::ColorUtils::wordColorLight1604)}})});
}

}  // namespace

void LegionSetJobPanel::finalize() {
    // The group and the captions were built over the panel's check boxes, so they are released
    // before the base panel is finalized.
    _jobGroup.reset();
    for (auto& label : _captions) label.reset();
    BasicPanel::finalize();
}

void LegionSetJobPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    std::vector<engine::CheckBox*> boxes;
    for (int job = 1; job <= JOBS; ++job) {
        auto* box = child<engine::CheckBox>(boxName(job));
        boxes.push_back(box);
        // Jobs count from 1 and the array from 0, so job 6 sits in slot 5. The caption starts
        // empty because the names are only read at showing.
        _captions[job - 1] = std::make_unique<component::UICheckBox>(box, caption(""));
        _captions[job - 1]->label().setName(captionName(job));
    }
    _jobGroup = std::make_unique<component::UIRadioGroup>(boxes);
    addTouchEventListener(child("okBtn"), take<&LegionSetJobPanel::onOkTap>());
    addTouchEventListener(child("cancelBtn"), take<&LegionSetJobPanel::onCancelTap>());
}

void LegionSetJobPanel::onShowHandler(const Value& record) {
    _member = record;
    auto* legion = proxy<LegionProxy>();
    if (!legion) return;
    const int64_t level = legion->getMineInfo()["level"].asInt();
    for (int job = 1; job <= JOBS; ++job) {
        std::string name = legion->getJobName(job);
        // Only jobs up to CUSTOM_JOB_4 get a substitute text, chosen by whether the legion's level
        // opens the slot; a later job without a name keeps an empty caption.
        if (name.empty() && job <= LegionJobConfig::CUSTOM_JOB_4)
            name = getTextWord(LegionJobs::slotOpen(job, level) ? UNNAMED_TEXT : LegionJobs::closedSlotText(job));
        _captions[job - 1]->updateContent(caption(name));
    }
    if (_jobGroup) _jobGroup->setSelectIndex(static_cast<int>(record["job"].asInt()));
}

void LegionSetJobPanel::onOkTap() {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    // The group's index is used as the job number itself; 0 stands for no choice and sends
    // nothing.
    const int job = _jobGroup ? _jobGroup->getCurSelectIndex() : 0;
    if (!legion || job == 0) return;
    // The name is asked of the store again, not read from the caption, since a caption may hold a
    // substitute text instead of a name.
    if (legion->getJobName(job).empty()) {
        showSysMessage(getTextWord(NOT_NAMED_TEXT));
        return;
    }
    legion->onTriggerNet220221Req(Value::map({{"type", APPOINT}, {"id", _member["id"]}, {"job", job}}));
    hide();
}

void LegionSetJobPanel::onCancelTap() {
    GC_PANEL_GUARD();
    hide();
}

}  // namespace game

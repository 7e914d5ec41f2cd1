/*
 * Edits the names of the custom job slots, one entry box per slot, and sends the differences to
 * LegionProxy. initPanel builds the boxes once, onShowHandler refills them from the store and
 * opens or closes each slot by the legion's level, and onOkTap compares them with the store again.
 * Slots count from 1 while _entries counts from 0, so slot n is always entry n - 1.
 */
#include "modules/legion/panel/LegionJobEditPanel.h"

#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legion/LegionJobs.h"

namespace game {

using engine::Value;

namespace {

// Slot 2 with "curNumTxt" gives "jobLinePanel2/curNumTxt".
std::string linePath(int slot, const char* part) {
    return "jobLinePanel" + std::to_string(slot) + "/" + part;
}

}  // namespace

void LegionJobEditPanel::finalize() {
    // The boxes are released before the base class finalizes the panel.
    for (auto& entry : _entries) entry = nullptr;
    BasicPanel::finalize();
}

void LegionJobEditPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    if (Game* game = gameOf(getView().getState())) {
        for (int slot = 1; slot <= SLOTS; ++slot) {
            // The level is not read here, so only the first slot takes touches until the first
            // showing.
            const bool first = slot == LegionJobConfig::CUSTOM_JOB_1;
            const std::string placeholder =
                getTextWord(first ? NAME_PLACEHOLDER_TEXT : LegionJobs::closedSlotText(slot));
            // Job names are the legion's own words: no word filter.
            engine::EditBox* entry = component::ComponentUtils::addEditeBox(
                game->uiServices(), child(linePath(slot, "inputPanel")), NAME_LENGTH, placeholder, {}, false);
            if (entry) entry->setTouchEnabled(first);
            // May be null when no box was made, so later code checks each entry before using it.
            _entries[slot - 1] = entry;
        }
    }
    addTouchEventListener(child("okBtn"), take<&LegionJobEditPanel::onOkTap>());
    addTouchEventListener(child("cancelBtn"), take<&LegionJobEditPanel::onCancelTap>());
}

void LegionJobEditPanel::onShowHandler(const Value& /*data*/) {
    auto* legion = proxy<LegionProxy>();
    if (!legion) return;
    const auto& jobs = legion->getCustomJobInfos();
    const int64_t level = legion->getMineInfo()["level"].asInt();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        auto job = jobs.find(slot);
        // A slot without a stored job is drawn from an empty record.
        const Value record = job == jobs.end() ? Value() : job->second;
        setText(linePath(slot, "curNumTxt"), std::to_string(record["curNum"].asInt()));
        engine::EditBox* entry = _entries[slot - 1].get();
        if (!entry) continue;
        // Replaces whatever was typed and not sent before the last closing.
        entry->setText(record["name"].asText());
        // A closed slot keeps the placeholder that names its opening level.
        if (!LegionJobs::slotOpen(slot, level)) {
            entry->setTouchEnabled(false);
            continue;
        }
        // The slot may have been closed earlier, so both its touches and its placeholder, which
        // named the opening level, are set back.
        entry->setTouchEnabled(true);
        entry->setPlaceHolder(getTextWord(NAME_PLACEHOLDER_TEXT));
    }
}

void LegionJobEditPanel::onOkTap() {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    if (!legion) return;
    const auto& jobs = legion->getCustomJobInfos();
    Value infos = Value::list();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        const engine::EditBox* entry = _entries[slot - 1].get();
        if (!entry) continue;
        auto job = jobs.find(slot);
        // A slot without a stored job compares as an empty name, so leaving it blank sends
        // nothing.
        const std::string stored = job == jobs.end() ? std::string() : job->second["name"].asText();
        const std::string& name = entry->getText();
        // Only differences are collected: a stored "A" with an emptied box in slot 2 adds index 2
        // with name "", while an unchanged "A" is skipped.
        if (name == stored) continue;
        infos.push(Value::map({{"index", slot}, {"name", name}}));
        framework::logger::info("job name = %s,job len = %d", name, static_cast<int64_t>(name.size()));
    }
    legion->onTriggerNet220220Req(Value::map({{"infos", infos}}));
}

void LegionJobEditPanel::onCancelTap() {
    GC_PANEL_GUARD();
    hide();
}

}  // namespace game

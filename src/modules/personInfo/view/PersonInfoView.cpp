/*
 * Stands between the module and its panels: requests leave as events with the panel's record
 * passed on unchanged, and refreshes are handed down to the panels. Most refreshes go through
 * builtPanel, so a panel whose widgets do not exist yet is passed over. The frame and details
 * getters are used without a null test, which makes registerPanels a step that must come before
 * any call on them.
 */
#include "modules/personInfo/view/PersonInfoView.h"

#include "modules/personInfo/event/PersonInfoEvent.h"
#include "modules/personInfo/panel/PersonInfoBuildPanel.h"
#include "modules/personInfo/panel/PersonInfoDetailsPanel.h"
#include "modules/personInfo/panel/PersonInfoMRRewardPanel.h"
#include "modules/personInfo/panel/PersonInfoPanel.h"
#include "modules/personInfo/panel/PersonInfoSkillPanel.h"

namespace game {

using engine::Value;

void PersonInfoView::registerPanels() {
    registerPanel<PersonInfoPanel>();
    registerPanel<PersonInfoDetailsPanel>();
    registerPanel<PersonInfoSkillPanel>();
    registerPanel<PersonInfoBuildPanel>();
    registerPanel<PersonInfoMRRewardPanel>();
}

void PersonInfoView::initView() { getPersonInfoPanel()->show(); }

// Being registered is not enough: a panel whose UI has not been initialised also gives null, so
// refreshes do not touch widgets that are not there. The cast relies on each NAME being registered
// with its own class.
template <class Panel>
Panel* PersonInfoView::builtPanel() {
    framework::BasicPanel* panel = getPanel(Panel::NAME);
    return panel && panel->isInitUI() ? static_cast<Panel*>(panel) : nullptr;
}

PersonInfoPanel* PersonInfoView::getPersonInfoPanel() {
    return static_cast<PersonInfoPanel*>(getPanel(PersonInfoPanel::NAME));
}

PersonInfoDetailsPanel* PersonInfoView::getDetailsPanel() {
    return static_cast<PersonInfoDetailsPanel*>(getPanel(PersonInfoDetailsPanel::NAME));
}

void PersonInfoView::onSendItemBtn(const Value& record) {
    dispatchEvent(PersonInfoEvent::Item_Reward_Req, record);
}

void PersonInfoView::onSendSkill(const Value& record) {
    dispatchEvent(PersonInfoEvent::Item_Skill_Req, record);
}

void PersonInfoView::onSendBuild(const Value& record) {
    dispatchEvent(PersonInfoEvent::Build_Upgrate_Req, record);
}

void PersonInfoView::onSendEnergyBuy(const Value& record) {
    dispatchEvent(PersonInfoEvent::Energy_Buy_Req, record);
}

void PersonInfoView::onSendCanEnergyBuy(const Value& record) {
    dispatchEvent(PersonInfoEvent::Energy_Can_Buy_Req, record);
}

void PersonInfoView::showOtherModule(const Value& record) {
    dispatchEvent(PersonInfoEvent::SHOW_OTHER_EVENT, record);
}

void PersonInfoView::hideModuleHandler() {
    dispatchEvent(PersonInfoEvent::HIDE_SELF_EVENT, Value::map());
}

void PersonInfoView::onShowMRPanel() {
    // Uses getPanel rather than builtPanel, because the page may not have been built before its
    // first show.
    if (framework::BasicPanel* page = getPanel(PersonInfoMRRewardPanel::NAME)) page->show();
}

// Acts on the details tab alone, as does its counterpart below; the frame and the other tabs are
// left as they are.
void PersonInfoView::onShowAllPanel() { getDetailsPanel()->show(); }

void PersonInfoView::onHiteAllPanel() { getDetailsPanel()->hide(); }

void PersonInfoView::setFirstPanelShow() { getPersonInfoPanel()->selectDetailsTab(); }

void PersonInfoView::onUpdateRoleInfo() {
    if (auto* details = builtPanel<PersonInfoDetailsPanel>()) details->onUpdateDetailsInfo();
    if (auto* skills = builtPanel<PersonInfoSkillPanel>()) skills->onUpdateSkillInfo();
    // The buildings tab must be visible as well as built, while the two tabs above need only be
    // built.
    if (auto* buildings = builtPanel<PersonInfoBuildPanel>(); buildings && buildings->isVisible())
        buildings->onUpdateBuildInfo();
}

void PersonInfoView::onBuildingUpdate() {
    if (auto* buildings = builtPanel<PersonInfoBuildPanel>(); buildings && buildings->isVisible())
        buildings->buildingUpdateResp();
}

void PersonInfoView::onAutoUpgrateUpdate(int64_t n) {
    if (auto* buildings = builtPanel<PersonInfoBuildPanel>(); buildings && buildings->isVisible())
        buildings->onAutoUpgrateUpdate(n);
}

void PersonInfoView::onItemInfoUpdate() {
    // The skills tab has first claim: once it is built it takes the refresh, and the details tab
    // is updated only while it is not.
    if (auto* skills = builtPanel<PersonInfoSkillPanel>()) {
        skills->onUpdateSkillInfo();
    } else if (auto* details = builtPanel<PersonInfoDetailsPanel>()) {
        details->onUpdateCMDBook();
    }
}

void PersonInfoView::onSkillInfoUpdate(const Value& list) {
    auto* skills = builtPanel<PersonInfoSkillPanel>();
    if (!skills) return;
    // The commands differ in how much the tab redraws: 120000 only replaces the stored levels,
    // 120001 redraws at most the raised row, and 120002 draws the whole list again. Other commands
    // are ignored.
    switch (list[0].asInt()) {
        case 120000: skills->onSkillListResp(list); break;
        case 120001: skills->onSkillUpResp(list); break;
        case 120002: skills->onSkillResetResp(list); break;
        default: break;
    }
}

void PersonInfoView::onLegionInfoUpdate() {
    if (auto* details = builtPanel<PersonInfoDetailsPanel>()) details->onLegionInfoUpdate();
}

void PersonInfoView::onDetailsMRResp() {
    if (auto* details = builtPanel<PersonInfoDetailsPanel>()) details->onDetailsMRResp();
}

void PersonInfoView::onDetailsCommandResp() {
    if (auto* details = builtPanel<PersonInfoDetailsPanel>()) details->onDetailsCommandResp();
}

void PersonInfoView::onMRRewardResp(const Value& reply) {
    // A reply that arrives before the page was ever built is dropped.
    if (auto* page = builtPanel<PersonInfoMRRewardPanel>()) page->onMRRewardResp(reply);
}

}  // namespace game

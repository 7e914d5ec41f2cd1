/*
 * Shows one counsellor's detail record and starts what can be done with it. The record is kept
 * when the card is shown, and the buttons work from that copy, including its number of free
 * copies. Upgrading checks the type's row in the store and passes the level-up row to the upgrade
 * panel, while resolving only works out the returns and asks for them to be displayed. In status
 * mode the card sends its record to the team and closes the whole module.
 */
#include "modules/consigliere/panel/ConsigliereInfoPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/ConsigliereProxy.h"
#include "modules/consigliere/event/ConsigliereEvent.h"
#include "modules/consigliere/panel/AdvancedPanel.h"
#include "modules/consigliere/panel/OneKeyPanel.h"
#include "modules/consigliere/view/ConsigliereView.h"

namespace game {

using engine::Value;

namespace {

std::string buttonPath(int button) { return "Panel_1/btn" + std::to_string(button); }
constexpr const char* GO_BUTTON = "Panel_1/goBtn";

}  // namespace

// The skill icons are dropped before the base class finalizes the panel.
void ConsigliereInfoPanel::finalize() {
    _skills.clear();
    BasicPanel::finalize();
}

void ConsigliereInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    for (int index = 1; index <= BUTTONS; ++index) {
        if (auto* button = child<engine::Button>(buttonPath(index))) {
            // Captions are consecutive text ids: buttons 1 to 3 use 270010 to 270012.
            button->setTitleText(getTextWord(FIRST_BUTTON_TEXT + index - 1));
            // One listener serves all three buttons, and btnCall tells them apart by this number.
            button->setProperty("button", index);
            addTouchEventListener(button, take<&ConsigliereInfoPanel::btnCall>());
        }
    }
    if (auto* go = child<engine::Widget>(GO_BUTTON))
        addTouchEventListener(go, take<&ConsigliereInfoPanel::onGoBattleHandle>());
}

void ConsigliereInfoPanel::onShowHandler(const Value& record) {
    Game* game = gameOf(getView().getState());
    auto* store = proxy<ConsigliereProxy>();
    if (!game || !store) return;
    _record = record;
    // The cast is unchecked, so this panel may only be created under a ConsigliereView.
    const bool status = static_cast<ConsigliereView&>(getView()).onGetShowStatus();
    for (int index = 1; index <= BUTTONS; ++index) {
        // The three buttons need both normal mode and the store's flag. That flag must be set
        // before the card is shown, because it is read only here.
        if (engine::Node* button = getChildByName(buttonPath(index)))
            button->setVisible(!status && store->isShowBtn());
    }
    if (engine::Node* go = getChildByName(GO_BUTTON)) go->setVisible(status);

    const int64_t skill = record["skId"].asInt();
    // The label is hidden for a type without a skill, whose record has no skillName either.
    if (engine::Node* label = getChildByName("Panel_1/skillLab")) label->setVisible(skill != 0);
    setText("Panel_1/skillLab", record["skillName"].asText());
    _skills.draw(game->uiServices(), getChildByName("Panel_1/skillPanel"), this, skill,
                 skill ? store->getSkillData(skill).getInt("skillLevel") : 0);
    if (auto* picture = child<engine::ImageView>("Panel_1/iconImg"))
        game->uiServices().textures.updateImageView(picture, record["url"].asText());
    consigliere::drawProperties(getChildByName("Panel_1/propertyPanel"), record["info"]);
    consigliere::drawStars(getChildByName("Panel_1/starPanel"), record["starNum"].asInt());
    setText("Panel_1/nameLab", record["iconName"].asText());

    // The reset comes first so that the type of a card shown earlier does not stay beside this one
    // in the store's choice.
    store->Reset();
    store->addData(record["typeId"].asInt());
}

void ConsigliereInfoPanel::btnCall(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    switch (sender->getProperty("button").asInt()) {
        case 1: upgrade(); break;
        case 2: resolve(); break;
        default: break;  // the third button has no action
    }
}

// Checks run in a fixed order and only the first failure is reported: with no free copy and too
// low a quality, the player sees the message about the free copy.
void ConsigliereInfoPanel::upgrade() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    const Value row = store->getDataById(_record["typeId"].asInt());
    int refusal = 0;
    if (_record["num"].asInt() <= 0) {
        refusal = NONE_FREE_TO_UPGRADE_TEXT;
    } else if (row["islevelup"].asInt() == 0) {
        refusal = NOT_UPGRADABLE_TEXT;
    } else if (row["quality"].asInt() < UPGRADE_QUALITY) {
        refusal = QUALITY_TOO_LOW_TEXT;
    } else if (!store->getLvData(row["levelupID"].asInt())) {
        refusal = LAST_LEVEL_TEXT;
    }
    if (refusal) {
        showSysMessage(getTextWord(refusal));
        return;
    }
    getView().getPanel(OneKeyPanel::NAME)->hide();
    getView().getPanel(AdvancedPanel::NAME)->show(store->getLvData(row["levelupID"].asInt()).toValue());
}

// Sends no resolve request itself. It computes what one copy of this type gives back and
// dispatches that for display, leaving the type in the store as onShowHandler put it.
void ConsigliereInfoPanel::resolve() {
    GC_PANEL_GUARD();
    if (_record["num"].asInt() <= 0) {
        showSysMessage(getTextWord(NONE_FREE_TO_RESOLVE_TEXT));
        return;
    }
    auto* store = proxy<ConsigliereProxy>();
    Services* services = getView().services();
    if (!store || !services) return;
    // The copy count is fixed at 1, however many free copies the record names.
    const Value returns =
        consigliere::resolveReturns(*store, services->configData(), {{_record["typeId"].asInt(), 1}});
    dispatchEvent(ConsigliereEvent::SHOW_OTHER_VIEW, Value::map({{"type", 1}, {"data", returns}}));
    getView().getPanel(OneKeyPanel::NAME)->hide();
    hide();
}

void ConsigliereInfoPanel::onGoBattleHandle() {
    GC_PANEL_GUARD();
    // A team takes the counsellor whether or not a copy is free: the team's
    // own check decides what it keeps.
    if (auto* store = proxy<ConsigliereProxy>()) store->sendNotification(AppEvent::PROXY_CONSUGOREQ, _record);
    hide();
    static_cast<ConsigliereView&>(getView()).hideModuleHandler();
}

// Hands out the record of the last showing; before the first one it is an empty Value.
Value ConsigliereInfoPanel::getCurrentRecord() {
    GC_PANEL_GUARD(Value());
    return _record;
}

}  // namespace game

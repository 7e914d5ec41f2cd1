/*
 * Lists the counsellors by tab and leads to the other panels and modules of the screen. The
 * selected tab is the only choice kept, and each list draw asks the store for that tab's records.
 * Each drawn row carries a ready detail record on its widgets, so a tap can open the card without
 * searching for the counsellor again. The bottom buttons open a panel directly or dispatch the
 * name of a module to open, and closing this panel closes the whole module.
 */
#include "modules/consigliere/panel/ConsiglierePanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/ConsigliereProxy.h"
#include "modules/consigliere/event/ConsigliereEvent.h"
#include "modules/consigliere/panel/AdvancePanel.h"
#include "modules/consigliere/panel/ConsigliereInfoPanel.h"
#include "modules/consigliere/panel/ConsigliereResolvePanel.h"
#include "modules/consigliere/panel/ConsigliereTipsPanel.h"
#include "modules/consigliere/view/ConsigliereView.h"

namespace game {

using engine::Value;

namespace {

// Tabs and buttons are numbered from 1 in the layout, and the same number goes on the widget as a
// property for the shared listeners.
std::string tabPath(int tab) { return "topPanel/tabBtn" + std::to_string(tab); }
std::string buttonPath(int button) { return "bottomPanel/btn" + std::to_string(button); }

constexpr const char* BADGE_IMAGE = "images/consigliere/badge.png";
constexpr const char* IN_BATTLE_IMAGE = "images/consigliere/inBattle.png";

// The modules the first two bottom buttons open.
constexpr std::string_view OPENED[] = {ModuleName::ConsigliereImgModule, ModuleName::ConsigliereRecruitModule};

}  // namespace

// Releases the skill icons kept for the list's rows before the base class finalizes the panel.
void ConsiglierePanel::finalize() {
    _skills.clear();
    BasicPanel::finalize();
}

void ConsiglierePanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    _listView = child<engine::ListView>("listView");
    for (int tab = 1; tab <= TABS; ++tab) {
        if (auto* button = child<engine::Button>(tabPath(tab))) {
            button->setTitleText(getTextWord(FIRST_TAB_TEXT + tab - 1));
            button->setProperty("tab", tab);
            addTouchEventListener(button, take<&ConsiglierePanel::topBtnCall>());
        }
    }
    // The screen's own marks come from an atlas no one else loads.
    if (Game* game = gameOf(getView().getState())) {
        // The count badge exists on the first tab only; drawBadge later decides whether it shows.
        if (auto* badge = child<engine::ImageView>(tabPath(1) + "/countImg"))
            game->uiServices().textures.updateImageView(badge, BADGE_IMAGE);
    }
    // Captions go to every bottom button, while the loop below wires only those up to
    // ADVANCE_BUTTON, the ones bottomBtnCall handles.
    for (int index = 1; index <= BUTTONS; ++index) {
        if (auto* button = child<engine::Button>(buttonPath(index)))
            button->setTitleText(getTextWord(FIRST_BUTTON_TEXT + index - 1));
    }
    for (int index = 1; index <= ADVANCE_BUTTON; ++index) {
        if (auto* button = child<engine::Button>(buttonPath(index))) {
            button->setProperty("button", index);
            addTouchEventListener(button, take<&ConsiglierePanel::bottomBtnCall>());
        }
    }
}

void ConsiglierePanel::onShowHandler(const Value& /*data*/) {
    // The tab is set before the list is drawn because renderList reads _tab. Each showing
    // therefore starts on the first tab.
    selectTab(1);
    drawBadge();
    renderList();
}

// This is the module's main panel, so closing it hides the module and not just the panel. The view
// must be a ConsigliereView, as the cast is unchecked.
void ConsiglierePanel::onClosePanelHandler() { static_cast<ConsigliereView&>(getView()).hideModuleHandler(); }

// Refreshes the badge and the list after a data change but leaves the selected tab alone, unlike
// onShowHandler.
void ConsiglierePanel::updateView() {
    GC_PANEL_GUARD();
    drawBadge();
    renderList();
}

void ConsiglierePanel::topBtnCall(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const int tab = static_cast<int>(sender->getProperty("tab").asInt());
    // A tap on the current tab ends here, which spares a rebuild of the same list.
    if (tab == _tab) return;
    selectTab(tab);
    renderList();
}

void ConsiglierePanel::bottomBtnCall(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const int64_t index = sender->getProperty("button").asInt();
    if (index == RESOLVE_BUTTON) {
        getView().getPanel(ConsigliereResolvePanel::NAME)->show();
    } else if (index == ADVANCE_BUTTON) {
        getView().getPanel(AdvancePanel::NAME)->show();
    } else if (index >= 1 && index <= static_cast<int64_t>(std::size(OPENED))) {
        dispatchEvent(ConsigliereEvent::SHOW_OTHER_EVENT, Value(OPENED[index - 1]));
    }
}

// Only records the tab and moves the mark. Callers draw the list themselves afterwards, so that a
// showing can update the badge in between.
void ConsiglierePanel::selectTab(int tab) {
    GC_PANEL_GUARD();
    _tab = tab;
    for (int other = 1; other <= TABS; ++other) {
        if (engine::Node* mark = getChildByName(tabPath(other) + "/selImg")) mark->setVisible(other == tab);
    }
}

void ConsiglierePanel::drawBadge() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    // Without a store the count is taken as 0, which hides the badge.
    const int64_t held = store ? store->getAllNum() : 0;
    if (engine::Node* badge = getChildByName(tabPath(1) + "/countImg")) badge->setVisible(held != 0);
    setText(tabPath(1) + "/countImg/countLab", std::to_string(held));
}

void ConsiglierePanel::renderList() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* store = proxy<ConsigliereProxy>();
    if (!game || !store || !_listView) return;
    // Tabs count from 1 but the store's argument from 0, so tab 1 asks for 0 and tab 2 for 1.
    component::ComponentUtils::renderListView(game->uiServices(), _listView, store->getQuiltyById(_tab - 1),
                                              Value(), take<&ConsiglierePanel::renderItemPanel>(), false, true);
}

// Called by the list for each row, with the row widget as argument 1 and the store's record as
// argument 2. A widget may be drawn again for another counsellor, so whatever depends on the
// record is set anew.
void ConsiglierePanel::renderItemPanel(const Value& args) {
    GC_PANEL_GUARD();
    auto* item = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    auto* store = proxy<ConsigliereProxy>();
    if (!item || !game || !store) return;
    const Value record = args.at(2);
    const int64_t typeId = record["typeId"].asInt();
    const Value row = store->getDataById(typeId);
    const int64_t held = record["num"].asInt(), posted = record["fightnum"].asInt();
    setText(item, "nameLab", row["name"].asText());
    auto* picture = child<engine::ImageView>(item, "iconImg");
    if (picture) game->uiServices().textures.updateImageView(picture, consigliere::pictureOf(row["icon"].asInt()));
    consigliere::drawStars(child(item, "starPanel"), row["quality"].asInt());
    consigliere::drawProperties(child(item, "propertyPanel"), row["propertyinfo"]);
    setText(item, "heldLab", getTextWord(HELD_TEXT));
    setText(item, "heldNum", std::to_string(held));
    setText(item, "postedLab", getTextWord(POSTED_TEXT));
    setText(item, "postedNum", std::to_string(posted));
    if (auto* mark = child<engine::ImageView>(item, "inBattleImg")) {
        // The mark shows when no copy is free. Holding 3 with 1 posted leaves 2 and hides it;
        // holding 2 with 2 posted leaves 0 and shows it. Its picture is loaded only when needed.
        if (held - posted <= 0) game->uiServices().textures.updateImageView(mark, IN_BATTLE_IMAGE);
        mark->setVisible(held - posted <= 0);
    }
    const int64_t skill = row["skillID"].asInt();
    // The icon is remembered by the row's own container, so drawing the row again updates the icon
    // already there.
    _skills.draw(game->uiServices(), child(item, "skillPanel"), this, skill,
                 skill ? store->getSkillData(skill).getInt("skillLevel") : 0);

    // The record's num is the free copies, not those held, and the card decides by it whether to
    // allow an upgrade or a resolve.
    const Value detail = consigliere::detailRecord(*store, typeId, held - posted);
    // Both the row and its picture get the record and the listener, since either may be the sender
    // of the touch. A missing picture stays null through the cast and is skipped.
    for (engine::Widget* touched : {item, static_cast<engine::Widget*>(picture)}) {
        if (!touched) continue;
        // Renewed on each draw, while the listener is added once. The handler reads the property
        // at the time of the tap and so gets the counsellor now in the row.
        touched->setProperty("detail", detail);
        if (!touched->getProperty("wired").asBool()) {
            touched->setProperty("wired", true);
            touched->setTouchEnabled(true);
            addTouchEventListener(touched, take<&ConsiglierePanel::showIconInfo>());
        }
    }
}

void ConsiglierePanel::showIconInfo(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* store = proxy<ConsigliereProxy>();
    if (!sender || !store) return;
    // Must come before show, because the card reads this flag while it is being shown to decide on
    // its buttons.
    store->setShowBtn(true);
    static_cast<ConsigliereView&>(getView()).getInfoPanel()->show(sender->getProperty("detail"));
}

void ConsiglierePanel::showOtherView(const Value& data) {
    GC_PANEL_GUARD();
    getView().getPanel(ConsigliereTipsPanel::NAME)->show(data);
}

// A resolve can be started from the card or from the resolve panel, so those two and the tips
// panel are all hidden, whichever was in use. This panel stays.
void ConsiglierePanel::resolveSuccess() {
    GC_PANEL_GUARD();
    showSysMessage(getTextWord(RESOLVED_TEXT));
    for (const char* panel : {ConsigliereInfoPanel::NAME, ConsigliereResolvePanel::NAME, ConsigliereTipsPanel::NAME})
        getView().getPanel(panel)->hide();
}

// Tabs count from 1, so the 0 returned by the guard cannot be mistaken for one of them.
int ConsiglierePanel::getSelectedTab() {
    GC_PANEL_GUARD(0);
    return _tab;
}

}  // namespace game

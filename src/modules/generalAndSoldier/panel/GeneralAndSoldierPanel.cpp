/*
 * Fills the page from GeneralAndSoldierProxy and turns its touches into the proxy's two requests,
 * 230024 for a draw and 230025 for a training. A show resets the choice to one draw and then calls
 * refresh, which copies the proxy's data into the widgets and leaves on them the ids that the
 * touch handlers read back. _times and _cost change together, on a show and on the ten toggle, and
 * the paid path reads them at its prompt, its gold check and its sending. A reply goes into the
 * proxy before refresh reads it back.
 */
#include "modules/generalAndSoldier/panel/GeneralAndSoldierPanel.h"

#include <algorithm>

#include "component/UITip.h"
#include "component/shop/GoldCheck.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/GeneralAndSoldierProxy.h"
#include "modules/generalAndSoldier/view/GeneralAndSoldierView.h"

namespace game {

using engine::Value;
using framework::setShown;

namespace {

constexpr const char* TEN_MARK = "bottomPanel/tenImg";
constexpr const char* RECRUIT = "bottomPanel/recruitBtn";
// The index is shared: refresh pairs entry i of getSuipianInfos with SIDES[i], and onTrainResp
// picks 0 or 1 from the reply's id. Reordering this breaks both.
constexpr const char* SIDES[] = {"leftPanel", "rightPanel"};

}  // namespace

// The effects are finalized before the base class. Clearing the pointer makes the `if (_effects)`
// tests elsewhere skip any later call.
void GeneralAndSoldierPanel::finalize() {
    if (_effects) _effects->finalize();
    _effects = nullptr;
    BasicPanel::finalize();
}

void GeneralAndSoldierPanel::initPanel() {
    BasicPanel::initPanel();
    // Without a Game no effects are made and _effects stays null, which its users test for; the
    // page then works without animations.
    if (Game* game = gameOf(getView().getState()))
        _effects = engine::make<GeneralAndSoldierEffects>(game->uiServices(), child("animPanel"),
                                                          child("animPanel/goldPlate"), child("animPanel/silverPlate"));
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    if (auto* w = child("bottomPanel/tenBtn")) addTouchEventListener(w, take<&GeneralAndSoldierPanel::onTenTouch>());
    if (auto* w = child(RECRUIT)) addTouchEventListener(w, take<&GeneralAndSoldierPanel::onRecruitTouch>());
    if (auto* w = child("topPanel/helpBtn")) addTouchEventListener(w, take<&GeneralAndSoldierPanel::onHelpTouch>());
    for (const char* side : SIDES) {
        // Both sides share one handler, which tells them apart by the properties that refresh puts
        // on the touched widget.
        if (auto* w = child(std::string(side) + "/trainBtn"))
            addTouchEventListener(w, take<&GeneralAndSoldierPanel::onTrainTouch>());
        if (auto* w = child(std::string(side) + "/unitImg"))
            addTouchEventListener(w, take<&GeneralAndSoldierPanel::onUnitTouch>());
    }
}

void GeneralAndSoldierPanel::onClosePanelHandler() {
    static_cast<GeneralAndSoldierView&>(getView()).hideModuleHandler();
}

void GeneralAndSoldierPanel::onShowHandler(const Value& /*data*/) {
    auto* recruit = proxy<GeneralAndSoldierProxy>();
    if (!recruit) return;
    recruit->updateCurActivityData();
    // The hidden mark and _times = 1 must be set together, because onTenTouch works out the
    // current choice from the mark's visibility.
    setShown(child(TEN_MARK), false);
    _times = 1;
    _cost = recruit->getPrice().first;
    setText("bottomPanel/priceLab", std::to_string(_cost));
    refresh();
    if (_effects) _effects->addHalos(child("leftPanel/trainBtn"), child("rightPanel/trainBtn"));
}

int64_t GeneralAndSoldierPanel::getTimes() {
    GC_PANEL_GUARD(0);
    return _times;
}

int64_t GeneralAndSoldierPanel::getCost() {
    GC_PANEL_GUARD(0);
    return _cost;
}

// The pointer is borrowed from _effects and is null before initPanel and after finalize.
GeneralAndSoldierEffects* GeneralAndSoldierPanel::getEffects() {
    GC_PANEL_GUARD(nullptr);
    return _effects.get();
}

void GeneralAndSoldierPanel::refresh() {
    GC_PANEL_GUARD();
    auto* recruit = proxy<GeneralAndSoldierProxy>();
    Game* game = gameOf(getView().getState());
    if (!recruit || !game) return;
    setText("topPanel/timeLab", recruit->getLimitTimeStr());
    const Value sides = recruit->getSuipianInfos();
    for (std::size_t i = 0; i < 2; ++i) {
        const Value side = sides.at(i);
        const std::string panel = SIDES[i];
        // A side that is not a map is skipped, so its widgets keep their earlier content and
        // properties.
        if (!side.isMap()) continue;
        setText(panel + "/nameLab", side["name"].asText());
        if (auto* image = child<engine::ImageView>(panel + "/unitImg")) {
            // The icon may come as text or as a number: 12 and "12" both give
            // images/barrackIcon/12.png.
            game->uiServices().textures.updateImageView(image, "images/barrackIcon/" + (side["icon"].isText() ? side["icon"].asText() : std::to_string(side["icon"].asInt())) + ".png");
            // Kept on the picture for onUnitTouch, which opens the popup from it.
            image->setProperty("typeid", side["typeid"]);
        }
        const int64_t held = side["currentNum"].asInt(), needed = side["needNum"].asInt();
        setText(panel + "/numLab", std::to_string(held) + "/" + std::to_string(needed));
        // Integer division rounds down, so 100 is reached only when held covers needed: 7 of 20
        // gives 35, 199 of 200 gives 99, and 25 of 20 is cut from 125 to 100. A needed count of
        // zero gives 0 and leaves the button disabled.
        const int64_t percent = needed > 0 ? std::min<int64_t>(100, held * 100 / needed) : 0;
        if (auto* bar = child<engine::LoadingBar>(panel + "/progressBar")) bar->setPercent(static_cast<double>(percent));
        if (auto* train = child(panel + "/trainBtn")) {
            train->setProperty("ID", side["ID"]);
            train->setProperty("ready", percent == 100);
            framework::NodeUtils::setEnable(train, percent == 100);
        }
    }
    setRecruitTitle();
}

// The free title uses the same test as onRecruitTouch, so the two must change together or the
// button would promise a draw it does not make.
void GeneralAndSoldierPanel::setRecruitTitle() {
    GC_PANEL_GUARD();
    auto* recruit = proxy<GeneralAndSoldierProxy>();
    if (auto* button = child<engine::Button>(RECRUIT); button && recruit)
        button->setTitleText(_times == 1 && recruit->getIsFree() > 0 ? FREE_TITLE : PAID_TITLE);
}

void GeneralAndSoldierPanel::onTenTouch() {
    GC_PANEL_GUARD();
    auto* recruit = proxy<GeneralAndSoldierProxy>();
    engine::Node* mark = getChildByName(TEN_MARK);
    if (!recruit || !mark) return;
    // This is the state after the tap: a hidden mark means one draw was chosen, so the tap
    // switches to ten, and the reverse.
    const bool ten = !mark->isVisible();
    mark->setVisible(ten);
    _times = ten ? 10 : 1;
    // getPrice gives a pair, the price of one draw first and that of ten second.
    _cost = ten ? recruit->getPrice().second : recruit->getPrice().first;
    setText("bottomPanel/priceLab", std::to_string(_cost));
    setRecruitTitle();
}

void GeneralAndSoldierPanel::onRecruitTouch() {
    GC_PANEL_GUARD();
    auto* recruit = proxy<GeneralAndSoldierProxy>();
    if (!recruit) return;
    // The free path sends a literal 1 and skips both the prompt and the gold check. With ten
    // chosen, a remaining free draw is ignored and the paid path runs.
    if (_times == 1 && recruit->getIsFree() > 0) {
        recruit->onTriggerNet230024Req(1);
        recruit->usefree();
        return;
    }
    // If the text cannot be formatted, value_or still opens the prompt, with an empty message.
    showMessageBox(framework::formatPrintf(getTextWord(PAY_TEXT), {Value(_cost)}).value_or(""),
                   take<&GeneralAndSoldierPanel::onRecruitConfirmed>());
}

// The request is not sent from here: sendRecruit is handed over as callFunc, together with the
// cost, so the gold check decides about calling it.
void GeneralAndSoldierPanel::onRecruitConfirmed() {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this, Value::map({{"money", _cost},
                                                    {"callFunc", take<&GeneralAndSoldierPanel::sendRecruit>()}}));
}

void GeneralAndSoldierPanel::sendRecruit() {
    GC_PANEL_GUARD();
    if (auto* recruit = proxy<GeneralAndSoldierProxy>()) recruit->onTriggerNet230024Req(_times);
}

void GeneralAndSoldierPanel::onTrainTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* recruit = proxy<GeneralAndSoldierProxy>();
    if (!sender || !recruit) return;
    // Tested here as well as in refresh's setEnable, so a touch that still reaches a disabled
    // button gets the message instead of sending a request.
    if (!sender->getProperty("ready").asBool()) {
        showSysMessage(TOO_FEW);
        return;
    }
    recruit->onTriggerNet230025Req(sender->getProperty("ID").asInt());
}

void GeneralAndSoldierPanel::onUnitTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* soldiers = proxy<SoldierAccess>();
    if (!sender || !soldiers) return;
    soldiers->showSoldierInfo(*this, sender->getProperty("typeid").asInt());
}

void GeneralAndSoldierPanel::onHelpTouch() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    Value lines = Value::list();
    // The help texts have consecutive ids, 230301 to 230304. Each is pushed as a list of its own
    // holding one piece, which makes it a separate line.
    for (int i = 0; i < HELP_LINES; ++i) {
        lines.push(Value::list({Value::map({{"content", getTextWord(HELP_TEXT + i)},
                                            {"foneSize", framework::ColorUtils::tipSize20},
                                            {"color", std::string(framework::ColorUtils::wordColorDark1601)}})}));
    }
    component::UITip::create(game->uiServices(), getParent())->setTip(lines);
}

// The proxy takes the reply at once while the widgets follow after REFRESH_DELAY, which leaves
// time for the energies that start 0.6 s in. Any other refresh during that delay, such as a
// training's, already shows the new counts.
void GeneralAndSoldierPanel::onRecruitResp(const Value& reply) {
    GC_PANEL_GUARD();
    auto* recruit = proxy<GeneralAndSoldierProxy>();
    engine::Node* root = getPanelRoot();
    if (!recruit || !root) return;
    recruit->updateWithRecruit(reply);
    root->runAction(engine::Sequence::create(engine::DelayTime::create(REFRESH_DELAY),
                                             engine::CallFunc::create(take<&GeneralAndSoldierPanel::refresh>())));
    if (_effects) _effects->playRecruit(reply["times"]);
}

// The proxy must be updated before refresh, which reads the counts and the button's readiness from
// it.
void GeneralAndSoldierPanel::onTrainResp(const Value& reply) {
    GC_PANEL_GUARD();
    auto* recruit = proxy<GeneralAndSoldierProxy>();
    if (!recruit) return;
    recruit->updateWithTrain(reply);
    refresh();
    // An odd id is the left side's kind, an even one the right side's.
    if (_effects) _effects->playUpgrade(child(std::string(SIDES[reply["id"].asInt() % 2 != 0 ? 0 : 1]) + "/unitImg"));
}

}  // namespace game

/*
 * Lets the player pick a sex and a name and hands both to the module as one event. _sex is the
 * shared state: it decides which card looks chosen, which lists a random name is drawn from and
 * what the request carries. The name itself lives in the edit box and is read from there when
 * needed. Whatever sets the text in code must call centreNameBox afterwards, as the box's position
 * depends on the width of its text.
 */
#include "modules/createRole/panel/CreateRolePanel.h"

#include "component/ComponentUtils.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/ui/EditBox.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "modules/createRole/event/CreateRoleEvent.h"
#include "modules/createRole/view/NameLibrary.h"
#include "modules/createRole/view/RoleNameRule.h"

namespace game {

namespace {

// For example, sex 2 gives "mainPanel/iconPanel2"; the two looks of the card hang below that path.
std::string choicePath(int sex) { return "mainPanel/iconPanel" + std::to_string(sex); }

}  // namespace

void CreateRolePanel::initPanel() {
    BasicPanel::initPanel();
    Game* game = gameOf(getView().getState());
    auto* inputPanel = child<engine::Widget>("mainPanel/inputPanel");
    // centreNameBox is handed over as the box's callback, so text typed by the player is centred
    // too.
    _nameBox = component::ComponentUtils::addEditeBox(
        game->uiServices(), inputPanel, MAX_NAME_LENGTH, getTextWord(PLACEHOLDER_TEXT),
        take<&CreateRolePanel::centreNameBox>(), true, NAME_BOX_IMAGE);
    if (_nameBox) _nameBox->setFontSize(NAME_FONT_SIZE);
    _sex = 1;
    if (_nameBox) _nameBox->setText(NameLibrary::randomName(_sex, game->services().random()));
    centreNameBox();
    framework::NodeUtils::adaptiveXCenter(getChildByName("bgPanel/bgImg"));
    engine::SkeletonCache* skeletons = engine::SkeletonCache::current();
    // Each card shows its figure: playing on the chosen card, standing dimmed
    // on the other, so both choices are seen before either is tapped.
    std::size_t made = 0;
    for (int sex = 1; sex <= 2 && skeletons; ++sex) {
        // Sex 1 loads from "model/10001/" and sex 2 from "model/10002/".
        const std::string folder = "model/" + std::to_string(FIRST_MODEL + sex - 1) + "/";
        for (const char* look : {"/selectImg/iconContainer", "/noSelectImg/iconContainer"}) {
            engine::Node* container = getChildByName(choicePath(sex) + look);
            auto model = skeletons->createSkeleton(folder + "skeleton.json", folder + "skeleton.atlas");
            if (!container || !model) continue;
            container->addChild(model);
            model->setAnimation(0, "animation", true);
            if (std::string(look).starts_with("/noSelectImg")) {
                model->setColor(UNCHOSEN_TINT);
                model->pause();
            }
            // made advances only for a figure that was really added, so the filled entries stay
            // together at the front. Two sexes with two looks each give at most 4, the size of the
            // array.
            _models[made++] = model;
        }
    }
}

void CreateRolePanel::registerEvents() {
    BasicPanel::registerEvents();
    for (int sex = 1; sex <= 2; ++sex) {
        if (auto* choice = dynamic_cast<engine::Widget*>(getChildByName(choicePath(sex)))) {
            // The tag carries the sex to onSexTouch, which serves both cards.
            choice->setTag(sex);
            choice->setTouchEnabled(true);
            addTouchEventListener(choice, take<&CreateRolePanel::onSexTouch>());
        }
    }
    if (auto* random = child<engine::Widget>("mainPanel/randomBtn")) {
        addTouchEventListener(random, take<&CreateRolePanel::onRandomTouch>());
    }
    if (auto* create = child<engine::Widget>("mainPanel/createBtn")) {
        addTouchEventListener(create, take<&CreateRolePanel::onCreateTouch>());
    }
}

// The figures are taken off their containers and the pointers cleared before the base class
// finalizes. A cleared _nameBox makes the other methods skip their work on the box.
void CreateRolePanel::finalize() {
    for (auto& model : _models) {
        if (model) model->removeFromParent();
        model = nullptr;
    }
    _nameBox = nullptr;
    BasicPanel::finalize();
}

void CreateRolePanel::onSexTouch(const engine::Value& touch) {
    GC_PANEL_GUARD();
    if (auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject()))
        selectSex(sender->getTag());
}

void CreateRolePanel::selectSex(int sex) {
    GC_PANEL_GUARD();
    // A tap on the card already chosen changes nothing, and a tag other than 1 or 2 is ignored.
    if (sex == _sex || (sex != 1 && sex != 2)) return;
    for (int choice = 1; choice <= 2; ++choice) {
        const bool selected = choice == sex;
        if (engine::Node* look = getChildByName(choicePath(choice) + "/selectImg"))
            look->setVisible(selected);
        if (engine::Node* look = getChildByName(choicePath(choice) + "/noSelectImg"))
            look->setVisible(!selected);
    }
    // The name in the box stays as it is; the next random name is drawn for the new sex.
    _sex = sex;
}

void CreateRolePanel::onRandomTouch() {
    GC_PANEL_GUARD();
    if (!_nameBox) return;
    _nameBox->setText(
        NameLibrary::randomName(_sex, gameOf(getView().getState())->services().random()));
    centreNameBox();
}

void CreateRolePanel::onCreateTouch() {
    GC_PANEL_GUARD();
    const std::string name = _nameBox ? _nameBox->getText() : std::string();
    // The check returns 0 for a good name, otherwise the id of the text to show. A missing box
    // counts as an empty name and is refused the same way.
    if (const int refusal = RoleNameRule::check(name)) {
        showSysMessage(getTextWord(refusal));
        return;
    }
    dispatchEvent(CreateRoleEvent::CREATE_ROLE_REQ,
                  engine::Value::map({{"sex", _sex}, {"name", name}}));
}

void CreateRolePanel::centreNameBox() {
    GC_PANEL_GUARD();
    if (!_nameBox || !_nameBox->getParent()) return;
    _nameBox->setPositionX(
        RoleNameRule::boxX(_nameBox->getText(), _nameBox->getParent()->getContentSize().width));
}

}  // namespace game

// The layout routines: screens' layouts and the UI kit's widgets on the bare
// scene, one at a time.
#include <chrono>

#include "component/ComponentUtils.h"
#include "component/IDrag.h"
#include "component/UITip.h"
#include "component/UiServices.h"
#include "engine/action/Actions.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/draw/ClippingNode.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/utils/NodeUtils.h"
#include "game/Game.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/TextureManager.h"
#include "game/states/test/TestState.h"

namespace game {
namespace {

// Builds the record an icon is drawn from, with the count fixed at 1: a typeId of 1024 gives a map
// holding that power, typeid 1024 and num 1.
engine::Value iconRecord(int power, int typeId) {
    return engine::Value::map({{"power", power}, {"typeid", typeId}, {"num", 1}});
}

}  // namespace

// Puts the layout on the scene at once and asks for its animation later, through a one-shot timer
// with a delay of 1000. The layout has to come first, because the callback loads nothing itself.
void TestState::testPanelAction() {
    layoutOnScene("BattleResultPanel");
    getOwnerGame()->services().timerManager().addOnce(
        1000,
        engine::Callback::bind(this,
                               [this] {
                                   // The action is addressed by layout name and not by the root
                                   // widget, so this name and the one loaded above have to change
                                   // together.
                                   getOwnerGame()->uiServices().utils.playAction(
                                       "BattleResultPanel", "battle_win");
                               }),
        this);
}

void TestState::testGLCall() {
    [[maybe_unused]] const engine::Value record = iconRecord(GamePowerConfig::Item, 2053);
    layoutOnScene("UIIcon");
}

void TestState::testIcon() {
    auto icon = engine::make<component::UIIcon>(getOwnerGame()->uiServices(), getGameScene(),
                                                iconRecord(GamePowerConfig::Item, 1024));
    icon->setPosition(300, 300);
    // The local reference ends with this function; the one in _icons keeps the icon object alive
    // after it.
    _icons.push_back(icon);
}

// Unlike testIcon, this routine places the icon through a host node: the node carries the position
// and the icon hangs on it without one of its own. The node goes on the scene before its raw
// pointer is handed on.
void TestState::testIcon222() {
    auto node = engine::Node::create();
    node->setPosition(300, 300);
    getGameScene()->addChild(node);
    component::UIIconOptions options;
    // Asks for no count, although the record from iconRecord still carries num 1.
    options.showCount = false;
    _icons.push_back(
        engine::make<component::UIIcon>(getOwnerGame()->uiServices(), node.get(),
                                        iconRecord(GamePowerConfig::SoldierBarrack, 103), options));
}

void TestState::testUISecLvPanelBg() {
    auto frame = std::make_unique<component::UISecLvPanelBg>(getOwnerGame()->uiServices(),
                                                             getGameScene(), engine::Callback());
    // The height has to be set before the move below, since the local unique_ptr is null once
    // _frames has taken the frame.
    frame->setContentHeight(500);
    _frames.push_back(std::move(frame));
}

void TestState::testUIAdapt() {
    const std::string layout = "UIResolvePreview";
    engine::Widget* root = layoutOnScene(layout);
    // widgetIn throws when the path leads nowhere, so adaptivePanel is not reached with a null
    // panel.
    framework::NodeUtils::adaptivePanel(widgetIn(root, "mainPanel", layout), 2, 3, 100);
    for (const char* icon : {"mainPanel/midBg/iconPanel4", "mainPanel/midBg/iconPanel5"})
        widgetIn(root, icon, layout)->setVisible(false);
}

// Shows a tip of one line made of two segments. The first segment has its content alone; the
// second also sets a colour and a size.
void TestState::testUITip() {
    auto segment = [](const char* text) { return engine::Value::map({{"content", text}}); };
    engine::Value second = segment("这是第一行第二段文本");
    second.set("color", "#ff0000");
    second.set("foneSize", 22);
    // The nesting counts: the outer list holds lines and each inner list holds the segments of one
    // line. Another line would be a further inner list, not a third segment.
    component::UITip::create(getOwnerGame()->uiServices(), getGameScene())
        ->setTip(engine::Value::list({engine::Value::list({segment("这是第一行"), second})}));
}

void TestState::testUIComponent() {
    const std::string layout = "UILoading";
    engine::Widget* root = layoutOnScene(layout);
    engine::Widget* panel = widgetIn(root, "mainPanel", layout);
    widgetIn(root, "mainPanel/Image_17", layout)->setVisible(false);
    widgetIn(root, "mainPanel/Image_2", layout)->setVisible(false);
    // A missing widget throws in widgetIn, while a widget that is there but is not a Text gives
    // null here and merely skips the two steps below.
    auto* content = dynamic_cast<engine::Text*>(widgetIn(root, "mainPanel/contentTxt", layout));
    if (content) {
        // The spinner is added later to the same panel with no order of its own, so without this
        // raise it would be drawn over the text.
        content->setLocalZOrder(10);
        content->setString("");
    }
    const engine::Size size = panel->getContentSize();
    // The centre is in the panel's own space, because spinner and clip both become its children. A
    // panel of 640 x 960 gives (320, 480), which puts the spinner at (325, 474) and the clip at
    // the exact centre.
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    auto spinner = getOwnerGame()->textureManager().createSprite("images/common/zhuanpan.png");
    spinner->setPosition(centre + engine::Vec2(5, -6));
    panel->addChild(spinner);
    auto compass = std::make_shared<component::UIMovieClip>("rpg-Acompass");
    compass->setParent(panel);
    compass->setPosition(centre.x, centre.y);
    compass->play(true);
    // The clip object is shared and _clips holds it past the end of this function.
    _clips.push_back(compass);
}

// Loads one layout twice and prints how long each load took, so the two figures can be compared.
// Both roots stay on the scene.
void TestState::testCsb() {
    const std::string layout = "GainInfoPanel";
    engine::LayoutReader& layouts = getOwnerGame()->uiServices().layouts;
    // The first load compiles the file, the second only builds from what was compiled.
    for (int load = 0; load < 2; ++load) {
        // A steady clock does not jump when the system time is changed, so the difference is a
        // true duration.
        const auto start = std::chrono::steady_clock::now();
        engine::RefPtr<engine::Widget> root =
            layouts.widgetFromFile("ui/" + layout + ".ExportJson");
        // Taken right after the load, so the null check, the adding to the scene and the printing
        // stay out of the figure.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!root) throw engine::GameError("no layout \"" + layout + "\"");
        getGameScene()->addChild(root);
        print("====================" + std::to_string(seconds));
    }
}

void TestState::testJsonToCode() {
    auto panel = engine::Layout::create();
    panel->setName("Panel_14");
    panel->setLocalZOrder(0);
}

// Takes delta off the height of a list item and refits its direct children. With delta 60, an item
// of height 200 becomes 140; a background child of height 200 centred at y 100 becomes 140 high at
// y 70 and fills the item again. A negative delta makes the item taller by the same steps.
void TestState::listItemAdaptive(engine::Widget* item, double delta, const std::string& child) {
    const engine::Size size = item->getContentSize();
    item->setContentSize({size.width, size.height - delta});
    for (const auto& node : item->getChildren()) {
        if (node->getName() == child) {
            const engine::Size own = node->getContentSize();
            node->setContentSize({own.width, own.height - delta});
            // Half of delta suits a child anchored at its middle: its lower edge stays where it
            // was and its upper edge comes down by the whole delta.
            node->setPositionY(node->getPositionY() - delta / 2);
        } else {
            // Positions count from the item's bottom, so moving down by the full delta keeps the
            // distance to the item's top edge.
            node->setPositionY(node->getPositionY() - delta);
        }
    }
}

void TestState::testListView() {
    const std::string layout = "equipment_1";
    engine::Widget* root = layoutOnScene(layout);
    widgetIn(root, "Panel_EquipInfo", layout)->setVisible(false);
    widgetIn(root, "Panel_choose", layout)->setVisible(true);
    auto* list =
        dynamic_cast<engine::ListView*>(widgetIn(root, "Panel_down/ListView_equip", layout));
    if (!list)
        throw engine::GameError("no list \"Panel_down/ListView_equip\" in \"" + layout + "\"");
    // The model comes from a panel beside the list, not from one of the list's own items.
    list->setItemModel(
        engine::RefPtr<engine::Widget>(widgetIn(root, "Panel_down/Panel_item", layout)));
    for (int i = 0; i < 5; ++i) list->pushBackDefaultItem();
    // Shown one by one, so that rows made from a hidden model do not stay hidden.
    for (const auto& item : list->getItems()) item->setVisible(true);
    engine::Widget* first = list->getItem(0);
    widgetIn(first, "Panel_330", layout)->setVisible(false);
    // Reshapes the first item alone by 60; the other rows keep the model's height. Index 0 exists
    // because five items were pushed above.
    listItemAdaptive(first, 60, "Image_238");
}

// Plays the action in the same call that loads the layout, where testPanelAction waits for a
// timer.
void TestState::testExpandPageView() {
    layoutOnScene("soldier_1");
    getOwnerGame()->uiServices().utils.playAction("soldier_1", "zhuangbei");
}

void TestState::testDrawDotted() {
    TextureManager& textures = getOwnerGame()->textureManager();
    // Makes a picture, gives it its texture and place and puts it on the scene. The captures by
    // reference are fine because the lambda is used only inside this function.
    auto image = [&](const std::string& path, const engine::Vec2& at) {
        auto shown = engine::ImageView::create();
        textures.updateImageView(shown.get(), path);
        shown->setPosition(at);
        getGameScene()->addChild(shown);
        return shown;
    };
    auto from = image("images/dungeon/evenBgD1.png", {100, 100});
    auto to = image("images/dungeon/evenBgD1.png", {300, 300});
    // This picture gets no position and is not put on the scene here; it is handed to
    // drawDottedLine together with the two ends and the parent.
    auto dot = engine::ImageView::create();
    textures.updateImageView(dot.get(), "images/gui/Bg_spot.png");
    framework::NodeUtils::drawDottedLine(from.get(), to.get(), getGameScene(), dot.get());
}

void TestState::testClippingNode() {
    auto stencil = getOwnerGame()->textureManager().createSprite("images/common/image210.png");
    stencil->setPosition(300, 300);
    auto clipping = engine::ClippingNode::create(stencil);
    // Not inverted: children show where the stencil covers them and are cut off elsewhere.
    clipping->setInverted(false);
    clipping->setAlphaThreshold(0);
    getGameScene()->addChild(clipping);
    auto text = engine::Text::create("hello", "", 30);
    text->setPosition({500, 300});
    clipping->addChild(text);
    // The text travels from x 500 to x 10 in five seconds at the stencil's own height, so it
    // passes through the picture at x 300 and is visible during that part of the way.
    text->runAction(engine::MoveTo::create(5, {10, 300}));
}

void TestState::testLayerTouch() {
    engine::Widget* root = layoutOnScene("UIResolvePreview");
    // Turns touch off for the root widget itself; its children keep their own settings.
    root->setTouchEnabled(false);
    getGameScene()->addChild(engine::Node::create());
    auto listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>&) {
        print("-------------onTouchesBegan-----------");
    };
    engine::Director::current()->getTouchDispatcher().addEventListenerWithFixedPriority(listener,
                                                                                        -100);
    // A listener with a fixed priority is bound to no node of the scene, so the state keeps hold
    // of it here.
    _fixedListeners.push_back(listener);
}

// The chooser hangs itself on its host panel's parent, so it needs a host inside a view: the troop
// screen's set-up tab is one, whose component opens the chooser on the slot with the soldiers
// listed and fills that slot on confirm.
void TestState::testUITeamMessPanel2() {
    openModuleByName("TeamModule", "UITeamMessPanel",
                     engine::Value::map({{"list", engine::Value::list({})}, {"slot", 1}}));
}

// Two pictures on the scene, each carrying a slot drag open to every drop:
// dragging one onto the other swaps their places, a short touch is a click.
void TestState::testIDrag() {
    for (int i = 1; i <= 2; ++i) {
        auto widget = engine::ImageView::create();
        getOwnerGame()->uiServices().textures.updateImageView(widget.get(), "images/map/res1.png");
        // A size of its own: a picture takes its size only at its first draw.
        widget->setContentSize({160, 140});
        // The pictures stand at x 220 and x 420; with a width of 160 that leaves 40 points between
        // them.
        widget->setPosition({20.0 + 200 * i, 300});
        widget->setName("TestDrag" + std::to_string(i));
        // The slot number travels with the widget as a property, which the third callback reads
        // back to print where the picture now is.
        widget->setProperty("pos", i);
        getGameScene()->addChild(widget);
        component::IDrag::Options options;
        // Answers true whatever it is asked, so no drop is turned down.
        options.callback1 = engine::Callback::lambda([] { return engine::Value(true); });
        options.callback2 = engine::Callback::bind(
            this, [this](const engine::Value& pos) { print("TestDrag click " + pos.toJson()); });
        options.callback3 = engine::Callback::bind(this, [this](const engine::Value& moved) {
            // The cast gives null for an object that is no widget, and then nothing is printed.
            auto* w = dynamic_cast<engine::Widget*>(moved.asObject());
            if (w) print("TestDrag " + w->getName() + " now " + w->getProperty("pos").toJson());
        });
        // The drag object is held by the state, not by a local of the loop. The options are moved
        // in, which is fine as every pass builds new ones.
        _keptAlive.push_back(engine::make<component::IDrag>(widget.get(), std::move(options)));
    }
}

}  // namespace game

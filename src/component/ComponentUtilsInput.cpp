// The input operations of ComponentUtils: edit boxes with the word filter,
// progress timers and digit labels.
#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/draw/ProgressActions.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/text/Graphics.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LoadingBar.h"
#include "framework/log/Logger.h"

namespace component {
namespace {

// The property under which a timer carries its own duration. Both addProgressbar methods write it
// and setPercent reads it, so the caller need not remember how a given bar moves.
constexpr const char* PERCENT_SECONDS = "setPercentSeconds";

// Creates a box that fills the host and adds it as a child. The host owns the box from then on, so
// the raw pointer returned is good only as long as the box stays there.
engine::EditBox* makeEditBox(UiServices& services, engine::Widget* host, int maxLength,
                             const std::string& placeholder, const std::string& background) {
    engine::ImageSource source;
    // The background comes from its atlas page; an image the index lacks leaves the box without one.
    if (auto plist = services.textures.getUIPlist(background)) {
        if (engine::Graphics* g = engine::Graphics::current()) {
            // The page is loaded only once; later boxes with the same page find it already
            // present.
            if (!g->spriteFrames().isSpriteFramesWithFileLoaded(*plist)) g->spriteFrames().addSpriteFramesWithFile(*plist);
        }
        source = {background, engine::ImageSourceType::Frame};
    }
    engine::RefPtr<engine::EditBox> box = engine::EditBox::create(host->getContentSize(), source);
    box->setAnchorPoint({0, 0});
    box->setFontSize(20);
    box->setMaxLength(static_cast<std::size_t>(maxLength));
    box->setPlaceHolder(placeholder);
    box->setInputMode(engine::EditBoxInputMode::Any);
    host->addChild(box);
    // The box opens its keyboard on request, so the host takes the taps for it.
    box->setTouchEnabled(false);
    // The listener belongs to the host, which may drop the box earlier, so the box is held weakly
    // and a tap without it does nothing.
    engine::WeakRef<engine::EditBox> weak(box.get());
    host->addTouchEventListener([weak](engine::Widget*, engine::TouchEventType type) {
        if (type != engine::TouchEventType::Ended) return;
        if (engine::EditBox* b = weak.get()) b->openKeyboard();
    });
    host->setTouchEnabled(true);
    return box.get();
}

}  // namespace

engine::EditBox* ComponentUtils::addEditeBox(UiServices& services, engine::Widget* host, int maxLength,
                                             const std::string& placeholder, engine::Callback onReturn, bool filter,
                                             const std::string& background) {
    if (!host) return nullptr;
    engine::EditBox* box = makeEditBox(services, host, maxLength, placeholder, background);
    // The name lets other code find the box among the host's children.
    box->setName("editBox");
    if (filter) editBoxFilterWorld(services, box, std::move(onReturn));
    return box;
}

engine::EditBox* ComponentUtils::addEditeBox2(UiServices& services, engine::Widget* host, int maxLength,
                                              const std::string& placeholder, bool visible, engine::Callback onReturn,
                                              const std::string& background) {
    if (!host) return nullptr;
    engine::EditBox* box = makeEditBox(services, host, maxLength, placeholder, background);
    box->setVisible(visible);
    editBoxFilterWorld(services, box, std::move(onReturn));
    return box;
}

// Replaces the text with its filtered form when editing ends or is confirmed. The filter manager
// is captured by reference and must outlive the box.
void ComponentUtils::editBoxFilterWorld(UiServices& services, engine::EditBox* editBox, engine::Callback onReturn) {
    if (!editBox) return;
    game::FilterWordManager& words = services.filterWords;
    editBox->addEventListener([&words, onReturn](engine::EditBox* box, engine::EditBoxEventType type) {
        if (type != engine::EditBoxEventType::Return && type != engine::EditBoxEventType::Ended) return;
        box->setText(words.wordFilter(box->getText()));
        // Both events filter the text, but only Return calls back, so one confirmation that raises
        // both does not report twice. The filter has already run, and a callback reading the box
        // gets the cleaned text.
        if (type == engine::EditBoxEventType::Return && onReturn) onReturn();
    });
}

// Swaps a loading bar for a timer that can be animated. The bar's place, order, colour and opacity
// are read first and carried over, so the timer takes its position in the same parent. Returns
// null for a bar without a parent, as there would be nowhere to put the timer.
engine::ProgressTimer* ComponentUtils::addProgressbar(UiServices& services, engine::LoadingBar* loadingBar,
                                                      const std::string& image, double duration) {
    if (!loadingBar || !loadingBar->getParent()) return nullptr;
    // Keeps the bar alive through this method, since removing it from its parent may release the
    // last other reference.
    engine::RefPtr<engine::LoadingBar> bar(loadingBar);
    engine::Node* parent = bar->getParent();
    const engine::Vec2 position = bar->getPosition();
    const int z = bar->getLocalZOrder();
    const engine::Color3B color = bar->getColor();
    const uint8_t opacity = bar->getOpacity();
    const bool fromLeft = bar->getDirection() == engine::LoadingBarDirection::Left;
    engine::RefPtr<engine::Sprite> sprite = services.textures.createSprite(image);
    if (!fromLeft) sprite->setFlippedY(true);
    // Has to come after the opacity was read above, or the timer would take over 0 and be
    // invisible.
    bar->setOpacity(0);
    bar->removeFromParent();
    engine::RefPtr<engine::ProgressTimer> timer = engine::ProgressTimer::create(sprite);
    timer->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint is the edge that stays fixed, and the change rate of {1, 0} restricts the
    // change to the width. At 40 percent, a bar from the left shows its left 40 percent.
    timer->setMidpoint(fromLeft ? engine::Vec2{0, 0} : engine::Vec2{1, 0});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(100);
    timer->setPosition(position);
    timer->setLocalZOrder(z);
    parent->addChild(timer);
    timer->setColor(color);
    timer->setOpacity(opacity);
    timer->setProperty(PERCENT_SECONDS, duration);
    return timer.get();
}

// The radial counterpart of addProgressbar: the picture is uncovered around its centre, beginning
// at startPercent. Colour and opacity of the replaced node are not carried over.
engine::ProgressTimer* ComponentUtils::addProgressbar2(UiServices& services, engine::Node* widget,
                                                       const std::string& image, double startPercent,
                                                       std::optional<double> duration) {
    if (!widget || !widget->getParent()) return nullptr;
    engine::RefPtr<engine::Node> held(widget);
    engine::Node* parent = widget->getParent();
    const engine::Vec2 position = widget->getPosition();
    const int z = widget->getLocalZOrder();
    widget->removeFromParent();
    engine::RefPtr<engine::ProgressTimer> timer = engine::ProgressTimer::create(services.textures.createSprite(image));
    timer->setType(engine::ProgressTimer::Type::Radial);
    timer->setMidpoint({0.5, 0.5});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(startPercent);
    timer->setPosition(position);
    timer->setLocalZOrder(z);
    parent->addChild(timer);
    // Without a duration 0 is stored, which makes setPercent jump straight to the new value.
    timer->setProperty(PERCENT_SECONDS, duration.value_or(0));
    return timer.get();
}

// Animates from the percentage shown at the moment to the new one. The stored time is for the
// whole change, whatever its size: with 2 seconds stored, 100 to 90 takes as long as 100 to 0.
void ComponentUtils::setPercent(engine::ProgressTimer* timer, double percent) {
    if (!timer) return;
    const double seconds = timer->getProperty(PERCENT_SECONDS).asReal();
    if (seconds <= 0) {
        timer->setPercentage(percent);
        return;
    }
    timer->runAction(engine::ProgressFromTo::create(seconds, timer->getPercentage(), percent));
}

// Makes a label whose glyphs are cut from a sheet in cells of the given size, with '0' as the
// first cell. It shows 1234567890 until the caller sets a text, as showAddEnergyAction does.
engine::RefPtr<engine::LabelAtlas> ComponentUtils::createTextAtlas(engine::Node* parent, const std::string& fontName,
                                                                   int glyphWidth, int glyphHeight) {
    const std::string sheet = "ui/images/fonts/" + fontName + ".png";
    engine::RefPtr<engine::LabelAtlas> label = engine::LabelAtlas::create("1234567890", sheet, glyphWidth, glyphHeight, '0');
    framework::logger::info("数字标签 url %s", sheet);
    // With no parent the label is returned unattached, and the caller's reference is what keeps it
    // alive.
    if (parent && label) parent->addChild(label);
    return label;
}

}  // namespace component

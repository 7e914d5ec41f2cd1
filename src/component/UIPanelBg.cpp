#include "component/UIPanelBg.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "framework/log/Logger.h"
#include "framework/utils/NodeUtils.h"
#include "game/manager/ServiceLife.h"

namespace component {
namespace {

using game::ModulePanelBgType;

// The switchable images, in the order of the background's map.
constexpr std::array<const char*, 9> SWITCHABLE = {"bgImg3", "bgImg3_1", "bgImg3_10", "bgImgR", "bgImgR2",
                                                   "bgImgR3", "bgImg4",   "bgImg5",    "Panel_27"};

std::vector<const char*> shownBy(ModulePanelBgType type) {
    switch (type) {
        case ModulePanelBgType::BACK: return {"bgImg3"};
        case ModulePanelBgType::WHITE: return {"bgImg3_1", "bgImg3_10"};
        case ModulePanelBgType::BACKR: return {"bgImgR"};
        case ModulePanelBgType::BACKR_WHITER: return {"bgImgR2"};
        case ModulePanelBgType::BACKR_WHITER2: return {"bgImgR3"};
        case ModulePanelBgType::LOTTERY: return {"bgImg4"};
        case ModulePanelBgType::BLACKFULL: return {"bgImg5"};
        case ModulePanelBgType::BATTLE: return {"Panel_27"};
        default: return {};
    }
}

void setHeight(engine::Node* node, double height) {
    if (node) node->setContentSize({node->getContentSize().width, height});
}

}  // namespace

UIPanelBg::UIPanelBg(UiServices& services, engine::Node* parent, engine::Callback onClose)
    : _services(services),
      _uiSkin(std::make_unique<UISkin>(services.layouts, "UIPanelBg")),
      _closeCallback(std::move(onClose)),
      _life(new game::ServiceLife("UIPanelBg")) {
    _move = engine::Callback::bind(_life.get(), [this] { moveBg(); }, "UIPanelBg backdrop");
    if (auto* root = dynamic_cast<engine::Layout*>(_uiSkin->getRootNode())) {
        root->setBackGroundColorType(engine::BackGroundColorType::None);
    }
    if (auto* base = dynamic_cast<engine::ImageView*>(image("bgImg"))) {
        services.textures.updateImageViewFile(base, std::string(BASE_IMAGE) + game::TextureManager::bg_type);
    }
    // The black backdrop fills the body under a tab strip; on a taller screen
    // the strip rises a little, so the backdrop keeps its height and stays under it.
    for (const char* name :
         {"bgImg", "bgImg2", "bgImg3", "bgImg3_1", "bgImgR", "bgImgR2", "bgImgR3", "bgImg4"}) {
        if (engine::Widget* w = image(name)) framework::NodeUtils::adaptive(w);
    }
    for (std::size_t i = 0; i < SWITCHABLE.size(); ++i) _bgImgMap[i] = image(SWITCHABLE[i]);
    _uiSkin->setParent(parent);
    if (engine::Widget* title = image("titlePanel")) title->setTouchEnabled(false);
    setBgType(ModulePanelBgType::BACK);
    setDownLineStatus(false);
    if (auto* close = dynamic_cast<engine::Widget*>(getCloseBtn())) {
        if (auto* button = dynamic_cast<engine::Button*>(close)) {
            services.textures.updateButtonNormal(button, "images/component/Btn_close.png");
        }
        services.utils.addTouchEventListener(
            close, engine::Callback::bind(_life.get(), [this] { onCloseTouch(); }, "UIPanelBg close"));
    }
}

UIPanelBg::~UIPanelBg() { finalize(); }

void UIPanelBg::finalize() {
    stopBgMove();
    if (_uiSkin) _uiSkin->finalize();
}

void UIPanelBg::setBgType(ModulePanelBgType type) {
    _bgType = type;
    if (engine::Widget* title = image("titlePanel")) title->setLocalZOrder(TITLE_Z);
    if (engine::Widget* battle = image("Panel_27")) battle->setLocalZOrder(BATTLE_PANEL_Z);
    if (type == ModulePanelBgType::BATTLE) {
        createBackdrop();
        _services.timers.add(BACKDROP_STEP_MS, _move, _life.get());
    }
    const auto shown = shownBy(type);
    for (std::size_t i = 0; i < SWITCHABLE.size(); ++i) {
        if (!_bgImgMap[i]) continue;
        bool on = std::find_if(shown.begin(), shown.end(), [&](const char* n) {
                      return std::string_view(n) == SWITCHABLE[i];
                  }) != shown.end();
        _bgImgMap[i]->setVisible(on);
    }
}

void UIPanelBg::createBackdrop() {
    if (_backdrop[0]) return;
    engine::Widget* panel = image("Panel_27");
    if (!panel) return;
    const double s = framework::NodeUtils::getAdaptiveScale();
    const double xs[2] = {480 * s, 1440 * s};
    for (int i = 0; i < 2; ++i) {
        _backdrop[i] = engine::ImageView::create();
        // The image's own size: the scrolling wraps by its width before it is ever drawn.
        _backdrop[i]->setContentSize(_services.textures.updateImageViewFile(
            _backdrop[i].get(), std::string(BATTLE_IMAGE) + game::TextureManager::bg_type));
        _backdrop[i]->setScale(s);
        _backdrop[i]->setAnchorPoint({0.5, 1});
        _backdrop[i]->setPosition(xs[i], panel->getContentSize().height);
        panel->addChild(_backdrop[i]);
    }
}

void UIPanelBg::moveBg() {
    if (!_backdrop[0]) return;
    engine::ImageView* first = _backdrop[0].get();
    engine::ImageView* second = _backdrop[1].get();
    first->setPositionX(first->getPositionX() - 1);
    second->setPositionX(second->getPositionX() - 1);
    const double w = first->getContentSize().width * framework::NodeUtils::getAdaptiveScale();
    if (w <= 0) return;  // no image: nothing to wrap
    if (first->getPositionX() < -w / 2) {
        second->setPositionX(w / 2);
        first->setPositionX(1.5 * w);
    }
    if (second->getPositionX() < -w / 2) {
        first->setPositionX(w / 2);
        second->setPositionX(1.5 * w);
    }
}

bool UIPanelBg::isBackdropMoving() const { return _services.timers.has(_move, _life.get()); }

void UIPanelBg::show() {
    setVisible(true);
    if (_bgType == ModulePanelBgType::BATTLE) _services.timers.add(BACKDROP_STEP_MS, _move, _life.get());
}

void UIPanelBg::stopBgMove() { _services.timers.remove(_move, _life.get()); }

void UIPanelBg::setVisible(bool visible) { _uiSkin->setVisible(visible); }
void UIPanelBg::setLocalZOrder(int z) { _uiSkin->setLocalZOrder(z); }

void UIPanelBg::setIsShowName(bool show, const std::string& name, bool isImage, const std::string& extra) {
    auto* text = dynamic_cast<engine::Text*>(image("titlePanel/titleBg/name"));
    auto* titleImg = dynamic_cast<engine::ImageView*>(image("titlePanel/titleBg/titleImg"));
    if (!show) {
        if (text) text->setVisible(false);
        if (titleImg) titleImg->setVisible(false);
        return;
    }
    if (!isImage) {
        if (text) {
            text->setString(name);
            text->setVisible(true);
        }
        if (titleImg) titleImg->setVisible(false);
        return;
    }
    engine::Size size;
    if (titleImg) {
        size = _services.textures.updateImageView(titleImg, "images/titleIcon/" + name + ".png");
        titleImg->setContentSize(size);
        titleImg->setVisible(true);
    }
    if (!text) return;
    text->setVisible(!extra.empty());
    if (extra.empty() || !titleImg) return;
    text->setString(extra);
    // The content size follows the text only once it is drawn; the measure is there at once.
    text->setPositionX(titleImg->getPositionX() + size.width / 2 + text->getMeasuredSize().width / 2);
}

void UIPanelBg::setCloseBtnStatus(bool shown) {
    if (engine::Node* close = getCloseBtn()) close->setVisible(shown);
}

engine::Node* UIPanelBg::getCloseBtn() { return image("closeBtn"); }
engine::Node* UIPanelBg::topAdaptivePanel() { return image("closeBtn/topAdaptivePanel"); }

void UIPanelBg::setDownLineStatus(bool shown) {
    if (engine::Widget* line = image("bgImg3/downPanelLine")) line->setVisible(shown);
}

void UIPanelBg::setBgImg3Tab() {
    for (const char* name : {"bgImg3", "bgImg3_1", "bgImgR", "bgImgR2", "bgImgR3"}) {
        if (engine::Widget* w = image(name)) {
            setHeight(w, w->getContentSize().height - TAB_HEIGHT);
            w->setVisible(false);
        }
    }
    // The white image follows the main one, the second red one the first.
    if (engine::Widget* white = image("bgImg3_1")) {
        if (engine::Widget* back = image("bgImg3")) setHeight(white, back->getContentSize().height);
    }
    if (engine::Widget* r2 = image("bgImgR2")) {
        if (engine::Widget* r = image("bgImgR")) setHeight(r2, r->getContentSize().height);
    }
}

double UIPanelBg::getBgTopY() {
    engine::Widget* back = image("bgImg3");
    return back ? back->getPositionY() + back->getContentSize().height / 2 : 0;
}

void UIPanelBg::setNewbgImg3(engine::Node* widget, bool line) {
    engine::Widget* back = image("bgImg3");
    if (!back || !widget) return;
    const double cut = widget->getContentSize().height * framework::NodeUtils::getAdaptiveScale();
    setHeight(back, back->getContentSize().height - cut);
    back->setPositionY(back->getPositionY() + cut / 2);
    setDownLineStatus(line);
}

void UIPanelBg::adjustBootomBg(engine::Node* widget, engine::Node* reference, bool hide, bool line) {
    engine::Widget* back = image("bgImg3");
    if (!widget || !reference) return;
    widget->setPositionY(reference->getPositionY() - widget->getContentSize().height);
    if (!back) return;
    if (hide) {
        back->setVisible(false);
        return;
    }
    back->setContentSize(widget->getContentSize());
    setDownLineStatus(line);
}

void UIPanelBg::setNewbgImg(engine::Node* widget, bool noLine) {
    engine::Widget* back = image("bgImg3");
    if (!back || !widget) return;
    back->setPosition(widget->getPosition());
    back->setAnchorPoint(widget->getAnchorPoint());
    back->setContentSize(widget->getContentSize());
    setDownLineStatus(!noLine);
}

void UIPanelBg::onCloseTouch() {
    framework::logger::info("===========UIPanelBg:onCloseTouch===========");
    stopBgMove();
    if (_closeCallback) _closeCallback();
}

}  // namespace component

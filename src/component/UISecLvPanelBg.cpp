/*
 * Provides the framed background of a second-level panel: three frame pieces, a title as text or
 * image, and a close button. The constructor finds the widgets, dresses the pieces through
 * setAliasTexParameters() and then builds the tile widget on the middle piece. setContentHeight()
 * stretches that middle and moves the two ends to meet it. Callers put their own content in
 * through adoptMainPanel(). The widget pointers belong to the skin's tree and may be null where
 * the layout lacks a piece, so the methods test them before use.
 */
#include "component/UISecLvPanelBg.h"

#include "framework/log/Logger.h"
#include "game/manager/ServiceLife.h"

namespace component {
namespace {

// Gives null both when the path is missing and when the widget there is of another type.
template <class T>
T* widgetAs(UISkin& skin, const char* path) {
    return dynamic_cast<T*>(skin.getChildByName(path));
}

}  // namespace

UISecLvPanelBg::UISecLvPanelBg(UiServices& services, engine::Node* parent,
                               engine::Callback hideOwner, const Options& options, bool tipLook)
    : _services(services),
      _uiSkin(std::make_unique<UISkin>(services.layouts, "UISecLvPanelBg")),
      _hideOwner(std::move(hideOwner)),
      _options(options),
      _life(new game::ServiceLife("UISecLvPanelBg")) {
    _uiSkin->setParent(parent);
    _uiSkin->setName("UISecLvPanelBg");
    _mainPanel = widgetAs<engine::Layout>(*_uiSkin, "mainPanel");
    _frameTop = widgetAs<engine::ImageView>(*_uiSkin, "mainPanel/frameTop");
    _frameMiddle = widgetAs<engine::ImageView>(*_uiSkin, "mainPanel/frameMiddle");
    _frameBottom = widgetAs<engine::ImageView>(*_uiSkin, "mainPanel/frameBottom");
    _nameTxt = widgetAs<engine::Text>(*_uiSkin, "mainPanel/frameTop/nameTxt");
    _titleImg = widgetAs<engine::ImageView>(*_uiSkin, "mainPanel/frameTop/titleImg");
    _closeBtn = widgetAs<engine::Button>(*_uiSkin, "mainPanel/frameTop/closeBtn");
    // Returning here leaves _tileWidget unset, which makes setContentHeight() do nothing, and the
    // close button unwired.
    if (!_frameTop || !_frameMiddle || !_frameBottom) {
        framework::logger::error("UISecLvPanelBg: the layout lacks its frame pieces");
        return;
    }
    // Must follow the lookups above: the tip look clears the title through _nameTxt and _titleImg,
    // and the pieces get their images and sizes here before the tiles are built on the middle one.
    setAliasTexParameters(tipLook);
    _tileWidget = std::make_unique<UITileWidget>(_frameMiddle);
    // The middle's tiles may run on under the end pieces: the ends, with the
    // title and the close button on the top one, are drawn over them.
    _frameTop->setLocalZOrder(END_PIECE_Z);
    _frameBottom->setLocalZOrder(END_PIECE_Z);
    if (_closeBtn) {
        services.textures.updateButtonNormal(_closeBtn, "images/component/Btn_close.png");
        _closeBtn->setVisible(true);
        services.utils.addTouchEventListener(
            _closeBtn, engine::Callback::bind(
                           _life.get(), [this] { onCloseTouch(); }, "UISecLvPanelBg close"));
    }
}

UISecLvPanelBg::~UISecLvPanelBg() { finalize(); }

// Moves the caller's "mainPanel" in by cloning it and removing the original. Widgets the caller
// looked up in its layout beforehand belong to the removed original, so look them up again under
// the returned copy. Returns null if either side has no main panel; the copy is owned by
// _mainPanel.
engine::Widget* UISecLvPanelBg::adoptMainPanel(UISkin& layout, int z) {
    if (!_mainPanel) return nullptr;
    _mainPanel->setTouchEnabled(false);
    engine::Widget* own = layout.getChildByName("mainPanel");
    if (!own) return nullptr;
    engine::RefPtr<engine::Widget> copy = own->clone();
    // Renamed so that it does not share the name of the panel it is put into.
    copy->setName("panel");
    copy->setTouchEnabled(false);
    _mainPanel->addChild(copy, z);
    own->removeFromParent();
    return copy.get();
}

void UISecLvPanelBg::setAliasTexParameters(bool tipLook) {
    _isTipBg = tipLook;
    const char* images[3] = {"images/frameIcon/Frame_top.png", "images/frameIcon/Frame_middle.png",
                             "images/frameIcon/Frame_bottom.png"};
    if (tipLook) {
        images[0] = "images/frameIcon/Frame_tip_top.png";
        images[1] = "images/frameIcon/Frame_tip_middle.png";
        images[2] = "images/frameIcon/Frame_tip_down.png";
        setTitle("");
    }
    engine::ImageView* pieces[3] = {_frameTop, _frameMiddle, _frameBottom};
    for (int i = 0; i < 3; ++i) {
        // Tiled pieces sampled smoothly show seams: the whole page goes unsmoothed.
        if (auto page = _services.textures.getUITexture(images[i])) {
            page->texture->setSampling(engine::Sampling::Nearest);
        }
        if (!pieces[i]) continue;
        engine::Size size = _services.textures.updateImageView(pieces[i], images[i]);
        // A width of 0 is not applied; the piece then keeps the size it had.
        if (size.width > 0) pieces[i]->setContentSize(size);
        framework::logger::debug("锯齿....set %d %s", i + 1, images[i]);
    }
}

void UISecLvPanelBg::setContentHeight(double height) {
    if (!_tileWidget) return;
    const double top = _frameTop->getContentSize().height;
    const double bottom = _frameBottom->getContentSize().height;
    // The height covers the whole frame, ends included. With ends of 60 and 40, a height of 400
    // leaves 300 for the middle.
    const double middle = height - top - bottom;
    _tileWidget->setContentHeight(middle);
    const double y0 = _tileWidget->getPositionY();
    // The middle stays at y0 and the ends are placed by their centres. In that example with y0 = 0
    // the top goes to 150 + 30 = 180 and the bottom to -150 - 20 = -170, so the outer edges lie at
    // 210 and -190, 400 apart.
    _frameTop->setPositionY(y0 + middle / 2 + top / 2);
    _frameBottom->setPositionY(y0 - middle / 2 - bottom / 2);
}

// Text and image exclude each other: setting one hides the other. For an image, `text` is the file
// name without folder and extension, and the colour is not used.
void UISecLvPanelBg::setTitle(const std::string& text, bool isImage,
                              const engine::Color3B& colour) {
    if (isImage) {
        if (_titleImg) {
            _services.textures.updateImageView(_titleImg, "images/titleIcon/" + text + ".png");
            _titleImg->setVisible(true);
        }
        if (_nameTxt) _nameTxt->setVisible(false);
        return;
    }
    if (_nameTxt) {
        _nameTxt->setTextColor({colour.r, colour.g, colour.b, 255});
        _nameTxt->setFontSize(TITLE_FONT_SIZE);
        _nameTxt->setString(text);
        _nameTxt->setVisible(true);
    }
    if (_titleImg) _titleImg->setVisible(false);
}

void UISecLvPanelBg::setIsShowName(bool show, const std::string& name, bool isImage,
                                   const std::string&) {
    // setTitle() has the last word on visibility, so an image title hides the name label again.
    // The unnamed last parameter is ignored.
    if (show) {
        if (_nameTxt) _nameTxt->setVisible(true);
        setTitle(name, isImage);
        return;
    }
    if (_nameTxt) _nameTxt->setVisible(false);
    if (_titleImg) _titleImg->setVisible(false);
}

// Despite the name, the argument is the wanted visibility: true shows the button, false hides it.
void UISecLvPanelBg::hideCloseBtn(bool shown) {
    if (_closeBtn) _closeBtn->setVisible(shown);
}

void UISecLvPanelBg::onCloseTouch() {
    // Type 0 leaves the hiding to the owner's callback. Any other type hides this background first
    // and then calls the option's callback, if there is one.
    if (_options.closeBtnType == 0) {
        if (_hideOwner) _hideOwner();
        return;
    }
    _uiSkin->setVisible(false);
    if (_options.callBack) _options.callBack();
}

// Takes effect only when the skin's root is a Layout; with another root the call does nothing.
void UISecLvPanelBg::setBackGroundColorOpacity(uint8_t opacity) {
    if (auto* root = dynamic_cast<engine::Layout*>(_uiSkin->getRootNode()))
        root->setBackGroundColorOpacity(opacity);
}

void UISecLvPanelBg::setVisible(bool visible) { _uiSkin->setVisible(visible); }
void UISecLvPanelBg::setTouchEnabled(bool on) { _uiSkin->setTouchEnabled(on); }
void UISecLvPanelBg::setLocalZOrder(int z) { _uiSkin->setLocalZOrder(z); }

// The upper edge of the top piece, in the coordinates of that piece's parent, or 0 without one. It
// moves with setContentHeight(), so read it after the height is set.
double UISecLvPanelBg::getBgTopY() {
    return _frameTop ? _frameTop->getPositionY() + _frameTop->getContentSize().height / 2 : 0;
}

void UISecLvPanelBg::updateOtherPos() {
    if (!_closeBtn || !_frameTop) return;
    _closeBtn->setPositionX(_frameTop->getPositionX() + _frameTop->getContentSize().width / 2 -
                            _closeBtn->getContentSize().width);
}

// The destructor calls this too. The skin object is kept here, so _uiSkin itself stays non-null
// for the other methods.
void UISecLvPanelBg::finalize() {
    if (_uiSkin) _uiSkin->finalize();
}

}  // namespace component

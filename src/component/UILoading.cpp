/*
 * Builds the layout hidden, then lets show and hide switch it. The clip lives only between a show
 * and the next hide, while the dial stays for reuse.
 */
#include "component/UILoading.h"

namespace component {

UILoading::UILoading(UiServices& services, engine::Node* parent)
    : _services(services), _loadSkin(std::make_unique<UISkin>(services.layouts, "UILoading")) {
    _loadSkin->setParent(parent);
    _loadSkin->setVisible(false);
    _mainPanel = _loadSkin->getChildByName("mainPanel");
    _contentTxt = dynamic_cast<engine::Text*>(_loadSkin->getChildByName("mainPanel/contentTxt"));
    // Keeps the text above the dial, which show adds to the same panel later.
    if (_contentTxt) _contentTxt->setLocalZOrder(10);
    if (engine::Widget* bg = _loadSkin->getChildByName("mainPanel/Image_2")) bg->setVisible(false);
    if (engine::Widget* image = _loadSkin->getChildByName("mainPanel/Image_17")) image->setVisible(false);
}

UILoading::~UILoading() { finalize(); }

void UILoading::show(const std::string& text, const engine::Value& type) {
    // Without the main panel nothing is shown, and the type of the last show is kept as well.
    if (!_mainPanel) return;
    const engine::Size size = _mainPanel->getContentSize();
    if (!_zhuanpan) {
        _zhuanpan = _services.textures.createImageView(DIAL_IMAGE);
        _zhuanpan->setPosition({size.width / 2, size.height / 2});
        _mainPanel->addChild(_zhuanpan);
    }
    if (!_rpg_acompass) {
        _rpg_acompass = std::make_unique<UIMovieClip>(CLIP_NAME);
        _rpg_acompass->setParent(_mainPanel);
        _rpg_acompass->setPosition(size.width / 2, size.height / 2);
    }
    _rpg_acompass->play(true);
    _loadSkin->setVisible(true);
    if (_contentTxt) _contentTxt->setString(text);
    _type = type;
}

void UILoading::hide() {
    _loadSkin->setVisible(false);
    // Dropping the clip, not just hiding it, makes the next show start with a new one.
    _rpg_acompass.reset();
}

// Also run by the destructor after an explicit call. The clip goes first because it sits on a
// panel of the layout released last.
void UILoading::finalize() {
    _rpg_acompass.reset();
    _zhuanpan = nullptr;
    if (_loadSkin) _loadSkin->finalize();
}

}  // namespace component

#pragma once
// The dialog frame of every second-level window: a top piece with the title
// and the close button, a middle piece tiled to any height and a bottom
// piece, over a dimming colour layer, in the normal or the tip look. The
// owner puts its content into the main panel. Closing hides the owner
// (type 0), or hides the frame and runs a callback (type 1).
#include <memory>
#include <string>

#include "component/UISkin.h"
#include "component/UITileWidget.h"
#include "component/UiServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/module/UiKit.h"

namespace component {

// Close type 0 hides the owner; type 1 hides the frame and runs callBack.
struct SecLvPanelBgOptions {
    int closeBtnType = 0;
    engine::Callback callBack;
};

class UISecLvPanelBg : public framework::PanelBackground {
public:
    static constexpr uint8_t DEFAULT_COLOR_OPACITY = 120;
    static constexpr int TITLE_FONT_SIZE = 24;
    static constexpr int END_PIECE_Z = 1;

    using Options = SecLvPanelBgOptions;

    // `hideOwner` is the owner's hide, run by a type-0 close.
    UISecLvPanelBg(UiServices& services, engine::Node* parent, engine::Callback hideOwner,
                   const Options& options = Options(), bool tipLook = false);
    ~UISecLvPanelBg() override;

    void setAliasTexParameters(bool tipLook);
    // The frame grows both ways around the middle piece's place in the layout.
    void setContentHeight(double height);
    void setTitle(const std::string& text, bool isImage = false,
                  const engine::Color3B& colour = {253, 235, 3});
    void hideCloseBtn(bool shown);
    void onCloseTouch();
    void setBackGroundColorOpacity(uint8_t opacity = DEFAULT_COLOR_OPACITY);
    void setVisible(bool visible);
    void setTouchEnabled(bool on);
    engine::Layout* getMainPanel() const { return _mainPanel; }
    void updateOtherPos();
    // Moves a dialog layout's "mainPanel" into the frame: a copy named
    // "panel" at z-order `z` that takes no touches, the original removed.
    // The copy, or null when the frame or the layout lacks its panel.
    engine::Widget* adoptMainPanel(UISkin& layout, int z);
    UISkin& skin() { return *_uiSkin; }
    UITileWidget& tileWidget() { return *_tileWidget; }
    engine::ImageView* frameTop() const { return _frameTop; }
    engine::ImageView* frameBottom() const { return _frameBottom; }
    engine::ImageView* frameMiddle() const { return _frameMiddle; }

    // The panel base's view of a background.
    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }
    void finalize() override;
    // The extra text of a full-screen title has no place here.
    void setIsShowName(bool show, const std::string& name = "", bool isImage = false,
                       const std::string& extra = "") override;
    void setCloseBtnStatus(bool shown) override { hideCloseBtn(shown); }
    engine::Node* getCloseBtn() override { return _closeBtn; }
    engine::Node* topAdaptivePanel() override { return nullptr; }
    double getBgTopY() override;
    void setBgType(game::ModulePanelBgType) override {}
    void setBgImg3Full() override {}
    void setBgImg3Tab() override {}
    void stopBgMove() override {}
    void setLocalZOrder(int z) override;
    void setNewbgImg3(engine::Node*, bool) override {}
    void adjustBootomBg(engine::Node*, engine::Node*, bool, bool) override {}
    void setNewbgImg(engine::Node*, bool) override {}
    void setBgColorOpacity(uint8_t opacity) override { setBackGroundColorOpacity(opacity); }

private:
    UiServices& _services;
    std::unique_ptr<UISkin> _uiSkin;
    engine::Callback _hideOwner;
    Options _options;
    bool _isTipBg = false;
    engine::Layout* _mainPanel = nullptr;
    engine::ImageView* _frameTop = nullptr;
    engine::ImageView* _frameMiddle = nullptr;
    engine::ImageView* _frameBottom = nullptr;
    engine::Text* _nameTxt = nullptr;
    engine::ImageView* _titleImg = nullptr;
    engine::Button* _closeBtn = nullptr;
    std::unique_ptr<UITileWidget> _tileWidget;
    engine::RefPtr<engine::Ref> _life;  // owner of the close button's handler
};

}  // namespace component

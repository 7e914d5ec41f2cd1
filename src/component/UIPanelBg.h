#pragma once
// The background of a full-screen panel: the screen-filling base image, a
// set of back images of which the variant chosen shows at most two, the
// title bar with a text or image title, the close button and the slowly
// scrolling battle backdrop.
#include <array>
#include <memory>
#include <string>

#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/module/UiKit.h"

namespace component {

class UIPanelBg : public framework::PanelBackground {
public:
    static constexpr int TITLE_Z = 10008;
    static constexpr int BATTLE_PANEL_Z = 2;
    static constexpr double TAB_HEIGHT = 110;
    static constexpr int BACKDROP_STEP_MS = 5;
    static constexpr const char* BASE_IMAGE = "bg/ui/Bg_background";
    static constexpr const char* BATTLE_IMAGE = "bg/ui/BattleBgImg";

    // `onClose` (may be empty) runs when the close button is tapped.
    UIPanelBg(UiServices& services, engine::Node* parent, engine::Callback onClose);
    ~UIPanelBg() override;

    game::ModulePanelBgType bgType() const { return _bgType; }
    engine::Widget* image(const char* name) { return _uiSkin->getChildByName(name); }
    // The two backdrop images once BATTLE has been selected.
    engine::ImageView* backdrop(int index) const { return _backdrop[index].get(); }
    bool isBackdropMoving() const;
    void moveBg();
    void onCloseTouch();
    void setDownLineStatus(bool shown = false);
    void setVisible(bool visible);

    void show() override;
    void hide() override { setVisible(false); }
    void finalize() override;
    void setIsShowName(bool show, const std::string& name = "", bool isImage = false,
                       const std::string& extra = "") override;
    void setCloseBtnStatus(bool shown) override;
    engine::Node* getCloseBtn() override;
    engine::Node* topAdaptivePanel() override;
    double getBgTopY() override;
    void setBgType(game::ModulePanelBgType type) override;
    void setBgImg3Full() override {}
    void setBgImg3Tab() override;
    void stopBgMove() override;
    void setLocalZOrder(int z) override;
    void setNewbgImg3(engine::Node* widget, bool line) override;
    void adjustBootomBg(engine::Node* widget, engine::Node* reference, bool hide, bool line) override;
    void setNewbgImg(engine::Node* widget, bool noLine) override;
    void setBgColorOpacity(uint8_t) override {}

private:
    void createBackdrop();

    UiServices& _services;
    std::unique_ptr<UISkin> _uiSkin;
    engine::Callback _closeCallback;
    game::ModulePanelBgType _bgType = game::ModulePanelBgType::BACK;
    std::array<engine::Widget*, 9> _bgImgMap{};
    std::array<engine::RefPtr<engine::ImageView>, 2> _backdrop;
    engine::RefPtr<engine::Ref> _life;  // owner of the backdrop timer and the close handler
    engine::Callback _move;             // the backdrop timer's key
};

}  // namespace component

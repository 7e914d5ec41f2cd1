#pragma once
// The items-obtained dialog: a dialog frame with a glow behind it on a
// 640 x 960 layer, the layout "UIGetProp" over it with rows of up to five
// item icons and their names, and an OK button. It pops in on show and
// closes only through OK, which hides it and calls the callback of the last
// show. One dialog is made per owner and shown again for every reward; the
// owner calls removeFromParent when it goes.
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Layout.h"

namespace framework {
class BasicPanel;
}

namespace component {

class UICCBLayer;
class UIMovieClip;
class UISecLvPanelBg;
class UISkin;
struct UiServices;

class UIGetProp : public engine::Ref {
public:
    static constexpr double FRAME_HEIGHT = 560;
    static constexpr int TITLE_TEXT = 338;
    static constexpr int EFFECT_DELAY_MS = 60;
    static constexpr const char* SHOW_TITLE = "获得物品";
    static constexpr const char* GLOW_EFFECT = "rgb-res-light";

    // `panel` owns the item icons (their taps open popups on it).
    UIGetProp(UiServices& services, engine::Node* parent, framework::BasicPanel* panel,
              engine::Callback callback = {});
    ~UIGetProp() override;

    // The callback replaces the one given before, also when it is empty.
    void show(const engine::Value& rewards, engine::Callback callback = {});
    void renderAllGoods(const engine::Value& rewards);
    void playAction(engine::Callback callback);
    void playEffect();
    void hide();
    void setTitle(const std::string& text);
    void removeFromParent();
    // The frame clip "rpg-Criticalpoints" once on the main panel, hidden when it ends.
    void createEffect();
    // The icon list to its bottom over 2.5 s, slowing down at the end.
    void scrollToEnd();

    engine::Widget* getChildByName(const std::string& path) const;
    UISecLvPanelBg* getFrame() const { return _secLvBg.get(); }
    engine::Layout* getLayer() const { return _parent.get(); }
    UICCBLayer* getGlow() const { return _glow.get(); }

private:
    void onSure();

    UiServices& _services;
    framework::BasicPanel* _panel;
    engine::Callback _callfunc;
    std::unique_ptr<UISkin> _uiSkin;
    engine::RefPtr<engine::Layout> _parent;
    std::unique_ptr<UISecLvPanelBg> _secLvBg;
    engine::RefPtr<UICCBLayer> _glow;
    std::unique_ptr<UIMovieClip> _movieChip;
};

}  // namespace component

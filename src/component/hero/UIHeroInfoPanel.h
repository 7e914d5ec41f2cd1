#pragma once
// The card of a hero type that a tapped hero icon opens: the type's name in
// its quality colour, "Lv.1", its three ratings, its icon, its six
// attributes as a hero of that type has them at level 1 with no star
// (scaled by the player's command), and its talent text and badge, in a
// second-level dialog titled "武将信息". Its close button hides it; it is
// released 1 ms later. It keeps itself alive until then, or until the tree
// it stands in is cleaned up.
#include <cstdint>
#include <memory>

#include "component/SelfHold.h"
#include "component/UIIcon.h"
#include "component/UISkin.h"
#include "engine/core/Ref.h"

namespace framework {
class BasicPanel;
}

namespace component {

class UISecLvPanelBg;
struct UiServices;

class UIHeroInfoPanel : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UIHeroInfoPanel";
    static constexpr const char* TITLE = "武将信息";
    static constexpr double CONTENT_HEIGHT = 450;
    static constexpr uint8_t BACKGROUND_OPACITY = 120;
    static constexpr int Z_ORDER = 100;
    static constexpr int PANEL_Z = 10;
    static constexpr int CLOSE_DELAY_MS = 1;

    // Builds and shows the card of the hero type on the panel.
    static engine::RefPtr<UIHeroInfoPanel> create(UiServices& services,
                                                  framework::BasicPanel& panel, int64_t heroType);
    ~UIHeroInfoPanel() override;

    void hide();
    void finalize();
    bool isVisible() const;
    int64_t getHeroType() const { return _heroType; }
    // A widget of the card's content ("<path>" below its main panel).
    engine::Widget* getChildByName(const std::string& path) const;

private:
    UIHeroInfoPanel(UiServices& services, framework::BasicPanel& panel, int64_t heroType);
    void draw(framework::BasicPanel& panel);

    UiServices& _services;
    UISkin _skin;
    std::unique_ptr<UISecLvPanelBg> _frame;
    engine::Widget* _panel = nullptr;  // the adopted main panel, held by the frame
    engine::RefPtr<UIIcon> _icon;
    int64_t _heroType = 0;
    SelfHold _self;
};

}  // namespace component

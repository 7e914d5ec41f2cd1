#pragma once
// The list of the player's heroes that a host panel lays over itself, in one
// of three modes. Training: every hero but the experience cards, each row's
// button opening the training screen for it. Battle: the same rows, placed
// heroes first in position order, each row's button putting its hero on the
// host's current position or taking a placed one off (300000). Material:
// the heroes on no position, experience cards first, each with the
// experience it gives when eaten and a box to tick it as food, up to the
// store's feed limit; the confirm button hands the ticked heroes to the
// level-up screen through the hero store and hides the list. In every mode
// the unplaced heroes stand by quality, higher first.
//
// The host creates the list once and then only refreshes it with
// updateView; the list follows the store's hero updates itself while it is
// shown (rebuilt from the store in the same mode, leaving out the heroes
// the host held back when it opened the list), until destory(). Each row's
// button is published on the host as "trainBtn<row>" for the tutorial, and
// the host is marked so that a tapped hero icon opens its tip, not its card.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "component/UIIcon.h"
#include "component/UISkin.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace framework {
class BasicPanel;
}

namespace game {
class HeroProxy;
}

namespace component {

struct UiServices;

// What a battle-mode host offers: the position a picked hero goes to.
class HeroListHost {
public:
    virtual ~HeroListHost() = default;
    virtual int getCurPos() = 0;
};

class UIHeroPanel : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UIHeroPanel";
    static constexpr int Train = 1;
    static constexpr int Battle = 2;
    static constexpr int Material = 3;
    static constexpr const char* BTN_A_NORMAL = "images/gui/Btn_A_Mini_none.png";
    static constexpr const char* BTN_A_PRESSE = "images/gui/Btn_A_Mini_down.png";
    static constexpr const char* BTN_B_NORMAL = "images/gui/Btn_B_Mini_none.png";
    static constexpr const char* BTN_B_PRESSE = "images/gui/Btn_B_Mini_down.png";
    static constexpr const char* NOT_BATTLE = "images/component/notBattle.png";
    static constexpr int TRAIN_TEXT = 290003;
    static constexpr int PUT_ON_TEXT = 290004;
    static constexpr int TAKE_OFF_TEXT = 290005;
    static constexpr double STAR_LENGTH = 170;
    // Above everything else of the host.
    static constexpr int Z_ORDER = 20;

    // `heroes`: the hero records handed over (a map or a list); `extra`: the
    // experience the levelled hero still needs (material mode).
    UIHeroPanel(framework::BasicPanel& host, UiServices& services, const engine::Value& heroes,
                int mode = Train, const engine::Value& extra = engine::Value());
    ~UIHeroPanel() override;

    void updateView(const engine::Value& heroes, int mode = Train,
                    const engine::Value& extra = engine::Value());
    void hide();
    bool isShown() const;
    // The layout's parts the host sizes to its screen.
    engine::Widget* getRootNode() const;
    engine::ListView* getListView() const;
    engine::Widget* getBottomPanel() const;
    engine::Widget* getBgImg() const;
    void destory();

    int getMode() const { return _mode; }
    // The records in row order, as last drawn.
    const engine::Value& getRows() const { return _rows; }
    // The ticked heroes: heroDbId -> record.
    const engine::Value& getChoice() const { return _choice; }
    // The row's button, its check box (the row counted from 1).
    engine::Widget* rowButton(int row) const;
    engine::Widget* rowCheckBox(int row) const;

    void chooseMaterial(const engine::Value& record, bool wasTicked);
    void onSureTouch();
    void onBuyTouch();
    void onZrTouch();
    void onRowTouch(const engine::Value& touch);
    void updateData();

private:
    game::HeroProxy* heroes() const;
    engine::Value sortRows(const engine::Value& heroes) const;
    void renderRow(const engine::Value& args);
    void drawBottom();
    void openModule(std::string_view moduleName, const engine::Value& extraMsg);
    int64_t eatenExpOfChoice() const;

    framework::BasicPanel& _host;
    UiServices& _services;
    UISkin _skin;
    int _mode = Train;
    engine::Value _extra;
    // Held heroes the host left out of the collection when it last opened the list.
    std::set<std::string> _heldBack;
    engine::Value _rows = engine::Value::list();
    engine::Value _choice = engine::Value::map();
    int _chooseCount = 0;
    std::map<engine::Widget*, engine::RefPtr<UIIcon>> _icons;
    std::map<int, engine::Widget*> _rowItems;
    engine::Callback _onHeroUpdate;
};

}  // namespace component

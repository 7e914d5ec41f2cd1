#pragma once
// The hero encyclopedia's panel. The list at the bottom holds every hero
// type that is no experience card, in id order, each with its icon and its
// name in its quality colour; the row tapped last carries the selection frame
// and the part above shows its hero: portrait, name and the three base
// attributes. The selection lives as long as the panel, so hiding and
// showing the screen keeps it; a scrolled list hands its row widgets to
// other rows, so the frame follows the selected index, not a widget.
#include <memory>
#include <string>
#include <vector>

#include "component/RowIcons.h"
#include "component/UIParticle.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/ConfigTable.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class HeroPokedexPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroPokedexPanel";
    static constexpr const char* TITLE_IMAGE = "tujian";
    static constexpr const char* SELECT_FRAME = "images/component/select_box.png";
    static constexpr const char* FRAME_NAME = "selectFrame";
    static constexpr const char* SPARKS = "huohua";
    static constexpr int SPARKS_Z_ORDER = 100;

    HeroPokedexPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "HeroPokedexPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void renderItem(const engine::Value& args);
    void onRowTouch(const engine::Value& touch);

    // The type ids of the listed heroes, in list order.
    std::vector<int64_t> getListedIds();
    // From 1.
    int getSelectedIndex();
    // Whether a row widget's icon carries the selection frame.
    static bool isFramed(engine::Widget* row) {
        engine::Node* icon = child(row, "iconImg");
        return icon && icon->getChildByName(FRAME_NAME);
    }

private:
    void showHero(int index);
    void setFrame(engine::Widget* row, bool on);

    std::vector<ConfigRow> _rows;
    int _selected = 1;
    engine::WeakRef<engine::Widget> _framedRow;
    bool _shownBefore = false;
    component::RowIcons _icons;
    std::unique_ptr<component::UIParticle> _sparks;
};

}  // namespace game

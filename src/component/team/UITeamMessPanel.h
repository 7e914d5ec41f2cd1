#pragma once
// The slot chooser of the troop set-up components: a dialog over the host
// panel's parent listing, three to a row, the soldier types the player still
// has free with the number left of each; the player picks a type, sets a
// count on the slider (at most the command limit: the player's command plus
// the counsellor's) and confirms, and the chooser hands (slot, type, count)
// to its owner. Give-up, confirm and the frame's close all close it; the
// dialog hides 60 ms later, and the owner keeps it for the next opening
// (updateData), which scrolls back to the top and preselects the first type.
#include <cstdint>
#include <functional>
#include <memory>

#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace framework {
class BasicPanel;
}

namespace component {
class UIMoveBtn;
}

namespace game {

class UITeamMessPanel : public engine::Ref {
public:
    using Confirm = std::function<void(int slot, int64_t typeId, int64_t count)>;
    static constexpr const char* LAYOUT = "UITeamMessPanel";
    static constexpr const char* TITLE_IMAGE = "teamNew7";
    static constexpr double FRAME_HEIGHT = 800;
    static constexpr int FRAME_Z = 5;
    static constexpr int LAYOUT_Z = 100;
    static constexpr int CELLS_PER_ROW = 3;
    static constexpr double DOT_SCALE = 0.8;
    static constexpr int HIDE_DELAY_MS = 60;

    // The list holds {typeid, num, sort} by sort; the host is the panel the
    // owning set-up component lies on; counsellor 0 adds no command.
    UITeamMessPanel(component::UiServices& services, framework::BasicPanel& host,
                    const engine::Value& list, int slot, Confirm confirm,
                    int64_t counsellorId = 0);
    ~UITeamMessPanel() override;

    void updateData(const engine::Value& list, int slot, int64_t counsellorId = 0);
    void onCellTouch(engine::Widget* cell);
    void onSliderMove(const engine::Value& count);
    void onGiveUpTouch();
    void onSureTouch();
    void onCloseTouch();
    // A widget of the dialog ("mainPanel/<path>").
    engine::Widget* getChildByName(const std::string& path) const;
    bool isVisible() const;
    int64_t getCommandLimit() const { return _limit; }
    void finalize();

private:
    void renderRow(const engine::Value& args);
    void selectFirstCell();
    void close();
    void hideLater();
    void setRest(engine::Widget* cell, int64_t rest) const;
    void showMark(engine::Widget* cell, bool shown) const;

    component::UiServices& _services;
    framework::BasicPanel& _host;
    engine::RefPtr<engine::Ref> _life;
    std::unique_ptr<component::UISkin> _skin;
    std::unique_ptr<component::UISecLvPanelBg> _frame;
    engine::RefPtr<component::UIMoveBtn> _slider;
    engine::ListView* _listView = nullptr;
    Confirm _confirm;
    int _slot = 1;
    int64_t _limit = 0;
    engine::WeakRef<engine::Widget> _current;
    int64_t _chosenType = 0;
    int64_t _chosenCount = 0;
    engine::Callback _hideCall;
};

}  // namespace game

#pragma once
// The equipment upgrade of the generals screen: one item with its current
// and next bonus and its experience bar, the stored items that can be fed to
// it (never the item itself, never a worn one) in rows of four with the
// experience each is worth, chosen one by one or by quality through the
// filter dialog, their total, and the upgrade request. The client foresees
// no level: when the server's new level and experience arrive as an
// equipment change, the bar runs through every level gained, the name and
// values following each step, while the experience label counts along.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "component/UIMovieClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "modules/equip/panel/EquipItemLook.h"
#include "modules/equip/panel/EquipLoadingBar.h"

namespace engine {
class ListView;
}

namespace game {

class EquipUpNewPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EquipUpNewPanel";
    static constexpr const char* TITLE_IMAGE = "equipup";
    static constexpr const char* BAR_IMAGE = "images/equip/lodingbar.png";
    static constexpr const char* CLOSE_IMAGE = "images/component/Btn_close.png";
    static constexpr const char* LEVEL_FONT = "ui/images/fonts/equipLv.png";
    static constexpr int LEVEL_FONT_WIDTH = 18, LEVEL_FONT_HEIGHT = 22;
    static constexpr const char* FIRE_CLIP = "rpg-small-fire";
    static constexpr const char* BEAM_CLIP = "rpg-the-light-beam";
    static constexpr const char* BLAST_CLIP = "rpg-blasting";
    static constexpr int CELLS_PER_ROW = 4;
    static constexpr int QUALITIES = 5;
    // A fed item of this quality or more that has an attribute asks first.
    static constexpr int64_t ASKING_QUALITY = 4;
    static constexpr int LABEL_TICK_MS = 60;
    static constexpr int TOTAL_DELAY_MS = 30;
    static constexpr const char* TOP = "mainPanle/topPanel/";
    static constexpr const char* FILTER = "maskPanel/filterPanel/";
    // The quality toggles of the filter dialog, qualities 1 to 5, then all.
    static constexpr const char* TOGGLES[] = {"whiteBtn", "greenBtn", "blueBtn", "violetBtn",
                                              "orangeBtn", "allBtn"};

    EquipUpNewPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "EquipUpNewPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    // With an item id (the opening) the top is set at once; without, the
    // same item's top is refreshed with the bar's run. Both rebuild the list
    // with no filter.
    void onOpenUpPanel(const engine::Value& id = engine::Value());
    void updateTopInfo(bool refreshing);
    // The filter: quality -> chosen; none chooses nothing.
    void updateListData(const std::map<int, bool>& filter = {});
    void playEquipLvUpEffect();

    void renderRow(const engine::Value& args);
    void onCellTouch(const engine::Value& touch);
    void onUpTouch(const engine::Value& touch);
    void onUpSure();
    void onChooseTouch(const engine::Value& touch);
    void onToggleTouch(const engine::Value& touch);
    void onSubmitTouch(const engine::Value& touch);
    void onFilterCloseTouch(const engine::Value& touch);
    void onLabelTick();
    void onShowTotal();
    void onBarEnd();
    void onLevelStep(const engine::Value& level);
    void onBlastEnd();
    void onBeamEnd();

    // The ids chosen, in the order chosen; the listed items; the total.
    engine::Value getUseids();
    engine::Value getListedItems();
    int64_t getTotalExp();
    int64_t feedValue(const engine::Value& item);
    EquipLoadingBar* getLoadingBar();

private:
    struct Snapshot {
        int64_t lv = 0;
        std::string str;
        std::string currentVale;
        std::string nextValue;
        std::string percentStr;
        double percent = 0;
        int64_t ID = 0;
    };
    engine::Value currentItem();
    std::string bonusText(int64_t rowId, int64_t attribute);
    void fillCell(engine::Widget* cell, const engine::Value& item);
    void setMark(const char* toggle, bool on);
    void showFilter(bool shown);
    void stopBar();

    engine::Value _currId;
    std::map<int, bool> tb;
    engine::Value useids = engine::Value::list();
    std::map<int, bool> choosePanel;
    bool _isFull = false;
    Snapshot oldData;
    int64_t currentMaxExp = 0;
    engine::RefPtr<EquipLoadingBar> lodingBar;
    // The label timer's callback as taken, which is also its key to stop it.
    engine::Callback _labelTick;
    engine::Value _listed = engine::Value::list();
    engine::ListView* _listView = nullptr;
    EquipFrameEffects _effects;
    std::unique_ptr<component::UIMovieClip> _fire;
    std::unique_ptr<component::UIMovieClip> _beam;
    std::unique_ptr<component::UIMovieClip> _blast;
};

}  // namespace game

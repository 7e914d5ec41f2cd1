#pragma once
// The choice of counsellors for the advance's empty slots: one entry per
// free copy of each candidate, in candidate order, two to a row, each with
// its tick box. At most the empty slots' count (the store's maxNum when the
// choice shows) may be ticked; the confirm hands the ticked entries (entry
// number -> type) to the advance panel.
#include <cstdint>
#include <map>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class ChoosePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ChoosePanel";
    static constexpr int CONTENT_HEIGHT = 600;
    static constexpr int TITLE_TEXT = 270054;
    static constexpr int CONFIRM_TEXT = 270021;
    static constexpr int TOO_MANY_TEXT = 270046;

    ChoosePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ChoosePanel") {}

    void initPanel() override;
    // The candidates: {typeId, count} in order.
    void onShowHandler(const engine::Value& candidates) override;

    void checkBoxCall(const engine::Value& touch);
    void chooseCallBack();
    void renderRow(const engine::Value& args);
    int64_t getMost();
    // Entry number -> type of every entry offered.
    const std::map<int64_t, int64_t>& getEntries() {
        GC_PANEL_GUARD(_entries);
        return _entries;
    }

private:
    engine::ListView* _listView = nullptr;
    std::map<int64_t, int64_t> _entries;
    std::map<int64_t, int64_t> _ticked;
    int64_t _most = 0;
};

}  // namespace game

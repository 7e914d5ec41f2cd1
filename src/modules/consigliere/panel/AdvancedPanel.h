#pragma once
// A counsellor's upgrade along one CounsellorLvConfig step, over the card:
// the type now and the type it becomes side by side, the step's materials
// with the counts needed and held, and the upgrade button. The step's state
// is worked out once per showing: with `goldlevelup` 0 a short material
// refuses (text 270013) and otherwise the upgrade is sent; with 1 every
// material held sends at once and a shortage opens the gold purchase with
// the short materials priced by GOLD_EACH, the price kept in the store.
#include <cstdint>
#include <map>
#include <string>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/consigliere/panel/ConsigliereCard.h"

namespace game {

class AdvancedPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "AdvancedPanel";
    static constexpr const char* TITLE_IMAGE = "legshare";
    static constexpr int MATERIALS = 5;
    static constexpr int CAPTION_TEXT = 270015;
    static constexpr int BUY_TEXT = 270027;
    static constexpr int UPGRADE_TEXT = 270028;
    static constexpr int RETURN_TEXT = 270029;
    static constexpr int SHORT_TEXT = 270013;
    static const std::map<int64_t, int64_t> GOLD_EACH;

    enum State {
        noUesCoinAndNoMaterial = 1,
        noUesCoinAndYesMaterial = 2,
        canUesCoinAndNoMaterial = 3,
        canUesCoinAndYesMaterial = 4,
    };

    AdvancedPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "AdvancedPanel") {}

    void finalize() override;
    void initPanel() override;
    // The level-up row, as a record.
    void onShowHandler(const engine::Value& row) override;
    void onClosePanelHandler() override;

    void showTips();
    void upgradeSuccess();
    int64_t getUpId();
    int getState();

private:
    void drawColumn(const std::string& column, int64_t typeId);
    void updateNeed(const engine::Value& row);

    component::RowIcons _icons;
    consigliere::SkillIcons _skills;
    engine::Value _shortage = engine::Value::list();
    int64_t _upId = 0;
    int _state = noUesCoinAndNoMaterial;
};

}  // namespace game

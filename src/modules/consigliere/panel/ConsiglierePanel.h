#pragma once
// The counsellor screen's list: five tabs (every counsellor, then qualities
// 1, 2, 3 and 4 or above), the total of copies held on the first tab, and
// one row per counsellor with its picture, stars, properties, skill, copies
// held and posted and, with none free, the in-battle mark. A row opens the
// counsellor's card with the management buttons; the bottom buttons lead to
// the gallery, the recruiting, the resolve by quality and the advance. Every show starts on the first tab.
#include <cstdint>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/consigliere/panel/ConsigliereCard.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class ConsiglierePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ConsiglierePanel";
    static constexpr const char* TITLE_IMAGE = "consigliere";
    static constexpr int TABS = 5;
    static constexpr int FIRST_TAB_TEXT = 270000;
    static constexpr int FIRST_BUTTON_TEXT = 270005;
    static constexpr int BUTTONS = 4;
    static constexpr int HELD_TEXT = 270016;
    static constexpr int POSTED_TEXT = 270017;
    static constexpr int RESOLVED_TEXT = 270026;
    static constexpr int RESOLVE_BUTTON = 3;
    static constexpr int ADVANCE_BUTTON = 4;

    ConsiglierePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ConsiglierePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // The store changed: the badge and the shown tab again.
    void updateView();
    void topBtnCall(const engine::Value& touch);
    void bottomBtnCall(const engine::Value& touch);
    void renderItemPanel(const engine::Value& args);
    void showIconInfo(const engine::Value& touch);
    // The resolve confirmation with {type, data}.
    void showOtherView(const engine::Value& data);
    // A resolve went through: its pop-ups and the card close.
    void resolveSuccess();
    int getSelectedTab();

private:
    void selectTab(int tab);
    void drawBadge();
    void renderList();

    engine::ListView* _listView = nullptr;
    consigliere::SkillIcons _skills;
    int _tab = 1;
};

}  // namespace game

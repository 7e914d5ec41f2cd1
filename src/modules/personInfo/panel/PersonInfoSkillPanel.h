#pragma once
// The commander screen's skills tab: the twelve skills of SkillConfig with
// their levels, each raised one level with skill books (or gold for the
// books missing, after asking), the reset of every skill for gold, and the
// way to the shop's books. The tab tests the level and book needs of
// SkillLevelConfig before it asks; the server decides and SkillProxy keeps
// its answers. A later show renders again only when the player's level or
// book count changed since the tab was built or the screen last closed on it.
// `item1` is the first row, where the tutorial points.
#include <map>
#include <vector>

#include "component/UICCBLayer.h"
#include "component/UIIcon.h"
#include "component/UITip.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/RechargeAsker.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class PersonInfoSkillPanel : public framework::BasicPanel, public RechargeAsker {
public:
    static constexpr const char* NAME = "PersonInfoSkillPanel";
    static constexpr int SKILL_BOOK = 4012;
    static constexpr int BOOK_PRICE = 9;
    static constexpr int TOP_LEVEL = 80;
    static constexpr int LEVEL_TEXT = 529;
    static constexpr int UP_TEXT = 580;
    static constexpr int TOP_TEXT = 581;
    static constexpr int BUY_BOOKS_TEXT = 546;
    static constexpr int RESET_TEXT = 536;
    static constexpr int RAISED_TEXT = 542;
    static constexpr int RESET_DONE_TEXT = 543;
    static constexpr const char* SUCCESS_EFFECT = "rpg-button";

    PersonInfoSkillPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "PersonInfoSkillPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onTabChangeEvent(framework::TabControlInterface& tabControl, engine::Node* widget) override;

    void onSkillListResp(const engine::Value& list);
    void onSkillUpResp(const engine::Value& list);
    void onSkillResetResp(const engine::Value& list);
    void onUpdateSkillInfo();
    void onHide();
    void onUpTouch(const engine::Value& touch);
    void onBuyBooksConfirmed(const engine::Value& record);
    void onResetTouch();
    void onResetConfirmed();
    void onBuyBooksTouch();
    void onRowTouch(const engine::Value& touch);
    void isShowRechargeUI(const engine::Value& record) override;

    engine::Widget* getRow(int64_t skillId);
    engine::Widget* getItem1();
    engine::Value skillTip(int64_t skillId);

private:
    void renderList();
    void renderRow(engine::Widget* row, const ConfigRow& skill);
    void onRenderOneItem(int64_t skillId);
    int64_t levelOf(int64_t skillId);
    int64_t books();
    int64_t playerLevel();
    void send(const engine::Value& record);

    engine::ListView* _listView = nullptr;
    engine::RefPtr<engine::Widget> _model;
    std::map<int64_t, engine::WeakRef<engine::Widget>> _rows;
    std::map<int64_t, engine::RefPtr<component::UIIcon>> _icons;
    std::map<int64_t, engine::RefPtr<component::UICCBLayer>> _effects;
    engine::WeakRef<engine::Widget> _item1;
    engine::WeakRef<component::UITip> _tip;
    std::vector<ConfigRow> _steps;
    engine::Value _skillInfos;
    bool _built = false;
    int64_t _notedLevel = -1;
    int64_t _notedBooks = -1;
};

}  // namespace game

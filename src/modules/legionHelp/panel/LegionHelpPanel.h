#pragma once
// The legion's open help requests, the player's own first, then by the
// building type being upgraded, highest first; a request already helped as
// often as the legion level allows is left out. Each row names the asker
// and the building, counts the helps against the limit and, on another
// member's request, offers to help it: the row goes at once. Helping all
// asks the server for every other member's listed request and keeps only
// the player's own rows once the server has accepted.
#include <map>

#include "component/UIHeadImg.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ZeroDivisors.h"

namespace engine {
class ListView;
}

namespace game {

class LegionHelpPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionHelpPanel";
    static constexpr const char* TITLE_IMAGE = "juntuanbangzhu";
    static constexpr const char* HELP_HIM_TEXT = "帮他升级";
    static constexpr const char* NOTHING_TO_HELP_TOAST = "还没收到任何请求帮助信息！";

    LegionHelpPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "LegionHelpPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    // A request list of the server; replaces the shown one.
    void updateBuildHelpInfos(const engine::Value& infos);
    void onHelpResp();
    void renderRow(const engine::Value& args);
    void onHelpTouch(const engine::Value& touch);
    void onHelpAllTouch();
    // The shown requests, in list order, each marked `own`.
    engine::Value getShownList() {
        GC_PANEL_GUARD(engine::Value::list());
        return _list;
    }

private:
    void drawList();
    std::string buildingName(int64_t type);

    engine::ListView* _listView = nullptr;
    framework::ZeroDivisors _zeroDivisors;
    engine::Value _list = engine::Value::list();
    bool _helpAllAsked = false;
    std::map<const engine::Node*, engine::RefPtr<component::UIHeadImg>> _heads;
};

}  // namespace game

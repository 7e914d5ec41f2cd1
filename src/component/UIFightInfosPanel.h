#pragma once
// The list of legion melee report rows of the battlefield's tabs, loaded
// onto a host panel between the host's tab bar and its bottom bar
// ("PanelDown"). A duel shows its time, both sides' legions, players and
// shares left, the player's own mark on his side and the attacker's result
// (lost, won, or a streak with its length); an elimination and the winner
// are one coloured line each, centred. Rows of the player's legion or of
// the player stand on the lit background. Row widgets are reused.
#include <map>
#include <memory>
#include <string>

#include "component/UIRichLabel.h"
#include "component/UiServices.h"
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

class UISkin;

class UIFightInfosPanel : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UIFightInfosPanel";
    static constexpr const char* SELF_BG = "images/guiNew/LvItem_self.png";
    static constexpr const char* OTHER_BG = "images/guiNew/LvItem_other.png";
    static constexpr int LINE_FONT = 22;
    static constexpr int BG_BLINK_MS = 30;

    UIFightInfosPanel(UiServices& services, framework::BasicPanel& host, const engine::Value& rows);
    ~UIFightInfosPanel() override;

    // Draws the list again from these rows (none: an empty list).
    void updateData(const engine::Value& rows);
    void finalize();
    engine::Widget* getChildByName(const std::string& path) const;

    // Called by the list rendering with [obj, item, record, index].
    void renderItem(const engine::Value& args);

private:
    void drawDuel(engine::Widget* row, const engine::Value& duel);
    void drawLine(engine::Widget* row, const char* panel, const engine::Value& segments);
    void drawBackground(engine::Widget* row, int64_t actorType);

    UiServices& _services;
    framework::BasicPanel& _host;
    std::unique_ptr<UISkin> _skin;
    engine::ListView* _listView = nullptr;
    std::map<const engine::Widget*, engine::RefPtr<UIRichLabel>> _lines;
    std::map<const engine::Widget*, int64_t> _actorTypes;
};

}  // namespace component

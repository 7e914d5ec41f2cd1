#pragma once
// The list of the server-wide battle activities that the activity centre
// and the legion combat centre show in a tab: the layout
// "UIBattleActivityPanel" under the host panel, one row per record (its
// picture "bg/activity/<icon>.webp", name, description and an open or
// closed label). Tapping a world boss row (or a row of a type without a
// screen of its own) opens WorldBossModule with the record and remembers
// its activity; tapping a legion melee row asks for the melee's status
// (always activity 2), which a player without a legion is refused with a
// toast; the status answer raises PROXY_OPENWARLORDS, which opens the lobby.
//
// The host makes it on the first show of its tab, calls updateData on later
// shows and finalize from its own finalize; the host outlives it.
#include <memory>
#include <string>

#include "component/UiServices.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {
class ListView;
class Node;
class Widget;
}  // namespace engine

namespace framework {
class BasicPanel;
class BasicProxy;
}  // namespace framework

namespace component {

class UISkin;

class UIBattleActivityPanel : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UIBattleActivityPanel";
    static constexpr int CLOSED_TEXT = 280137;
    static constexpr int OPEN_TEXT = 280138;
    static constexpr int NO_LEGION_TEXT = 280139;

    // Without a top widget the list reaches up to GlobalConfig::tabsMaxHeight.
    UIBattleActivityPanel(UiServices& services, framework::BasicPanel& host, const engine::Value& list,
                          engine::Node* top = nullptr);
    ~UIBattleActivityPanel() override;

    // Shows the list again with these records.
    void updateData(const engine::Value& list);
    void hide();
    void finalize();

    bool isVisible() const;
    engine::Widget* getChildByName(const std::string& path) const;

    // Called by the list rendering with [obj, item, record, index].
    void renderItem(const engine::Value& args);
    void onRowTouch(const engine::Value& touch);
    void onOpenWarlords(const engine::Value& data);

private:
    framework::BasicProxy* store() const;
    void openModule(std::string_view moduleName, const engine::Value& extraMsg);

    UiServices& _services;
    framework::BasicPanel& _host;
    std::unique_ptr<UISkin> _skin;
    engine::ListView* _listView = nullptr;
    engine::Callback _openListener;
};

}  // namespace component

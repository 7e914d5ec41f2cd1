#pragma once
// The frame the ordnance pop-ups share: their layout on the host's parent
// inside the second-level dialog frame (whose close button hides them), the
// icons they show, and buttons that act (most of them by calling the host
// with the record the pop-up was opened with) and close the pop-up. Hiding releases the layout on a
// one-shot timer of 1 ms, once the current touch has been handled.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "component/UIIcon.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "component/WatchOrdnanceHost.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace framework {
class BasicPanel;
}

namespace component {

struct UiServices;

class OrdnancePopup : public engine::Ref {
public:
    static constexpr int PANEL_Z = 10;
    static constexpr int64_t RELEASE_DELAY_MS = 1;

    ~OrdnancePopup() override;
    void hide();
    void finalize();
    bool isVisible() const;
    // A widget of the pop-up's panel ("mainPanel/<path>" of the layout).
    engine::Widget* getChildByName(const std::string& path) const;
    const engine::Value& getRecord() const { return _record; }

protected:
    using Handler = void (WatchOrdnanceHost::*)(const engine::Value&);

    OrdnancePopup(const char* kind, UiServices& services, engine::Node* parent, framework::BasicPanel& host,
                  const engine::Value& record, const char* layout, int titleText, double height);
    // The record's icon in "iconContainer", without its count and not tappable.
    void showIcon();
    // An icon of the record centred in the holder, without its count and not tappable.
    void addIcon(engine::Widget* holder, const engine::Value& record);
    // The button runs the action, then hides the pop-up.
    void wire(const char* path, std::function<void()> action);
    // The button calls the host's handler with the record, then hides the pop-up.
    void wireHost(const char* path, Handler handler);
    void setContentHeight(double height);
    void setShown(const char* path, bool shown);
    // Shown, but greyed and deaf.
    void setDimmed(const char* path, bool dimmed);
    void setText(const char* path, const std::string& text);
    // The layout's main panel as the frame holds it.
    engine::Widget* panel() const { return _panel; }

    UiServices& _services;
    framework::BasicPanel& _host;
    engine::Value _record;

private:
    void releaseLayout() { finalize(); }

    engine::RefPtr<engine::Ref> _life;
    std::unique_ptr<UISkin> _skin;
    std::unique_ptr<UISecLvPanelBg> _frame;
    engine::Widget* _panel = nullptr;  // the copied main panel, held by the frame
    std::vector<engine::RefPtr<UIIcon>> _icons;
};

}  // namespace component

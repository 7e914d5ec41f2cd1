#pragma once
// The mail window's frame: the full background titled "youjian", its close
// button (which closes the window) and the tab strip of the four lists:
// received, sent, reports and system, in that order. The tab choice, on
// every opening and on every new count while the frame is shown, shows each
// kind's unread count on its tab's badge and selects the first tab in that
// order with unread mail (the received tab when none has).
#include <cstdint>

#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class MailListPanel;

class MailPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "MailPanel";
    static constexpr const char* TITLE_IMAGE = "youjian";
    static constexpr int FIRST_TAB_TEXT = 1219;

    MailPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "MailPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    // The tab choice over the unread counts {system, sent, received, report}.
    void onOpenModule(const engine::Value& counts);
    // Selects the tab of a mail kind and refreshes its list and the strip.
    void selectKind(int64_t kind);
    // The list panel of a kind, or null.
    MailListPanel* listOfKind(int64_t kind);
    void setBadge(int64_t kind, int64_t unread);
    void hideWithTab();
    // Once the frame is shown again: its selected tab too.
    void showCurrentTab();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
    bool _target = false;
};

}  // namespace game

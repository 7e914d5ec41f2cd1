#pragma once
// The mail window's tab of the battle reports.
#include "game/proxy/MailProxy.h"
#include "modules/mail/panel/MailListPanel.h"

namespace game {

class MailReportPanel : public MailListPanel {
public:
    static constexpr const char* NAME = "MailReportPanel";

    MailReportPanel(framework::BasicView& view, const std::string& name)
        : MailListPanel(view, name, MailProxy::REPORT, "MailReportPanel") {}
};

}  // namespace game

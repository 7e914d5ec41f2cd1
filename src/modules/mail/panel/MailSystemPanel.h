#pragma once
// The mail window's tab of the system mail.
#include "game/proxy/MailProxy.h"
#include "modules/mail/panel/MailListPanel.h"

namespace game {

class MailSystemPanel : public MailListPanel {
public:
    static constexpr const char* NAME = "MailSystemPanel";

    MailSystemPanel(framework::BasicView& view, const std::string& name)
        : MailListPanel(view, name, MailProxy::SYSTEM, "MailSystemPanel") {}
};

}  // namespace game

#pragma once
// The mail window's tab of the sent mail.
#include "game/proxy/MailProxy.h"
#include "modules/mail/panel/MailListPanel.h"

namespace game {

class MailSendPanel : public MailListPanel {
public:
    static constexpr const char* NAME = "MailSendPanel";

    MailSendPanel(framework::BasicView& view, const std::string& name)
        : MailListPanel(view, name, MailProxy::SENT, "MailSendPanel") {}
};

}  // namespace game

#pragma once
// The mail window's tab of the received mail.
#include "game/proxy/MailProxy.h"
#include "modules/mail/panel/MailListPanel.h"

namespace game {

class MailMainPanel : public MailListPanel {
public:
    static constexpr const char* NAME = "MailMainPanel";

    MailMainPanel(framework::BasicView& view, const std::string& name)
        : MailListPanel(view, name, MailProxy::RECEIVED, "MailMainPanel") {}
};

}  // namespace game

#pragma once
// The strip under the mail lists: how many mails of the current kind there
// are and how many are unread (also that tab's badge), and the actions:
// friends (opens the friends window and closes this one), the mail block
// list (shown in its dialog when it arrives), delete every mail
// of the current kind after a confirmation, and write (the composer in
// place of the lists).
#include <cstdint>
#include <optional>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class MailActionPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "MailActionPanel";
    static constexpr int NOTHING_TO_DELETE_TEXT = 1201;
    static constexpr int DELETE_ALL_TEXT = 1205;
    static constexpr int64_t MAIL_BLOCK = 0;

    MailActionPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "MailActionPanel") {}

    void registerEvents() override;

    // Counts the mails of the kind given (which becomes the current one) or
    // of the current kind.
    void updateCount(std::optional<int64_t> kind = std::nullopt);
    int64_t getCurrType() {
        GC_PANEL_GUARD(_currType);
        return _currType;
    }
    engine::Value getAllIds() {
        GC_PANEL_GUARD(engine::Value::list());
        return _allIds;
    }

    void onFriendTap();
    void onShieldTap();
    void onDeleteAllTap();
    void onDeleteAllConfirmed();
    void onWriteTap();

private:
    int64_t _currType = 2;
    engine::Value _allIds = engine::Value::list();
};

}  // namespace game

#pragma once
// The mail reader and composer of the mail window, on a full background
// titled "youjian". Read mode shows a mail between players from the store's
// cache with delete, contact (the other party's card) and reply (only for a
// mail a player wrote); compose mode writes to the names of the name box,
// separated by ";". The body is typed into a hidden box and shown, word
// filtered and wrapped, in the content label, which is what is sent.
//
// A send stays in the composer until the server takes it: the window closes
// the composer on the accepted answer, so a refused send keeps what was
// written. Leaving the composer returns to the lists, or closes the whole
// window when another screen opened it to write (`isCloseModule`).
#include <cstdint>
#include <optional>
#include <string>

#include "component/UIWatchPlayerInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/EditBox.h"
#include "framework/module/BasicPanel.h"

namespace game {

class MailDetailPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "MailDetailPanel";
    static constexpr const char* TITLE_IMAGE = "youjian";
    static constexpr const char* BOX_IMAGE = "images/gui/Windows.png";
    static constexpr int NAMES_LENGTH = 100, TITLE_LENGTH = 20, CONTENT_LENGTH = 800;
    static constexpr int SENT_LINE_UNITS = 28, READ_LINE_UNITS = 25;
    static constexpr int NO_NAME_TEXT = 1203;
    static constexpr int NO_CONTENT_TEXT = 1204;
    static constexpr const char* NO_TITLE_TEXT = "标题不能为空！";
    static constexpr int64_t FROM_PLAYER = 1;  // senderType of a mail a player wrote

    MailDetailPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "MailDetailPanel") {}

    void initPanel() override;
    void finalize() override;
    void onClosePanelHandler() override;

    // Compose mode without an id, read mode for the cached mail of an id.
    void setContentText(std::optional<int64_t> id);
    // Compose mode for a record {name, isCloseModule, teamUnion}.
    void onWriteBackHandler(const engine::Value& record);
    // Compose mode to the name (a report's target).
    void onExterWriteMail(const std::string& name);

    void onSendMaillHandler();
    void onContentEntered();
    void onClickContent();
    void onDeleteTap();
    void onContactTap();
    void onReplyTap();
    // The recipient picker, filling the name box.
    void onAddTap();
    // The other party's card, opened from mail: its block blocks mail and
    // its write button writes in this window.
    void onContactResp(const engine::Value& reply);
    component::UIWatchPlayerInfo* getWatchPlayInfoPanel() {
        GC_PANEL_GUARD(nullptr);
        return _watchPlayInfoPanel.get();
    }

    engine::EditBox* getNameBox() {
        GC_PANEL_GUARD(nullptr);
        return _nameBox.get();
    }
    engine::EditBox* getTitleBox() {
        GC_PANEL_GUARD(nullptr);
        return _titleBox.get();
    }
    engine::EditBox* getContentBox() {
        GC_PANEL_GUARD(nullptr);
        return _contentBox.get();
    }

private:
    void setComposeMode(bool compose);

    engine::WeakRef<engine::EditBox> _nameBox;
    engine::WeakRef<engine::EditBox> _titleBox;
    engine::WeakRef<engine::EditBox> _contentBox;
    bool _closeModule = false;
    int64_t _mailId = 0;
    std::string _replyName;
    engine::Value _contactId;
    engine::RefPtr<component::UIWatchPlayerInfo> _watchPlayInfoPanel;
};

}  // namespace game

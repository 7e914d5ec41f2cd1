#pragma once
// The special-item screen's input dialog, titled with the item's name: a name
// box (kinds 0 to 3) or, for a notice (kind 4), an invisible notice box under
// a tappable area whose text shows only in the preview label, wrapped every
// 20 width units. Each opening removes the box of the last opening, of
// whichever kind, and builds the one for the kind at hand, empty.
//
// Confirm: an empty name does nothing; kinds 0 to 2 need a name width
// (2 per wide character, 1 per single byte) of 4 to 12, else text 110;
// kind 2 asks where the player is; kind 3 refuses the player's own name
// (text 4032); kinds 0, 1 and 3 use the item with the name. A notice is
// sent as the player typed it, through the word filter (a banned word goes
// out as "**"), and the screen closes at once; an empty one shows text
// 40201 and sends nothing. Texts go out untrimmed.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/EditBox.h"
#include "framework/module/BasicPanel.h"

namespace game {

class EspecialGoodsUsePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EspecialGoodsUsePanel";
    static constexpr int CONTENT_HEIGHT = 280;
    static constexpr int MAX_LENGTH = 40;
    static constexpr int MIN_NAME_WIDTH = 4;
    static constexpr int MAX_NAME_WIDTH = 12;
    static constexpr int NOTICE_LINE_WIDTH = 20;
    static constexpr int NAME_WIDTH_TEXT = 110;
    static constexpr int OWN_NAME_TEXT = 4032;
    static constexpr int EMPTY_NOTICE_TEXT = 40201;
    static constexpr int NOTICE_HINT_TEXT = 4013;
    static constexpr int CONFIRM_TEXT = 100;
    static constexpr int SEARCH_TEXT = 109;
    static constexpr const char* NAME_BOX_IMAGE = "images/gui/Windows.png";
    enum Kind : int64_t { LORD_RENAME = 0, LEGION_RENAME = 1, LOCATE = 2, TARGET = 3, NOTICE = 4 };

    EspecialGoodsUsePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false,
                     "EspecialGoodsUsePanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;

    void onConfirmTouch();
    void onCloseTouch();
    void onTargetTouch();
    void onNoticeReturn();
    // Puts the record's name into the name box (from the target choice).
    void updatePlayerInfo(const engine::Value& record);

    engine::EditBox* getNameBox();
    engine::EditBox* getNoticeBox();


private:
    void removeBoxes();

    int64_t _typeId = 0;
    int64_t _kind = 0;
    std::string _myName;
    engine::WeakRef<engine::EditBox> _nameBox;
    engine::WeakRef<engine::EditBox> _noticeBox;
};

}  // namespace game

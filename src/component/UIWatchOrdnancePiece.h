#pragma once
// The detail pop-up of one ordnance piece: its icon, name, count and
// description, the universal pieces that would help a compound, and the
// buttons the host offers: resolve always; for a piece of one part either
// compound (its count and the universal pieces reach the row's `num`) or
// get more. The universal piece and the evolve pieces are never compounded.
// The record is the host's {piece {typeid, num}, num, power, typeid}; the
// pop-up reads the store and the tables once, when it is made.
#include "component/OrdnancePopup.h"

namespace component {

class UIWatchOrdnancePiece : public OrdnancePopup {
public:
    static constexpr const char* LAYOUT = "UIWatchOrdnancePiece";
    static constexpr int TITLE_TEXT = 324;
    static constexpr double CONTENT_HEIGHT = 300;

    UIWatchOrdnancePiece(UiServices& services, engine::Node* parent, framework::BasicPanel& host,
                         engine::Value record);
    ~UIWatchOrdnancePiece() override;
};

}  // namespace component

/*
 * Fills the ordnance piece pop-up in one pass through the constructor. The record gives the piece
 * and its count, the config row its name, description, type and required number, and the parts
 * proxy the stock of universal pieces; together they decide which labels and buttons show.
 */
#include "component/UIWatchOrdnancePiece.h"

#include "component/UiServices.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/PlainText.h"
#include "game/const/OrdnancePieceType.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/PartsAccess.h"

namespace component {

using engine::Value;

namespace {

constexpr int64_t PIECE_OF_A_PART = 1;

}  // namespace

UIWatchOrdnancePiece::UIWatchOrdnancePiece(UiServices& services, engine::Node* parent,
                                           framework::BasicPanel& host, Value record)
    : OrdnancePopup("UIWatchOrdnancePiece", services, parent, host, record, LAYOUT, TITLE_TEXT,
                    CONTENT_HEIGHT) {
    // An icon's own record carries no piece: it stands for the count it shows.
    if (!_record["piece"].isMap())
        _record.set("piece", Value::map({{"typeid", _record["typeid"]}, {"num", _record["num"]}}));
    const Value piece = _record["piece"];
    const game::ConfigRow row = services.configData.getConfigById("OrdnancePieceConfig", piece["typeid"]);
    const auto* parts = host.proxy<game::PartsAccess>();
    // Without a parts proxy the stock counts as 0, so only the piece's own count matters.
    const int64_t universal = parts ? parts->getPieceNumByID(game::OrdnancePieceType::Universal) : 0;
    showIcon();
    setText("Label_name", row.getText("name"));
    setText("Label_num_piece", framework::plainNumberText(piece["num"]));
    setText("Label_dec", row.getText("desc"));
    const bool compoundable = row.getInt("type") == PIECE_OF_A_PART &&
                              piece["typeid"].asInt() != game::OrdnancePieceType::Universal;
    const bool universalHelps = compoundable && universal > 0;
    setShown("Label_allPiece", universalHelps);
    setShown("Label_num_allPice", universalHelps);
    setText("Label_num_allPice", "*" + std::to_string(universal));
    // With a required number of 10, 7 pieces and 3 universal ones are enough; 7 and 2 are not.
    const bool enough = piece["num"].asInt() + universal >= row.getInt("num");
    setShown("compoundBtn", compoundable && enough);
    // For a piece that cannot be compounded, compoundBtn is hidden and getBtn is left as it was.
    // Otherwise exactly one of the two shows.
    if (compoundable) setShown("getBtn", !enough);
    wireHost("partBtn", &WatchOrdnanceHost::onResolveTouchHandler);
    wireHost("compoundBtn", &WatchOrdnanceHost::onCompoundTouchHandler);
    wireHost("getBtn", &WatchOrdnanceHost::onGetTouchHandler);
}

UIWatchOrdnancePiece::~UIWatchOrdnancePiece() = default;

}  // namespace component

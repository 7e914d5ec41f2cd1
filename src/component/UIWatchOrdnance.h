#pragma once
// The detail pop-up of one ordnance part: its icon with the strengthen and
// remould levels, its name, the strength, attribute, kind and level lines,
// and the buttons the host offers for it. The record is the host's
// {parts, num, power, typeid, equip, isRecommendParts, isInPartsMainPanel}:
// with `equip` the part can be worn (the badge marks the part proposed for
// an empty slot), without it it is worn and can be taken off; on the
// ordnance screen it cannot be resolved; a row that cannot evolve dims
// evolving. The pop-up reads the tables once, when it is made.
#include "component/OrdnancePopup.h"
#include "component/TipLineLabel.h"

namespace component {

class UIWatchOrdnance : public OrdnancePopup {
public:
    static constexpr const char* LAYOUT = "UIWatchOrdnance";
    static constexpr int TITLE_TEXT = 325;
    static constexpr double CONTENT_HEIGHT = 390;
    static constexpr int FONT_SIZE = 20;
    static constexpr double LINES_INSET = 10;
    // Dark ink on the parchment frame.
    static constexpr const char* LINE_COLOUR = "#5a3214";

    UIWatchOrdnance(UiServices& services, engine::Node* parent, framework::BasicPanel& host,
                    engine::Value record);
    ~UIWatchOrdnance() override;

    // The lines the attribute label shows, each the texts of its segments joined.
    std::vector<std::string> lineTexts() const;

private:
    engine::Value lines() const;

    engine::RefPtr<TipLineLabel> _lines;
    engine::Value _shownLines = engine::Value::list();
};

}  // namespace component

/*
 * Turns shop config rows into records for display and maps a colour number to a label colour. It
 * keeps no state, so each call reads the tables afresh.
 */
#include "modules/shop/ShopGoods.h"

#include "framework/utils/ColorUtils.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/ConfigDataManager.h"

namespace game::ShopGoods {

using engine::Value;

Value getShopConfigDataByType(ConfigDataManager& tables, int64_t type) {
    Value records = Value::list();
    for (const ConfigRow& row : tables.getConfigDataBySortKey("ShopConfig", "sort")) {
        // Filtering keeps the sorted order: if rows sorted 1, 2, 3 have types 1, 2, 1, asking for
        // type 1 gives the first and third.
        if (row.getInt("type") != type) continue;
        records.push(Value::map({{"shopData", row.toValue()},
                                 {"itemData", tables.getConfigById("ItemConfig", row.get("itemID")).toValue()},
                                 {"power", GamePowerConfig::Item}}));
    }
    return records;
}

void setLabelColor(engine::Text* label, int64_t color) {
    if (!label) return;
    using framework::ColorUtils;
    // White is set beforehand, so numbers without a case, such as 1 or 6, keep it.
    engine::Color3B colour = ColorUtils::wordWhiteColor;
    switch (color) {
        case 2: colour = ColorUtils::wordGreenColor; break;
        case 3: colour = ColorUtils::wordBlueColor; break;
        case 4: colour = ColorUtils::wordPurpleColor; break;
        case 5: colour = ColorUtils::wordOrangeColor; break;
        default: break;
    }
    label->setTextColor(engine::Color4B(colour, 255));
}

}  // namespace game::ShopGoods

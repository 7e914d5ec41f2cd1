// The goods grid of ComponentUtils: rewards in rows of five item icons with
// their names, the dialog around them sized by the number of rows.
#include "component/ComponentUtils.h"
#include "component/UIIcon.h"
#include "component/UISecLvPanelBg.h"
#include "component/UiServices.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/TableUtils.h"

namespace component {

using engine::Value;

namespace {

// The sizes that belong to one number of rows, with the rule for the list's y. At most one of the
// two flags is set in the table below; with neither, listDy is added unscaled.
struct GridLayout {
    double listDy;  // added to the list's first y (scaled by s where `scaled`)
    bool scaled;
    bool multiplied;  // the list's y is its first y times s
    double listHeight, frameHeight, bgHeight;
};

// Up to four rows the list grows by 140 per row and the background stays 10 higher than the list.
// From five rows on the sizes stop growing and the list has to scroll. No rows at all also ends in
// the default case.
GridLayout gridFor(std::size_t rows) {
    switch (rows) {
        case 1: return {205, false, false, 140, 315, 150};
        case 2: return {130, true, false, 280, 460, 290};
        case 3: return {70, true, false, 420, 600, 430};
        case 4: return {0, false, true, 560, 750, 570};
        default: return {-60, false, false, 680, 910, 720};
    }
}

}  // namespace

// Cuts the rewards into rows of GOODS_PER_ROW and keeps their order: 12 rewards become rows of 5,
// 5 and 2. Without rewards the result is an empty list, so renderAllGoods sees zero rows.
Value ComponentUtils::infoTodouble(const Value& rewards) {
    const Value list = framework::TableUtils::map2list(rewards);
    Value rows = Value::list();
    for (std::size_t i = 0; i < list.size(); i += GOODS_PER_ROW) {
        Value row = Value::list();
        for (std::size_t j = i; j < std::min(list.size(), i + GOODS_PER_ROW); ++j)
            row.push(list.at(j));
        rows.push(row);
    }
    return rows;
}

// A full row uses fixed positions; a shorter one is spread evenly over GOODS_ROW_WIDTH. Two icons,
// for example, stand at one third and two thirds of the width.
void ComponentUtils::adjustIconPos(engine::Widget* rowItem, int n) {
    static constexpr double FIVE[] = {36, 147, 258, 369, 481};
    for (int i = 1; i <= n && i <= static_cast<int>(GOODS_PER_ROW); ++i) {
        engine::Widget* icon = engine::findWidgetByPath(rowItem, "icon" + std::to_string(i));
        if (!icon) continue;
        icon->setPositionX(n == static_cast<int>(GOODS_PER_ROW) ? FIVE[i - 1]
                                                                : GOODS_ROW_WIDTH / (n + 1) * i);
    }
}

void ComponentUtils::renderAllGoods(UiServices& services, engine::ListView* listView,
                                    engine::Widget* bgImage, UISecLvPanelBg* frame,
                                    engine::Widget* button, const Value& rewards,
                                    framework::BasicPanel* panel) {
    const double s = framework::NodeUtils::getAdaptiveScale();
    // The designed positions are saved on the list view at the first call, because the code below
    // overwrites the real ones. Working from the current positions would move the background down
    // by another 106 at each new layout and divide the x values by s again on each call.
    if (!listView->hasProperty("srcX")) {
        listView->setProperty("srcX", listView->getPositionX());
        listView->setProperty("srcY", listView->getPositionY());
        listView->setProperty("bgImgX", bgImage->getPositionX());
        listView->setProperty("posY", bgImage->getPositionY());
        listView->setProperty("btnX", button->getPositionX());
    }
    const double x0 = listView->getProperty("srcX").asReal(),
                 y0 = listView->getProperty("srcY").asReal();
    const double bgY = listView->getProperty("posY").asReal();
    const Value rows = infoTodouble(rewards);
    const auto rowCount = static_cast<int64_t>(rows.size());
    // Sizes and y positions change only with the number of rows. The default of -1 matches no
    // count, so the first call always lays the dialog out, even for zero rows.
    if (listView->getProperty("oldRow").asInt(-1) != rowCount) {
        const GridLayout grid = gridFor(rows.size());
        const double listY =
            grid.multiplied ? y0 * s : y0 + (grid.scaled ? grid.listDy * s : grid.listDy);
        // Zero rows and five or more take y0 - 60 / s. Otherwise the table decides: two rows with
        // s = 1 and y0 = 300 give 430.
        listView->setPosition(x0, rows.size() >= 5 || rows.empty() ? y0 - 60 / s : listY);
        listView->setContentSize({550, grid.listHeight});
        if (frame) frame->setContentHeight(grid.frameHeight);
        bgImage->setContentSize({540, grid.bgHeight});
        bgImage->setPositionY(bgY - 106);
        // Places the button below the background, whose drawn height is divided by s because of
        // the scale set further down. With two rows, s = 1 and a button 60 high, it lies 145 + 30
        // + 10 = 185 below the background's y.
        button->setPositionY(bgImage->getPositionY() - (grid.bgHeight / 2) / s -
                             button->getContentSize().height / 2 - 10);
        listView->setProperty("oldRow", rowCount);
    }
    bgImage->setScale(1 / s);
    listView->setScale(1 / s);
    bgImage->setPositionX(listView->getProperty("bgImgX").asReal() / s);
    button->setPositionX(listView->getProperty("btnX").asReal() / s);

    ComponentUtils& self = services.utils;
    // Runs for a row after this method has filled in the closure, so it captures the services and
    // utilities by reference and the panel by pointer; these have to live as long as the list
    // renders rows.
    const auto rowRenderer =
        engine::Callback::bind(&self, [&self, &services, panel](const Value& args) {
            auto* item = dynamic_cast<engine::Widget*>(args.at(1).asObject());
            if (!item) return;
            const Value row = args.at(2);
            for (std::size_t i = 1; i <= GOODS_PER_ROW; ++i) {
                engine::Widget* slot = engine::findWidgetByPath(item, "icon" + std::to_string(i));
                if (!slot) continue;
                // A row item may have shown a fuller row before, so slots beyond the current row
                // are hidden and the others shown again.
                slot->setVisible(i <= row.size());
                if (i > row.size()) continue;
                const Value reward = row.at(i - 1);
                // Reuses the icon already made for this slot and just gives it the new reward; a
                // second icon would otherwise pile up on the first at each rendering.
                UIIcon* icon = self.goodsIconOf(slot);
                if (icon) {
                    icon->updateData(reward);
                } else {
                    UIIconOptions options;
                    options.panel = panel;
                    auto made = engine::make<UIIcon>(services, slot, reward, options);
                    self._goodsIcons.emplace_back(engine::WeakRef<engine::Widget>(slot), made);
                    icon = made.get();
                }
                const engine::Size size = slot->getContentSize();
                icon->setPosition(size.width / 2, size.height / 2);
                if (auto* name =
                        dynamic_cast<engine::Text*>(engine::findWidgetByPath(slot, "nameLab"))) {
                    const Value design = services.configData.getConfigByPowerAndID(
                        reward["power"].asInt(), reward["typeid"]);
                    name->setString(design["name"].asText());
                    const int quality = static_cast<int>(design["color"].asInt(1));
                    // A quality without a colour falls back to white, and a design without a
                    // quality counts as quality 1.
                    const engine::Color3B c =
                        framework::ColorUtils::getColorByQuality(quality).value_or(
                            engine::Color3B{255, 255, 255});
                    name->setTextColor({c.r, c.g, c.b, 255});
                }
            }
            adjustIconPos(item, static_cast<int>(row.size()));
        });
    renderListView(services, listView, rows, Value(), rowRenderer);
}

// Finds the icon by the identity of its slot. Holders are weak, so an entry whose slot is gone
// yields null and cannot match the slot the row renderer passes in.
UIIcon* ComponentUtils::goodsIconOf(const engine::Widget* slot) const {
    for (const auto& [holder, icon] : _goodsIcons) {
        if (holder.get() == slot) return icon.get();
    }
    return nullptr;
}

}  // namespace component

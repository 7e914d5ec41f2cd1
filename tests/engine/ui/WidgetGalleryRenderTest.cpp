// The test layout with one of each widget, rendered on the reference
// renderer (build/test-frames/widget-gallery.png) and probed where each
// widget draws.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TableView.h"
#include "engine/ui/WidgetPath.h"

#include "support/HeadlessRender.h"
#include "support/TestPaths.h"

namespace {

using engine::Color4B;
using engine::RefPtr;

TEST(WidgetGalleryRenderTest, EveryWidgetDrawsWhereTheLayoutPutsIt) {
    testsupport::HeadlessRender r;
    auto& textures = r.graphics.textures();
    struct Art {
        const char* name;
        Color4B color;
    } art[] = {
        {"button", {230, 120, 30, 255}},
        {"button_down", {180, 90, 20, 255}},
        {"icon", {40, 90, 220, 255}},
        {"check_bg", {120, 120, 120, 255}},
        {"check_cross", {40, 200, 80, 255}},
        {"slider_bar", {90, 90, 90, 255}},
        {"slider_progress", {60, 180, 90, 255}},
        {"slider_ball", {250, 250, 250, 255}},
        {"loading", {220, 40, 40, 255}},
        {"input", {250, 250, 250, 255}},
    };
    // Flat colours let a single pixel tell which widget was drawn there. The input and the slider
    // ball share a colour, so there the position has to tell them apart.
    for (const auto& a : art)
        textures.addImage(std::string("ui/images/gallery/") + a.name + ".png",
                          testsupport::solidImage(32, 32, a.color));

    engine::FileUtils files;
    files.setSearchPaths({testsupport::sourceDir() + "/res"});
    engine::LayoutReader reader(files);
    RefPtr<engine::Widget> root = reader.widgetFromFile("ui/WidgetGallery.ExportJson");
    ASSERT_TRUE(root);
    r.scene->addChild(root);

    // A table view has no layout type: screens make it in a list's place.
    engine::TableViewDataSource source;
    source.numberOfCells = [](engine::TableView&) { return std::size_t{100}; };
    source.cellSize = [](engine::TableView&, std::size_t) { return engine::Size(260, 50); };
    source.cellAtIndex = [](engine::TableView& t, std::size_t row) {
        RefPtr<engine::TableViewCell> cell = t.dequeueCell();
        if (!cell) cell = engine::TableViewCell::create();
        // A recycled cell still holds the strip of its former row. Without this the strips would
        // pile up in it.
        cell->removeAllChildren();
        RefPtr<engine::Layout> strip = engine::Layout::create();
        // The strip is 4 points lower than its 50-point row, so neighbouring strips do not touch.
        strip->setContentSize({260, 46});
        strip->setBackGroundColorType(engine::BackGroundColorType::Solid);
        // Alternating colours show which row is which: even rows are the darker ones.
        strip->setBackGroundColor(row % 2 ? engine::Color3B{100, 200, 200}
                                          : engine::Color3B{60, 160, 160});
        cell->addChild(strip);
        return cell;
    };
    RefPtr<engine::TableView> table = engine::TableView::create(source, {260, 220});
    table->setPosition(320, 20);
    // As a child of the panel the table is placed in panel coordinates, like the probes below. The
    // result of the lookup is used directly, so the layout must contain a widget named "panel".
    engine::findWidgetByPath(root.get(), "panel")->addChild(table);
    // The cells are filled before the frame is rendered, so that the table's rows are in the
    // picture.
    table->reloadData();

    engine::Image frame = r.render("widget-gallery");
    // Window pixels: x as designed, y = 960 - design y; the panel's origin is (20, 40).
    auto at = [&](double panelX, double panelY) {
        // Panel y runs up and image y runs down. The button probe at (30, 780) reads the pixel
        // (50, 140).
        return std::pair<int, int>(20 + panelX, 920 - panelY);
    };
    // Positions are in panel coordinates, often written as a widget's origin plus an offset into
    // it. The table starts at y = 20 and is 220 high, so row 0 covers 190 to 240 and is probed at
    // 220, and row 1 covers 140 to 190 and is probed at 170.
    struct Probe {
        const char* what;
        double x, y;
        Color4B color;
    } probes[] = {
        {"button", 110 - 80, 780, {230, 120, 30, 255}},
        {"image", 320, 780, {40, 90, 220, 255}},
        {"check box cross", 60, 680, {40, 200, 80, 255}},
        {"slider progress", 130, 682, {60, 180, 90, 255}},
        {"slider bar", 400, 682, {90, 90, 90, 255}},
        {"loading bar filled", 130, 622, {220, 40, 40, 255}},
        {"edit box", 520, 540, {250, 250, 250, 255}},
        {"scroll view", 20 + 10, 280 + 10, {250, 240, 220, 255}},
        {"list item", 320 + 20, 280 + 220 - 30, {200, 160, 60, 255}},
        {"page", 20 + 10, 20 + 10, {70, 130, 180, 255}},
        {"table row 0", 320 + 10, 20 + 220 - 20, {60, 160, 160, 255}},
        {"table row 1", 320 + 10, 20 + 220 - 70, {100, 200, 200, 255}},
    };
    // The probes use EXPECT with the widget's name, so one run lists all the widgets that are out
    // of place.
    for (const auto& p : probes) {
        auto [x, y] = at(p.x, p.y);
        EXPECT_TRUE(testsupport::pixelNear(frame, x, y, p.color, 10)) << p.what;
    }
    // The loading bar shows 60 %: its last part is the panel behind it.
    auto [ex, ey] = at(120 + 290, 622);
    // The wider tolerance makes this check stricter, since a colour merely close to the bar's red
    // fails it too.
    EXPECT_FALSE(testsupport::pixelNear(frame, ex, ey, {220, 40, 40, 255}, 30));
}

}  // namespace

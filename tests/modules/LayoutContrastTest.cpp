// Labels read at phone size: each named label's colour (from its layout, or
// from the code that colours it) against the picture it is drawn on, as the
// art build rendered it, has a contrast of at least 3:1. The colour under a
// label is the mean of the picture's middle, where a frame or a bar is plain
// and the label sits, over a dark and over a light ground where the picture
// is translucent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Value.h"
#include "engine/render/Image.h"
#include "framework/utils/ColorUtils.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;

const std::string GENERATED = testsupport::binaryDir() + "/generated-res/";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Rgb {
    double r, g, b;
};

// A picture as the client finds it: a whole image, else a frame of its
// folder's atlas ("images/<folder>/<name>.png").
std::optional<engine::Image> picture(const std::string& name) {
    std::string why;
    if (std::filesystem::exists(GENERATED + name)) return engine::decodeImage(readFile(GENERATED + name), &why);
    const std::size_t first = name.find('/'), second = name.find('/', first + 1);
    if (first == std::string::npos || second == std::string::npos) return std::nullopt;
    const std::string folder = name.substr(first + 1, second - first - 1);
    const Value index = engine::parseJson(readFile(GENERATED + "ui/" + folder + "_ui_resouce_big_config.json"));
    const Value at = index[name];
    if (at.size() != 5) return std::nullopt;
    auto page = engine::decodeImage(
        readFile(GENERATED + "ui/" + folder + "_ui_resouce_big_" + std::to_string(at[0].asInt()) + ".webp"), &why);
    if (!page) return std::nullopt;
    engine::Image frame(at[3].asInt32(), at[4].asInt32());
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            std::copy_n(page->pixel(at[1].asInt32() + x, at[2].asInt32() + y), 4, frame.pixel(x, y));
    return frame;
}

// The mean colour of the picture's middle (a third of each side), laid over
// `behind` where it is translucent.
Rgb middleOf(const engine::Image& image, double behind) {
    Rgb sum{0, 0, 0};
    int count = 0;
    for (int y = image.height / 3; y < std::max(image.height / 3 + 1, image.height * 2 / 3); ++y)
        for (int x = image.width / 3; x < std::max(image.width / 3 + 1, image.width * 2 / 3); ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            const double a = p[3] / 255.0;
            sum.r += p[0] * a + behind * (1 - a);
            sum.g += p[1] * a + behind * (1 - a);
            sum.b += p[2] * a + behind * (1 - a);
            ++count;
        }
    return {sum.r / count, sum.g / count, sum.b / count};
}

double luminance(const Rgb& c) {
    auto linear = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(const Rgb& a, const Rgb& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Label {
    Rgb colour;
    std::string under;  // the picture of its nearest widget above it that has one
};

// The label at a slash path from the layout's root: its text colour (white
// when the layout gives none, as the reader does) and the picture of the
// nearest widget it sits in that draws one.
std::optional<Label> labelAt(const std::string& layout, const std::string& path) {
    Value at = engine::parseJson(
        readFile(testsupport::sourceDir() + "/res/ui/" + layout + ".ExportJson"))["root"];
    std::string under;
    std::stringstream pieces(path);
    std::string piece;
    while (std::getline(pieces, piece, '/')) {
        for (const char* key : {"backgroundImage", "image"})
            if (at["props"][key]["file"].isText()) under = at["props"][key]["file"].asText();
        Value next;
        for (const Value& child : at["children"].items())
            if (child["name"].asText() == piece) next = child;
        if (next.isNull()) return std::nullopt;
        at = next;
    }
    const Value colour = at["props"]["textColor"];
    const Rgb rgb = colour.size() < 3 ? Rgb{255, 255, 255}
                                      : Rgb{colour[0].asReal(), colour[1].asReal(), colour[2].asReal()};
    return Label{rgb, under};
}

struct Case {
    const char* layout;  // empty: the label is coloured in code
    const char* label;   // its path in the layout, or what it is
    // The frame its panel is shown in: what it is drawn on when no widget it
    // sits in draws a picture (or the code's plate).
    const char* frame;
    // A picture beside it that is drawn under it (a bar and its track).
    const char* beside = "";
    Rgb codeColour{0, 0, 0};
};

TEST(LayoutContrastTest, EveryNamedLabelStandsOutFromWhatItIsDrawnOn) {
    constexpr const char* DIALOG = "images/frameIcon/Frame_middle.png";
    constexpr const char* BAR = "ui/images/kit/bar.png";
    constexpr const char* TRACK = "ui/images/kit/track.png";
    const engine::Color3B red = framework::ColorUtils::wordRedColor;
    const Case cases[] = {
        {"UIReCharge", "mainPanel/titleTxt", DIALOG},
        {"ShopBuyPanel", "mainPanel/Panel_goods/Label_name", DIALOG},
        {"ShopBuyPanel", "mainPanel/Panel_goods/Label_desc", DIALOG},
        {"UIGoodsPanel", "mainPanel/Panel_goods/Label_name", DIALOG},
        {"UIGoodsPanel", "mainPanel/Panel_goods/Label_desc", DIALOG},
        {"HeroFormationLvUpPanel", "mainPanel/lvLab", DIALOG},
        {"HeroFormationLvUpPanel", "mainPanel/descLab", DIALOG},
        {"HeroFormationLvUpPanel", "mainPanel/attrLab1", DIALOG},
        {"HeroFormationCheckPanel", "mainPanel/descLab", DIALOG},
        {"BarrackRecruitPanel", "listView1/Panel_item/lockedTxt", ""},
        {"ScienceResearchPanel", "listView/Panel_item/Label_limit", ""},
        {"", "the world map's camp title", "images/map/Bg_resLvBg.png", "",
         {static_cast<double>(red.r), static_cast<double>(red.g), static_cast<double>(red.b)}},
        {"WarehousePanel", "resourcesListView/Panel_item/bgImg/barBgImg/capacityLab", "", BAR},
        {"WarehousePanel", "resourcesListView/Panel_item/bgImg/barBgImg/capacityLab", "", TRACK},
        {"TeamWorkPanel", "workListView/Panel_row/perTxt", "", BAR},
        {"TeamWorkPanel", "workListView/Panel_row/perTxt", "", TRACK},
        {"GainInfoPanel", "ListView/Panel_item/Panel_progress/Label_time", "", BAR},
        {"RecruitingPanel", "listView/Panel_item/infoTxt", "", BAR},
        {"ScienceResearchPanel", "listView/Panel_item/Label_time", "", BAR},
        {"UIBuilding", "mainPanelN/remainTxt", "", BAR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.label);
        const std::optional<Label> label = *c.layout ? labelAt(c.layout, c.label) : Label{c.codeColour, ""};
        ASSERT_TRUE(label) << "no such label";
        const std::string drawnOn = *c.beside ? c.beside : !label->under.empty() ? label->under : c.frame;
        SCOPED_TRACE("on " + drawnOn);
        const std::optional<engine::Image> under = picture(drawnOn);
        ASSERT_TRUE(under && !under->empty()) << "no such picture";
        // Where the picture lets what is behind it through, that may be dark
        // or light: the label must read over both.
        for (const double behind : {0.0, 255.0}) {
            const Rgb back = middleOf(*under, behind);
            EXPECT_GE(contrast(label->colour, back), 3.0)
                << "text (" << label->colour.r << ", " << label->colour.g << ", " << label->colour.b << ") on ("
                << std::lround(back.r) << ", " << std::lround(back.g) << ", " << std::lround(back.b) << ")";
        }
    }
}

}  // namespace

/*
 * Writes small JSON layouts into a temporary folder, loads them through a reader and checks the
 * widget tree that comes back, or the log line that explains a refusal. A load finds the file on
 * the search path, compiles its text and builds widgets from the compiled form, which stays in the
 * reader's cache until that is cleared. A test that rewrites a file therefore depends on whether
 * an earlier load of the same name succeeded. Expected error positions are counted in the exact
 * text written here, so even one more space in a helper's JSON moves the columns.
 */
#include "engine/ui/LayoutReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::LayoutReader;
using engine::RefPtr;
using engine::Widget;

// GoogleTest makes a new fixture for each test, so the folder and the reader's cache start empty
// every time.
class LayoutReaderTest : public ::testing::Test {
protected:
    LayoutReaderTest() {
        // An ofstream does not create folders, so without this the writes below would fail
        // silently. The search path is the parent folder, which is why tests load
        // "ui/panel.ExportJson" and not the bare name.
        std::filesystem::create_directories(folder.path() / "ui");
        files.setSearchPaths({folder.path().string()});
    }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a test loads it. An existing file is replaced. Binary mode keeps line ends as
        // given, so the expected lines and columns hold on every platform.
        std::ofstream(folder.file("ui/" + name + ".ExportJson"), std::ios::binary) << text;
    }
    // A layout whose root holds the given children.
    static std::string rootWith(const std::string& children) {
        // This opening is 77 characters on a single line, so the first child starts at column 78.
        // The positions expected in the error tests build on that: the value of a child's leading
        // "type" key, 9 characters further on, is at column 87.
        return R"({"root": {"type": "Layout", "name": "root", "size": [640, 960], "children": [)" +
               children + "]}}";
    }

    // The order of these members matters: the reader is built from files, so files must be
    // declared before it, and it is then also destroyed after the reader.
    testsupport::TempFolder folder;
    engine::FileUtils files;
    LayoutReader reader{files};
};

// Gives the settings values that differ from one another where it can, such as scale [2, 3] and
// margin [1, 2, 3, 4], so that swapped axes or sides would fail.
TEST_F(LayoutReaderTest, BuildsTheTreeWithEveryWidgetsSettings) {
    write("panel", rootWith(R"(
        {"type": "Layout", "name": "mainPanel", "tag": 5, "position": [10, 20], "size": [300, 200],
         "anchor": [0.5, 1], "scale": [2, 3], "rotation": 45, "visible": false, "z": 3, "touch": true,
         "opacity": 128, "color": [1, 2, 3], "margin": [1, 2, 3, 4], "gravity": "centerHorizontal",
         "props": {"backgroundColorType": "gradient", "backgroundColor": [200, 0, 0],
                   "backgroundEndColor": [0, 0, 200], "backgroundOpacity": 100, "clipping": true,
                   "layoutType": "vertical"},
         "children": [
           {"type": "Button", "name": "btnOk", "props": {"normal": {"file": "ui/a.png"},
             "pressed": {"frame": "a_down.png"}, "scale9": true, "capInsets": [1, 2, 3, 4],
             "title": "确定", "titleFontSize": 30, "titleColor": [9, 8, 7], "pressedZoom": true}},
           {"type": "ImageView", "name": "icon", "props": {"image": {"frame": "icon.png"}}},
           {"type": "Text", "name": "label", "props": {"text": "你好", "fontSize": 18,
             "textColor": [1, 2, 3, 4], "areaSize": [100, 30], "hAlign": "center", "vAlign": "bottom",
             "outlineColor": [0, 0, 0]}}
         ]})"));
    RefPtr<Widget> root = reader.widgetFromFile("ui/panel.ExportJson");
    ASSERT_TRUE(root);
    // Paths start below the root, so the root's own name is not part of them. The cast gives null
    // both for a missing widget and for one of another type, and the ASSERT after it covers both.
    auto* panel = dynamic_cast<engine::Layout*>(engine::findWidgetByPath(root.get(), "mainPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), 5);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(panel->getContentSize(), engine::Size(300, 200));
    EXPECT_EQ(panel->getAnchorPoint(), engine::Vec2(0.5, 1));
    EXPECT_EQ(panel->getScaleX(), 2);
    EXPECT_EQ(panel->getScaleY(), 3);
    EXPECT_EQ(panel->getRotation(), 45);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getLocalZOrder(), 3);
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_EQ(panel->getOpacity(), 128);
    EXPECT_EQ(panel->getColor(), (engine::Color3B{1, 2, 3}));
    // Margins are listed left, top, right, bottom, so the fourth number is the bottom one.
    EXPECT_EQ(panel->getLayoutParameter().margin.bottom, 4);
    EXPECT_EQ(panel->getLayoutParameter().gravity, engine::LinearGravity::CenterHorizontal);
    EXPECT_EQ(panel->getBackGroundColorType(), engine::BackGroundColorType::Gradient);
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 100);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_EQ(panel->getLayoutType(), engine::LayoutType::Vertical);

    auto* button =
        dynamic_cast<engine::Button*>(engine::findWidgetByPath(root.get(), "mainPanel/btnOk"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalImage().name, "ui/a.png");
    EXPECT_EQ(button->getPressedImage().type, engine::ImageSourceType::Frame);
    EXPECT_TRUE(button->isScale9Enabled());
    EXPECT_EQ(button->getCapInsets(), engine::Rect(1, 2, 3, 4));
    EXPECT_EQ(button->getTitleText(), "确定");
    EXPECT_EQ(button->getTitleFontSize(), 30);
    EXPECT_TRUE(button->isPressedActionEnabled());
    // The file does not mention touch for the button or for the icon below: the button has it on
    // by default, the image has it off.
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getAnchorPoint(), engine::Vec2(0.5, 0.5)) << "the type's default anchor";

    auto* icon =
        dynamic_cast<engine::ImageView*>(engine::findWidgetByPath(root.get(), "mainPanel/icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getImage().name, "icon.png");
    EXPECT_FALSE(icon->isTouchEnabled());

    auto* label =
        dynamic_cast<engine::Text*>(engine::findWidgetByPath(root.get(), "mainPanel/label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "你好");
    EXPECT_EQ(label->getFontSize(), 18);
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{1, 2, 3, 4}));
    // The label has no "size", so its content size comes from "areaSize".
    EXPECT_EQ(label->getContentSize(), engine::Size(100, 30));
    EXPECT_EQ(label->getTextHorizontalAlignment(), engine::TextHAlign::Center);
    // Giving "outlineColor" is enough to turn the outline on. No shadow property is given, so
    // there is no shadow.
    EXPECT_TRUE(label->hasOutline());
    EXPECT_FALSE(label->hasShadow());
    EXPECT_TRUE(label->isRasterPending()) << "text waits for its first draw";
}

TEST_F(LayoutReaderTest, ContainersTakeTheirChildrenAsContent) {
    write("lists", rootWith(R"(
        {"type": "ScrollView", "name": "scroll", "size": [200, 300],
         "props": {"innerSize": [200, 900], "bounce": true, "inertia": false},
         "children": [{"type": "Button", "name": "deep", "position": [100, 850]}]},
        {"type": "ListView", "name": "list", "size": [300, 250],
         "props": {"itemsMargin": 6, "itemGravity": "left"},
         "children": [{"type": "Layout", "name": "item", "size": [300, 80]},
                      {"type": "Layout", "name": "item2", "size": [300, 80]}]},
        {"type": "PageView", "name": "pages", "size": [400, 300],
         "children": [{"type": "Layout", "name": "page0"}, {"type": "Layout", "name": "page1"}]})"));
    RefPtr<Widget> root = reader.widgetFromFile("ui/lists.ExportJson");
    ASSERT_TRUE(root);
    auto* scroll = dynamic_cast<engine::ScrollView*>(root->getChildWidgetByName("scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getInnerContainerSize(), engine::Size(200, 900));
    // The inner container is 900 high in a view of 300. Its top edge meets the view's top edge at
    // y = 300 - 900 = -600.
    EXPECT_EQ(scroll->getInnerContainerPosition().y, -600) << "the top shows";
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_FALSE(scroll->isInertiaScrollEnabled());
    // The file does not ask for clipping; the scroll view has it on by itself.
    EXPECT_TRUE(scroll->isClippingEnabled());
    // The path names the scroll view and the button only. The inner container between them is the
    // button's real parent but takes no step in the path.
    Widget* deep = engine::findWidgetByPath(root.get(), "scroll/deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->getParent(), scroll->getInnerContainer());

    auto* list = dynamic_cast<engine::ListView*>(root->getChildWidgetByName("list"));
    ASSERT_NE(list, nullptr);
    // An ASSERT, because the lines below index the items.
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(list->getItem(0)->getName(), "item");
    EXPECT_EQ(list->getItemsMargin(), 6);
    EXPECT_EQ(list->getGravity(), engine::ListViewGravity::Left);
    EXPECT_EQ(engine::findWidgetByPath(root.get(), "list/item2"), list->getItem(1));

    auto* pages = dynamic_cast<engine::PageView*>(root->getChildWidgetByName("pages"));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->getPageCount(), 2u);
    EXPECT_EQ(pages->getPage(1)->getName(), "page1");
    // The page has no size in the file and takes the page view's 400 by 300.
    EXPECT_EQ(pages->getPage(1)->getContentSize(), engine::Size(400, 300));
}

// Separates what loads share, the compiled form, from what they must not share, the widgets.
TEST_F(LayoutReaderTest, EveryLoadBuildsAFreshTreeFromTheCompiledFile) {
    write("list", rootWith(R"({"type": "Text", "name": "title", "props": {"text": "a"}})"));
    RefPtr<Widget> first = reader.widgetFromFile("ui/list.ExportJson");
    // The file is compiled once: a change on disk shows only after the cache is cleared.
    write("list", rootWith(R"({"type": "Text", "name": "title", "props": {"text": "b"}})"));
    RefPtr<Widget> second = reader.widgetFromFile("ui/list.ExportJson");
    ASSERT_TRUE(first && second);
    // Both pointers are held here, so the two trees are alive at once and different addresses do
    // mean different trees.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(reader.cachedFileCount(), 1u);
    auto* title = dynamic_cast<engine::Text*>(second->getChildWidgetByName("title"));
    EXPECT_EQ(title->getString(), "a");
    // Changing the second tree must leave the first one alone. If the loads shared a widget, the
    // check below would read "changed".
    title->setString("changed");
    EXPECT_EQ(dynamic_cast<engine::Text*>(first->getChildWidgetByName("title"))->getString(), "a");

    // From here on the next load has to go back to the disk, where the title is now "b".
    reader.clearCache();
    RefPtr<Widget> third = reader.widgetFromFile("ui/list.ExportJson");
    EXPECT_EQ(dynamic_cast<engine::Text*>(third->getChildWidgetByName("title"))->getString(), "b");
}

TEST_F(LayoutReaderTest, ABadFileGivesNoTreeAndOneLineSayingWhy) {
    // A case is a file name without its extension, the text to write and the reason expected after
    // "not loaded: ". Reasons name the widget by its path from the root and give the position of
    // the offending value, or of the widget when a key is absent. The "track" text spans two
    // source lines, so the indentation of its second line counts towards column 22.
    struct Case {
        const char* file;
        std::string text;
        std::string reason;
    } cases[] = {
        {"missing", "", "no such file"},
        {"broken", R"({"root": {"type": "Layout", )", "malformed JSON"},
        {"notree", R"({"widgets": []})",
         "a layout is an object with a \"root\" widget (line 1, column 1)"},
        {"unknown", rootWith(R"({"type": "Slidr", "name": "s"})"),
         "widget \"root/s\": unknown type \"Slidr\" (line 1, column 87)"},
        {"notype", rootWith(R"({"name": "s"})"),
         "widget \"root/s\" has no \"type\" (line 1, column 78)"},
        {"fontsize", rootWith(R"({"type": "Text", "name": "t", "props": {"fontSize": "20"}})"),
         "widget \"root/t\": property \"fontSize\" must be a whole number (line 1, column 130)"},
        {"position", rootWith(R"({"type": "Widget", "name": "w", "position": [1]})"),
         "widget \"root/w\": property \"position\" must be a list [x, y] (line 1, column 122)"},
        {"visible", rootWith(R"({"type": "Widget", "name": "w", "visible": 1})"),
         "widget \"root/w\": property \"visible\" must be true or false (line 1, column 121)"},
        {"image", rootWith(R"({"type": "ImageView", "name": "i", "props": {"image": "a.png"}})"),
         "widget \"root/i\": property \"image\" must be an image {\"file\": ...} or {\"frame\": "
         "...} (line 1, column 132)"},
        {"choice", rootWith(R"({"type": "Text", "name": "t", "props": {"hAlign": "middle"}})"),
         "widget \"root/t\": property \"hAlign\" must be one of \"left\" \"center\" \"right\" "
         "(line 1, column 128)"},
        {"align", rootWith(R"({"type": "Widget", "name": "w", "align": "centre"})"),
         "widget \"root/w\": property \"align\" must be one of \"none\" \"centerInParent\" (line "
         "1, column 119)"},
        {"listdir",
         rootWith(R"({"type": "ListView", "name": "l", "props": {"direction": "both"}})"),
         "widget \"root/l\": property \"direction\" must be \"vertical\" or \"horizontal\" for a "
         "list (line 1, column 135)"},
        {"typo", rootWith(R"({"type": "Button", "name": "b", "props": {"titel": "x"}})"),
         "widget \"root/b\": unknown property \"titel\" (line 1, column 120)"},
        {"props", rootWith(R"({"type": "Text", "name": "t", "props": [1]})"),
         "widget \"root/t\": \"props\" must be an object (line 1, column 117)"},
        {"name", rootWith(R"({"type": "Text", "name": 7})"),
         "widget under \"root\": property \"name\" must be a text (line 1, column 103)"},
        {"children", R"({"root": {"type": "Layout", "name": "root", "children": {}}})",
         "widget \"root\": \"children\" must be a list (line 1, column 57)"},
        {"track", R"({"root": {"type": "Layout", "name": "root"}, "animations": [{"name": "show",
          "tracks": [{"widget": "gone", "property": "opacity", "keys": [{"time": 0, "value": 1}]}]}]})",
         "animation \"show\": no widget \"gone\" (line 2, column 22)"},
    };
    for (const auto& c : cases) {
        // The "missing" case has no text, so no file is written and the load meets a path that
        // does not exist.
        if (!c.text.empty()) write(c.file, c.text);
        // Made anew for each case, so that the count of one line below is about this load alone.
        testsupport::LogCapture log;
        std::string path = std::string("ui/") + c.file + ".ExportJson";
        EXPECT_FALSE(reader.widgetFromFile(path)) << c.file;
        std::string expected = "layout \"" + path + "\" not loaded: " + c.reason;
        // An ASSERT, since the checks below read the first entry and would run off an empty list.
        ASSERT_EQ(log.texts().size(), 1u) << c.file;
        // For this case only the start of the message is compared. The exact wording and position
        // for broken JSON are the subject of the next test.
        if (std::string(c.file) == "broken") {
            EXPECT_EQ(log.texts()[0].rfind("layout \"" + path + "\" not loaded: ", 0), 0u)
                << log.texts()[0];
        } else {
            EXPECT_EQ(log.texts()[0], expected);
        }
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    }
    EXPECT_EQ(reader.cachedFileCount(), 0u) << "nothing of a refused file is kept";
}

// Text that is not JSON (cut short, garbled, or more than one value) is
// refused with the line and column where reading stopped, and nothing of it
// is kept.
TEST_F(LayoutReaderTest, ABrokenTextIsRefusedAtTheLineAndColumnWhereItBreaks) {
    const std::string widget = R"({"type": "Widget", "name": "w"})";
    const std::string whole = rootWith(widget);
    // 65 open brackets are one more than the 64 levels a value may have. The value starts at
    // column 126, so the bracket that goes too far is at 126 + 64 = 190, the column expected
    // below.
    const std::string deepValue = std::string(65, '[') + std::string(65, ']');
    // Positions point to where reading stopped: the first 78 characters of the whole text end just
    // after the child's opening brace, so the error is at column 79. A text without its closing
    // quote is reported at its opening quote instead, and a byte that is not valid UTF-8 at the
    // byte itself. Unlike the missing file above, the empty case does write a file.
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"empty", "", "malformed JSON: the text ends early (line 1, column 1)"},
        {"garbage", "\x01\x02", "malformed JSON: a value expected (line 1, column 1)"},
        {"cut in a key", R"({"root": {"ty)",
         "malformed JSON: a text without its closing quote (line 1, column 11)"},
        {"cut in the children", whole.substr(0, 78),
         "malformed JSON: the text ends early (line 1, column 79)"},
        {"a comma missing", R"({"root": {"type": "Widget" "name": "w"}})",
         "malformed JSON: ',' or '}' expected (line 1, column 28)"},
        {"a second line", "{\"root\":\n  {\"type\": \"Widget\",, \"name\": \"w\"}}",
         "malformed JSON: a key expected (line 2, column 21)"},
        {"text after the layout", whole + "\n{}",
         "malformed JSON: text after the end of the value (line 2, column 1)"},
        {"a comma before the end", rootWith(widget + ","),
         "malformed JSON: a value expected (line 1, column 110)"},
        {"invalid UTF-8",
         rootWith(R"({"type": "Text", "name": "t", "props": {"text": ")"
                  "\xC0\xAF"
                  R"("}})"),
         "malformed JSON: invalid UTF-8 in a text (line 1, column 127)"},
        {"a value nested too deep",
         rootWith(R"({"type": "Text", "name": "t", "props": {"text": )" + deepValue + "}}"),
         "a value nested deeper than 64 levels (line 1, column 190)"},
    };
    for (const auto& c : cases) {
        // One name can serve all the cases because a refused file is not cached, so each load
        // reads the new text.
        write("broken", c.text);
        testsupport::LogCapture log;
        EXPECT_FALSE(reader.widgetFromFile("ui/broken.ExportJson")) << c.name;
        EXPECT_EQ(
            log.texts(),
            (std::vector<std::string>{"layout \"ui/broken.ExportJson\" not loaded: " + c.reason}))
            << c.name;
    }
    EXPECT_EQ(reader.cachedFileCount(), 0u);
}

// Values at the ends of their ranges load; one past them refuses the file.
TEST_F(LayoutReaderTest, ValuesOutsideTheirRangesRefuseTheFile) {
    // Places the given properties in the props of a Text named "t". The other widgets in this test
    // have the same name, so one expected prefix, "root/t", fits every refusal.
    auto text = [](const std::string& props) {
        return rootWith(R"({"type": "Text", "name": "t", "props": {)" + props + "}}");
    };
    struct Case {
        const char* name;
        std::string file;
        // The text starts inside the quoted property name; the check below puts the opening of the
        // message in front of it.
        const char* refusal;  // null: the file loads
    };
    // These three openings are left unfinished, and the cases add the value with its closing
    // braces: "100}}" closes the props and the widget, "255}" the widget alone, as opacity lies
    // outside the props.
    const std::string slider = R"({"type": "Slider", "name": "t", "props": {"percent": )";
    const std::string bar = R"({"type": "LoadingBar", "name": "t", "props": {"percent": )";
    const std::string widget = R"({"type": "Widget", "name": "t", "opacity": )";
    // Pairs sit on both sides of a limit: 256 loads and 257 does not. The two percents differ in
    // kind: the slider takes whole numbers, while the bar's is any number from 0 to 100, so 100.5
    // is refused for its size and not for its fraction.
    const Case cases[] = {
        {"fontSize 256", text(R"("fontSize": 256)"), nullptr},
        {"fontSize 257", text(R"("fontSize": 257)"),
         "fontSize\" must be a whole number from 1 to 256"},
        {"fontSize 0", text(R"("fontSize": 0)"), "fontSize\" must be a whole number from 1 to 256"},
        {"outlineSize 32", text(R"("outlineSize": 32)"), nullptr},
        {"outlineSize 33", text(R"("outlineSize": 33)"),
         "outlineSize\" must be a whole number from 0 to 32"},
        {"outlineSize 2147483647", text(R"("outlineSize": 2147483647)"),
         "outlineSize\" must be a whole number from 0 to 32"},
        {"areaSize 4096", text(R"("areaSize": [4096, 4096])"), nullptr},
        {"areaSize 4097", text(R"("areaSize": [4097, 10])"),
         "areaSize\" must be a list [width, height] of sizes from 0 to 4096"},
        {"areaSize 1e5", text(R"("areaSize": [100000, 100000])"),
         "areaSize\" must be a list [width, height] of sizes from 0 to 4096"},
        {"shadowOffset 64", text(R"("shadowOffset": [64, -64])"), nullptr},
        {"shadowOffset 65", text(R"("shadowOffset": [0, -65])"),
         "shadowOffset\" must be a list [x, y] of offsets from -64 to 64"},
        {"opacity 255", rootWith(widget + "255}"), nullptr},
        {"opacity 256", rootWith(widget + "256}"),
         "opacity\" must be a whole number from 0 to 255"},
        {"opacity -1", rootWith(widget + "-1}"), "opacity\" must be a whole number from 0 to 255"},
        {"slider percent 100", rootWith(slider + "100}}"), nullptr},
        {"slider percent 101", rootWith(slider + "101}}"),
         "percent\" must be a whole number from 0 to 100"},
        {"bar percent 100", rootWith(bar + "100}}"), nullptr},
        {"bar percent 100.5", rootWith(bar + "100.5}}"),
         "percent\" must be a number from 0 to 100"},
        {"bar percent -0.5", rootWith(bar + "-0.5}}"), "percent\" must be a number from 0 to 100"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case needs its own file, "range0", "range1" and so on. A case that loads stays in
        // the cache, and a reused name would give the next case that earlier layout.
        std::string file = "range" + std::to_string(n++);
        write(file, c.file);
        testsupport::LogCapture log;
        bool loaded = reader.widgetFromFile("ui/" + file + ".ExportJson") != nullptr;
        EXPECT_EQ(loaded, c.refusal == nullptr) << c.name;
        // A case that loads is not checked for log lines, only for its tree.
        if (c.refusal) {
            ASSERT_EQ(log.texts().size(), 1u) << c.name;
            EXPECT_NE(
                log.texts()[0].find(std::string("widget \"root/t\": property \"") + c.refusal),
                std::string::npos)
                << log.texts()[0];
        }
    }
}

// A refusal leaves nothing in the cache, so the corrected file is read without clearCache. That
// differs from a file that loaded, whose changes stay unseen until then.
TEST_F(LayoutReaderTest, AFixedFileLoadsAtTheNextTry) {
    // "z" takes whole numbers, so 1.5 refuses the file.
    write("later", rootWith(R"({"type": "Widget", "name": "w", "z": 1.5})"));
    testsupport::LogCapture log;
    EXPECT_FALSE(reader.widgetFromFile("ui/later.ExportJson"));
    write("later", rootWith(R"({"type": "Widget", "name": "w", "z": 1})"));
    EXPECT_TRUE(reader.widgetFromFile("ui/later.ExportJson"));
}

// Nests depth widgets, all named "n", the innermost with an empty child list. chain(1) is {"root":
// {"type": "Widget", "name": "n", "children": []}}.
std::string chain(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += R"({"type": "Widget", "name": "n", "children": [)";
    for (std::size_t i = 0; i < depth; ++i) text += "]}";
    return R"({"root": )" + text + "}";
}

// The cap counts widgets and includes the root. It is separate from the 64 levels allowed inside a
// value: a widget adds an object and a list, so 64 widgets already nest 128 deep in the JSON and
// still load.
TEST_F(LayoutReaderTest, TheTreeDepthIsCappedAt64) {
    write("deep64", chain(64));
    write("deep65", chain(65));
    // Far past the cap, to check that such a depth ends in the same logged refusal and does not
    // exhaust the stack.
    write("deep10000", chain(10000));
    RefPtr<Widget> ok = reader.widgetFromFile("ui/deep64.ExportJson");
    ASSERT_TRUE(ok);
    std::size_t levels = 0;
    // The root counts as the first level, and the loop ends when the innermost widget has no child
    // "n".
    for (Widget* w = ok.get(); w; w = w->getChildWidgetByName("n")) ++levels;
    EXPECT_EQ(levels, 64u);

    for (const char* name : {"deep65", "deep10000"}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(reader.widgetFromFile(std::string("ui/") + name + ".ExportJson"));
        ASSERT_EQ(log.texts().size(), 1u);
        EXPECT_NE(log.texts()[0].find("the widget tree is deeper than 64 levels"),
                  std::string::npos)
            << log.texts()[0];
    }
}

TEST_F(LayoutReaderTest, AFileAboveTheSizeCapIsRefusedBeforeItIsRead) {
    // 50 MB of sparse file: nothing of it is read, so this costs no memory.
    std::string path = folder.file("ui/huge.ExportJson");
    // resize_file works on an existing file, so an empty one is made first.
    std::ofstream(path).close();
    std::filesystem::resize_file(path, 50u * 1000 * 1000);
    testsupport::LogCapture log;
    EXPECT_FALSE(reader.widgetFromFile("ui/huge.ExportJson"));
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{
                  "layout \"ui/huge.ExportJson\" not loaded: the file has 50000000 bytes, "
                  "above the cap of " +
                  std::to_string(LayoutReader::MAX_FILE_BYTES)}));
}

}  // namespace

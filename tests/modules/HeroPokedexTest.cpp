// The hero encyclopedia over the shipped tables (and a small table of its
// own where the colours matter): which heroes it lists, the selection frame
// that follows the tapped row through scrolling and re-opening, the colours
// of a hero's texts, and the sub-package check before it opens.
#include "modules/heroPokedex/panel/HeroPokedexPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ActivityScreenFixture.h"
#include "engine/ui/ListView.h"
#include "framework/utils/ColorUtils.h"
#include "game/states/SubPackageCheck.h"
#include "modules/heroPokedex/HeroPokedexModule.h"
#include "modules/heroPokedex/view/HeroPokedexView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::HeroPokedexPanel;

// The helpers look the panel up afresh on each call and read its live widgets, so they need a
// login and an opened module first: panel() dereferences the module it finds by name.
struct HeroPokedexTest : ActivityScreenFixture {
    HeroPokedexPanel& open() {
        // The login carries an empty hero list, so the rows a test sees come from the hero table
        // and not from heroes the player holds.
        loginWith({}, "heroInfo", Value::list());
        openModule("HeroPokedexModule");
        step(0.5);
        return panel();
    }
    HeroPokedexPanel& panel() {
        auto* module = dynamic_cast<game::HeroPokedexModule*>(state()->getModule("HeroPokedexModule"));
        return *module->getHeroPokedexView()->getHeroPokedexPanel();
    }
    void close() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "HeroPokedexModule"}}));
        step(0.5);
    }
    engine::ListView* list() { return panel().child<engine::ListView>("bttomPanel/ListView_22"); }
    // The indexes (from 1) of the shown rows whose icon carries the frame.
    std::vector<int64_t> framedRows() {
        // Hidden items and items without a Panel_22 are skipped. Tests compare the whole vector
        // with a single index, so a second row that kept its frame fails as surely as a missing
        // one.
        std::vector<int64_t> framed;
        for (const auto& item : list()->getItems()) {
            engine::Node* touch = HeroPokedexPanel::child(item.get(), "Panel_22");
            if (item->isVisible() && touch && HeroPokedexPanel::isFramed(item.get()))
                framed.push_back(touch->getProperty("index").asInt());
        }
        return framed;
    }
    // Finds a shown row by its "index" property, which counts from 1, not by its place among the
    // list's items. It returns the touch panel inside the item, so getParent() leads to the item;
    // null means that no visible row has the index.
    engine::Widget* row(int index) {
        for (const auto& item : list()->getItems()) {
            engine::Widget* touch = HeroPokedexPanel::child(item.get(), "Panel_22");
            if (item->isVisible() && touch && touch->getProperty("index").asInt() == index) return touch;
        }
        return nullptr;
    }
    std::string label(const std::string& path) {
        auto* text = panel().child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    engine::Color3B colourOf(const std::string& path) {
        auto* text = panel().child<engine::Text>(path);
        const engine::Color4B c = text ? text->getTextColor() : engine::Color4B();
        return {c.r, c.g, c.b};
    }
};

TEST_F(HeroPokedexTest, EveryHeroButTheExperienceCardsIsListedAndTheFirstIsSelectedFramedAndShown) {
    HeroPokedexPanel& pokedex = open();
    std::vector<int64_t> heroes;
    for (int64_t id = 1; id <= 27; ++id) heroes.push_back(id);
    EXPECT_EQ(pokedex.getListedIds(), heroes) << "the cards 101 to 110 stay out";
    EXPECT_EQ(pokedex.getSelectedIndex(), 1);
    EXPECT_EQ(framedRows(), std::vector<int64_t>{1});
    EXPECT_EQ(label("topPanel/nameLab"), "廖化");
    EXPECT_EQ(label("middlePanel/lab1"), "64");
    EXPECT_EQ(label("middlePanel/lab2"), "65");
    EXPECT_EQ(label("middlePanel/lab3"), "72");
    stage.render("HeroPokedexPanel-list");
}

TEST_F(HeroPokedexTest, TheTappedFifthRowAloneKeepsTheFrameThroughScrollingAndReopening) {
    HeroPokedexPanel& pokedex = open();
    ASSERT_NE(row(5), nullptr);
    tap(row(5));
    EXPECT_EQ(framedRows(), std::vector<int64_t>{5});
    EXPECT_EQ(label("topPanel/nameLab"), "潘璋");
    // The frame must belong to index 5 and not to a row widget: after the jumps to both ends, a
    // frame left on another item would change what framedRows() returns.
    list()->jumpToBottom();
    step(1);
    list()->jumpToTop();
    step(1);
    close();
    // The module is opened without open(), which would log in a second time. The reference taken
    // before the close is read again below, so the test counts on the panel object outliving a
    // close.
    openModule("HeroPokedexModule");
    step(1);
    EXPECT_EQ(pokedex.getSelectedIndex(), 5);
    EXPECT_EQ(framedRows(), std::vector<int64_t>{5});
    EXPECT_EQ(label("topPanel/nameLab"), "潘璋");
}

TEST_F(HeroPokedexTest, AHerosTextsTakeItsQualityColourAndWhiteWhenItsQualityHasNone) {
    const auto overlay = temp.path() / "pokedex";
    std::filesystem::create_directories(overlay / "excelConfig");
    // Each row starts with its key, then one value per column: key 1 has ID 1, colour 2 and type 1
    // and is the card to be left out, while the other two are of type 0 with colours 0 and 4.
    std::ofstream(overlay / "excelConfig" / "HeroConfig.json")
        << R"({"columns": ["ID", "name", "color", "type", "lead", "brave", "sta"],
              "rows": [[1, 1, "卡", 2, 1, 0, 0, 0], [2, 2, "无色", 0, 0, 1, 2, 3], [3, 3, "紫将", 4, 0, 4, 5, 6]]})";
    // The path is added before open(), so the list is built from the small table.
    files.addSearchPath(overlay.string(), true);
    HeroPokedexPanel& pokedex = open();
    // With the card gone, row indexes and ids part: index 1 is hero 2 and index 2 is hero 3.
    EXPECT_EQ(pokedex.getListedIds(), (std::vector<int64_t>{2, 3}));
    struct Case {
        int index;
        std::string name;
        engine::Color3B colour;
    };
    const engine::Color3B purple = *framework::ColorUtils::getColorByQuality(4);
    // Index 2 is tapped first because index 1 starts out selected. The second tap then has to
    // replace purple with white, which would fail if a hero without a quality colour kept the last
    // one.
    for (const Case& c : {Case{2, "紫将", purple}, Case{1, "无色", engine::Color3B(255, 255, 255)}}) {
        ASSERT_NE(row(c.index), nullptr);
        tap(row(c.index));
        step(0.2);  // past the rows' shared tap lock  // past the rows' shared tap lock
        EXPECT_EQ(label("topPanel/nameLab"), c.name);
        for (const char* path : {"topPanel/nameLab", "middlePanel/lab1", "middlePanel/lab3"}) {
            const engine::Color3B got = colourOf(path);
            EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g && got.b == c.colour.b) << c.name << " " << path;
        }
        // The name in the list row takes the colour too, not just the texts of the panel.
        auto* name = HeroPokedexPanel::child<engine::Text>(row(c.index)->getParent(), "nameLab");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getTextColor().r, c.colour.r) << c.name;
        EXPECT_EQ(name->getTextColor().b, c.colour.b) << c.name;
    }
}

// Records the checks the module manager asks for and lets each module open.
class CheckJournal : public game::SubPackageCheck {
public:
    // The journal is held by reference, so the vector handed in must outlive the check object.
    explicit CheckJournal(std::vector<std::string>& journal) : _journal(journal) {}
    void checkModule(const std::string& moduleName, const engine::Callback& done, int key) override {
        _journal.push_back(moduleName + " " + std::to_string(key));
        // Answering true inside the call lets the module open within the same openModule(), with
        // no step in between.
        done(Value(true));
    }
    void finalize() override {}

private:
    std::vector<std::string>& _journal;
};

TEST_F(HeroPokedexTest, APhoneWithoutTheFullPackageChecksGroupSixteenFirstAndTheFullPackageOpensAtOnce) {
    std::vector<std::string> checks;
    // The factory is put in place before the login, so that the game state made there uses the
    // journal.
    setup.downloader = [&checks](game::GameBaseState&) {
        return std::unique_ptr<game::SubPackageCheck>(std::make_unique<CheckJournal>(checks));
    };
    loginWith({}, "heroInfo", Value::list());
    struct Case {
        bool fullPackage;
        std::vector<std::string> checks;
    };
    // Both cases run in one game, so the flag has to be read at each opening. The full package
    // expects an empty journal, the other exactly one entry with key 16.
    for (const Case& c : {Case{true, {}}, Case{false, {"HeroPokedexModule 16"}}}) {
        checks.clear();
        services->gameConfig().isFullPackage = c.fullPackage;
        openModule("HeroPokedexModule");
        EXPECT_EQ(checks, c.checks) << c.fullPackage;
        EXPECT_TRUE(panel().isVisible()) << c.fullPackage;
        // Without the close, the second case would find the module already open.
        close();
    }
}

}  // namespace
}  // namespace entrytest

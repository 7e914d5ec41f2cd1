// The ordnance warehouse over the real stores: the parts not worn best
// first and the pieces and materials in rows of two, each opening starting
// on the parts tab, the batch dialog taking the ticked qualities or saying
// there is nothing to resolve, the pop-ups' actions reaching the store and
// the other screens, and the store's events redrawing the visible tab, also
// while a full-screen screen covers the warehouse.
#include "modules/partsWarehouse/PartsWarehouseModule.h"

#include <gtest/gtest.h>

#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include "ActivityScreenFixture.h"
#include "component/UIResolvePreview.h"
#include "game/proxy/PartsProxy.h"
#include "modules/partsWarehouse/panel/PWBatchSelectPanel.h"
#include "modules/partsWarehouse/panel/PWMaterialPanel.h"
#include "modules/partsWarehouse/panel/PWPartsPanel.h"
#include "modules/partsWarehouse/panel/PWPiecePanel.h"
#include "modules/partsWarehouse/panel/PartsWarehousePanel.h"
#include "modules/partsWarehouse/view/PartsWarehouseView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::PWBatchSelectPanel;

// A part of row (quality - 1) * 1000 + kind * 100 + slot, its id eight bytes as the
// server's are; worn when position is 1.
Value partOf(const char* id, int quality, int kind, int slot, int position = 0, int strengthen = 0,
             int remould = 0) {
    // The test ids spell out the row: "c3k2s200" is quality 3, kind 2, slot 2, so type id 2202.
    // Read them this way in the expected lists below.
    return Value::map({{"id", id},
                       {"typeid", (quality - 1) * 1000 + kind * 100 + slot},
                       {"type", kind},
                       {"part", slot},
                       {"quality", quality},
                       {"strgthlv", strengthen},
                       {"remoulv", remould},
                       {"strength", 100},
                       {"position", position}});
}

// The store's form of a piece. The same record serves the login list, the pushes and the data
// given to the pop-up's handlers.
Value piece(int64_t typeId, int64_t num) { return Value::map({{"typeid", typeId}, {"num", num}}); }

struct PartsWarehouseTest : ActivityScreenFixture {
    PartsWarehouseTest() {
        // The fake takes the Dungeon proxy's place and writes the calls it gets into `calls`. The
        // factory is set in the constructor, ahead of the start() in login().
        setup.proxies["Dungeon"] = [this] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<modulestest::FakeDungeon>(calls));
        };
    }
    // The role's parts, pieces and bag items {typeid: num}.
    void login(const Value& parts, const Value& pieces, const std::map<int, int64_t>& items = {}) {
        addModule("RechargeModule");
        // The improvement screen is added because the pop-up's strengthen, reform and evolve
        // buttons open it.
        addModule("PartsStrengthenModule");
        start();
        Value bag = Value::list();
        for (const auto& [id, num] : items) bag.push(Value::map({{"typeid", int64_t{id}}, {"num", num}}));
        game->netChannel().deliver(2, 20000,
                                   Value::map({{"actorInfo", actorRecord("赵云", {{110, 30}})},
                                               {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                               {"odInfos", parts},
                                               {"odpInfos", pieces},
                                               {"itemList", bag}}));
        step(0.5);
        // Each module opening is kept as JSON text in `opened`. The listener joins after the login
        // has been handled, and a test that looks at `opened` clears it first, since opening the
        // warehouse may add to it too.
        game->getMsgCenter().addEventListener(
            std::string(game::AppEvent::MODULE_EVENT), std::string(game::AppEvent::MODULE_OPEN_EVENT),
            engine::Callback::lambda([this](const Value& record) { opened.push_back(record.toJson()); }));
    }
    void open() {
        openModule("PartsWarehouseModule");
        step(0.5);
    }
    // The name is a parameter because the improvement screen, opened from the warehouse, is closed
    // the same way.
    void close(const char* moduleName = "PartsWarehouseModule") {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", moduleName}}));
        step(0.7);
    }
    game::PartsWarehouseView& view() {
        // Valid only once open() has run: the result of the cast is dereferenced without a check.
        return *dynamic_cast<game::PartsWarehouseModule*>(state()->getModule("PartsWarehouseModule"))
                    ->getPartsWarehouseView();
    }
    template <class Panel>
    Panel& panel() {
        // An unchecked cast, so Panel must be the class the view holds under Panel::NAME.
        return *static_cast<Panel*>(view().getPanel(Panel::NAME));
    }
    void selectTab(const char* name) {
        // The tab is chosen by its name on the tab control, not by a tap, so the tests do not
        // depend on where the tabs stand.
        panel<game::PartsWarehousePanel>().getTabs()->setTabSelectByName(name);
        step(0.5);
    }
    // The list's shown rows, each as its shown cells' labels at `path`.
    std::vector<std::vector<std::string>> cells(framework::BasicPanel& tab, const std::vector<std::string>& names,
                                                const std::string& path) {
        std::vector<std::vector<std::string>> rows;
        // Hidden rows and hidden cells are skipped, since widgets of a longer list may remain
        // behind a shorter one. A half-filled last row thus comes out as a vector of one text.
        for (const auto& item : tab.child<engine::ListView>("listView")->getItems()) {
            if (!item->isVisible()) continue;
            std::vector<std::string> row;
            for (const std::string& name : names) {
                engine::Node* cell = item->getChildByName(name);
                if (!cell || !cell->isVisible()) continue;
                auto* text = dynamic_cast<engine::Text*>(framework::BasicPanel::child(cell, path));
                row.push_back(text ? text->getString() : "<none>");
            }
            rows.push_back(row);
        }
        return rows;
    }
    engine::Node* cell(framework::BasicPanel& tab, std::size_t row, const char* name) {
        // Here the row is the list's own index, hidden rows counted, and it must exist: the item
        // is used without a check.
        return tab.child<engine::ListView>("listView")->getItem(row)->getChildByName(name);
    }
    // The ids of the parts each shown row holds.
    std::vector<std::vector<std::string>> partRows() {
        // This reads the rows of data the panel was given, not the widgets, so it checks order and
        // grouping; cells() checks what is drawn from them.
        std::vector<std::vector<std::string>> rows;
        for (const Value& row : panel<game::PWPartsPanel>().getRows().items()) {
            rows.emplace_back();
            for (const Value& part : row.items()) rows.back().push_back(part["id"].asText());
        }
        return rows;
    }
    // The request the open resolve preview was given, or "none".
    std::string preview() {
        component::UIResolvePreview* shown = view().getResolvePreview();
        // The preview may not exist yet or may exist but be hidden; both read as "none".
        return shown && shown->isVisible() ? shown->getRecord().toJson() : "none";
    }
    engine::Widget* popupButton(const char* name) {
        // The search starts at the parts panel's parent because the pop-up is not a child of the
        // tab. The same call therefore finds the pieces tab's pop-up too. The result is null when
        // no such button exists.
        return dynamic_cast<engine::Widget*>(find(panel<game::PWPartsPanel>().getParent(), name));
    }
    bool toastShown(const std::string& text) { return onLayer("popLayer", text); }

    std::vector<std::string> opened;
};

// The parts and pieces tabs name their cells alike; the materials tab has names of its own.
const std::vector<std::string> PART_CELLS = {"Button_cell1", "Button_cell2"};
const std::vector<std::string> MATERIAL_CELLS = {"panelItem01", "panelItem02"};

TEST_F(PartsWarehouseTest, TheTabsListWhatIsHeldInRowsOfTwo) {
    // The parts come unsorted, and the worn one has the top quality, so it would stand near the
    // front if it were not left out.
    login(Value::list({partOf("c3k2s200", 3, 2, 2), partOf("a5k1s500", 5, 1, 5, 0, 2, 1), partOf("worn0001", 5, 2, 1, 1),
                       partOf("d2k4s800", 2, 4, 8), partOf("b5k1s100", 5, 1, 1), partOf("e4k3s300", 4, 3, 3)}),
          Value::list({piece(131, 4), piece(235, 1), piece(311, 2)}), {{4016, 7}, {4015, 3}, {3401, 1}});
    open();
    // Quality goes first, from 5 down to 2. Of the two quality-5 parts, slot 1 stands before slot
    // 5 although the latter is strengthened and remoulded. Five parts fill three rows.
    EXPECT_EQ(partRows(), (std::vector<std::vector<std::string>>{{"b5k1s100", "a5k1s500"}, {"e4k3s300", "c3k2s200"},
                                                                 {"d2k4s800"}}))
        << "best first, the worn part left out";
    EXPECT_EQ(cells(panel<game::PWPartsPanel>(), PART_CELLS, "titleTxt01").back().size(), 1u)
        << "the last row's second cell is hidden";
    struct Line { std::size_t row; const char* cell; const char* title1; const char* value1; const char* title2; const char* value2; };
    // The second cell is row 4105 at strengthen 2, remould 1: life 150 + 2 * 150 + 1200 = 1650,
    // shown as 16.5%, and protection 90 + 2 * 90 + 720 = 990, shown as 9.9. The first part has a
    // single attribute, and its second line must be blank, not left with a placeholder.
    for (const Line& l : {Line{0, "Button_cell1", "生命", "1.75%", "", ""},
                          Line{0, "Button_cell2", "生命", "16.5%", "防护", "9.9"}}) {
        SCOPED_TRACE(l.cell);
        engine::Node* c = cell(panel<game::PWPartsPanel>(), l.row, l.cell);
        auto text = [c](const char* path) { return dynamic_cast<engine::Text*>(framework::BasicPanel::child(c, path))->getString(); };
        EXPECT_EQ(text("titleTxt01"), l.title1);
        EXPECT_EQ(text("valueTxt01"), l.value1);
        EXPECT_EQ(text("titleTxt02"), l.title2);
        EXPECT_EQ(text("valueTxt02"), l.value2);
    }
    step(1);
    stage.render("PartsWarehousePanel");

    selectTab(game::PWPiecePanel::NAME);
    EXPECT_EQ(cells(panel<game::PWPiecePanel>(), PART_CELLS, "nameTxt"),
              (std::vector<std::vector<std::string>>{{"骑兵精魄", "卓越弓兵炮架碎片"}, {"精良弓兵护板碎片"}}));
    // The counts tie the names to their pieces: 311 has 2, 235 has 1 and 131 has 4, the reverse of
    // the order they were sent in.
    EXPECT_EQ(cells(panel<game::PWPiecePanel>(), PART_CELLS, "memoTxt"),
              (std::vector<std::vector<std::string>>{{"2", "1"}, {"4"}}));
    stage.render("PartsWarehousePanel-pieces");

    selectTab(game::PWMaterialPanel::NAME);
    EXPECT_EQ(cells(panel<game::PWMaterialPanel>(), MATERIAL_CELLS, "nameTxt"),
              (std::vector<std::vector<std::string>>{{"改造核心", "改造齿轮"}}))
        << "by type id, the experience pills left out";
    EXPECT_EQ(cells(panel<game::PWMaterialPanel>(), MATERIAL_CELLS, "countTxt"),
              (std::vector<std::vector<std::string>>{{"*3", "*7"}}));
    engine::Node* material = cell(panel<game::PWMaterialPanel>(), 0, "panelItem01");
    auto* name = dynamic_cast<engine::Text*>(material->getChildByName("nameTxt"));
    // With a measured width of 0 the next check would only compare the two positions, so a real
    // width is required first.
    ASSERT_GT(name->getMeasuredSize().width, 0);
    EXPECT_EQ(material->getChildByName("countTxt")->getPositionX(), name->getPositionX() + name->getMeasuredSize().width)
        << "the count stands right after the name";
    stage.render("PartsWarehousePanel-materials");
}

TEST_F(PartsWarehouseTest, EveryOpeningStartsOnThePartsTab) {
    login(Value::list({partOf("b5k1s100", 5, 1, 1)}), Value::list({piece(131, 4)}));
    open();
    // The tab is read from the control on each call, so the lambda can be used before and after
    // the reopening.
    auto selected = [this] { return panel<game::PartsWarehousePanel>().getTabs()->getCurPanelName().value_or(""); };
    EXPECT_EQ(selected(), game::PWPartsPanel::NAME);
    selectTab(game::PWPiecePanel::NAME);
    // Without this the last checks could pass simply because the tab had never changed.
    ASSERT_EQ(selected(), game::PWPiecePanel::NAME);
    close();
    open();
    EXPECT_EQ(selected(), game::PWPartsPanel::NAME);
    // The panels are checked as well as the tab, since a tab could be marked while the other page
    // is still showing.
    EXPECT_TRUE(panel<game::PWPartsPanel>().isVisible());
    EXPECT_FALSE(panel<game::PWPiecePanel>().isVisible());
}

TEST_F(PartsWarehouseTest, TheBatchDialogTakesTheTickedQualitiesOrSaysThereIsNothing) {
    // The parts are sent with quality 2 ahead of quality 4, while the first case expects them the
    // other way round. That shows the batch follows the sorted list and not the order of arrival.
    const Value parts = Value::list({partOf("q2k1s100", 2, 1, 1), partOf("q4k2s200", 4, 2, 2), partOf("q3k1s300", 3, 1, 3),
                                     partOf("q4worn00", 4, 3, 3, 1), partOf("q5k1s100", 5, 1, 1)});
    const Value pieces = Value::list({piece(131, 4), piece(235, 1), piece(135, 2)});
    struct Case {
        const char* what;
        Value parts, pieces;
        int type;
        std::vector<int> boxes;
        std::vector<std::string> taken;  // ids or type ids; none: text 8232
    } cases[] = {
        {"parts of qualities 2 and 4, in list order, the worn one left", parts, pieces, 1, {1, 3}, {"q4k2s200", "q2k1s100"}},
        {"no box ticked", parts, pieces, 1, {}, {}},
        {"no part held at all", Value::list(), pieces, 1, {1, 2, 3, 4}, {}},
        {"pieces by their row's quality", parts, pieces, 2, {2}, {"131", "135"}},
        {"no quality-5 piece held", parts, pieces, 2, {4}, {}},
    };
    // Box n stands for quality n + 1: boxes 1 and 3 take qualities 2 and 4, box 2 takes quality 3
    // and box 4 quality 5. Each case logs in afresh, so no preview or tick carries over from the
    // one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login(c.parts, c.pieces);
        open();
        if (c.type == 2) selectTab(game::PWPiecePanel::NAME);
        // The cast gives both branches of the conditional one type, the base class, since the two
        // panels are different classes.
        tap((c.type == 1 ? static_cast<framework::BasicPanel&>(panel<game::PWPartsPanel>())
                         : panel<game::PWPiecePanel>())
                .getChildByName("downPanel/Button_batchResolve"));
        step(0.5);
        PWBatchSelectPanel& dialog = panel<PWBatchSelectPanel>();
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.getType(), c.type);
        // One dialog serves both tabs and shows only the container that fits the type it was
        // opened with.
        EXPECT_EQ(dialog.getChildByName("container_parts")->isVisible(), c.type == 1);
        EXPECT_EQ(dialog.getChildByName("container_piece")->isVisible(), c.type == 2);
        // The boxes are set directly, not tapped; what is tested is how confirming reads them.
        for (int box : c.boxes) dialog.child<engine::CheckBox>("CheckBox_" + std::to_string(box))->setSelected(true);
        tap(dialog.getChildByName("Button_confirm"));
        step(0.5);
        // Confirming closes the dialog in every case, also when nothing was found to resolve.
        EXPECT_FALSE(dialog.isVisible());
        // The text appears exactly when nothing was taken, so a successful batch must stay silent.
        EXPECT_EQ(toastShown("没有可分解的军械或碎片"), c.taken.empty());
        if (c.taken.empty()) {
            EXPECT_EQ(preview(), "none");
        } else {
            // The dialog resolves nothing itself: it hands the preview a request with the type as
            // tag, the batch flag and the chosen records.
            const Value request = view().getResolvePreview()->getRecord();
            EXPECT_EQ(request["tag"].asInt(), c.type);
            EXPECT_TRUE(request["isBatch"].asBool());
            std::vector<std::string> taken;
            // Parts are told apart by their id; pieces have none and are known by type id.
            for (const Value& d : request["datas"].items())
                taken.push_back(c.type == 1 ? d["id"].asText() : std::to_string(d["typeid"].asInt()));
            EXPECT_EQ(taken, c.taken);
        }
        // Showing it again clears the boxes.
        view().showBatchSelect(c.type);
        step(0.5);
        // The boxes were set above and the dialog is the same object, so old ticks would still be
        // there if showing it did not clear them.
        for (int box = 1; box <= PWBatchSelectPanel::BOXES; ++box)
            EXPECT_FALSE(dialog.child<engine::CheckBox>("CheckBox_" + std::to_string(box))->isSelected()) << box;
        endRun();
    }
}

TEST_F(PartsWarehouseTest, ThePopUpsButtonsReachTheStoreAndTheOtherScreens) {
    // Both requests are answered with success but no push follows, so the store keeps its content
    // and every later case finds the same rows.
    for (uint32_t command : {130102u, 130104u}) gameServer.answer(13, command, Value::map({{"rs", 0}}));
    login(Value::list({partOf("b5k1s100", 5, 1, 1)}), Value::list({piece(131, 2), piece(135, 2), piece(301, 1)}));
    open();
    // Taken from the panel's own rows, so the preview can be compared with the exact record the
    // cell holds.
    const std::string part = panel<game::PWPartsPanel>().getRows().at(0).at(0).toJson();
    // An empty request or opened text means that the button must not do that thing; the checks
    // below test the first character for it.
    struct Action { const char* button; const char* request; const char* opened; } actions[] = {
        {"equipBtn", R"({"id":"b5k1s100"})", ""},
        {"partBtn", "", ""},
        {"strengthBtn", "", R"("index":1)"},
        {"reformBtn", "", R"("index":2)"},
        {"evolveBtn", "", R"("index":3)"},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.button);
        // Both records are emptied for each action, so that what follows belongs to this button
        // alone.
        forgetSent();
        opened.clear();
        tap(cell(panel<game::PWPartsPanel>(), 0, "Button_cell1"));
        step(0.1);
        ASSERT_NE(popupButton(a.button), nullptr);
        EXPECT_TRUE(popupButton(a.button)->isVisible());
        EXPECT_FALSE(popupButton("wearBtn")->isVisible()) << "a stored part is offered to wear";
        tap(popupButton(a.button));
        step(0.5);
        // Checked for every button: only equipBtn may send the wear request, the others must leave
        // it unsent.
        EXPECT_EQ(sent(130104), *a.request ? std::vector<std::string>{a.request} : std::vector<std::string>{});
        if (std::string(a.button) == "partBtn") {
            // A single part goes to the same preview as a batch does, but with isBatch false and
            // one record.
            EXPECT_EQ(preview(), R"({"tag":1,"isBatch":false,"datas":[)" + part + "]}");
        }
        if (*a.opened) {
            // Exactly one opening is expected. The start of its text fixes the module and the
            // data's place, and the index, searched for apart, picks the page: 1 strengthen, 2
            // remould, 3 evolve.
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_NE(opened[0].find(R"({"moduleName":"PartsStrengthenModule","extraMsg":{"data":{)"), std::string::npos)
                << opened[0];
            EXPECT_NE(opened[0].find(a.opened), std::string::npos) << opened[0];
            // The improvement screen has to go before the next round taps the warehouse's cell
            // again.
            close("PartsStrengthenModule");
        }
        // The preview is null until something has been resolved, which happens in the second
        // round.
        if (view().getResolvePreview()) view().getResolvePreview()->hide();
        step(0.5);  // past the tap lock
    }

    // Rows [301, 131], [135]: 131 compounds at 2 held and 1 universal of 3; 135 (2 + 1 of 5) gets more.
    selectTab(game::PWPiecePanel::NAME);
    // The two buttons exclude each other: a piece that can be compounded must not offer to get
    // more, and the other way round. Piece 135 has 2 + 1 = 3 of the 5 it needs.
    struct Piece { std::size_t row; const char* cell; const char* button; const char* hidden; } pieceCases[] = {
        {0, "Button_cell2", "compoundBtn", "getBtn"},
        {1, "Button_cell1", "getBtn", "compoundBtn"},
    };
    forgetSent();
    // The fake's earlier entries are dropped, so the final comparison holds only what these two
    // taps caused.
    calls.clear();
    for (const Piece& p : pieceCases) {
        SCOPED_TRACE(p.button);
        tap(cell(panel<game::PWPiecePanel>(), p.row, p.cell));
        step(0.1);
        ASSERT_NE(popupButton(p.button), nullptr);
        EXPECT_FALSE(popupButton(p.hidden)->isVisible());
        tap(popupButton(p.button));
        step(0.5);
    }
    // Both lists are checked after both taps, so they also show that neither button does the
    // other's work. The compound request names only the type id, not how many universal pieces are
    // to fill the gap.
    EXPECT_EQ(sent(130102), std::vector<std::string>{R"({"typeid":131})"});
    EXPECT_EQ(calls, std::vector<std::string>{"Dungeon.onExterInstanceSender 2"});
}

TEST_F(PartsWarehouseTest, TheStoresEventsRedrawTheVisibleTabAlsoWhileCovered) {
    // The store's three requests get a success reply here, and the test sends each push by hand,
    // so the moment between reply and push can be looked at.
    for (uint32_t command : {130102u, 130104u, 130107u}) gameServer.answer(13, command, Value::map({{"rs", 0}}));
    login(Value::list({partOf("b5k1s100", 5, 1, 1), partOf("a5k1s500", 5, 1, 5, 0, 2, 1), partOf("e4k3s300", 4, 3, 3)}),
          Value::list({piece(131, 3)}));
    open();
    // The four labels of a cell in the first row are joined with bars, so an empty label still
    // shows as an empty place: one attribute reads as two texts and then two blanks.
    auto lines = [this](const char* cellName) {
        engine::Node* c = cell(panel<game::PWPartsPanel>(), 0, cellName);
        std::string out;
        for (const char* path : {"titleTxt01", "valueTxt01", "titleTxt02", "valueTxt02"})
            out += dynamic_cast<engine::Text*>(framework::BasicPanel::child(c, path))->getString() + "|";
        return out;
    };
    // The second cell must show two attributes now, or the later check that its second line is
    // emptied would prove nothing.
    ASSERT_EQ(lines("Button_cell2"), "生命|16.5%|防护|9.9|");
    // Only the one field given is sent, so each push changes either the parts or the pieces.
    auto push = [this](const char* field, const Value& list) {
        game->netChannel().deliver(2, 20007, Value::map({{field, list}}));
        step(0.5);
    };

    // Worn once the reply and the push are in: the part leaves, and the reused
    // cell that showed two attributes shows one and an empty second line.
    panel<game::PWPartsPanel>().onEquipTouchHandler(Value::map({{"parts", partOf("b5k1s100", 5, 1, 1)}}));
    step(0.5);
    EXPECT_EQ(partRows(), (std::vector<std::vector<std::string>>{{"b5k1s100", "a5k1s500"}, {"e4k3s300"}}))
        << "the reply alone changes nothing";
    // The same part comes back with position 1, and being worn is what takes it off the list.
    push("odInfos", Value::list({partOf("b5k1s100", 5, 1, 1, 1)}));
    EXPECT_EQ(partRows(), (std::vector<std::vector<std::string>>{{"a5k1s500", "e4k3s300"}}));
    // The quality-4 part has moved up into the cell that held a5k1s500, and it has a single
    // attribute.
    EXPECT_EQ(lines("Button_cell2"), "防护|0.84|||");

    // Strengthened under the improvement screen, which covers the warehouse.
    panel<game::PWPartsPanel>().onStrengthTouchHandler(Value::map({{"parts", partOf("a5k1s500", 5, 1, 5, 0, 2, 1)}}));
    step(0.7);
    // The cover has to be really there, or the redraw below would be the ordinary one of an open
    // tab.
    ASSERT_TRUE(state()->isModuleShow("PartsStrengthenModule"));
    // The request goes straight to the store, as the test is about the warehouse's answer to the
    // store's event and not about the improvement screen's button.
    dynamic_cast<game::PartsProxy*>(game->getProxy("Parts"))->ordnanceStrengthenReq(Value("a5k1s500"), 0);
    step(0.5);
    // Strengthen level 3 gives life 150 + 3 * 150 + 1200 = 1800 and protection 90 + 3 * 90 + 720 =
    // 1080, the 18% and 10.8 expected once the cover is gone.
    push("odInfos", Value::list({partOf("a5k1s500", 5, 1, 5, 0, 3, 1)}));
    close("PartsStrengthenModule");
    // Uncovering is not a new opening: the warehouse was never closed, and it must come back on
    // the tab it had.
    EXPECT_EQ(panel<game::PartsWarehousePanel>().getTabs()->getCurPanelName().value_or(""), game::PWPartsPanel::NAME);
    EXPECT_EQ(lines("Button_cell1"), "生命|18%|防护|10.8|");

    // A compound redraws the pieces tab when the new pieces arrive; the new
    // part shows when the parts tab is drawn next.
    selectTab(game::PWPiecePanel::NAME);
    panel<game::PWPiecePanel>().onCompoundTouchHandler(Value::map({{"piece", piece(131, 3)}}));
    step(0.5);
    // A piece pushed with a count of 0 is gone from the list, so the tab is left with no rows at
    // all, not with a cell showing 0.
    push("odpInfos", Value::list({piece(131, 0)}));
    EXPECT_EQ(panel<game::PWPiecePanel>().getRows().size(), 0u);
    // The part arrives while the pieces tab is showing; the parts tab takes it in when it is
    // selected and drawn. With quality 3 it goes last, alone in the second row.
    push("odInfos", Value::list({partOf("new3k4s1", 3, 4, 1)}));
    selectTab(game::PWPartsPanel::NAME);
    EXPECT_EQ(partRows(), (std::vector<std::vector<std::string>>{{"a5k1s500", "e4k3s300"}, {"new3k4s1"}}));
}

}  // namespace
}  // namespace entrytest

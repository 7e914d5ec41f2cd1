// The equipment selection over the real layout and tables: the top for a
// worn or an empty slot, the candidates (worn elsewhere, nearer position 1
// first, then stored ones) in rows of two, the wear and take-off requests
// with their refusals, and the top's animated change once the equipment
// change arrives.
#include "modules/equip/panel/EquipSelectPanel.h"

#include <gtest/gtest.h>

#include "EquipScreenFixture.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace entrytest {
namespace {

using engine::Value;
using game::EquipSelectPanel;

// The attribute the slots are opened for and the matching items are made with; items made with 11
// must stay out of the list.
constexpr int ATTACK = 12;

struct EquipSelectPanelTest : EquipScreenFixture {
    EquipSelectPanel& select() { return panel<EquipSelectPanel>(); }
    void enter(Value items) {
        login(20, items, Value::list({general(1, 2)}));
        openEquip();
    }
    // Fills the top and the list by two separate calls for the same position. A null worn value
    // stands for an empty slot. The worn item is also passed apart from the login's items, so a
    // test with a worn slot must give the same item in both places, or the top and the list tell
    // different stories.
    void openSlot(int position, const Value& worn) {
        select().show();
        step(0.1);
        select().updateTopInfo(worn, position);
        select().updateListData(ATTACK, position);
        step(0.1);
    }
    engine::Node* top(const std::string& name) {
        return select().getChildByName(std::string(EquipSelectPanel::TOP) + name);
    }
    // A hidden label, a missing one and a node that is no Text all give "<hidden>"; only the
    // label's own visible flag is read.
    std::string topText(const std::string& name) {
        auto* label = dynamic_cast<engine::Text*>(top(name));
        return label && label->isVisible() ? label->getString() : "<hidden>";
    }
    engine::ListView* list() {
        return dynamic_cast<engine::ListView*>(select().getChildByName("mainPanel/itemsListView"));
    }
    // Rows count from 0 and the places in a row from 1, so the list's item n (from 0) stands at
    // row n / 2, place n % 2 + 1. A missing row gives null, while an unused second place is still
    // returned and is only invisible.
    engine::Widget* cell(std::size_t row, int k) {
        engine::Widget* item = list()->getItem(row);
        return item ? dynamic_cast<engine::Widget*>(
                          item->getChildByName(k == 1 ? "item1" : "item2"))
                    : nullptr;
    }
    // The row must exist: the cell is used without a null check.
    std::string cellText(std::size_t row, int k, const std::string& name) {
        auto* label = dynamic_cast<engine::Text*>(cell(row, k)->getChildByName(name));
        return label ? label->getString() : "<none>";
    }
    // Reads the small number given to item() back from the first byte of the id's text. The cast
    // to unsigned char keeps a byte of 128 or more from turning negative; numbers above 255 would
    // not come back.
    std::vector<int64_t> listedIds() {
        std::vector<int64_t> ids;
        for (const Value& i : select().getListedItems().items())
            ids.push_back(static_cast<unsigned char>(i["id"].asText()[0]));
        return ids;
    }
    void tapTop(const char* button) {
        tap(top(button));
        step(0.2);
    }
};

TEST_F(EquipSelectPanelTest, AnEmptySlotWithoutCandidatesSaysSoAndRefusesBothButtons) {
    enter(Value::list({item(1, 12, 0, 11)}));
    openSlot(3, Value());
    EXPECT_EQ(topText("emptyEquipLab"), "第3号武将未穿戴");
    for (const char* label : {"equipInfoLab", "equipNameLab", "shuxingLab"})
        EXPECT_EQ(topText(label), "<hidden>") << label;
    EXPECT_FALSE(top("equipBgImg")->isVisible());
    EXPECT_EQ(select().getListedItems().size(), 0u) << "the life item fits no attack slot";
    // Drops what login and opening have sent, so the two checks on requests judge the taps alone.
    forgetSent();
    tapTop("changeBtn");
    tapTop("upBtn");
    // Compares the whole list of toasts, so opening the panel must not raise one of its own.
    EXPECT_EQ(toasts, (std::vector<std::string>{"请选择你需要更换的装备！", "没有可卸下的装备！"}));
    EXPECT_TRUE(sent(130002).empty());
    EXPECT_TRUE(sent(130003).empty());
}

TEST_F(EquipSelectPanelTest, CandidatesWornElsewhereComeFirstNearerPositionOneThenStoredInRowsOfTwo) {
    // The arguments run id, type, position, attribute, quality, level, with position 0 for a
    // stored item: item 6 is worn at position 3 with quality 5 and level 20. Among the worn ones
    // position beats quality, so item 3 of quality 1 leads item 6. Among the stored ones quality
    // beats level, so item 4 comes last despite its level 12.
    enter(Value::list({item(1, 11, 6, ATTACK, 1, 1), item(2, 41, 0, ATTACK, 4, 3),
                       item(3, 11, 1, ATTACK, 1, 1), item(4, 11, 0, ATTACK, 1, 12),
                       item(5, 21, 0, ATTACK, 2, 1), item(6, 51, 3, ATTACK, 5, 20),
                       item(7, 31, 0, ATTACK, 3, 1), item(8, 11, 2, ATTACK),
                       item(9, 12, 0, 11)}));
    openSlot(2, item(8, 11, 2, ATTACK));
    EXPECT_EQ(listedIds(), (std::vector<int64_t>{3, 6, 1, 2, 7, 5, 4}))
        << "position 1, 3, 6, then stored by quality and level; never the slot's own or another attribute";
    ASSERT_EQ(list()->getItemCount(), 4u);
    EXPECT_TRUE(cell(3, 1)->isVisible());
    EXPECT_FALSE(cell(3, 2)->isVisible()) << "the seventh item stands alone";
    struct Case {
        std::size_t row;
        int k;
        const char* name;
        const char* value;
        const char* where;
    };
    // The places follow from the order above: row 0, place 2 is index 1, item 6; row 1, place 2 is
    // index 3, item 2; row 3, place 1 is index 6, item 4.
    const Case cases[] = {{0, 1, "铁战刀 Lv.1", "+1%", "1号武将穿戴中"},
                          {0, 2, "麒麟战刀 Lv.20", "+14.5%", "3号武将穿戴中"},
                          {1, 2, "龙鳞战刀 Lv.3", "+4.8%", "空闲"},
                          {3, 1, "铁战刀 Lv.12", "+2.1%", "空闲"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cellText(c.row, c.k, "nameLvLab"), c.name);
        EXPECT_EQ(cellText(c.row, c.k, "valueLab"), c.value);
        EXPECT_EQ(cellText(c.row, c.k, "shuxingLab"), word(732));
        EXPECT_EQ(cellText(c.row, c.k, "describleLab"), c.where);
    }
    stage.render("EquipSelectPanel");
}

TEST_F(EquipSelectPanelTest, WearSendsTheSelectedItemAndClearsTheSelectionBeforeAnyReply) {
    enter(Value::list({item(1, 11, 0, ATTACK), item(2, 21, 0, ATTACK, 2)}));
    openSlot(2, Value());
    // Item 2 has the higher quality and so takes the first cell; the second tap then moves the
    // selection to item 1, type 11.
    tap(cell(0, 1));
    step(0.2);
    tap(cell(0, 2));
    step(0.2);
    EXPECT_EQ(select().getSelectedItem()["typeid"], Value(11)) << "one selection at a time";
    auto picture = [](engine::Widget* c) {
        return dynamic_cast<engine::ImageView*>(c)->getImage().name;
    };
    EXPECT_EQ(picture(cell(0, 2)), EquipSelectPanel::CELL_PRESSED);
    EXPECT_EQ(picture(cell(0, 1)), EquipSelectPanel::CELL_NORMAL);
    forgetSent();
    tapTop("changeBtn");
    // Exactly one request goes out, with the item of the second tap and the position the slot was
    // opened for.
    EXPECT_EQ(sent(130002),
              std::vector<std::string>{
                  Value::map({{"type", 1}, {"id", idOf(1)}, {"position", 2}, {"upproperty", ATTACK}})
                      .toJson()});
    EXPECT_TRUE(select().getSelectedItem().isNull());
    EXPECT_EQ(picture(cell(0, 2)), EquipSelectPanel::CELL_NORMAL);
    // With the selection gone the same button is refused, so a repeated tap does not send the item
    // again.
    tapTop("changeBtn");
    EXPECT_EQ(toasts.back(), "请选择你需要更换的装备！");
}

TEST_F(EquipSelectPanelTest, TheFrameAnimationIsTheOneTheItemsRowNamesOrNone) {
    enter(Value::list({}));
    openSlot(2, Value());
    engine::Node* frame = top("equipBgImg");
    auto animations = [frame] {
        std::vector<std::string> names;
        // An animation is known by its child name: rfind with start 0 matches "Item_" only as a
        // prefix.
        for (const auto& child : frame->getChildren())
            if (child->getName().rfind("Item_", 0) == 0) names.push_back(child->getName());
        return names;
    };
    struct Case {
        int64_t typeId, quality;
        std::vector<std::string> playing;
    };
    // The cases run on one open panel, so each update must also remove the animation before it.
    // Types 51 and 61 share a name and must still leave a single child, and type 11 must leave
    // none.
    const Case cases[] = {{41, 4, {"Item_purple"}},
                          {51, 5, {"Item_orange"}},
                          {61, 5, {"Item_orange"}},
                          {11, 1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeId);
        select().updateTopInfo(item(1, c.typeId, 2, ATTACK, c.quality), 2);
        EXPECT_EQ(animations(), c.playing);
    }
}

// The top after the change that follows a button: a replaced item slides
// out left and the new one drops in from above; an empty slot only takes
// the drop; a take-off only slides out.
struct TopChange {
    // When false, item 1 starts in the store and the slot opens empty.
    bool wornBefore;
    // True selects the first candidate and wears it; false takes the worn item off.
    bool wear;
    // A quarter of a second in: moving left and fading, or falling in.
    bool leaving;
    std::string after;  // the name label at the end, or "<hidden>"
};

// Runs one button and then delivers the equipment change by hand, checking the top twice: while
// the animation runs and after it has ended. The list is checked last, since it has to follow the
// same change.
void checkTopChange(EquipSelectPanelTest& t, const TopChange& c) {
    const Value worn = t.item(1, 11, 2, ATTACK);
    t.enter(Value::list({c.wornBefore ? worn : t.item(1, 11, 0, ATTACK), t.item(2, 21, 0, ATTACK, 2)}));
    t.openSlot(2, c.wornBefore ? worn : Value());
    engine::Node* image = t.top("equipBgImg");
    // Taken before the button, because the animation moves this very node and its resting place
    // could not be read afterwards.
    const engine::Vec2 place = image->getPosition();
    if (c.wear) {
        // Item 2 is first in both starting states: alone when item 1 is worn in this slot, ahead
        // of it by quality when both are stored.
        t.tap(t.cell(0, 1));
        EXPECT_EQ(t.select().getSelectedItem()["typeid"], Value(21));
        t.tapTop("changeBtn");
        t.change(Value::list({t.item(2, 21, 2, ATTACK, 2), t.item(1, 11, 0, ATTACK)}));
    } else {
        t.tapTop("upBtn");
        t.change(Value::list({t.item(1, 11, 0, ATTACK)}));
    }
    if (c.leaving) {
        // Loose bounds show the direction and the fade without tying the test to an exact point of
        // the slide.
        EXPECT_LT(image->getPositionX(), place.x - 20);
        EXPECT_LT(image->getOpacity(), 200);
    } else {
        EXPECT_GT(image->getPositionY(), place.y + 5);
        EXPECT_EQ(image->getPositionX(), place.x);
        EXPECT_EQ(t.topText("equipNameLab"), c.after) << "set at once";
    }
    // One second outlasts the animation, so what follows is the resting state.
    t.step(1);
    EXPECT_EQ(t.topText("equipNameLab"), c.after);
    if (c.after != "<hidden>") {
        // The old item's slide shifted and faded the same node that shows the new one, so both
        // position and opacity must be restored.
        EXPECT_EQ(image->getPosition(), place);
        EXPECT_EQ(image->getOpacity(), 255);
    }
    EXPECT_EQ(t.topText("emptyEquipLab"), c.after == "<hidden>" ? "第2号武将未穿戴" : "<hidden>");
    std::vector<int64_t> listed;
    for (const Value& i : t.select().getListedItems().items()) listed.push_back(i["typeid"].asInt());
    // After a take-off type 21 leads by quality. It is still listed although that change named
    // item 1 alone: a change leaves the items it does not mention as they were.
    const std::vector<int64_t> expected =
        c.wear ? std::vector<int64_t>{11} : std::vector<int64_t>{21, 11};
    EXPECT_EQ(listed, expected)
        << "the list follows the change";
}

TEST_F(EquipSelectPanelTest, AWearOnAnOccupiedSlotReplacesTheTopAfterTheChange) {
    checkTopChange(*this, {true, true, true, "钢战刀"});
}

TEST_F(EquipSelectPanelTest, AWearOnAnEmptySlotDropsTheItemInAfterTheChange) {
    // Nothing is worn to slide out, so leaving is false and the new name must show while the item
    // is still falling.
    checkTopChange(*this, {false, true, false, "钢战刀"});
}

TEST_F(EquipSelectPanelTest, ATakeOffEmptiesTheTopWithItsSlideAfterTheChange) {
    checkTopChange(*this, {true, false, true, "<hidden>"});
}

}  // namespace
}  // namespace entrytest

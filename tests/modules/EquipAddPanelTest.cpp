// The equipment storage over the real layout and tables: the stored items
// in rows of two (a ticket by its name alone, an item with its level, value
// and caption, also in a cell that showed the other kind before), the count
// against the capacity, the expansion's price check and its reply, and the
// detail's way to the upgrade, closed to tickets.
#include "modules/equip/panel/EquipAddPanel.h"

#include <gtest/gtest.h>

#include "EquipScreenFixture.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/const/PlayerPowerDefine.h"
#include "modules/equip/panel/EquipUpNewPanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::EquipAddPanel;
namespace P = game::PlayerPowerDefine;

// The attribute number given to the test items; its caption is word(732), as the item checks below
// show.
constexpr int ATTACK = 12;

// An item record in position 0, which means stored, with no attribute; type 2 is what turns it
// into a ticket.
Value ticket(int64_t id, int64_t typeId, int64_t quality) {
    Value t = EquipScreenFixture::item(id, typeId, 0, 0, quality);
    t.set("type", 2);
    return t;
}

struct EquipAddPanelTest : EquipScreenFixture {
    EquipAddPanel& storage() { return panel<EquipAddPanel>(); }
    // Logs in at level 20 with one general on position 2. The capacity of 30 set here is the
    // "/30)" in the expected counts; gold matters to the expansion test alone.
    void openStorage(Value items, int64_t gold = 0) {
        login(20, items, Value::list({general(1, 2)}), {{P::POWER_EQUIPCOUNT, 30}, {P::POWER_gold, gold}});
        openEquip();
        storage().show();
        step(0.25);
    }
    // "<hidden>" stands for three cases: no parent node, no text label at that path, or a label
    // that is switched off. Visibility is asked of the label itself and not of its parents.
    std::string text(engine::Node* from, const std::string& path) {
        auto* label = dynamic_cast<engine::Text*>(from ? from->getChildByName(path) : nullptr);
        return label && label->isVisible() ? label->getString() : "<hidden>";
    }
    // The two labels are read as one string, for example "0/30)"; the lone closing bracket belongs
    // to the label texts.
    std::string nums() {
        return text(storage().getChildByName("mainPanel/numPanel"), "currentNumLab") +
               text(storage().getChildByName("mainPanel/numPanel"), "maxNumLab");
    }
    // Rows count from 0 but k from 1: cell(0, 2) is the right-hand cell of the first row. Any k
    // other than 1 gives "item2", and a missing list or row gives null.
    engine::Widget* cell(std::size_t row, int k) {
        auto* list = dynamic_cast<engine::ListView*>(storage().getChildByName("mainPanel/ListView"));
        engine::Widget* item = list ? list->getItem(row) : nullptr;
        return item ? dynamic_cast<engine::Widget*>(item->getChildByName(k == 1 ? "item1" : "item2"))
                    : nullptr;
    }
    void press(engine::Node* node) {
        tap(node);
        step(0.25);
    }
};

TEST_F(EquipAddPanelTest, EmptyStorageCountsNoneAgainstTheCapacity) {
    // The one item is worn on position 2, so it does not count as stored.
    openStorage(Value::list({item(1, 11, 2, ATTACK)}));
    EXPECT_EQ(storage().getStoredItems().size(), 0u);
    EXPECT_EQ(nums(), "0/30)");
}

TEST_F(EquipAddPanelTest, ATicketReadsByItsNameAloneAndAnItemWithItsLevelValueAndCaptionAlsoInAReusedCell) {
    // Item 3 is worn on position 4, which leaves two stored entries. The ticket comes first in the
    // data, yet the item is expected in the first cell: tickets are listed after items.
    openStorage(Value::list({ticket(2, 71, 1), item(1, 11, 0, ATTACK, 1, 3), item(3, 11, 4, ATTACK)}));
    EXPECT_EQ(nums(), "2/30)");
    auto expectItem = [this](engine::Widget* c) {
        EXPECT_EQ(text(c, "nameLvLab"), "铁战刀 Lv.3");
        EXPECT_EQ(text(c, "valueLab"), "+1.2%");
        EXPECT_EQ(text(c, "shuxingLab"), word(732));
        EXPECT_EQ(text(c, "describleLab"), "每级+0.1%");
    };
    auto expectTicket = [this](engine::Widget* c) {
        EXPECT_EQ(text(c, "nameLvLab"), "经验券1");
        EXPECT_EQ(text(c, "valueLab"), "<hidden>");
        EXPECT_EQ(text(c, "shuxingLab"), "<hidden>");
        EXPECT_EQ(text(c, "describleLab"), "经验+100");
    };
    expectItem(cell(0, 1));
    expectTicket(cell(0, 2));

    // A record with type id 0 removes item 1. The ticket moves into the cell that showed the item,
    // which must now hide the value and the caption, and the second cell has nothing left to show.
    change(Value::list({item(1, 0, 0, 0)}));
    EXPECT_EQ(nums(), "1/30)");
    expectTicket(cell(0, 1));
    EXPECT_FALSE(cell(0, 2)->isVisible());
    // The way back: the cell that just showed a ticket has to bring its hidden labels back for the
    // item.
    change(Value::list({item(1, 11, 0, ATTACK, 1, 3)}));
    expectItem(cell(0, 1));
    expectTicket(cell(0, 2));
}

TEST_F(EquipAddPanelTest, TheExpansionAsksThenNeedsFiftyGold) {
    struct Case {
        int64_t gold;
        bool sends;
    };
    // The two sides of the price: 50 gold is just enough and sends the request, 49 is one short
    // and opens the recharge window. Each round logs in anew and ends its game, so nothing carries
    // over.
    for (const Case c : {Case{50, true}, Case{49, false}}) {
        SCOPED_TRACE(c.gold);
        openStorage(Value::list(), c.gold);
        // Drops whatever the login and the opening sent, so that the checks below see the
        // expansion's requests alone.
        forgetSent();
        press(storage().getChildByName("mainPanel/addBtn"));
        EXPECT_EQ(boxText(), word(EquipAddPanel::EXPAND_TEXT));
        EXPECT_TRUE(sent(130007).empty()) << "not before the confirmation";
        tapBox("okBtn");
        EXPECT_EQ(sent(130007).size(), c.sends ? 1u : 0u);
        // Exactly one of the two outcomes may happen: the recharge window is there if and only if
        // no request went out.
        EXPECT_EQ(game::GoldCheck::getRechargeUI(storage().getParent()) != nullptr, !c.sends);
        endGame();
    }
}

TEST_F(EquipAddPanelTest, AnExpansionReplyShowsTheNewCapacityUntilTheNextShowReadsTheRole) {
    openStorage(Value::list({item(1, 11, 0, ATTACK)}));
    // The reply is handed to the channel without a request before it; the role's own capacity
    // stays at 30, which the last check relies on.
    game->netChannel().deliver(13, 130007, Value::map({{"rs", 0}, {"count", 40}}));
    step(0.25);
    EXPECT_EQ(nums(), "1/40)");
    change(Value::list({item(2, 21, 0, ATTACK, 2)}));
    EXPECT_EQ(nums(), "2/40)") << "a list change keeps the reply's capacity";
    storage().hide();
    step(0.5);
    // Showing the panel again takes the capacity from the role, and the 40 from the reply is gone.
    // The second item remains, hence "2/30)".
    storage().show();
    step(0.25);
    EXPECT_EQ(nums(), "2/30)");
}

TEST_F(EquipAddPanelTest, TheDetailStrengthensAnItemButNotATicket) {
    openStorage(Value::list({item(1, 11, 0, ATTACK, 1, 3), ticket(2, 71, 1),
                             item(3, 55, 0, 6, 5, 12), item(4, 44, 0, 5, 4, 2)}));
    engine::Node* info = storage().getChildByName("infoPanel");
    // With four stored entries the ticket is the last one, row 1, cell 2, although it was given
    // second.
    press(cell(1, 2));
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(text(info, "nameAndLvLab"), "经验券1");
    EXPECT_EQ(text(info, "valueLab"), "<hidden>");
    press(storage().getChildByName("infoPanel/upBtn"));
    EXPECT_EQ(toasts.back(), "不能强化经验券!");
    EXPECT_TRUE(info->isVisible()) << "the detail stays";
    press(storage().getChildByName("infoPanel/closeBtn"));
    EXPECT_FALSE(info->isVisible());

    press(cell(1, 1));
    EXPECT_EQ(text(info, "nameAndLvLab"), "铁战刀 Lv.3");
    EXPECT_EQ(text(info, "valueLab"), "+1.2%");
    EXPECT_EQ(text(info, "describleLab"), "每级增加0.1%武将攻击力。");
    step(3);
    stage.render("EquipAddPanel-detail");
    // The same button that refused the ticket now leaves for the upgrade panel, and the detail
    // closes along with the storage.
    press(storage().getChildByName("infoPanel/upBtn"));
    auto& up = panel<game::EquipUpNewPanel>();
    EXPECT_TRUE(up.isVisible());
    EXPECT_FALSE(storage().isVisible());
    EXPECT_FALSE(info->isVisible());
    // Four stored entries less the one being upgraded; the ticket is among the three, since it can
    // be fed.
    EXPECT_EQ(up.getListedItems().size(), 3u) << "upgrading item 1, the others to feed";
    up.onClosePanelHandler();
    step(0.5);
    EXPECT_TRUE(storage().isVisible()) << "closing the upgrade comes back here";
}

}  // namespace
}  // namespace entrytest

// The ordnance detail pop-ups on their real layouts: which buttons a part's
// record offers, its strength, attribute, kind and level lines, a button
// calling the host with the record and closing the pop-up, the piece
// pop-up's universal line and compound or get button, and an ordnance
// icon's tap opening its pop-up.
#include "component/UIWatchOrdnance.h"

#include <gtest/gtest.h>

#include "OrdnancePopupFixture.h"
#include "component/UIIcon.h"
#include "component/UIWatchOrdnancePiece.h"
#include "engine/core/Ref.h"

namespace entrytest {
namespace {

using engine::Value;

// The fixture supplies the host and holds the current pop-up in popup, which its text and
// visibility helpers read. Opening another replaces that reference, so a loop finalizes each
// pop-up before the next.
struct UIWatchOrdnanceTest : OrdnancePopupFixture {
    component::UIWatchOrdnance& open(const Value& record) {
        // The host goes in twice over: its parent node is where the pop-up is attached, and the
        // host itself receives the button calls.
        popup = engine::make<component::UIWatchOrdnance>(game->uiServices(), host->getParent(), *host, record);
        // The fixture's member has a more general type, since the piece tests share it. The cast
        // to a reference throws on a wrong type instead of yielding null.
        return dynamic_cast<component::UIWatchOrdnance&>(*popup);
    }
};

TEST_F(UIWatchOrdnanceTest, TheRecordDecidesTheButtons) {
    // The first two rows use the same part, ordnancePart(5, 1, 1), so the differences between
    // their buttons come from the record's flags alone. The third changes both the part and the
    // flags.
    struct Case {
        const char* what;
        Value record;
        bool takeOff, wear, badge, resolve, evolve;
    } cases[] = {
        {"worn, on the ordnance screen, a row that cannot evolve",
         partRecord(ordnancePart(5, 1, 1), false, false, true), true, false, false, false, false},
        {"from the warehouse", partRecord(ordnancePart(5, 1, 1), true, false, false), false, true, false, true, false},
        {"proposed for an empty slot", partRecord(ordnancePart(4, 2, 3), true, true, true), false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.record);
        EXPECT_EQ(visible("wearBtn"), c.takeOff);
        EXPECT_EQ(visible("equipBtn"), c.wear);
        EXPECT_EQ(shown(popup->getChildByName("equipBtn/Panel_numBg")), c.badge);
        // Resolve and evolve stay visible in every row; whether they can be used is told by
        // brightness, which is why the two are checked separately.
        EXPECT_TRUE(visible("partBtn") && visible("evolveBtn")) << "dimmed, never hidden";
        EXPECT_EQ(bright("partBtn"), c.resolve);
        EXPECT_EQ(bright("evolveBtn"), c.evolve);
        EXPECT_TRUE(bright("strengthBtn") && bright("reformBtn"));
        popup->finalize();
    }
}

TEST_F(UIWatchOrdnanceTest, TheLinesAreStrengthAttributesKindAndLevels) {
    // Slot 6 adds attack, then puncture.
    component::UIWatchOrdnance& shownPopup = open(partRecord(ordnancePart(5, 3, 6, 320), true, false, false));
    EXPECT_EQ(text("Label_name"), "传世枪兵火门");
    // The whole list is compared, so the order is fixed too: strength, the two attributes, the
    // kind, then the two levels. The 320 is the last argument given to ordnancePart.
    EXPECT_EQ(shownPopup.lineTexts(),
              (std::vector<std::string>{word(8205) + "320", word(8212) + " 1.5%", word(8214) + " 0.9",
                                        word(8220) + " 枪兵", word(8207) + "0", word(8206) + "0"}));
    stage.render("UIWatchOrdnance");

    // A kind without a page row shows the kind line with an empty name.
    Value stranger = ordnancePart(5, 3, 6);
    stranger.set("type", 9);
    // The kind line stands at index 1 here but at index 3 above, so for an unknown kind both
    // attribute lines drop out and only the strength precedes it. The space after the label stays
    // even though the name is empty.
    EXPECT_EQ(open(partRecord(stranger, true, false, false)).lineTexts().at(1), word(8220) + " ");
}

TEST_F(UIWatchOrdnanceTest, AButtonCallsTheHostWithTheRecordAndClosesThePopUp) {
    open(partRecord(ordnancePart(4, 2, 3), true, false, false));
    tap(popup->getChildByName("strengthBtn"));
    step(0.1);
    // The id in the call ties it to the record the pop-up was opened with.
    EXPECT_EQ(host->calls, std::vector<std::string>{"strengthen 3203"});
    EXPECT_FALSE(popup->isVisible());
    // The test still holds the pop-up object, so it can be asked after closing; only its layout is
    // gone, and lookups by name then give null.
    EXPECT_EQ(popup->getChildByName("strengthBtn"), nullptr) << "released after its timer";
}

struct UIWatchOrdnancePieceTest : OrdnancePopupFixture {
    void open(const Value& record) {
        popup = engine::make<component::UIWatchOrdnancePiece>(game->uiServices(), host->getParent(), *host, record);
    }
};

TEST_F(UIWatchOrdnancePieceTest, UniversalPiecesDecideBetweenCompoundAndGetMore) {
    // Type 131 needs 3 pieces. With 2 and one universal piece, 2 + 1 = 3 is enough to compound and
    // the universal line appears; with 2 and none it is not. With 3 the universal line is not
    // needed. Types 301 and 315 offer only the get button, even with 4 pieces and 4 universal
    // ones.
    struct Case {
        const char* what;
        int64_t typeId, num, universal;
        bool universalLine, compound, get;
    } cases[] = {
        {"2 of 3 and a universal piece", 131, 2, 1, true, true, false},
        {"2 of 3 alone", 131, 2, 0, false, false, true},
        {"3 of 3", 131, 3, 0, false, true, false},
        {"the universal piece itself", 301, 4, 4, false, false, true},
        {"an evolve piece", 315, 4, 4, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The universal count comes from the parts store, not from the record, so it is written
        // before the pop-up opens. Writing it for every case, zero included, replaces the count
        // left by the case before.
        parts().updatePieceInfos(Value::list({Value::map({{"typeid", 301}, {"num", c.universal}})}));
        open(pieceRecord(c.typeId, c.num));
        EXPECT_EQ(visible("Label_allPiece"), c.universalLine);
        EXPECT_EQ(visible("Label_num_allPice"), c.universalLine);
        if (c.universalLine) {
            EXPECT_EQ(text("Label_num_allPice"), "*" + std::to_string(c.universal));
        }
        EXPECT_EQ(visible("compoundBtn"), c.compound);
        // Exactly one of the compound and get buttons is offered in each row.
        EXPECT_EQ(visible("getBtn"), c.get) << "the layout's default for pieces never compounded";
        EXPECT_EQ(text("Label_num_piece"), std::to_string(c.num));
        popup->finalize();
    }
    // The store still holds 4 universal pieces from the last case, but 3 own pieces are already
    // enough.
    open(pieceRecord(131, 3));
    tap(popup->getChildByName("compoundBtn"));
    step(0.1);
    EXPECT_EQ(host->calls, std::vector<std::string>{"compound 131"});
}

TEST_F(UIWatchOrdnanceTest, AnOrdnanceIconsTapOpensItsPopUp) {
    // Set before the icons are made with this host as their panel; the taps below depend on it.
    host->enableTouch = Value(true);
    struct Case {
        Value record;
        const char* kind;
    } cases[] = {{Value::map({{"power", 403}, {"typeid", 4101}, {"num", 1}}), "UIWatchOrdnance"},
                 {Value::map({{"power", 404}, {"typeid", 131}, {"num", 2}}), "UIWatchOrdnancePiece"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The icon creates the pop-up itself, so the fixture's popup does not point to it.
        // Comparing the number of live objects of that class before and after the tap shows that
        // the right kind was opened.
        const std::size_t before = engine::live::count(c.kind);
        component::UIIconOptions options;
        options.panel = host.get();
        auto icon = engine::make<component::UIIcon>(game->uiServices(), host->getParent(), c.record, options);
        icon->setPosition(320, 480);
        tap(icon->getIconImg());
        step(0.1);
        EXPECT_GT(engine::live::count(c.kind), before);
        icon->finalize();
        step(0.5);  // past the tap lock
    }
}

}  // namespace
}  // namespace entrytest

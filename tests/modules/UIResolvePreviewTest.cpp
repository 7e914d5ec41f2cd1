// The resolve preview on its real layout: the materials parts and pieces
// return by the shipped tables, merged by material with the silver first,
// the rows and height that their number takes, and the request the resolve
// button sends (even for nothing returned) while cancel sends nothing.
#include "component/UIResolvePreview.h"

#include <gtest/gtest.h>

#include "OrdnancePopupFixture.h"

namespace entrytest {
namespace {

// A part of row (quality - 1) * 1000 + kind * 100 + slot with its own id.
Value partOf(const char* id, int quality, int slot, int strengthen, int remould) {
    // The kind is fixed at 1, so quality 2 with slot 5 names row (2 - 1) * 1000 + 1 * 100 + 5 =
    // 1105.
    Value p = ordnancePart(quality, 1, slot, 0, strengthen, remould);
    // Replacing the id lets two parts of one request be told apart, and lets a test recognise the
    // id that is sent.
    p.set("id", id);
    return p;
}

// A piece has no id of its own: it is named by its type, with the number held beside it.
Value piece(int64_t typeId, int64_t num) { return Value::map({{"typeid", typeId}, {"num", num}}); }

// In these tests tag 1 goes with parts and tag 2 with pieces; the entries of `datas` have to match
// the tag.
Value request(int tag, bool batch, std::vector<Value> datas) {
    return Value::map({{"tag", tag}, {"isBatch", batch}, {"datas", Value::listOf(std::move(datas))}});
}

struct UIResolvePreviewTest : OrdnancePopupFixture {
    // The popup is kept in the fixture, so a test finalizes the current one before opening the
    // next. The cast to a reference throws if the popup is of another type.
    component::UIResolvePreview& open(const Value& r) {
        popup = engine::make<component::UIResolvePreview>(game->uiServices(), host->getParent(), *host, r);
        return dynamic_cast<component::UIResolvePreview&>(*popup);
    }
    // The entries as "power/typeid*num".
    static std::vector<std::string> entries(const Value& list) {
        std::vector<std::string> out;
        // The list's order is kept, so comparing the strings checks the sorting together with the
        // amounts.
        for (const Value& e : list.items())
            out.push_back(std::to_string(e["power"].asInt()) + "/" + std::to_string(e["typeid"].asInt()) + "*" +
                          std::to_string(e["num"].asInt()));
        return out;
    }
};

TEST_F(UIResolvePreviewTest, TheReturnsFollowTheTablesAndSetTheRows) {
    struct Case {
        const char* what;
        Value request;
        // The cases separate the sources. The bare part gives 50 of 4018; remould 1 raises that to
        // 1550 and adds 4015 to 4017; strengthening adds only the silver, 407/201. Merging shows
        // in the two parts, 50 + 50 = 100, and in the pieces, where 4 of type 131 give 100 alone
        // and the other two kinds bring the batch to 800.
        std::vector<std::string> entries;
        // Two entries share a row, and the height is 260 plus 100 a row: one or two entries give
        // 360, four give 460, and five need a third row and give 560.
        double height;
    } cases[] = {
        {"a quality-2 slot-1 part at 2/1", request(1, false, {partOf("a", 2, 1, 2, 1)}),
         {"407/201*30100", "401/4015*3", "401/4016*6", "401/4017*30", "401/4018*1550"}, 560},
        {"the same part unlevelled: no silver", request(1, false, {partOf("a", 2, 1, 0, 0)}), {"401/4018*50"}, 360},
        {"two parts add up, the silver first", request(1, true, {partOf("a", 2, 1, 0, 0), partOf("b", 2, 5, 1, 0)}),
         {"407/201*21560", "401/4018*100"}, 360},
        {"one piece of a kind held 4 times", request(2, false, {piece(131, 4)}), {"401/4018*100"}, 360},
        {"a batch of pieces held 4, 2 and 1 times", request(2, true, {piece(131, 4), piece(135, 2), piece(235, 1)}),
         {"401/4018*800"}, 360},
        {"four entries take two rows",
         request(1, false, {partOf("a", 2, 1, 0, 1)}),
         {"401/4015*3", "401/4016*6", "401/4017*30", "401/4018*1550"}, 460},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        component::UIResolvePreview& preview = open(c.request);
        EXPECT_EQ(entries(preview.getEntries()), c.entries);
        EXPECT_EQ(preview.getContentHeight(), c.height);
        // The layout's panels count from 1, and those past the last entry must be hidden, not left
        // blank.
        for (std::size_t i = 1; i <= 5; ++i)
            EXPECT_EQ(visible(("midBg/iconPanel" + std::to_string(i)).c_str()), i <= c.entries.size()) << i;
        popup->finalize();
    }
    // The loop finalized its last popup, so the first case is opened again to check the texts. Its
    // silver is sorted to the front and therefore fills panel 1.
    open(request(1, false, {partOf("a", 2, 1, 2, 1)}));
    EXPECT_EQ(text("midBg/iconPanel1/Label_name"), "银两");
    EXPECT_EQ(text("midBg/iconPanel1/Label_num"), "30100");
    stage.render("UIResolvePreview");
}

TEST_F(UIResolvePreviewTest, ResolvingSendsTheListedIdsAndCancellingNothing) {
    // Both commands get a success reply in advance: 130106 resolves parts, 130103 resolves pieces.
    for (uint32_t command : {130103u, 130106u}) gameServer.answer(13, command, Value::map({{"rs", 0}}));
    struct Case {
        Value request;
        const char* button;
        uint32_t command;
        // Parts are sent by id, pieces by type id without their number. For pieces, `type` is 2
        // for a batch and 1 for a single kind. The piece held 0 times is still sent.
        std::vector<std::string> sent;
    } cases[] = {
        {request(1, false, {partOf("12345678", 2, 1, 1, 0)}), "downPanel/resolveBtn", 130106,
         {R"({"id":["12345678"]})"}},
        {request(2, true, {piece(131, 4), piece(301, 2)}), "downPanel/resolveBtn", 130103,
         {R"({"type":2,"typeid":[131,301]})"}},
        {request(2, false, {piece(315, 0)}), "downPanel/resolveBtn", 130103, {R"({"type":1,"typeid":[315]})"}},
        {request(1, false, {partOf("12345678", 2, 1, 1, 0)}), "downPanel/cancelBtn", 130106, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Requests of earlier passes would otherwise count for this one, above all in the cancel
        // case, which expects an empty list.
        forgetSent();
        open(c.request);
        tap(popup->getChildByName(c.button));
        step(0.1);
        EXPECT_EQ(sent(c.command), c.sent);
        EXPECT_FALSE(popup->isVisible());
        popup->finalize();
        step(0.5);  // past the tap lock
    }
}

}  // namespace
}  // namespace entrytest

// The counsellor gallery over the real stores: the tabs' rows of three with
// each type's own picture, white when held and grey when not and the other
// colour while pressed, the type's card with its pieces and skill, and a
// fresh first tab on every show.
#include "modules/consigliereImg/panel/ConsigliereImgAllPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"

#include "ActivityScreenFixture.h"
#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "framework/utils/ColorUtils.h"
#include "modules/consigliereImg/ConsigliereImgModule.h"
#include "modules/consigliereImg/panel/ConsigliereImgInfoPanel.h"
#include "modules/consigliereImg/view/ConsigliereImgView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::ConsigliereImgAllPanel;

// The colour of a held type's picture. Lacked types are compared with the panel's LACKED_COLOUR.
const engine::Color3B WHITE{255, 255, 255};

// Opens the gallery on a given set of counsellors and reads its cards by tab, row and place.
struct ConsigliereImgTest : ActivityScreenFixture {
    ConsigliereImgAllPanel& openWith(const Value& counsellors) {
        loginWith({{110, 30}}, "adviserinfo", counsellors);
        openModule("ConsigliereImgModule");
        return gallery();
    }
    // Goes through the module on each call, so the module has to be open before this or the panel
    // getters are used.
    game::ConsigliereImgView& view() {
        return *dynamic_cast<game::ConsigliereImgModule*>(state()->getModule("ConsigliereImgModule"))
                    ->getConsigliereImgView();
    }
    ConsigliereImgAllPanel& gallery() { return *view().getAllPanel(); }
    static engine::Widget* part(engine::Node* from, const std::string& path) {
        return engine::findWidgetByPath(dynamic_cast<engine::Widget*>(from), path);
    }
    engine::ListView* list(int tab) {
        return gallery().child<engine::ListView>("ListView_" + std::to_string(tab));
    }
    // Rows count from 0 but the places in a row from 1: card(5, 0, 2) is the second card of tab
    // 5's first row.
    engine::Widget* card(int tab, std::size_t row, int k) {
        return part(list(tab)->getItem(row), "item_" + std::to_string(k));
    }
    std::string name(engine::Widget* card) {
        auto* text = dynamic_cast<engine::Text*>(part(card, "name"));
        // The marker tells a missing label from one whose text is empty.
        return text ? text->getString() : "<none>";
    }
    std::string url(engine::Widget* card) { return gallery().getPicture(card)->getProperty("url").asText(); }
    // The shown cards' names of a tab's rows.
    std::vector<std::vector<std::string>> rows(int tab) {
        std::vector<std::vector<std::string>> shown;
        for (const auto& row : list(tab)->getItems()) {
            // Hidden rows and hidden cards are skipped, so a tab whose last row is not full gives
            // a shorter last list.
            if (!row->isVisible()) continue;
            std::vector<std::string> names;
            for (int k = 1; k <= ConsigliereImgAllPanel::CARDS; ++k) {
                engine::Widget* c = part(row.get(), "item_" + std::to_string(k));
                if (c->isVisible()) names.push_back(name(c));
            }
            shown.push_back(names);
        }
        return shown;
    }
    void tapTab(int tab) {
        // Tabs count from 1 and their buttons from 0, so tab 4 is tapped through btn_3.
        tap(gallery().getChildByName("panel_top/btn_" + std::to_string(tab - 1)));
        step(0.5);
    }
};

TEST_F(ConsigliereImgTest, TabsShowTheirTypesInRowsOfThreeEachWithItsOwnPicture) {
    openWith(Value::list());
    EXPECT_EQ(gallery().getCurrentTab(), 1);
    tapTab(4);
    // Eight types make rows of 3, 3 and 2, and the ninth place stays hidden.
    EXPECT_EQ(rows(4), (std::vector<std::vector<std::string>>{
                           {"费祎", "马谡", "审配"}, {"逢纪", "李儒", "许攸"}, {"郭图", "满宠"}}));
    EXPECT_FALSE(list(1)->isVisible());
    EXPECT_TRUE(gallery().getChildByName("panel_top/btn_3/btnBg")->isVisible());
    EXPECT_FALSE(gallery().getChildByName("panel_top/btn_0/btnBg")->isVisible());
    // Row 2, place 2 is the eighth card and shows picture 308, so the pictures go on counting
    // across the rows.
    EXPECT_EQ(url(card(4, 2, 2)), "images/consigliereImg/308.png");
    tapTab(5);
    engine::Widget* second = card(5, 0, 2);
    EXPECT_EQ(name(second), "徐庶+1");
    EXPECT_EQ(url(second), "images/consigliereImg/401.png") << "a grade shows its counsellor's picture";
    // The fourth star shown and the fifth hidden means four stars, the quality of the counsellor
    // and not the number of the tab.
    EXPECT_TRUE(part(second, "touchPanel/star_4")->isVisible());
    EXPECT_FALSE(part(second, "touchPanel/star_5")->isVisible());
    EXPECT_TRUE(part(second, "skillImg")->isVisible());
    EXPECT_FALSE(part(card(2, 0, 1), "skillImg")->isVisible()) << "no skill below quality 3";
    step(1);
    stage.render("ConsigliereImgAllPanel");
}

TEST_F(ConsigliereImgTest, HeldTypesAreWhiteLackedOnesGreyAndAPressShowsTheOtherColour) {
    // Type 102 is held and 101 is not. They sit side by side in tab 2, which gives one card of
    // either colour.
    openWith(Value::list({Value::map({{"typeId", 102}, {"quilty", 1}, {"num", 1}, {"fightnum", 0}})}));
    tapTab(2);
    engine::Widget* held = card(2, 0, 2);
    engine::Widget* lacked = card(2, 0, 1);
    const engine::Color3B grey = *framework::ColorUtils::getColorByQuality(ConsigliereImgAllPanel::LACKED_COLOUR);
    EXPECT_EQ(gallery().getPicture(held)->getColor(), WHITE);
    EXPECT_EQ(gallery().getPicture(lacked)->getColor(), grey);
    // A press must change the colour in both directions, white to grey and grey to white, and a
    // cancelled touch must bring back the card's own colour.
    for (engine::Widget* c : {held, lacked}) {
        const engine::Color3B own = gallery().getPicture(c)->getColor();
        auto* area = part(c, "touchPanel");
        component::ComponentUtils::touch(area, engine::TouchEventType::Began);
        EXPECT_NE(gallery().getPicture(c)->getColor(), own);
        component::ComponentUtils::touch(area, engine::TouchEventType::Canceled);
        EXPECT_EQ(gallery().getPicture(c)->getColor(), own);
    }
    // A completed tap has to restore the colour too, not just a cancelled one. It also opens the
    // card checked below.
    component::ComponentUtils::touch(part(held, "touchPanel"), engine::TouchEventType::Began);
    tap(part(held, "touchPanel"));
    step(0.5);
    EXPECT_EQ(gallery().getPicture(held)->getColor(), WHITE);
    auto& info = *view().getInfoPanel();
    ASSERT_TRUE(info.isVisible());
    EXPECT_EQ(info.child<engine::Text>("Panel_1/nameBg/name")->getString(), "简雍");
    EXPECT_EQ(info.child<engine::Text>("Panel_1/propertyPanel/lab_1")->getString(), "命中");
    // The labels hold names and values in turn, so three properties use lab_1 to lab_6. The
    // seventh must be blank and not keep a design-time text.
    EXPECT_EQ(info.child<engine::Text>("Panel_1/propertyPanel/lab_6")->getString(), "+10");
    EXPECT_EQ(info.child<engine::Text>("Panel_1/propertyPanel/lab_7")->getString(), "") << "six pieces";
    // A type of quality 1 has no skill, so the name is hidden and no icon is added.
    EXPECT_FALSE(info.getChildByName("Panel_1/lab_skname")->isVisible());
    EXPECT_TRUE(info.getChildByName("Panel_1/sk_icon")->getChildren().empty());
    EXPECT_EQ(info.child<engine::ImageView>("Panel_1/img_icon")->getProperty("url").asText(),
              "images/consigliereImg/102.png");
}

TEST_F(ConsigliereImgTest, EveryShowDrawsTheFirstTabAfreshFromTheStore) {
    openWith(Value::list());
    tapTab(2);
    // Nobody is held yet, so type 101 starts out in the lacked colour.
    EXPECT_NE(gallery().getPicture(card(2, 0, 1))->getColor(), WHITE);
    game->netChannel().deliver(2, 20007, Value::map({{"adviserInfos", Value::list({Value::map(
                                                        {{"typeId", 101}, {"quilty", 1}, {"num", 1}, {"fightnum", 0}})})}}));
    // The push reaches the store while the gallery is open. Its cards were coloured when they were
    // drawn and keep that colour until the next show.
    step(0.25);
    EXPECT_NE(gallery().getPicture(card(2, 0, 1))->getColor(), WHITE) << "an open gallery does not follow";
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "ConsigliereImgModule"}}));
    step(0.5);
    openModule("ConsigliereImgModule");
    // The gallery was closed on tab 2, so tab 1 here shows that the earlier tab is not remembered.
    // The first card is now white because the cards were drawn again from the store.
    EXPECT_EQ(gallery().getCurrentTab(), 1);
    EXPECT_EQ(gallery().getPicture(card(1, 0, 1))->getColor(), WHITE);
}

}  // namespace
}  // namespace entrytest

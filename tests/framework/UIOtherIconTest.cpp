/*
 * Builds the icon from small records and checks the children it leaves in the container. The
 * container is put in the running scene once and refilled for each record. The checks sort its
 * children by widget type and read the url property stored on the image views, so pictures are
 * compared by path and in child order, not by pixels.
 */
#include "component/UIOtherIcon.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

using engine::Value;

class UIOtherIconTest : public frameworktest::UiKitFixture {
protected:
    UIOtherIconTest() { stage.director.getRunningScene()->addChild(container); }
    template <class T>
    std::vector<T*> childrenOf() const {
        std::vector<T*> found;
        for (const auto& child : container->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child.get())) found.push_back(node);
        }
        return found;
    }
    std::vector<std::string> images() const {
        std::vector<std::string> urls;
        for (auto* image : childrenOf<engine::ImageView>())
            urls.push_back(image->getProperty(game::TextureManager::URL_PROPERTY).asText());
        return urls;
    }
    engine::RefPtr<engine::Widget> container = engine::Widget::create();
};

TEST_F(UIOtherIconTest, ThePictureKeepsItsLeadingZeroAndTheCountShowsOnlyAboveZero) {
    // The picture's file name is a literal 0 followed by the typeid, not a number padded to two
    // digits: 3 gives 03.png, but 12 gives 012.png.
    struct Case {
        Value record;
        std::string picture;
        std::string count;  // empty: no badge
    } cases[] = {
        {Value::map({{"typeid", 3}, {"color", 2}}), "images/pullBarActivity/03.png", ""},
        {Value::map({{"typeid", 12}, {"color", 4}, {"num", 0}}), "images/pullBarActivity/012.png",
         ""},
        {Value::map({{"typeid", 1}, {"color", 5}, {"num", 7}}), "images/pullBarActivity/01.png",
         "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        container->removeAllChildren();
        // This text is there to be removed. If the icon kept it, the label count below would be 1
        // instead of 0 for a record without a count.
        container->addChild(engine::Text::create("a layout's own widget"));
        auto icon = engine::make<component::UIOtherIcon>(services, container.get(), c.record);
        const std::string quality = std::to_string(c.record["color"].asInt());
        EXPECT_EQ(images(), (std::vector<std::string>{
                                "images/gui/Frame_prop_1.png",
                                "images/gui/Frame_prop_aperture_" + quality + ".png", c.picture}))
            << "the container is cleared first";
        const auto labels = childrenOf<engine::Text>();
        // The number and its stretched background come as a pair. A missing num and a num of 0
        // both leave them out, while 7 brings one of each.
        EXPECT_EQ(labels.size(), c.count.empty() ? 0u : 1u);
        EXPECT_EQ(childrenOf<engine::Scale9Sprite>().size(), c.count.empty() ? 0u : 1u);
        if (!labels.empty()) {
            EXPECT_EQ(labels[0]->getString(), c.count);
        }
    }
}

}  // namespace

/*
 * Stacks an icon's layers as direct children of the caller's container, where fixed z values and
 * not the order of the calls decide what covers what: frame, aperture, picture, badge, count.
 */
#include "component/QualityIconParts.h"

#include "component/CountBadge.h"
#include "component/UiServices.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"

namespace component {

namespace {

constexpr int FRAME_Z = 1, APERTURE_Z = 3, PICTURE_Z = 4, BADGE_Z = 80, LABEL_Z = 100;

void addImage(UiServices& services, engine::Node* container, const std::string& path, int z) {
    auto image = engine::ImageView::create();
    const engine::Size size = services.textures.updateImageView(image.get(), path);
    // A width of 0 leaves the view at the size it already has.
    if (size.width > 0) image->setContentSize(size);
    container->addChild(image, z);
}

}  // namespace

void addQualityParts(UiServices& services, engine::Node* container, const std::string& picture,
                     int quality) {
    addImage(services, container, "images/gui/Frame_prop_1.png", FRAME_Z);
    addImage(services, container,
             "images/gui/Frame_prop_aperture_" + std::to_string(quality) + ".png", APERTURE_Z);
    addImage(services, container, picture, PICTURE_Z);
}

void addCountBadge(UiServices& services, engine::Node* container, int64_t count, int quality) {
    auto label = engine::Text::create(std::to_string(count), {}, 16);
    label->setAnchorPoint({1, 0.5});
    label->setPosition(35, -25);
    // A quality without a colour of its own gets a white count.
    const engine::Color3B c =
        framework::ColorUtils::getColorByQuality(quality).value_or(engine::Color3B{255, 255, 255});
    label->setTextColor({c.r, c.g, c.b, 255});
    // The text must be measured once its content is set, because both the label's final place and
    // the badge's width and height come from this size.
    const engine::Size text = label->getMeasuredSize();
    const CountBadgePlace place = placeCountBadge(SKILL_ICON_BADGE, text.width);
    label->setPosition(place.label);
    container->addChild(label, LABEL_Z);
    auto badge = services.textures.createScale9Sprite(
        "images/gui/Frame_prop_box_" + std::to_string(quality) + ".png", {11, 10, 2, 1});
    // The label is already in the container, so without a badge sprite the number still shows, on
    // no background.
    if (!badge) return;
    badge->setAnchorPoint({1, 0.5});
    badge->setPosition(41, -31);
    badge->setContentSize({place.badgeWidth, text.height + 5});
    container->addChild(badge, BADGE_Z);
}

}  // namespace component

/*
 * Builds the whole card in the constructor as a small node tree: the frame holds the portrait, and
 * the portrait holds the strip, the name and the cover. After that only the cover's visibility
 * changes, through setCovered.
 */
#include "modules/equipImg/panel/ItemChild.h"

#include "framework/utils/ColorUtils.h"
#include "game/manager/TextureManager.h"

namespace game {

namespace {

engine::RefPtr<engine::Layout> shade(const engine::Size& size, double y) {
    auto layer = engine::Layout::create();
    layer->setContentSize(size);
    // Anchored at its lower left corner, so y is the height of the layer's lower edge within its
    // parent.
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, y);
    layer->setBackGroundColorType(engine::BackGroundColorType::Solid);
    layer->setBackGroundColor(engine::Color3B{0, 0, 0});
    layer->setBackGroundColorOpacity(ItemChild::SHADE_OPACITY);
    return layer;
}

}  // namespace

ItemChild::ItemChild(TextureManager& textures, const ConfigRow& row)
    : Ref("ItemChild"), _id(row.getInt("ID")) {
    const int quality = static_cast<int>(row.getInt("color", 1));
    _frame = engine::ImageView::create();
    const engine::Size frameSize =
        textures.updateImageView(_frame.get(), "images/equip/wujiangBg" + std::to_string(quality) + ".png");
    _frame->setContentSize(frameSize);
    _portrait = engine::ImageView::create();
    const engine::Size size = textures.updateImageView(_portrait.get(), "images/generalsSmall/1.png");
    _portrait->setContentSize(size);
    _portrait->setPosition(frameSize.width / 2, frameSize.height / 2);
    _frame->addChild(_portrait);

    auto strip = shade({size.width, size.height * STRIP_SHARE}, 0);
    _portrait->addChild(strip);
    auto name = engine::Text::create(row.getText("name"), "", NAME_SIZE);
    if (auto colour = framework::ColorUtils::getColorByQuality(quality))
        name->setTextColor(engine::Color4B(*colour, 255));
    // Half the strip's share, which centres the name in the strip: on a portrait 200 high the
    // strip takes 40 and the name sits at 20.
    name->setPosition(size.width / 2, size.height * NAME_HEIGHT_SHARE);
    _portrait->addChild(name);
    _cover = shade(size, 0);
    // Added last so that it darkens the strip and the name along with the portrait.
    _portrait->addChild(_cover);
    // Both images carry the id because either may be the sender of a tap.
    for (engine::ImageView* touched : {_frame.get(), _portrait.get()}) touched->setProperty("generalId", _id);
}

}  // namespace game

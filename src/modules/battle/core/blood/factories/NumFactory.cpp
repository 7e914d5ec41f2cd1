/*
 * Builds the node for a hurt number and later changes its digits in place. getNumByType chooses
 * between bare digits, a picture and a container of digits with caption images; digitsOf has to
 * know the same layouts to find the digits again, and setValue writes through it. A new type built
 * as a container therefore needs its case in both.
 */
#include "modules/battle/core/blood/factories/NumFactory.h"

#include <cstdlib>

#include "engine/text/Graphics.h"
#include "engine/text/LabelAtlas.h"
#include "game/manager/TextureManager.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace battleCore {

namespace {

// Size of one digit cell, by which the atlas cuts the font picture; the heal font has cells of its
// own size.
constexpr int DIGIT_WIDTH = 34;
constexpr int DIGIT_HEIGHT = 46;
constexpr int HEAL_DIGIT_WIDTH = 38;
constexpr int HEAL_DIGIT_HEIGHT = 39;

std::string digits(int64_t value) {
    // Negating as unsigned stays defined even for the lowest int64_t, whose magnitude an int64_t
    // cannot hold; -5 still gives 5.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return std::to_string(magnitude);
}

engine::RefPtr<engine::LabelAtlas> label(const char* font, int64_t value, int width, int height) {
    engine::RefPtr<engine::LabelAtlas> number =
        engine::LabelAtlas::create(digits(value), font, width, height, '0');
    // Centred, so that a number stays over its point when it gains a digit.
    number->setAnchorPoint({0.5, 0.5});
    return number;
}

// Each name serves twice: as the picture's file name and as the child name by which the effects
// find the image.
constexpr std::initializer_list<const char*> CRIT_CAPTION = {"bg_eff", "bao_eff", "ji_eff"};
constexpr std::initializer_list<const char*> REFRAIN_CAPTION = {"bg_eff", "kz_eff"};

std::string captionImage(const char* name) { return std::string("images/battle/") + name + ".png"; }

engine::RefPtr<engine::Node> captioned(game::TextureManager& textures, int hurtType, int64_t value,
                                       const char* font, std::initializer_list<const char*> caption) {
    engine::RefPtr<engine::Node> container = engine::Node::create();
    // The tag is how digitsOf and the captioned effects find the digits.
    container->addChild(label(font, value, DIGIT_WIDTH, DIGIT_HEIGHT), 0, hurtType);
    for (const char* name : caption) {
        engine::RefPtr<engine::Sprite> image =
            textures.createSprite(captionImage(name));
        image->setName(name);
        container->addChild(image);
    }
    return container;
}

}  // namespace

engine::RefPtr<engine::Node> NumFactory::getNumByType(game::TextureManager& textures, int hurtType,
                                                      int64_t value) {
    switch (hurtType) {
        case HurtType::CritHurt:
            return captioned(textures, hurtType, value, CRIT_FONT, CRIT_CAPTION);
        case HurtType::RefrainHurt:
            return captioned(textures, hurtType, value, PLAIN_FONT, REFRAIN_CAPTION);
        case HurtType::AddHpHurt: return label(HEAL_FONT, value, HEAL_DIGIT_WIDTH, HEAL_DIGIT_HEIGHT);
        case HurtType::DodgeHurt: return textures.createSprite(DODGE_IMAGE);
        default: return label(PLAIN_FONT, value, DIGIT_WIDTH, DIGIT_HEIGHT);
    }
}

void NumFactory::decodePicturesAhead(game::TextureManager& textures) {
    // The fonts go through the graphics' own textures and are passed over when no graphics is
    // current; the other pictures go through the texture manager.
    if (engine::Graphics* graphics = engine::Graphics::current())
        for (const char* font : {CRIT_FONT, PLAIN_FONT, HEAL_FONT})
            graphics->textures().decodeAhead(font);
    textures.decodeAhead(DODGE_IMAGE);
    for (const char* name : CRIT_CAPTION) textures.decodeAhead(captionImage(name));
    for (const char* name : REFRAIN_CAPTION) textures.decodeAhead(captionImage(name));
}

engine::Node* NumFactory::digitsOf(engine::Node* node, int hurtType) {
    if (!node || hurtType == HurtType::DodgeHurt) return nullptr;
    if (hurtType == HurtType::CritHurt || hurtType == HurtType::RefrainHurt)
        return node->getChildByTag(hurtType);
    return node;
}

void NumFactory::setValue(engine::Node* node, int hurtType, int64_t value) {
    // A dodge gives null here, and the cast of null is null, so its picture stays as it is.
    if (auto* number = dynamic_cast<engine::LabelAtlas*>(digitsOf(node, hurtType)))
        number->setString(digits(value));
}

}  // namespace battleCore

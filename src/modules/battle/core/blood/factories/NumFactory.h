#pragma once
// The hurt-number looks by hurt type: a critical or a counter hit is a
// container of the digits (tagged with the hurt type) and its caption
// images; a heal is digits of the heal font; a dodge is the dodge picture,
// which ignores any value; every other type is digits of the plain font.
// Values are shown as their absolute value, digits only. Stateless.
#include <cstdint>
#include <string>

#include "engine/scene/Node.h"

namespace game {
class TextureManager;
}

namespace battleCore {

class NumFactory {
public:
    static constexpr const char* CRIT_FONT = "ui/images/fonts/num_attack_1.png";
    static constexpr const char* PLAIN_FONT = "ui/images/fonts/num_attack_2.png";
    static constexpr const char* HEAL_FONT = "ui/images/fonts/num_attack_3.png";
    static constexpr const char* DODGE_IMAGE = "images/battle/image19.png";

    static engine::RefPtr<engine::Node> getNumByType(game::TextureManager& textures, int hurtType,
                                                     int64_t value);
    // Has every picture these looks draw decoded on the texture thread, for
    // a replay whose first numbers show after its intro.
    static void decodePicturesAhead(game::TextureManager& textures);
    // Shows the value on a node getNumByType made for the hurt type.
    static void setValue(engine::Node* node, int hurtType, int64_t value);
    // The digits of such a node; null for a dodge.
    static engine::Node* digitsOf(engine::Node* node, int hurtType);
};

}  // namespace battleCore

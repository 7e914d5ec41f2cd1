#pragma once
// One card of the generals gallery, built from a GeneralsConfig row: the
// frame of the general's quality colour with the small portrait centred on
// it, a dark strip over the portrait's bottom fifth carrying the name in the
// quality colour, and a dark cover over the whole portrait, shown on every
// card but the one in front. The frame is the card's node; it and the
// portrait take taps.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/manager/ConfigTable.h"

namespace game {

class TextureManager;

class ItemChild : public engine::Ref {
public:
    static constexpr uint8_t SHADE_OPACITY = 150;
    static constexpr int NAME_SIZE = 20;
    static constexpr double STRIP_SHARE = 0.2;
    static constexpr double NAME_HEIGHT_SHARE = 0.1;

    ItemChild(TextureManager& textures, const ConfigRow& row);

    int64_t getId() const { return _id; }
    engine::ImageView* getFrame() const { return _frame.get(); }
    engine::ImageView* getPortrait() const { return _portrait.get(); }
    void setCovered(bool covered) { _cover->setVisible(covered); }
    bool isCovered() const { return _cover->isVisible(); }

private:
    int64_t _id = 0;
    engine::RefPtr<engine::ImageView> _frame;
    engine::RefPtr<engine::ImageView> _portrait;
    engine::RefPtr<engine::Layout> _cover;
};

}  // namespace game

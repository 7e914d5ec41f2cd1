#pragma once
// The six screen layers of one game state's scene, bottom to top: "uiLayer",
// "ui2Layer", "ui3Layer", "uiTopLayer", "popLayer", "topLayer", all at the
// same local order so that the order of adding decides the drawing order,
// and above them a 640 x 960 touch mask that, while visible, takes every
// touch inside the design area. Layers start visible, the mask hidden.
//
// The scene owns the nodes; finalize() takes them off it again.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace game {

class GameLayer {
public:
    static constexpr std::string_view uiLayer = "uiLayer";
    static constexpr std::string_view ui2Layer = "ui2Layer";
    static constexpr std::string_view ui3Layer = "ui3Layer";
    static constexpr std::string_view uiTopLayer = "uiTopLayer";
    static constexpr std::string_view popLayer = "popLayer";
    static constexpr std::string_view topLayer = "topLayer";
    static constexpr std::array<std::string_view, 6> LAYER_NAMES = {
        uiLayer, ui2Layer, ui3Layer, uiTopLayer, popLayer, topLayer};

    explicit GameLayer(engine::Node* scene);
    ~GameLayer();
    GameLayer(const GameLayer&) = delete;
    GameLayer& operator=(const GameLayer&) = delete;

    // Null for a name that is not a layer's.
    engine::Node* getLayer(std::string_view name) const;
    void setMask(bool visible);
    bool isMaskVisible() const;
    // Hides every layer but the two named; the mask stays as it is.
    void hideAllLayerExcept(std::string_view keep1, std::string_view keep2);
    void resetLayers();
    void finalize();

private:
    engine::Node* _parent;
    std::array<engine::RefPtr<engine::Node>, 6> _layers;
    engine::RefPtr<engine::Layout> _mask;
};

}  // namespace game

#pragma once
// The formation slot template: the layout "UISoldilerMainPos" loaded and
// kept unattached, so that a set-up copies its "imgPos" widget once per slot
// (the soldier image "dot", the lock "suoImg" with "suoLabel", the info plate
// "infoImg", the slot number "AtlasLabel" and the frame "selectImg") and then
// finalizes the holder.
#include <memory>
#include <string>

#include "component/UISkin.h"
#include "engine/ui/LayoutReader.h"

namespace component {

class UISoldilerMainPos {
public:
    static constexpr const char* LAYOUT = "UISoldilerMainPos";
    static constexpr const char* SLOT = "imgPos";

    explicit UISoldilerMainPos(engine::LayoutReader& layouts)
        : _skin(std::make_unique<UISkin>(layouts, LAYOUT)) {}

    engine::Widget* getChildByName(const std::string& name) const {
        return _skin ? _skin->getChildByName(name) : nullptr;
    }
    void finalize() {
        if (_skin) _skin->finalize();
        _skin.reset();
    }

private:
    std::unique_ptr<UISkin> _skin;
};

}  // namespace component

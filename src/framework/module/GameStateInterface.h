#pragma once
// What the framework's base classes use of the current game state (the
// module manager): messages, the loading overlay, layers and shown modules.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace engine {
class Node;
}

namespace framework {

class GameStateInterface {
public:
    virtual ~GameStateInterface() = default;
    virtual void showSysMessage(const std::string& content, const engine::Value& colour,
                                int fontSize) = 0;
    virtual void showLoading(const std::string& text, const engine::Value& type) = 0;
    virtual void hideLoading(const engine::Callback& then) = 0;
    virtual void showMessageBox(const std::string& content, const engine::Callback& ok,
                                const engine::Callback& cancel, const std::string& okTitle,
                                const std::string& cancelTitle) = 0;
    virtual engine::Node* getLayer(const std::string& layerName) = 0;
    virtual bool isModuleShow(const std::string& moduleName) const = 0;
    virtual std::string getCurShowModuleName() const = 0;
};

}  // namespace framework

#pragma once
// The root of a tree the director runs. Its content size is the design size.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    Scene();

protected:
    explicit Scene(std::string kind);
};

}  // namespace engine

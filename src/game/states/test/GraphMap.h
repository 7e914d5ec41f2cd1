#pragma once
// The war map's graph for the test state: nodes read from the object groups
// "node0" to "node4" of a tile map (a tile object each, its tile the one
// under the centre of a 32-point object), edges from the polylines of the
// group "edge" joining the nodes at their ends, and the graph's text for
// "map.xml". build() throws GameError, with nothing kept, when a group is
// missing, a node's type is not a number or an edge end has no node.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/TmxMap.h"

namespace game {

class GraphMap {
public:
    static constexpr int TILE = 32;
    static constexpr int ROWS = 45;

    struct VertexNode {
        int type = 0;  // the node group it came from
        int column = 0, row = 0;
        std::vector<VertexNode*> relationNodes;  // in the order the edges were read
    };

    static int xPos2Tile(double x);
    static int yPos2Tile(double y);

    // The text of "map.xml".
    std::string build(const engine::TmxMap& map);
    VertexNode* getVertexNodeByPos(int column, int row) const;
    // Depth-first: true when `target` is reached from `current`, the path then on the stack.
    bool getPaths(VertexNode* current, VertexNode* previous, VertexNode* excluded,
                  VertexNode* target);
    const std::vector<VertexNode*>& getPath() const { return _stack; }

private:
    std::map<std::string, std::unique_ptr<VertexNode>> _vertexNodeMap;
    std::vector<VertexNode*> _stack;
};

}  // namespace game

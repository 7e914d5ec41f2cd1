/*
 * Turns a tile map's objects into a graph keyed by tile and, in the same pass, into the text
 * returned to the caller. build() reads all node groups before the edges, since an edge finds its
 * two ends by tile among the nodes already read. The finished graph replaces the old one in a
 * single step at the end; lookups and path searches then work on raw pointers into it.
 */
#include "game/states/test/GraphMap.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// The dash keeps tiles apart that would otherwise run together: column 1, row 12 gives "1-12" and
// column 11, row 2 gives "11-2".
std::string key(int column, int row) { return std::to_string(column) + "-" + std::to_string(row); }

std::string attribute(const char* name, int value) {
    return std::string(" ") + name + "='" + std::to_string(value) + "'";
}

const engine::TmxObjectGroup& group(const engine::TmxMap& map, const std::string& name) {
    for (const auto& g : map.objectGroups)
        if (g.name == name) return g;
    throw engine::GameError("war map: no object group \"" + name + "\"");
}

}  // namespace

// Floor, not a plain cast, so that a point just left of the map lands in column -1 and not in
// column 0.
int GraphMap::xPos2Tile(double x) { return static_cast<int>(std::floor(x / TILE)); }
// Flips the axis: y grows upwards while rows count from the top. With 45 rows of 32 the map is
// 1440 high, so y = 1424 gives row 0 and y = 100 gives row 41.
int GraphMap::yPos2Tile(double y) { return static_cast<int>(std::floor((ROWS * TILE - y) / TILE)); }

std::string GraphMap::build(const engine::TmxMap& map) {
    // Collected locally, so that a throw further down leaves the previous graph and path
    // untouched.
    std::map<std::string, std::unique_ptr<VertexNode>> nodes;
    std::string text = "<map>";
    for (int type = 0; type <= 4; ++type) {
        const std::string name = "node" + std::to_string(type);
        text += "\n<objectgroup name='" + name + "'>";
        for (const engine::TmxObject& object : group(map, name).objects) {
            if (object.gid == 0) continue;
            int id = 0;
            auto [end, ec] =
                std::from_chars(object.type.data(), object.type.data() + object.type.size(), id);
            // The whole string has to be a number: an empty type fails on the error code, "12a" on
            // the unread rest.
            if (ec != std::errc() || end != object.type.data() + object.type.size())
                throw engine::GameError("war map: node type \"" + object.type +
                                        "\" is not a number");
            auto node = std::make_unique<VertexNode>();
            node->type = type;
            // Half a tile is added to reach the object's centre, which keeps a slightly misplaced
            // object in its tile.
            node->column = xPos2Tile(object.x + TILE / 2);
            node->row = yPos2Tile(object.y + TILE / 2);
            text += "\n\t<object" + attribute("x", node->column) + attribute("y", node->row) +
                    attribute("id", id) + "/>";
            // A second node on the same tile replaces the first in the graph, though both stay in
            // the text.
            nodes[key(node->column, node->row)] = std::move(node);
        }
        text += "\n</objectgroup>";
    }
    text += "\n<objectgroup name='edge'>";
    for (const engine::TmxObject& object : group(map, "edge").objects) {
        // Just the first two points of a polyline count; further ones are ignored.
        if (object.polyline.size() < 2) continue;
        int ends[2][2];
        VertexNode* at[2];
        for (int e = 0; e < 2; ++e) {
            ends[e][0] = xPos2Tile(object.x + object.polyline[e].x);
            // The polyline's y offsets run downwards, against the object's own y, hence the minus.
            ends[e][1] = yPos2Tile(object.y - object.polyline[e].y);
            if (e == 0)
                engine::logInfo("####   " + std::to_string(ends[0][0]) + "   " +
                                std::to_string(ends[0][1]));
            auto it = nodes.find(key(ends[e][0], ends[e][1]));
            if (it == nodes.end())
                throw engine::GameError("war map: no node at tile " + key(ends[e][0], ends[e][1]));
            at[e] = it->second.get();
        }
        // Edges have no direction, so each end lists the other. The raw pointers survive the later
        // move of the map, which moves the owners and not the nodes.
        at[0]->relationNodes.push_back(at[1]);
        at[1]->relationNodes.push_back(at[0]);
        text += "\n\t<object" + attribute("x1", ends[0][0]) + attribute("y1", ends[0][1]) +
                attribute("x2", ends[1][0]) + attribute("y2", ends[1][1]) + "/>";
    }
    text += "\n</objectgroup>\n</map>";
    _vertexNodeMap = std::move(nodes);
    // The old path points at nodes that were freed by the assignment above. Pointers handed out by
    // getVertexNodeByPos() before this build end with them too.
    _stack.clear();
    return text;
}

GraphMap::VertexNode* GraphMap::getVertexNodeByPos(int column, int row) const {
    auto it = _vertexNodeMap.find(key(column, row));
    return it == _vertexNodeMap.end() ? nullptr : it->second.get();
}

bool GraphMap::getPaths(VertexNode* current, VertexNode* previous, VertexNode* excluded,
                        VertexNode* target) {
    if (!current || (previous && current == previous)) return false;
    _stack.push_back(current);
    if (current == target) return true;
    for (VertexNode* next : current->relationNodes) {
        bool onStack = std::find(_stack.begin(), _stack.end(), next) != _stack.end();
        if (previous && (next == excluded || next == previous || onStack)) continue;
        if (getPaths(next, current, excluded, target)) _stack.pop_back();
    }
    _stack.pop_back();
    return false;
}

}  // namespace game

/*
 * Checks how GraphMap turns a parsed tile map into a graph of nodes and edges and into a text form
 * of it. Small maps are assembled from object group strings, put through the engine's own TMX
 * parser and handed to build. The results are then read through the node lookup by tile, the links
 * between nodes and the path stack. Maps with a missing group, a bad type or an edge end without a
 * node must make build throw and leave no node behind.
 */
#include "game/states/test/GraphMap.h"

#include <gtest/gtest.h>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Value.h"
#include "support/TempFolder.h"

namespace shelltest {
namespace {

using game::GraphMap;

// The map is 45 tiles of 32 high, so its lower edge is at y = 1440, the value the edges start
// from. A parse error is reported with its reason and yields an empty map, so the test fails
// without dereferencing a missing one.
engine::TmxMap parse(const std::string& groups) {
    const std::string text =
        R"(<map orientation="orthogonal" width="40" height="45" tilewidth="32" tileheight="32">)"
        R"(<tileset firstgid="1" name="t" tilewidth="32" tileheight="32" tilecount="2" columns="2">)"
        R"(<image source="t.png" width="64" height="32"/></tileset>)" +
        groups + "</map>";
    std::string why;
    auto map = engine::parseTmx(text, {}, &why);
    EXPECT_TRUE(map) << why;
    return map ? *map : engine::TmxMap{};
}

const char* EMPTY_GROUPS =
    R"(<objectgroup name="node2"/><objectgroup name="node3"/><objectgroup name="node4"/>)";

// Nodes on tiles (0, 0), (2, 0) and (2, 2); edges from (0, 0) to (2, 0) and from (2, 0) to (2, 2).
std::string warGroups() {
    // The object of type 9 has no gid and appears neither in the expected text nor in the graph.
    return std::string(
               R"(<objectgroup name="node0"><object type="3" gid="1" x="0" y="1408"/></objectgroup>)") +
           R"(<objectgroup name="node1"><object type="7" gid="2" x="64" y="1408"/>)" +
           R"(<object type="8" gid="2" x="64" y="1344"/><object type="9" x="200" y="200"/></objectgroup>)" +
           EMPTY_GROUPS +
           R"(<objectgroup name="edge"><object x="0" y="1440"><polyline points="0,0 64,0"/></object>)" +
           R"(<object x="64" y="1440"><polyline points="0,0 0,64"/></object></objectgroup>)";
}

TEST(GraphMapTest, NodesAndEdgesBecomeTheGraphAndItsText) {
    EXPECT_EQ(GraphMap::xPos2Tile(16), 0);
    // Rows count from the bottom. The node's centre is at 1408 + 16 = 1424, which is 16 above the
    // lower edge and so in row 0; the node at y = 1344 has its centre 80 above it, and 80 / 32
    // gives row 2.
    EXPECT_EQ(GraphMap::yPos2Tile(1408 + 16), 0) << "a node at (0, 1408) lies on tile (0, 0)";
    EXPECT_EQ(GraphMap::yPos2Tile(1440), 0) << "an edge end at (0, 1440) too";

    GraphMap graph;
    const std::string text = graph.build(parse(warGroups()));
    EXPECT_EQ(
        text,
        "<map>\n<objectgroup name='node0'>\n\t<object x='0' y='0' id='3'/>\n</objectgroup>\n"
        "<objectgroup name='node1'>\n\t<object x='2' y='0' id='7'/>\n\t<object x='2' y='2' "
        "id='8'/>\n"
        "</objectgroup>\n<objectgroup name='node2'>\n</objectgroup>\n<objectgroup name='node3'>\n"
        "</objectgroup>\n<objectgroup name='node4'>\n</objectgroup>\n<objectgroup name='edge'>\n"
        "\t<object x1='0' y1='0' x2='2' y2='0'/>\n\t<object x1='2' y1='0' x2='2' "
        "y2='2'/>\n</objectgroup>\n"
        "</map>");
    GraphMap::VertexNode* start = graph.getVertexNodeByPos(0, 0);
    GraphMap::VertexNode* middle = graph.getVertexNodeByPos(2, 0);
    ASSERT_TRUE(start && middle);
    // Edges link both ways. Start knows just the middle node, while middle has two neighbours,
    // although it is the end of one edge and the beginning of the other.
    EXPECT_EQ(start->relationNodes, std::vector<GraphMap::VertexNode*>{middle});
    EXPECT_EQ(middle->relationNodes.size(), 2u);
    // The type follows the group the node came from, here node1, whereas the object's own type, 7,
    // is written out as its id.
    EXPECT_EQ(middle->type, 1);

    // Start and target are the same node, so the search succeeds at once with a path of one node.
    EXPECT_TRUE(graph.getPaths(start, nullptr, nullptr, start));
    EXPECT_EQ(graph.getPath(), std::vector<GraphMap::VertexNode*>{start})
        << "the target stays on the stack";
}

TEST(GraphMapTest, AMissingGroupABadTypeOrALooseEdgeEndBuildsNothing) {
    const std::string node0 =
        R"(<objectgroup name="node0"><object type="3" gid="1" x="0" y="1408"/></objectgroup>)";
    const std::string node1 = R"(<objectgroup name="node1"/>)";
    const std::string edge = R"(<objectgroup name="edge"/>)";
    // In the last case the edge ends at x = 300, and 300 / 32 puts that on column 9, where no node
    // lies.
    const std::string cases[] = {
        node0 + EMPTY_GROUPS + edge,   // no node1
        node0 + node1 + EMPTY_GROUPS,  // no edge
        R"(<objectgroup name="node0"><object type="three" gid="1" x="0" y="0"/></objectgroup>)" +
            node1 + EMPTY_GROUPS + edge,
        node0 + node1 + EMPTY_GROUPS +
            R"(<objectgroup name="edge"><object x="0" y="1440"><polyline points="0,0 300,0"/></object></objectgroup>)",
    };
    for (const std::string& groups : cases) {
        GraphMap graph;
        EXPECT_THROW(graph.build(parse(groups)), engine::GameError) << groups;
        EXPECT_EQ(graph.getVertexNodeByPos(0, 0), nullptr) << "nothing kept";
    }
}

}  // namespace
}  // namespace shelltest

/*
 * Writes small tile maps to a temporary folder, loads them with TileMap::create and checks what
 * comes back: tile numbers, objects, the reason for a refusal, or pixels of a rendered frame. The
 * helpers build a map in layers: numbers become CSV text or bytes, the bytes may be deflated and
 * are put in Base64, and mapText wraps the result in a whole document. The fixture supplies the
 * tileset image and makes its folder a search path, so a map has to be written there before it is
 * loaded by its relative name.
 */
#include "engine/draw/TileMap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/codec/Base64.h"
#include "engine/codec/Deflate.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::BLUE;
using testsupport::GREEN;
using testsupport::pixelNear;
using testsupport::RED;
using testsupport::WHITE;

constexpr int TILE = 32;

// Three columns, two rows; tile numbers 1-4 are red, green, blue and white.
const std::vector<std::uint32_t> TILES = {1, 2, 0, 3, 4, 1};

// Packs each number into four bytes, lowest first, as encoded layer data holds them: 3 becomes 03
// 00 00 00. The six numbers of TILES make 24 bytes, the figure the inflating limit is checked
// against further down.
std::string littleEndian(const std::vector<std::uint32_t>& gids) {
    std::string bytes;
    for (std::uint32_t g : gids)
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(g >> shift & 0xff);
    return bytes;
}

// Gives a line break, then 1,2,0,3,4,1 and another break for TILES, so the reader also has to step
// over white space around the numbers. No comma follows the last one.
std::string csv(const std::vector<std::uint32_t>& gids) {
    std::string text = "\n";
    for (std::size_t i = 0; i < gids.size(); ++i)
        text += std::to_string(gids[i]) + (i + 1 < gids.size() ? "," : "\n");
    return text;
}

// Two columns of 32-pixel tiles on a 64 x 64 image, numbered 1 to 4 because firstgid is 1. The
// image path is relative to the map's folder, which makes it map/tiles/colours.png.
const char* const EMBEDDED_TILESET =
    R"(<tileset firstgid="1" name="colours" tilewidth="32" tileheight="32" tilecount="4" columns="2">
  <image source="tiles/colours.png" width="64" height="64"/>
 </tileset>)";

// `attributes` goes into both the map tag and the layer tag, so the two sizes agree. `data` and
// `tileset` are pasted in unescaped, which lets a test close the layer early and add further ones,
// or swap the tileset for a reference to another file. The objects are fixed and are what the
// object group test reads.
std::string mapText(const std::string& data, const std::string& tileset = EMBEDDED_TILESET,
                    const std::string& attributes = R"(width="3" height="2")") {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" )" +
           attributes + R"( tilewidth="32" tileheight="32" infinite="0">
 )" + tileset +
           R"(
 <layer id="1" name="layer" )" +
           attributes + R"(>
  )" + data +
           R"(
 </layer>
 <objectgroup id="2" name="Objects">
  <properties><property name="kind" value="resources"/></properties>
  <object id="3" name="color" type="type_wood" x="40" y="8" width="64" height="32">
   <properties><property name="type_wood" type="bool" value="true"/></properties>
  </object>
  <object id="4" name="edge" class="road" x="16" y="48"><polyline points="0,0 32,-16.5"/></object>
  <object id="5" gid="4" x="0" y="64" width="32" height="32"/>
 </objectgroup>
</map>)";
}

std::string base64Data(const std::string& bytes, const std::string& compression) {
    std::string encoded = codec::base64Encode(bytes);
    // The break falls inside the Base64 text, so the reader has to skip white space between the
    // digits as well as around them.
    encoded.insert(encoded.size() / 2, "\n   ");  // editors break long lines
    return R"(<data encoding="base64")" +
           (compression.empty() ? "" : " compression=\"" + compression + "\"") + ">\n   " +
           encoded + "\n  </data>";
}

// Gives each test a folder with the tileset image and a renderer that looks for files there.
// Members are destroyed in reverse order, so `r` goes first, while the `files` it was handed is
// still alive, and the folder goes last.
class TileMapTest : public ::testing::Test {
protected:
    TileMapTest() {
        r.graphics.setFileUtils(files);
        files.addSearchPath(folder.path().string());
        std::filesystem::create_directories(folder.path() / "map" / "tiles");
        Image page(2 * TILE, 2 * TILE);
        const Color4B colours[] = {RED, GREEN, BLUE, WHITE};
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x) {
                // Each 32-pixel quarter gets the colour of its tile number less one: pixel (40,
                // 10) gives 0 * 2 + 1 = 1, green, and pixel (10, 40) gives 1 * 2 + 0 = 2, blue.
                const Color4B& c = colours[(y / TILE) * 2 + x / TILE];
                std::uint8_t* p = page.pixel(x, y);
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        testsupport::writePng(page, folder.file("map/tiles/colours.png"));
    }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the caller loads it. Binary mode keeps line breaks, and with them the byte count,
        // as they were built.
        std::ofstream(folder.file(name), std::ios::binary) << text;
    }
    // The window pixel at the middle of a tile of the map drawn at the origin.
    static int windowX(int column) { return column * TILE + TILE / 2; }
    // Rows count from the top, but the map stands on the bottom edge of a window 960 high. With
    // two rows, row 0 gives 960 - 48 = 912 and row 1 gives 960 - 16 = 944.
    static int windowY(int row) { return 960 - ((2 - 1 - row) * TILE + TILE / 2); }

    testsupport::TempFolder folder;
    FileUtils files;
    testsupport::HeadlessRender r;
};

TEST_F(TileMapTest, EveryEncodingReadsTheSameTiles) {
    // This tileset gives neither tilecount nor columns, so the count has to come from the image:
    // 64 / 32 across times 64 / 32 down is 4.
    write("map/colours.tsx",
          std::string(R"(<?xml version="1.0"?>)") +
              R"(<tileset name="colours" tilewidth="32" tileheight="32" spacing="0" margin="0">
  <image source="tiles/colours.png" width="64" height="64"/></tileset>)");
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"csv", mapText("<data encoding=\"csv\">" + csv(TILES) + "</data>")},
        {"base64", mapText(base64Data(littleEndian(TILES), ""))},
        {"zlib", mapText(base64Data(codec::deflate(littleEndian(TILES)), "zlib"))},
        {"gzip", mapText(base64Data(
                     codec::deflate(littleEndian(TILES), codec::DeflateWrapper::Gzip), "gzip"))},
        {"external tileset, counted from its image",
         mapText("<data encoding=\"csv\">" + csv(TILES) + "</data>",
                 R"(<tileset firstgid="1" source="colours.tsx"/>)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("map/map2.tmx", c.text);
        // Declared inside the loop, so each case starts with an empty log.
        testsupport::LogCapture log;
        RefPtr<TileMap> map = TileMap::create("map/map2.tmx");
        // Ends the test on failure, since the lines below use `map`, and shows the loader's own
        // reason if it logged one.
        ASSERT_TRUE(map) << (log.empty() ? "" : log.texts().front());
        EXPECT_EQ(map->getContentSize().width, 3 * TILE);
        EXPECT_EQ(map->getContentSize().height, 2 * TILE);
        TileMapLayer* layer = map->getLayer("layer");
        ASSERT_TRUE(layer);
        std::vector<std::uint32_t> read;
        // Read row by row from the top, the order in which TILES is laid out.
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                read.push_back(layer->getTileGIDAt(column, row));
        EXPECT_EQ(read, TILES);
        // Column 3 is one past the last. It answers 0 just as the empty cell at (2, 0) does, and
        // an empty cell has no tile object either.
        EXPECT_EQ(layer->getTileGIDAt(3, 0), 0u) << "outside";
        EXPECT_EQ(layer->getTileAt(2, 0), nullptr) << "no tile";
        EXPECT_EQ(map->getLayer("missing"), nullptr);
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(TileMapTest, ObjectGroupsKeepWhatTheFileGives) {
    write("map/map2.tmx", mapText("<data encoding=\"csv\">" + csv(TILES) + "</data>"));
    RefPtr<TileMap> map = TileMap::create("map/map2.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getObjectGroup("none"), nullptr);
    const TmxObjectGroup* group = map->getObjectGroup("Objects");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->properties.at("kind"), "resources");
    ASSERT_EQ(group->objects.size(), 3u);
    const TmxObject& color = group->objects[0];
    EXPECT_EQ(color.name, "color");
    EXPECT_EQ(color.type, "type_wood");
    EXPECT_EQ(color.properties.at("type_wood"), "true");
    // The position stays as the file has it, with y counted downwards; it is not turned into the
    // scene's upward y.
    EXPECT_EQ(Rect(color.x, color.y, color.width, color.height), Rect(40, 8, 64, 32));
    const TmxObject& edge = group->objects[1];
    // This object has a class attribute and no type attribute; both end up in the same field.
    EXPECT_EQ(edge.type, "road") << "newer files name the type its class";
    ASSERT_EQ(edge.polyline.size(), 2u);
    EXPECT_EQ(edge.polyline[1].x, 32);
    // -16.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(edge.polyline[1].y, -16.5);
    EXPECT_EQ(group->objects[2].gid, 4u);
}

TEST_F(TileMapTest, BadInputIsRefusedWithOneLineSayingWhy) {
    // A million tiles packed into a few kilobytes: a small file could hold many.
    const std::string packedMillion =
        base64Data(codec::deflate(std::string(4'000'000, '\0')), "zlib");
    // A layer of 1000 x 1000 empty tiles: the 4,000,000 zero bytes are one million 32-bit numbers,
    // each 0.
    auto emptyLayer = [&](const std::string& name) {
        return "<layer name=\"" + name + "\" width=\"1000\" height=\"1000\">" + packedMillion +
               "</layer>";
    };
    const std::string good = "<data encoding=\"csv\">" + csv(TILES) + "</data>";
    std::vector<std::uint32_t> unknown = TILES, flipped = TILES;
    // The tileset holds 1 to 4, so 5 is the first number past its end.
    unknown[2] = 5;
    // The Tiled format mirrors a tile by setting the top bit. The number is looked up whole, as
    // 2147483648 + 1 = 2147483649, and so belongs to no tileset.
    flipped[0] = 0x80000001u;
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    // The zstd bytes are not compressed at all: the name alone decides. For too many tiles, the 6
    // of the first layer and four times 1,000,000 make 4,000,006; layer f is there to open a tag
    // for the closing one that mapText adds. Short Base64 drops the first number and leaves 20 of
    // 24 bytes, while inflating past the layer yields 24 + 4 = 28.
    const Case cases[] = {
        {"not XML", "<map", "not XML: "},
        {"not a map", "<tileset/>", "not a map"},
        {"isometric", std::string(R"(<map orientation="isometric" width="1" height="1"/>)"),
         "orientation \"isometric\" is not read"},
        {"infinite", R"(<map orientation="orthogonal" infinite="1"/>)",
         "infinite maps are not read"},
        {"zstd", mapText(base64Data(littleEndian(TILES), "zstd")),
         "layer compression \"zstd\" is not read"},
        {"unknown tile number", mapText("<data encoding=\"csv\">" + csv(unknown) + "</data>"),
         "layer \"layer\" has tile number 5, which no tileset holds"},
        {"flipped tile", mapText("<data encoding=\"csv\">" + csv(flipped) + "</data>"),
         "layer \"layer\" has tile number 2147483649, which no tileset holds"},
        {"too wide", mapText(good, EMBEDDED_TILESET, R"(width="1001" height="1")"),
         "map width 1001 out of range"},
        {"too many tiles in all",
         mapText(good + "</layer>" + emptyLayer("b") + emptyLayer("c") + emptyLayer("d") +
                 emptyLayer("e") + "<layer name=\"f\" width=\"1\" height=\"1\">"),
         "more than 4000000 tiles in all layers"},
        {"short CSV", mapText("<data encoding=\"csv\">1,2,3</data>"),
         "layer \"layer\" holds fewer tiles than its size"},
        {"long CSV", mapText("<data encoding=\"csv\">" + csv(TILES) + ",1</data>"),
         "more tiles than the layer holds"},
        {"bad CSV", mapText("<data encoding=\"csv\">1;2</data>"),
         "tile numbers not separated by commas"},
        {"short Base64", mapText(base64Data(littleEndian(TILES).substr(4), "")),
         "layer data does not hold one 32-bit number a tile"},
        {"inflating past the layer",
         mapText(base64Data(codec::deflate(littleEndian(TILES) + "more"), "zlib")),
         "layer data does not inflate to at most 24 bytes"},
        {"XML tiles", mapText("<data><tile gid=\"1\"/></data>"),
         "layer \"layer\" is not in CSV or Base64"},
        {"missing tileset file", mapText(good, R"(<tileset firstgid="1" source="none.tsx"/>)"),
         "tileset none.tsx: file not found"},
        {"tileset without size",
         mapText(
             good,
             R"(<tileset firstgid="1" name="t" tilewidth="32" tileheight="32"><image source="a.png"/></tileset>)"),
         "tileset \"t\" gives neither its tile count nor its image size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, so the loader has to read it afresh for the reasons
        // to differ.
        write("map/bad.tmx", c.text);
        testsupport::LogCapture log;
        EXPECT_EQ(TileMap::create("map/bad.tmx"), nullptr);
        // An assertion and not an expectation, because the lines below index the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        // rfind starting at 0 returns 0 only if the line begins with this text. Whatever follows,
        // such as the XML parser's own detail, is left open.
        EXPECT_EQ(log.lines()[0].text.rfind("tile map map/bad.tmx: " + c.reason, 0), 0u)
            << log.lines()[0].text;
    }
    // White space may follow the root element, so this is still a well-formed map; it is refused
    // for its length alone, which is the limit plus the map's own text.
    write("map/big.tmx", mapText(good) + std::string(TileMap::MAX_FILE_BYTES, ' '));
    testsupport::LogCapture log;
    EXPECT_EQ(TileMap::create("map/big.tmx"), nullptr);
    EXPECT_TRUE(log.has("tile map map/big.tmx: larger than 4194304 bytes"));
}

TEST_F(TileMapTest, TilesAreSetRecolouredAndDrawnWithRowsFromTheTop) {
    write("map/map2.tmx", mapText("<data encoding=\"csv\">" + csv(TILES) + "</data>"));
    RefPtr<TileMap> map = TileMap::create("map/map2.tmx");
    ASSERT_TRUE(map);
    r.scene->addChild(map);
    TileMapLayer* layer = map->getLayer("layer");
    ASSERT_TRUE(layer);

    // The edits come after the map has joined the scene and before its one frame is drawn, so the
    // pixels below must show them and not the loaded numbers. setTileGID takes the tile number
    // first, then column and row.
    layer->getTileAt(1, 1)->setColor({0, 0, 255});  // the white tile turns blue
    ASSERT_TRUE(layer->setTileGID(2, 2, 0));        // a tile where there was none
    ASSERT_TRUE(layer->setTileGID(0, 1, 0));        // the green tile goes
    ASSERT_TRUE(layer->setTileGID(3, 0, 1));        // red becomes blue
    {
        testsupport::LogCapture log;
        // 5 is in no tileset, and in the next call column 3 is outside the map. Both are refused
        // with a line each and leave the map alone.
        EXPECT_FALSE(layer->setTileGID(5, 0, 0));
        EXPECT_FALSE(layer->setTileGID(1, 3, 0));
        EXPECT_EQ(log.lines().size(), 2u);
        EXPECT_EQ(layer->getTileGIDAt(0, 0), 1u) << "unchanged";
    }
    EXPECT_EQ(layer->getTileGIDAt(2, 0), 2u);
    EXPECT_EQ(layer->getTileGIDAt(1, 0), 0u);
    EXPECT_EQ(layer->getTileAt(1, 0), nullptr);

    Image frame = r.render("TileMap-recoloured-tile");
    EXPECT_TRUE(pixelNear(frame, windowX(0), windowY(0), RED));
    EXPECT_TRUE(pixelNear(frame, windowX(1), windowY(0), {0, 0, 0, 255})) << "taken away";
    EXPECT_TRUE(pixelNear(frame, windowX(2), windowY(0), GREEN));
    EXPECT_TRUE(pixelNear(frame, windowX(0), windowY(1), BLUE)) << "re-imaged";
    EXPECT_TRUE(pixelNear(frame, windowX(1), windowY(1), BLUE)) << "recoloured";
    EXPECT_TRUE(pixelNear(frame, windowX(2), windowY(1), RED));
}

}  // namespace
}  // namespace engine

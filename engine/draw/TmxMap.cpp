/*
 * Turns the text of a TMX map into a TmxMap, or into a reason why not. parseTmx loads the XML and
 * calls readMap, which reads the tilesets first and then the layers and object groups, whose tile
 * numbers are checked against those tilesets. Any helper that meets something unacceptable calls
 * refuse(), and the exception unwinds to parseTmx, so no half-read map gets out. Sizes are checked
 * before the tile data they describe is decoded.
 */
#include "engine/draw/TmxMap.h"

#include <pugixml.hpp>

#include <charconv>
#include <filesystem>

#include "engine/codec/Base64.h"
#include "engine/codec/Inflate.h"

namespace engine {
namespace {

// Thrown inside the reader only; parseTmx turns it into its `why`.
struct Refusal {
    std::string why;
};

[[noreturn]] void refuse(std::string why) { throw Refusal{std::move(why)}; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A missing attribute reads as 0, which callers take as "not given" or reject themselves. The
// range is checked on the 64-bit value, before the cast could cut it down.
int sizeAttribute(const pugi::xml_node& node, const char* name, int maxValue) {
    long long value = node.attribute(name).as_llong(0);
    if (value < 0 || value > maxValue)
        refuse(std::string(node.name()) + " " + name + " " + std::to_string(value) +
               " out of range");
    return static_cast<int>(value);
}

// Reads the owner's direct <properties> child; without one the result is empty. When a name
// repeats, the last value stays.
std::map<std::string, std::string> properties(const pugi::xml_node& owner) {
    std::map<std::string, std::string> out;
    for (pugi::xml_node p : owner.child("properties").children("property")) {
        // Multi-line values are kept as the element's text.
        out[p.attribute("name").as_string()] =
            p.attribute("value") ? p.attribute("value").as_string() : p.text().as_string();
    }
    return out;
}

// `firstGid` comes from the map even for a ".tsx" tileset, since that number belongs to the map's
// numbering. `folder` is empty for an embedded tileset, which leaves the image name as written.
TmxTileset readTileset(const pugi::xml_node& node, std::uint32_t firstGid,
                       const std::filesystem::path& folder) {
    TmxTileset t;
    t.firstGid = firstGid;
    t.name = node.attribute("name").as_string();
    t.tileWidth = sizeAttribute(node, "tilewidth", 4096);
    t.tileHeight = sizeAttribute(node, "tileheight", 4096);
    t.spacing = sizeAttribute(node, "spacing", 4096);
    t.margin = sizeAttribute(node, "margin", 4096);
    pugi::xml_node image = node.child("image");
    if (!image || !*image.attribute("source").as_string())
        refuse("tileset \"" + t.name + "\" has no image (image collections are not read)");
    // A tileset in "sets/town.tsx" with the image "town.png" gives "sets/town.png".
    t.image = (folder / image.attribute("source").as_string()).generic_string();
    if (t.tileWidth == 0 || t.tileHeight == 0)
        refuse("tileset \"" + t.name + "\" has no tile size");
    const int imageWidth = sizeAttribute(image, "width", 1 << 16);
    const int imageHeight = sizeAttribute(image, "height", 1 << 16);
    t.columns = sizeAttribute(node, "columns", 1 << 16);
    // The last column has no spacing after it, so one spacing is added before dividing. With width
    // 144, margin 1, spacing 2 and tiles 16 wide: (144 - 2 + 2) / 18 = 8 columns.
    if (t.columns == 0 && imageWidth > 0)
        t.columns = (imageWidth - 2 * t.margin + t.spacing) / (t.tileWidth + t.spacing);
    t.tileCount = sizeAttribute(node, "tilecount", 1 << 24);
    if (t.tileCount == 0 && t.columns > 0 && imageHeight > 0)
        t.tileCount =
            t.columns * ((imageHeight - 2 * t.margin + t.spacing) / (t.tileHeight + t.spacing));
    // tileRect divides by the column count, so a tileset that leaves it at zero must not get
    // through.
    if (t.columns <= 0 || t.tileCount <= 0)
        refuse("tileset \"" + t.name + "\" gives neither its tile count nor its image size");
    return t;
}

// Refuses more than `count` numbers but may return fewer, which readLayer then checks.
std::vector<std::uint32_t> csvTiles(std::string_view text, std::size_t count) {
    std::vector<std::uint32_t> gids;
    gids.reserve(count);
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        while (p < end && isSpace(*p)) ++p;
        if (p == end) break;
        if (gids.size() == count) refuse("more tiles than the layer holds");
        std::uint32_t gid = 0;
        // Parsing into an unsigned 32-bit value rejects a minus sign, an empty entry as in "1,,2",
        // and a number too large.
        auto [next, ec] = std::from_chars(p, end, gid);
        if (ec != std::errc()) refuse("a tile number that is not a 32-bit number");
        gids.push_back(gid);
        p = next;
        while (p < end && isSpace(*p)) ++p;
        // Steps over the comma as it tests it. A comma after the last number is accepted, because
        // the outer loop then finds nothing left.
        if (p < end && *p++ != ',') refuse("tile numbers not separated by commas");
    }
    return gids;
}

std::vector<std::uint32_t> base64Tiles(std::string_view text, std::string_view compression,
                                       std::size_t count) {
    std::string packed;
    // XML files usually wrap the data in line breaks and indentation, which are dropped before
    // decoding.
    packed.reserve(text.size());
    for (char c : text)
        if (!isSpace(c)) packed += c;
    std::optional<std::string> bytes = codec::base64Decode(packed);
    if (!bytes) refuse("layer data is not Base64");
    if (compression == "zlib" || compression == "gzip") {
        // The layer's own size is the output limit, so packed data cannot expand beyond what the
        // layer needs.
        bytes = codec::inflate(*bytes, count * 4);
        if (!bytes)
            refuse("layer data does not inflate to at most " + std::to_string(count * 4) +
                   " bytes");
    } else if (!compression.empty()) {
        refuse("layer compression \"" + std::string(compression) + "\" is not read");
    }
    // Also covers uncompressed data, and inflated data that came out short.
    if (bytes->size() != count * 4) refuse("layer data does not hold one 32-bit number a tile");
    std::vector<std::uint32_t> gids(count);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes->data());
    // Joins four bytes, lowest first: 1, 2, 0, 0 gives 1 + 2 * 256 = 513. The top byte is made
    // unsigned before its shift, as a value of 128 or more would not fit a signed int there.
    for (std::size_t i = 0; i < count; ++i, b += 4)
        gids[i] = b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24;
    return gids;
}

// `tilesInAll` is the running total over the layers read so far. The map's tilesets must already
// be filled in.
TmxLayer readLayer(const pugi::xml_node& node, const TmxMap& map, std::size_t& tilesInAll) {
    TmxLayer layer;
    layer.name = node.attribute("name").as_string();
    layer.width = sizeAttribute(node, "width", TmxMap::MAX_SIDE);
    layer.height = sizeAttribute(node, "height", TmxMap::MAX_SIDE);
    layer.visible = node.attribute("visible").as_int(1) != 0;
    layer.opacity = node.attribute("opacity").as_double(1);
    const std::size_t count = static_cast<std::size_t>(layer.width) * layer.height;
    // Counted before any tile data is decoded, so the cap also bounds the memory reserved for it.
    // Four layers of 1000 x 1000 just reach it; one more tile is refused.
    tilesInAll += count;
    if (tilesInAll > TmxMap::MAX_TILES_IN_ALL)
        refuse("more than " + std::to_string(TmxMap::MAX_TILES_IN_ALL) + " tiles in all layers");
    pugi::xml_node data = node.child("data");
    if (data.child("chunk"))
        refuse("layer \"" + layer.name + "\" is in chunks (infinite maps are not read)");
    std::string_view encoding = data.attribute("encoding").as_string();
    if (encoding == "csv")
        layer.gids = csvTiles(data.text().as_string(), count);
    else if (encoding == "base64")
        layer.gids =
            base64Tiles(data.text().as_string(), data.attribute("compression").as_string(), count);
    else
        refuse("layer \"" + layer.name + "\" is not in CSV or Base64");
    if (layer.gids.size() != count)
        refuse("layer \"" + layer.name + "\" holds fewer tiles than its size");
    // Later code can rely on each nonzero number having a tileset: TileMapLayer looks it up
    // without a null check.
    for (std::uint32_t gid : layer.gids)
        if (gid != 0 && !map.tilesetFor(gid))
            refuse("layer \"" + layer.name + "\" has tile number " + std::to_string(gid) +
                   ", which no tileset holds");
    return layer;
}

// Reads "0,0 16,-8" as two points. No space may follow the comma inside a point, since from_chars
// does not skip it. Empty text gives no points.
std::vector<Vec2> points(std::string_view text) {
    std::vector<Vec2> out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        while (p < end && isSpace(*p)) ++p;
        if (p == end) break;
        Vec2 point;
        auto [comma, ec] = std::from_chars(p, end, point.x);
        if (ec != std::errc() || comma == end || *comma != ',')
            refuse("a polyline point that is not x,y");
        auto [next, ec2] = std::from_chars(comma + 1, end, point.y);
        if (ec2 != std::errc()) refuse("a polyline point that is not x,y");
        out.push_back(point);
        p = next;
    }
    return out;
}

TmxObjectGroup readObjectGroup(const pugi::xml_node& node, const TmxMap& map) {
    TmxObjectGroup group;
    group.name = node.attribute("name").as_string();
    group.properties = properties(node);
    for (pugi::xml_node o : node.children("object")) {
        TmxObject object;
        object.id = o.attribute("id").as_int();
        object.name = o.attribute("name").as_string();
        // Newer editors write the type as "class".
        object.type = o.attribute("type") ? o.attribute("type").as_string()
                                          : o.attribute("class").as_string();
        object.x = o.attribute("x").as_double();
        object.y = o.attribute("y").as_double();
        object.width = o.attribute("width").as_double();
        object.height = o.attribute("height").as_double();
        object.gid = o.attribute("gid").as_uint();
        // Held to the same rule as layer tiles, so a caller can look up the tileset of any nonzero
        // object number.
        if (object.gid != 0 && !map.tilesetFor(object.gid))
            refuse("object " + std::to_string(object.id) + " has tile number " +
                   std::to_string(object.gid) + ", which no tileset holds");
        object.properties = properties(o);
        if (pugi::xml_node line = o.child("polyline"))
            object.polyline = points(line.attribute("points").as_string());
        group.objects.push_back(std::move(object));
    }
    return group;
}

// An empty document also ends at the first check, since a null node has an empty name.
TmxMap readMap(const pugi::xml_node& root, const TsxLoader& loadTsx) {
    if (std::string_view(root.name()) != "map") refuse("not a map");
    std::string_view orientation = root.attribute("orientation").as_string();
    if (orientation != "orthogonal")
        refuse("orientation \"" + std::string(orientation) + "\" is not read");
    if (root.attribute("infinite").as_int(0) != 0) refuse("infinite maps are not read");
    TmxMap map;
    map.width = sizeAttribute(root, "width", TmxMap::MAX_SIDE);
    map.height = sizeAttribute(root, "height", TmxMap::MAX_SIDE);
    map.tileWidth = sizeAttribute(root, "tilewidth", 4096);
    map.tileHeight = sizeAttribute(root, "tileheight", 4096);
    // A separate pass ahead of the layers, so a tileset is known to them wherever it stands in the
    // file.
    for (pugi::xml_node node : root.children("tileset")) {
        const std::uint32_t firstGid = node.attribute("firstgid").as_uint(0);
        if (firstGid == 0) refuse("a tileset without its first tile number");
        std::string source = node.attribute("source").as_string();
        if (source.empty()) {
            map.tilesets.push_back(readTileset(node, firstGid, {}));
            continue;
        }
        std::string why;
        std::optional<std::string> text = loadTsx(source, &why);
        if (!text) refuse("tileset " + source + ": " + why);
        // Lives only for this round of the loop; readTileset copies its strings out before the
        // document goes.
        pugi::xml_document tsx;
        if (!tsx.load_buffer(text->data(), text->size()))
            refuse("tileset " + source + " is not XML");
        if (!tsx.child("tileset")) refuse("tileset " + source + " holds no tileset");
        map.tilesets.push_back(readTileset(tsx.child("tileset"), firstGid,
                                           std::filesystem::path(source).parent_path()));
    }
    std::size_t tilesInAll = 0;
    // Walks all children in file order, which keeps the layers' order; elements of other kinds are
    // passed over.
    for (pugi::xml_node node : root.children()) {
        std::string_view kind = node.name();
        if (kind == "layer")
            map.layers.push_back(readLayer(node, map, tilesInAll));
        else if (kind == "objectgroup")
            map.objectGroups.push_back(readObjectGroup(node, map));
    }
    return map;
}

}  // namespace

// Expects a number this tileset holds. With firstGid 1, 8 columns, 16 x 16 tiles, spacing 2 and
// margin 1, number 11 has index 10, so column 2 and row 1, and starts at x = 1 + 2 * 18 = 37, y =
// 1 + 18 = 19.
Rect TmxTileset::tileRect(std::uint32_t gid) const {
    const std::uint32_t index = gid - firstGid;
    const int column = static_cast<int>(index % static_cast<std::uint32_t>(columns));
    const int row = static_cast<int>(index / static_cast<std::uint32_t>(columns));
    return Rect(margin + column * (tileWidth + spacing), margin + row * (tileHeight + spacing),
                tileWidth, tileHeight);
}

// Returns the first match in file order, as a pointer into `tilesets` that is lost when that
// vector changes. Number 0 matches nothing, as readMap refuses a firstGid of 0.
const TmxTileset* TmxMap::tilesetFor(std::uint32_t gid) const {
    for (const TmxTileset& t : tilesets)
        if (t.holds(gid)) return &t;
    return nullptr;
}

std::optional<TmxMap> parseTmx(std::string_view text, const TsxLoader& loadTsx, std::string* why) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        // `why` may be null when the caller does not want the reason.
        if (why) *why = std::string("not XML: ") + parsed.description();
        return std::nullopt;
    }
    try {
        return readMap(doc.document_element(), loadTsx);
    } catch (const Refusal& r) {
        // Only refusals are turned into a result here; other exceptions, such as running out of
        // memory, pass on to the caller.
        if (why) *why = r.why;
        return std::nullopt;
    }
}

}  // namespace engine

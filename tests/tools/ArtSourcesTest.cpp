// The shipped art: every picture that the atlas descriptions, the image and
// clip lists, the layouts, effects, design tables and the code name has a source or
// stands on the undrawn list (empty for the screens built so far), and no
// picture the build made is one flat colour. Writes the gallery sheets
// Art-gallery-<folder>.png (every atlas's frames with their keys) and
// Art-gallery-images.png (the whole images and clip sheets) under test-frames.
#include "ArtSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "AtlasPacker.h"
#include "AtlasSpec.h"
#include "engine/core/Value.h"
#include "engine/render/Image.h"
#include "engine/text/TextRasterizer.h"
#include "support/HeadlessRender.h"
#include "support/ShippedImageNames.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

const std::string SOURCE = testsupport::sourceDir();
const std::string GENERATED = testsupport::binaryDir() + "/generated-res";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The non-comment lines of a tab-separated list, split into fields.
std::vector<std::vector<std::string>> listLines(const std::string& path) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream text(readFile(path));
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
        lines.push_back(fields);
    }
    return lines;
}

struct Produced {
    std::string picture;
    std::string where;  // the list that names it
    bool drawn = true;  // false: another entry's rectangle
};

// What the build makes: the drawing entries of every atlas description (and
// the shared ones, drawn by another), the whole images and the clip sheets.
std::vector<Produced> producedPictures() {
    std::vector<Produced> out;
    std::vector<fs::path> specs;
    for (const auto& entry : fs::directory_iterator(SOURCE + "/tools/art/atlas")) specs.push_back(entry.path());
    std::sort(specs.begin(), specs.end());
    for (const fs::path& spec : specs) {
        std::string why;
        auto parsed = art::parseAtlasSpec(readFile(spec.string()), &why);
        EXPECT_TRUE(parsed) << spec << ": " << why;
        if (!parsed) continue;
        for (const art::AtlasSpecEntry& e : parsed->entries)
            out.push_back({e.key, spec.filename().string(), e.sharesWith.empty()});
    }
    for (const auto& f : listLines(SOURCE + "/tools/art/images.txt")) out.push_back({f[0], "images.txt"});
    for (const auto& f : listLines(SOURCE + "/tools/art/clips.txt"))
        out.push_back({"effect/frame/" + f[0] + ".png", "clips.txt"});
    return out;
}

// The pictures the client's code names by a whole literal path, with the
// file that names each ("images/<folder>/<file>.png" or "ui/images/...").
// Paths built from a format or by joining pieces are not seen here.
std::vector<std::pair<std::string, std::string>> picturesNamedInCode() {
    static const std::regex literal(R"re("((?:ui/)?images/[A-Za-z0-9_]+/[A-Za-z0-9_./-]*\.png)")re");
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE + "/src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = readFile(entry.path().string());
        for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m)
            out.emplace_back((*m)[1].str(), fs::relative(entry.path(), SOURCE).string());
    }
    return out;
}

// The rows of a design table as maps from column to value.
std::vector<std::map<std::string, engine::Value>> tableRows(const std::string& table) {
    const engine::Value data = engine::parseJson(readFile(SOURCE + "/res/excelConfig/" + table + ".json"));
    const engine::Value& columns = data["columns"];
    std::vector<std::map<std::string, engine::Value>> rows;
    for (const engine::Value& row : data["rows"].items()) {
        std::map<std::string, engine::Value>& out = rows.emplace_back();
        // A row holds its key, then the columns.
        for (std::size_t c = 0; c < columns.size(); ++c) out[columns[c].asText()] = row[c + 1];
    }
    return rows;
}

std::string paramOf(const art::PictureSource& source, const char* key) {
    auto found = source.params.find(key);
    return found == source.params.end() ? std::string() : found->second;
}

class ArtSourcesTest : public ::testing::Test {
protected:
    static const art::ArtSources& sources() {
        static const art::ArtSources read = [] {
            std::string why;
            auto s = art::ArtSources::read(SOURCE + "/art", &why);
            EXPECT_TRUE(s) << why;
            return s ? *s : art::ArtSources();
        }();
        return read;
    }
};

TEST_F(ArtSourcesTest, EveryNamedPictureHasASourceOrStandsOnTheUndrawnList) {
    const art::ArtSources& art = sources();
    std::map<std::string, std::string> named;  // picture -> where it is named
    std::set<std::string> sharing, produced;
    for (const Produced& p : producedPictures()) {
        if (p.drawn) named.emplace(p.picture, p.where);
        else sharing.insert(p.picture);
        produced.insert(p.picture);
    }
    std::vector<std::string> unreadable;
    for (const testsupport::NamedImage& image : testsupport::shippedImageNames(SOURCE + "/res", &unreadable))
        if (!sharing.count(image.name)) named.emplace(image.name, image.source);
    EXPECT_TRUE(unreadable.empty()) << testing::PrintToString(unreadable);
    // The code reads its pictures from the atlases and image lists, so each
    // one it names must be made there, not only have a source.
    std::string unproduced;
    for (const auto& [picture, file] : picturesNamedInCode()) {
        if (!produced.count(picture) && !sources().isUndrawn(picture))
            unproduced += "\n  " + file + ": " + picture;
        if (!sharing.count(picture)) named.emplace(picture, file);
    }
    EXPECT_TRUE(unproduced.empty()) << "pictures the code names that no atlas or image list makes:"
                                    << unproduced;
    // Items and resources find their icons by their table's icon column.
    for (const auto& [table, folder] : {std::pair{"ItemConfig", "itemIcon"}, std::pair{"ResourceConfig", "resourceIcon"}}) {
        engine::Value rows = engine::parseJson(readFile(SOURCE + "/res/excelConfig/" + table + ".json"));
        const engine::Value& columns = rows["columns"];
        std::size_t icon = 0;
        while (icon < columns.size() && columns[icon].asText() != "icon") ++icon;
        ASSERT_LT(icon, columns.size()) << table << " has no icon column";
        ASSERT_FALSE(rows["rows"].items().empty()) << table;
        for (const engine::Value& row : rows["rows"].items()) {
            // A row holds its key, then the columns.
            named.emplace("images/" + std::string(folder) + "/" + std::to_string(row[icon + 1].asInt()) + ".png", table);
        }
    }

    // Heroes, strategics and formations find theirs by their ids.
    for (const auto& [table, folders] :
         {std::pair<std::string, std::vector<std::string>>{"HeroConfig", {"heroIcon", "heroPortrait", "heroPortraitMini"}},
          {"StrategicsConfig", {"heroWarcraft"}},
          {"FormationsConfig", {"heroFormation"}}}) {
        const auto rows = tableRows(table);
        ASSERT_FALSE(rows.empty()) << table;
        for (const auto& row : rows)
            for (const std::string& folder : folders) {
                const std::string picture = "images/" + folder + "/" + std::to_string(row.at("ID").asInt()) + ".png";
                if (!sharing.count(picture)) named.emplace(picture, table);
            }
    }
    // A running production line shows what it makes: a science, a workshop
    // product or a soldier kind trained or remoulded.
    for (const auto& [table, column] : {std::pair{"MuseumConfig", "icon"}, std::pair{"ItemMadeConfig", "icon"},
                                        std::pair{"ArmProductConfig", "ID"}, std::pair{"ArmRemouldConfig", "ID"}}) {
        for (const auto& row : tableRows(table))
            named.emplace("images/productIcon/" + std::to_string(row.at(column).asInt()) + ".png", table);
    }
    // A soldier kind is drawn by its model's picture, on a card and as a figure.
    std::map<int64_t, int64_t> modelIds;
    for (const auto& row : tableRows("ModelGroConfig")) modelIds[row.at("ID").asInt()] = row.at("modelID").asInt();
    for (const auto& row : tableRows("ArmKindsConfig")) {
        ASSERT_TRUE(modelIds.count(row.at("model").asInt())) << "soldier kind " << row.at("ID").asInt();
        for (const char* folder : {"barrack2Icon", "barrackIcon"})
            named.emplace("images/" + std::string(folder) + "/" +
                              std::to_string(modelIds.at(row.at("model").asInt())) + ".png",
                          "ArmKindsConfig");
    }

    std::string missing;
    for (const auto& [picture, where] : named) {
        if (!art.find(picture) && !art.isUndrawn(picture)) missing += "\n  " + where + ": " + picture;
    }
    EXPECT_TRUE(missing.empty()) << "pictures with no source, not on art/undrawn.txt:" << missing;

    std::string stale;
    for (const auto& [picture, source] : art.pictures()) {
        if (!named.count(picture)) stale += "\n  " + picture;
    }
    EXPECT_TRUE(stale.empty()) << "art/pictures.txt draws pictures nothing names:" << stale;
}

// A research row shows its technology's own picture (the icon column of
// MuseumConfig): no two technologies look alike, and none looks like a
// resource's icon (a resource's glyph alone), which a technology for armour
// or weapons is not; a technology that raises a resource carries a badge.
TEST_F(ArtSourcesTest, EveryTechnologyHasAPictureOfItsOwn) {
    const art::ArtSources& art = sources();
    std::set<std::string> resourceGlyphs;
    for (const auto& [picture, source] : art.pictures())
        if (picture.starts_with("images/resourceIcon/")) resourceGlyphs.insert(paramOf(source, "glyph"));
    ASSERT_FALSE(resourceGlyphs.empty());
    const engine::Value table = engine::parseJson(readFile(SOURCE + "/res/excelConfig/MuseumConfig.json"));
    const engine::Value& columns = table["columns"];
    std::size_t name = 0, icon = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].asText() == "name") name = c;
        if (columns[c].asText() == "icon") icon = c;
    }
    std::map<std::pair<std::string, std::string>, std::string> seen;  // (glyph, badge) -> technology
    for (const engine::Value& row : table["rows"].items()) {
        // A row holds its key, then the columns.
        const std::string technology = row[name + 1].asText();
        const std::string picture = "images/otherIcon/" + std::to_string(row[icon + 1].asInt()) + ".png";
        SCOPED_TRACE(technology + " " + picture);
        const art::PictureSource* source = art.find(picture);
        ASSERT_NE(source, nullptr);
        const std::pair look{paramOf(*source, "glyph"), paramOf(*source, "badge")};
        EXPECT_FALSE(resourceGlyphs.count(look.first) && look.second.empty()) << "drawn as a resource";
        const auto [at, fresh] = seen.emplace(look, technology);
        EXPECT_TRUE(fresh) << "drawn as " << at->second;
    }
    EXPECT_EQ(seen.size(), table["rows"].size());
}

// A button its screen leaves without a title says what it does by its
// picture: the march queue's speed-up of a march under way.
// Every hero type, experience cards included, has its icon, its big card and
// its small bust made in their atlases; the card's frame is the type's
// quality, and no two heroes are drawn alike.
TEST_F(ArtSourcesTest, EveryHeroTypeHasItsIconAndPortraits) {
    std::set<std::string> produced;
    for (const Produced& p : producedPictures()) produced.insert(p.picture);
    const auto heroes = tableRows("HeroConfig");
    ASSERT_FALSE(heroes.empty());
    std::map<std::string, std::string> looks;  // features -> hero
    for (const auto& row : heroes) {
        const std::string id = std::to_string(row.at("ID").asInt());
        SCOPED_TRACE("hero " + id);
        for (const char* folder : {"heroIcon", "heroPortrait", "heroPortraitMini"}) {
            const std::string picture = "images/" + std::string(folder) + "/" + id + ".png";
            EXPECT_TRUE(produced.count(picture)) << picture;
            // A picture sharing another's rectangle has no source of its own.
            if (const art::PictureSource* source = sources().find(picture)) {
                EXPECT_EQ(paramOf(*source, "quality"), std::to_string(row.at("color").asInt())) << picture;
            }
        }
        const art::PictureSource* card = sources().find("images/heroPortrait/" + id + ".png");
        if (!card || row.at("type").asInt() == 1) continue;
        std::string features;
        for (const char* key : {"robe", "trim", "hat", "beard", "arms", "brow", "skin_tone", "hair_tone"})
            features += paramOf(*card, key) + "/";
        const auto [at, fresh] = looks.emplace(features, id);
        EXPECT_TRUE(fresh) << "drawn as hero " << at->second;
    }
}

// Each strategics is drawn with a glyph of its own on the quality its id's
// hundreds name, and each formation with its own troops' shape on a board
// framed by its tier; both are made in their atlases.
TEST_F(ArtSourcesTest, EveryStrategicsAndFormationHasAPictureOfItsOwn) {
    std::set<std::string> produced;
    for (const Produced& p : producedPictures()) produced.insert(p.picture);
    struct Case {
        const char* table;
        const char* folder;
        const char* look;   // the parameter that tells two rows apart
        const char* grade;  // the parameter that carries the id's hundreds
    };
    for (const Case& c : {Case{"StrategicsConfig", "heroWarcraft", "glyph", "quality"},
                          Case{"FormationsConfig", "heroFormation", "shape", "tier"}}) {
        const auto rows = tableRows(c.table);
        ASSERT_FALSE(rows.empty()) << c.table;
        std::map<std::string, std::string> seen;  // look -> row
        for (const auto& row : rows) {
            const int64_t id = row.at("ID").asInt();
            const std::string picture = "images/" + std::string(c.folder) + "/" + std::to_string(id) + ".png";
            SCOPED_TRACE(picture);
            EXPECT_TRUE(produced.count(picture));
            const art::PictureSource* source = sources().find(picture);
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(paramOf(*source, c.grade), std::to_string(id / 100));
            const auto [at, fresh] = seen.emplace(paramOf(*source, c.look), std::to_string(id));
            EXPECT_TRUE(fresh) << "drawn as " << at->second;
        }
    }
}

TEST_F(ArtSourcesTest, ButtonsShownWithoutATitleCarryAGlyph) {
    for (const char* picture : {"images/toolbar/btn_green_off.png", "images/toolbar/btn_green_on.png"}) {
        SCOPED_TRACE(picture);
        const art::PictureSource* source = sources().find(picture);
        ASSERT_NE(source, nullptr);
        auto glyph = source->params.find("glyph");
        EXPECT_TRUE(glyph != source->params.end() && glyph->second != "none");
    }
}

TEST_F(ArtSourcesTest, TheUndrawnListIsEmptyForTheScreensBuiltSoFar) {
    std::string listed;
    for (const std::string& picture : sources().undrawn()) listed += "\n  " + picture;
    EXPECT_TRUE(listed.empty()) << "pictures still undrawn:" << listed;
}

bool flat(const engine::Image& image, int x0, int y0, int w, int h) {
    const std::uint8_t* first = image.pixel(x0, y0);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (!std::equal(first, first + 4, image.pixel(x, y))) return false;
    return true;
}

std::optional<engine::Image> decodeFile(const std::string& path) {
    std::string why;
    auto image = engine::decodeImage(readFile(path), &why);
    EXPECT_TRUE(image) << path << ": " << why;
    return image;
}

// Lays pictures out in rows on a dark sheet, each with its name under it,
// scaled down to fit a cell.
class GallerySheet {
public:
    explicit GallerySheet(int cell) : _cell(cell) {}

    void add(const engine::Image& picture, int x, int y, int w, int h, const std::string& name) {
        _items.push_back({picture, x, y, w, h, name});
    }
    void write(const std::string& frameName) {
        const int columns = 8, label = 28, gap = 8;
        const int rows = (static_cast<int>(_items.size()) + columns - 1) / columns;
        engine::Image sheet(columns * (_cell + gap) + gap, std::max(1, rows) * (_cell + label + gap) + gap);
        for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) {
            sheet.rgba[i] = 52, sheet.rgba[i + 1] = 58, sheet.rgba[i + 2] = 70, sheet.rgba[i + 3] = 255;
        }
        engine::TextRasterizer text;
        engine::TextStyle style;
        style.size = 11;
        style.color = {235, 235, 235, 255};
        for (std::size_t i = 0; i < _items.size(); ++i) {
            const Item& item = _items[i];
            const int cx = gap + static_cast<int>(i % columns) * (_cell + gap);
            const int cy = gap + static_cast<int>(i / columns) * (_cell + label + gap);
            const double scale = std::min(1.0, static_cast<double>(_cell) / std::max(item.w, item.h));
            const int sw = std::max(1, static_cast<int>(item.w * scale)), sh = std::max(1, static_cast<int>(item.h * scale));
            engine::Image scaled(sw, sh);
            for (int y = 0; y < sh; ++y)
                for (int x = 0; x < sw; ++x)
                    std::copy_n(item.source.pixel(item.x + static_cast<int>(x / scale), item.y + static_cast<int>(y / scale)),
                                4, scaled.pixel(x, y));
            blendOver(sheet, scaled, cx + (_cell - sw) / 2, cy + (_cell - sh) / 2);
            std::string shown = item.name.substr(item.name.find_last_of('/') == std::string::npos ? 0 : item.name.find_last_of('/') + 1);
            engine::RenderedText caption = text.render(shown, style);
            if (!caption.image.empty()) blendOver(sheet, caption.image, cx, cy + _cell + 4);
        }
        testsupport::writePng(sheet, testsupport::testFramePath(frameName));
    }

private:
    struct Item {
        engine::Image source;
        int x, y, w, h;
        std::string name;
    };
    static void blendOver(engine::Image& dst, const engine::Image& src, int ox, int oy) {
        for (int y = 0; y < src.height; ++y) {
            for (int x = 0; x < src.width; ++x) {
                const int dx = ox + x, dy = oy + y;
                if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
                const std::uint8_t* s = src.pixel(x, y);
                std::uint8_t* d = dst.pixel(dx, dy);
                for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
            }
        }
    }
    int _cell;
    std::vector<Item> _items;
};

// The loading screen's logo carries something on its banner's wings beside
// the shield, not the bare red of the cloth: gold pixels on both wings.
TEST_F(ArtSourcesTest, TheLogosBannerWingsAreNotBare) {
    auto logo = decodeFile(GENERATED + "/ccb/logo/logo.png");
    ASSERT_TRUE(logo);
    // The picture shows the view box (-100, -60) to (300, 100); the banner's
    // cloth runs from y 40 to 60 of it, the shield from x 50 to 150.
    auto goldOn = [&](double fromX, double toX) {
        int gold = 0;
        for (double y = 42; y <= 58; y += 0.5)
            for (double x = fromX; x <= toX; x += 0.5) {
                const int px = static_cast<int>((x + 100) / 400 * logo->width);
                const int py = static_cast<int>((y + 60) / 160 * logo->height);
                const std::uint8_t* p = logo->pixel(px, py);
                gold += p[0] > 170 && p[1] > 120 && p[2] < 110 && p[3] > 200;
            }
        return gold;
    };
    EXPECT_GT(goldOn(-30, 45), 20) << "the left wing";
    EXPECT_GT(goldOn(155, 230), 20) << "the right wing";
}

TEST_F(ArtSourcesTest, NoShippedPictureIsOneFlatColour) {
    const art::ArtSources& art = sources();
    auto meantBlank = [&](const std::string& picture) {
        const art::PictureSource* source = art.find(picture);
        return source && source->templateName == "blank";
    };
    std::string flatOnes;
    int checked = 0;
    std::map<std::string, std::vector<Produced>> byAtlas;
    for (const Produced& p : producedPictures()) {
        if (p.where.ends_with(".atlas")) byAtlas[p.where.substr(0, p.where.size() - 6)].push_back(p);
    }
    for (const auto& [folder, frames] : byAtlas) {
        const engine::Value index =
            engine::parseJson(readFile(GENERATED + "/" + art::atlasIndexStem(folder) + ".json"));
        std::map<int, engine::Image> pages;
        GallerySheet gallery(120);
        for (const Produced& frame : frames) {
            const engine::Value& at = index[frame.picture];
            if (!frame.drawn) continue;
            ASSERT_TRUE(at.isList()) << folder << " has no frame " << frame.picture;
            const int page = at[0].asInt32(), x = at[1].asInt32(), y = at[2].asInt32(), w = at[3].asInt32(),
                      h = at[4].asInt32();
            if (!pages.count(page)) {
                auto image = decodeFile(GENERATED + "/" + art::atlasPageStem(folder, page) + ".webp");
                ASSERT_TRUE(image);
                pages[page] = std::move(*image);
            }
            ++checked;
            if (!meantBlank(frame.picture) && flat(pages[page], x, y, w, h)) flatOnes += "\n  " + frame.picture;
            gallery.add(pages[page], x, y, w, h, frame.picture);
        }
        if (!frames.empty()) gallery.write("Art-gallery-" + folder);
    }
    GallerySheet images(200);
    auto wholeImage = [&](const std::string& picture, const std::string& file) {
        auto image = decodeFile(GENERATED + "/" + file);
        if (!image) return;
        ++checked;
        if (!meantBlank(picture) && flat(*image, 0, 0, image->width, image->height)) flatOnes += "\n  " + picture;
        images.add(*image, 0, 0, image->width, image->height, picture);
    };
    for (const auto& f : listLines(SOURCE + "/tools/art/images.txt")) wholeImage(f[0], f[0]);
    for (const auto& f : listLines(SOURCE + "/tools/art/clips.txt"))
        wholeImage("effect/frame/" + f[0] + ".png", "effect/frame/" + f[0] + ".png");
    images.write("Art-gallery-images");
    EXPECT_GT(checked, 300);
    EXPECT_TRUE(flatOnes.empty()) << "pictures of one flat colour:" << flatOnes;
}

}  // namespace

// gc_art: the build-time resource pipeline.
//   gc_art pack <folder.atlas> <resource root>     atlas pages, frame lists and index
//   gc_art placeholders <list> <resource root>    one framed box per "<path> TAB <w>x<h>" line
//   gc_art tone <out.wav> <milliseconds> <hertz>  a short tone for lame to encode
//   gc_art clip <name> <frames> <w>x<h> <root>    a frame clip sheet under effect/frame
//   gc_art digits <out.png> <w>x<h>               the digits 0 to 9 in cells of that size
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "AtlasPacker.h"
#include "AtlasSpec.h"
#include "AtlasWriter.h"
#include "EffectArt.h"
#include "ImageFiles.h"
#include "PlaceholderArt.h"
#include "ToneWriter.h"
#include "engine/text/TextRasterizer.h"

namespace {

int failWith(const std::string& why) {
    std::fprintf(stderr, "gc_art: %s\n", why.c_str());
    return 1;
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return static_cast<bool>(in);
}

int pack(const std::string& specPath, const std::string& root) {
    std::string text, why;
    if (!readFile(specPath, text)) return failWith("cannot read " + specPath);
    auto spec = art::parseAtlasSpec(text, &why);
    if (!spec) return failWith(specPath + ": " + why);
    auto packed = art::packAtlas(*spec, &why);
    if (!packed) return failWith(why);
    engine::TextRasterizer rasterizer;
    return art::writeAtlas(*packed, root, &rasterizer, &why) ? 0 : failWith(why);
}

int placeholders(const std::string& listPath, const std::string& root) {
    std::ifstream in(listPath);
    if (!in) return failWith("cannot read " + listPath);
    engine::TextRasterizer rasterizer;
    std::string line, why;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto tab = line.find('\t');
        int w = 0, h = 0;
        if (tab == std::string::npos || std::sscanf(line.c_str() + tab + 1, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
            return failWith(listPath + ": expected <path> TAB <w>x<h> in \"" + line + "\"");
        std::string path = line.substr(0, tab);
        if (!art::writeImageFile(art::drawPlaceholder(path, w, h, &rasterizer), root + "/" + path, &why))
            return failWith(why);
    }
    return 0;
}

bool readSize(const char* text, int& w, int& h) {
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

int clip(const std::string& name, int frames, const char* size, const std::string& root) {
    int w = 0, h = 0;
    if (frames <= 0 || frames > 90 || !readSize(size, w, h)) return failWith("clip: bad frame count or size");
    std::string why;
    std::filesystem::create_directories(root + "/effect/frame");
    return art::writeFrameClip(name, frames, w, h, root, &why) ? 0 : failWith(why);
}

int digits(const std::string& out, const char* size) {
    int w = 0, h = 0;
    if (!readSize(size, w, h)) return failWith("digits: bad cell size");
    engine::TextRasterizer rasterizer;
    std::string why;
    std::filesystem::create_directories(std::filesystem::path(out).parent_path());
    return art::writeImageFile(art::drawDigitSheet(w, h, &rasterizer), out, &why) ? 0 : failWith(why);
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "pack" && argc == 4) return pack(argv[2], argv[3]);
    if (command == "placeholders" && argc == 4) return placeholders(argv[2], argv[3]);
    if (command == "tone" && argc == 5) {
        std::string why;
        return art::writeToneWav(argv[2], std::atoi(argv[3]), std::atof(argv[4]), &why) ? 0 : failWith(why);
    }
    if (command == "clip" && argc == 6) return clip(argv[2], std::atoi(argv[3]), argv[4], argv[5]);
    if (command == "digits" && argc == 4) return digits(argv[2], argv[3]);
    std::fprintf(stderr, "usage: gc_art pack <folder.atlas> <root> | placeholders <list> <root> | tone <wav> <ms> <hz> | clip <name> <frames> <w>x<h> <root> | digits <png> <w>x<h>\n");
    return 2;
}

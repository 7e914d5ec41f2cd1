// gc_art: the build-time resource pipeline. Pictures come from the SVG
// sources of <art> (docs/art.md), rendered through the cache folder <cache>.
//   gc_art pack <folder.atlas> <root> <art> <cache> [--labelled]    atlas pages, frame lists and index
//   gc_art images <list> <root> <art> <cache> [--labelled]          one file per "<path> TAB <w>x<h>" line
//   gc_art clip <name> <frames> <w>x<h> <root> <art> <cache> [--labelled]   a frame clip under effect/frame
//   gc_art tone <out.wav> <milliseconds> <hertz>                    a short tone for lame to encode
//   gc_art rigs <list> <root>                                       skeletons of "<folder> TAB <rig> TAB <grade>" lines
// --labelled is a developer's switch: every picture becomes a box in a
// colour of its name's own with the name written on it, to see which
// picture stands where.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ArtSources.h"
#include "AtlasPacker.h"
#include "AtlasSpec.h"
#include "AtlasWriter.h"
#include "EffectArt.h"
#include "ImageFiles.h"
#include "ModelRig.h"
#include "PictureRenderer.h"
#include "PlaceholderArt.h"
#include "SvgRenderer.h"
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

bool readSize(const char* text, int& w, int& h) {
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

// The art sources and how pictures are drawn from them for one run.
class Pictures {
public:
    Pictures(art::ArtSources sources, const std::string& cache, bool labelled)
        : _sources(std::move(sources)), _renderer(_sources, cache, art::renderSvg), _labelled(labelled) {}
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    art::DrawPicture drawer() {
        return [this](const std::string& picture, int w, int h, const art::TemplateParams& extra) {
            if (!_labelled) return _renderer.draw(picture, w, h, extra);
            art::Picture box;
            box.outcome = art::Picture::Outcome::Drawn;
            auto frame = extra.find("frame");
            box.image = art::drawPlaceholder(frame == extra.end() ? picture : picture + " " + frame->second, w, h, &_text);
            return box;
        };
    }

private:
    art::ArtSources _sources;
    art::PictureRenderer _renderer;
    bool _labelled;
    engine::TextRasterizer _text;
};

std::optional<Pictures> openPictures(const std::string& artFolder, const std::string& cache, bool labelled,
                                     std::string* why) {
    auto sources = art::ArtSources::read(artFolder, why);
    if (!sources) return std::nullopt;
    return std::optional<Pictures>(std::in_place, std::move(*sources), cache, labelled);
}

int pack(const std::string& specPath, const std::string& root, Pictures& pictures) {
    std::string text, why;
    if (!readFile(specPath, text)) return failWith("cannot read " + specPath);
    auto spec = art::parseAtlasSpec(text, &why);
    if (!spec) return failWith(specPath + ": " + why);
    auto packed = art::packAtlas(*spec, &why);
    if (!packed) return failWith(why);
    return art::writeAtlas(*packed, root, pictures.drawer(), &why) ? 0 : failWith(why);
}

int images(const std::string& listPath, const std::string& root, Pictures& pictures) {
    std::ifstream in(listPath);
    if (!in) return failWith("cannot read " + listPath);
    const art::DrawPicture draw = pictures.drawer();
    std::string line, why;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto tab = line.find('\t');
        int w = 0, h = 0;
        if (tab == std::string::npos || !readSize(line.c_str() + tab + 1, w, h))
            return failWith(listPath + ": expected <path> TAB <w>x<h> in \"" + line + "\"");
        const std::string path = line.substr(0, tab);
        art::Picture picture = draw(path, w, h, {});
        if (picture.outcome == art::Picture::Outcome::Failed) return failWith(picture.why);
        if (picture.outcome == art::Picture::Outcome::Drawn &&
            !art::writeImageFile(picture.image, root + "/" + path, &why))
            return failWith(why);
    }
    return 0;
}

int rigs(const std::string& listPath, const std::string& root) {
    std::ifstream in(listPath);
    if (!in) return failWith("cannot read " + listPath);
    std::string line, why;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string folder, rig;
        int grade = 0;
        if (!std::getline(fields, folder, '\t') || !std::getline(fields, rig, '\t') || !(fields >> grade))
            return failWith(listPath + ": expected <folder> TAB <rig> TAB <grade> in \"" + line + "\"");
        if (!art::writeRig(folder, rig, grade, root, &why)) return failWith(why);
    }
    return 0;
}

int clip(const std::string& name, int frames, const char* size, const std::string& root, Pictures& pictures) {
    int w = 0, h = 0;
    if (frames <= 0 || frames > 90 || !readSize(size, w, h)) return failWith("clip: bad frame count or size");
    std::string why;
    std::filesystem::create_directories(root + "/effect/frame");
    return art::writeFrameClip(name, frames, w, h, root, pictures.drawer(), &why) ? 0 : failWith(why);
}

// Runs a command that draws pictures: its own arguments, then <art> <cache> [--labelled].
int withPictures(std::vector<std::string> args, int own, int (*run)(const std::vector<std::string>&, Pictures&)) {
    const bool labelled = !args.empty() && args.back() == "--labelled";
    if (labelled) args.pop_back();
    if (static_cast<int>(args.size()) != own + 2) return -1;
    std::string why;
    auto pictures = openPictures(args[own], args[own + 1], labelled, &why);
    if (!pictures) return failWith(why);
    return run(args, *pictures);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    int result = -1;
    if (command == "pack") {
        result = withPictures(args, 2, [](const std::vector<std::string>& a, Pictures& p) { return pack(a[0], a[1], p); });
    } else if (command == "images") {
        result = withPictures(args, 2, [](const std::vector<std::string>& a, Pictures& p) { return images(a[0], a[1], p); });
    } else if (command == "clip") {
        result = withPictures(args, 4, [](const std::vector<std::string>& a, Pictures& p) {
            return clip(a[0], std::atoi(a[1].c_str()), a[2].c_str(), a[3], p);
        });
    } else if (command == "rigs" && argc == 4) {
        result = rigs(argv[2], argv[3]);
    } else if (command == "tone" && argc == 5) {
        std::string why;
        result = art::writeToneWav(argv[2], std::atoi(argv[3]), std::atof(argv[4]), &why) ? 0 : failWith(why);
    }
    if (result >= 0) return result;
    std::fprintf(stderr,
                 "usage: gc_art pack <folder.atlas> <root> <art> <cache> [--labelled]\n"
                 "       gc_art images <list> <root> <art> <cache> [--labelled]\n"
                 "       gc_art clip <name> <frames> <w>x<h> <root> <art> <cache> [--labelled]\n"
                 "       gc_art tone <wav> <ms> <hz>\n"
                 "       gc_art rigs <list> <root>\n");
    return 2;
}

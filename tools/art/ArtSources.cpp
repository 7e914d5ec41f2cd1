/*
 * Loads the palette, picture and undrawn lists of an art folder and turns a picture's template
 * into SVG text. `read` runs the lists through one line reader, which splits each line at tabs and
 * hands the fields to a check that stores them or names a fault. The lists must be read in order,
 * since pictures look up palette colours and the undrawn list is checked against the pictures.
 * After that, `svgFor` gathers a picture's parameters and leaves the expansion to expandTemplate,
 * reading template and part files afresh at each call.
 */
#include "ArtSources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace art {
namespace {

std::optional<std::string> readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns at least one field, and keeps empty ones: "a", two tabs and "b" give "a", "" and "b".
// Callers may therefore read the first field without a check.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// Calls `row` with the fields of every line that is neither empty nor a comment.
template <typename Row>
bool forEachLine(const std::string& path, bool required, std::string* why, Row row) {
    auto text = readText(path);
    if (!text) {
        if (required && why) *why = "cannot read " + path;
        // A missing optional list counts as an empty one.
        return !required;
    }
    std::istringstream lines(*text);
    std::string line;
    // Skipped lines are counted too, so the number in a fault is the line's place in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // The file is read as binary, so a line ended by CR LF still carries its CR, which would
        // otherwise become part of the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string fault;
        if (!row(splitTabs(line), fault)) {
            if (why) *why = path + ":" + std::to_string(number) + ": " + fault;
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<ArtSources> ArtSources::read(const std::string& folder, std::string* why) {
    ArtSources sources;
    sources._folder = folder;
    // The chain stops at the first list that fails, so `why` keeps that fault and no later list
    // overwrites it.
    const bool ok =
        forEachLine(folder + "/palette.txt", true, why,
                    [&](const std::vector<std::string>& f, std::string& fault) {
                        if (f.size() != 2 || f[1].size() != 7 || f[1][0] != '#') {
                            fault = "expected <name> TAB <#rrggbb>";
                            return false;
                        }
                        sources._palette[f[0]] = f[1];
                        return true;
                    }) &&
        forEachLine(folder + "/pictures.txt", true, why,
                    [&](const std::vector<std::string>& f, std::string& fault) {
                        if (f.size() < 2 || f[0].empty() || f[1].empty()) {
                            fault = "expected <picture> TAB <template> [TAB <name>=<value> …]";
                            return false;
                        }
                        // Checked while reading, so a mistyped template name is reported with its
                        // line and not first when the picture is drawn.
                        if (!std::filesystem::is_regular_file(sources.templatePath(f[1]))) {
                            fault = "no template " + sources.templatePath(f[1]);
                            return false;
                        }
                        PictureSource source{f[1], {}};
                        for (std::size_t i = 2; i < f.size(); ++i) {
                            // Splits at the first "=", so a value may hold further ones or be
                            // empty, but a name may not be empty.
                            const std::size_t eq = f[i].find('=');
                            if (eq == std::string::npos || eq == 0) {
                                fault = "expected <name>=<value>, not \"" + f[i] + "\"";
                                return false;
                            }
                            std::string value = f[i].substr(eq + 1);
                            if (value.starts_with("@")) {
                                auto colour = sources._palette.find(std::string_view(value).substr(1));
                                if (colour == sources._palette.end()) {
                                    fault = "no colour " + value.substr(1) + " in the palette";
                                    return false;
                                }
                                // The colour's text is stored in place of its name, so a picture's
                                // parameters hold no palette references later.
                                value = colour->second;
                            }
                            source.params[f[i].substr(0, eq)] = value;
                        }
                        // `emplace` leaves an existing entry alone and reports false, which is how
                        // a second listing is noticed.
                        if (!sources._pictures.emplace(f[0], std::move(source)).second) {
                            fault = f[0] + " is listed twice";
                            return false;
                        }
                        return true;
                    }) &&
        forEachLine(folder + "/undrawn.txt", false, why,
                    [&](const std::vector<std::string>& f, std::string& fault) {
                        if (sources._pictures.count(f[0])) {
                            fault = f[0] + " has a source and cannot stand on the undrawn list";
                            return false;
                        }
                        sources._undrawn.insert(f[0]);
                        return true;
                    });
    if (!ok) return std::nullopt;
    return sources;
}

// The pointer leads into this object's own map, so it must not outlive the ArtSources.
const PictureSource* ArtSources::find(std::string_view picture) const {
    auto found = _pictures.find(picture);
    return found == _pictures.end() ? nullptr : &found->second;
}

bool ArtSources::isUndrawn(std::string_view picture) const { return _undrawn.count(picture) > 0; }

std::string ArtSources::templatePath(const std::string& templateName) const {
    return _folder + "/templates/" + templateName + ".svg";
}

std::optional<std::string> ArtSources::svgFor(const std::string& picture, int width, int height,
                                              const TemplateParams& extra, std::string* why) const {
    const PictureSource* source = find(picture);
    if (!source) {
        if (why) *why = "no source draws " + picture;
        return std::nullopt;
    }
    const std::string path = templatePath(source->templateName);
    auto text = readText(path);
    if (!text) {
        if (why) *why = "cannot read " + path;
        return std::nullopt;
    }
    // Later assignments win: the palette, then the picture's own values, then `extra`, and last
    // the size. A colour or parameter named "w" or "h" is therefore always replaced by the size
    // asked for.
    TemplateParams params = _palette;
    for (const auto& [name, value] : source->params) params[name] = value;
    for (const auto& [name, value] : extra) params[name] = value;
    params["w"] = std::to_string(width);
    params["h"] = std::to_string(height);
    const std::string partsFolder = _folder + "/templates/parts/";
    auto readPart = [&](const std::string& part) -> std::optional<std::string> {
        // Allows no slash or dot, so a part name cannot lead out of the parts folder. A refused
        // name gives null, the same answer as a part that cannot be read.
        const bool plain = !part.empty() && part.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == std::string::npos;
        return plain ? readText(partsFolder + part + ".svg") : std::nullopt;
    };
    auto svg = expandTemplate(*text, params, readPart, why);
    // Puts the template's path before the reason that expandTemplate left in `why`.
    if (!svg && why) *why = path + ": " + *why;
    return svg;
}

}  // namespace art

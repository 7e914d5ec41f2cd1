#pragma once
// The art sources of one folder (docs/art.md): the palette, the pictures
// and the template that draws each, the list of pictures no source draws
// yet, and the SVG templates under templates/ (their parts under
// templates/parts/).
//   palette.txt    <name> TAB <#rrggbb>
//   pictures.txt   <picture> TAB <template> [TAB <name>=<value> …]
//   undrawn.txt    <picture>
// "#" starts a comment line. A picture's parameters are the palette's
// colours, then its own (a value "@<name>" is that colour of the palette),
// then "w" and "h", its size in pixels.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "SvgTemplate.h"

namespace art {

struct PictureSource {
    std::string templateName;
    TemplateParams params;
};

class ArtSources {
public:
    // Null with `why` naming the file and line when a list is malformed, a
    // picture is listed twice or both drawn and undrawn, or a template is missing.
    static std::optional<ArtSources> read(const std::string& folder, std::string* why);

    const PictureSource* find(std::string_view picture) const;
    bool isUndrawn(std::string_view picture) const;
    const std::map<std::string, PictureSource, std::less<>>& pictures() const { return _pictures; }
    const std::set<std::string, std::less<>>& undrawn() const { return _undrawn; }

    std::string templatePath(const std::string& templateName) const;
    // The SVG text that draws the picture at that size, `extra` added to
    // its parameters; null with `why` set when it has no source or its
    // template does not expand.
    std::optional<std::string> svgFor(const std::string& picture, int width, int height,
                                      const TemplateParams& extra, std::string* why) const;

private:
    std::string _folder;
    TemplateParams _palette;
    std::map<std::string, PictureSource, std::less<>> _pictures;
    std::set<std::string, std::less<>> _undrawn;
};

}  // namespace art

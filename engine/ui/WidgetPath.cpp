/*
 * Walks down the widget tree one name per step; a null root or an unmatched name ends the walk
 * with null.
 */
#include "engine/ui/WidgetPath.h"

namespace engine {

Widget* findWidgetByPath(Widget* root, std::string_view path) {
    Widget* at = root;
    while (at && !path.empty()) {
        auto slash = path.find('/');
        std::string_view piece = path.substr(0, slash);
        // Without a slash, piece is the whole remainder and the emptied path ends the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (!piece.empty()) at = at->getChildWidgetByName(piece);
    }
    return at;
}

}  // namespace engine

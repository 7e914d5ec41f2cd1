#pragma once
// The one entry point for rich text: a laid-out label named "RichLabel"
// (chat lists find it by that name to dispose of it) with the width a
// caller sizes its bubble by, and notice texts, the element lists the game
// server writes into chat messages as table literals. A notice is read as
// data and never run; a plain sentence (one that does not open with "{" or
// "return") is its own single text element; a broken literal gives an empty
// list (the reader logs one ERROR line).
#include <functional>
#include <string_view>
#include <utility>

#include "component/rich/RichLabel.h"
#include "engine/core/Value.h"

namespace chat {

class RichTextMgr {
public:
    using ClickHandler = std::function<void(const engine::Value& data)>;

    // The label and, when it has exactly one line, its real width, else `width`.
    static std::pair<engine::RefPtr<RichLabel>, double> getRich(const engine::Value& elements, double width,
                                                                const engine::Value& defaultColor = {},
                                                                ClickHandler handler = {}, double underlineWidth = 1);
    // The element list, or with `joinOnly` the text of every element's txt joined.
    static engine::Value getNoticeParams(std::string_view text, bool joinOnly = false);
};

}  // namespace chat

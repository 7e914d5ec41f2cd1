#pragma once
// One paragraph of markup: <p color='r,g,b' size='n'>text</p>.
#include <string>
#include <string_view>

namespace framework {

class HtmlUtils {
public:
    static std::string getP(std::string_view text, std::string_view color = "255,255,255",
                            int size = 20) {
        return "<p color='" + std::string(color) + "' size='" + std::to_string(size) + "'>" +
               std::string(text) + "</p>";
    }
};

}  // namespace framework

#pragma once
// Cleans banned words out of text the player typed. The words come from the
// design table FilterwordConfig, listed under one of their characters; every
// occurrence of a word becomes "**", whatever its length.
#include <string>
#include <string_view>

namespace game {

class ConfigDataManager;
class ConfigTable;

class FilterWordManager {
public:
    // Reads FilterwordConfig at once; it is kept for the run.
    explicit FilterWordManager(ConfigDataManager& config);

    std::string wordFilter(std::string_view text) const;
    // True when wordFilter changes the text.
    bool isHasFilterWords(std::string_view text) const;

private:
    const ConfigTable& _words;
};

}  // namespace game

/*
 * Masks listed words in a text by looking up each of its characters in the word table and
 * replacing the words found there. The check for banned words runs the same replacement and
 * compares, so both agree on what counts.
 */
#include "game/manager/FilterWordManager.h"

#include "framework/utils/StringUtils.h"
#include "game/manager/ConfigDataManager.h"

namespace game {

using engine::Value;

namespace {

constexpr std::string_view MASK = "**";

// Literal, left to right, never rescanning what was put in.
void replaceAll(std::string& text, std::string_view word) {
    if (word.empty()) return;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, from)) {
        out.append(text, from, at - from);
        out += MASK;
        from = at + word.size();
    }
    // A match moves `from` past a non-empty word, so zero means no match and the text stays as it
    // is. Masking "ab" in "abcab" gives "**c**".
    if (from == 0) return;
    out.append(text, from);
    text = std::move(out);
}

}  // namespace

FilterWordManager::FilterWordManager(ConfigDataManager& config)
    : _words(config.getConfigData("FilterwordConfig")) {}

std::string FilterWordManager::wordFilter(std::string_view text) const {
    std::string result(text);
    // The characters come from the original text, while replacements pile up in `result`; a
    // character already masked there still has its words looked up.
    for (const std::string& character : framework::StringUtils::splitUtf8String(text, "")) {
        ConfigRow entry = _words.find(Value(character));
        if (!entry) continue;
        Value words = entry["words"];
        for (const Value& word : words.items()) replaceAll(result, word.textRef());
    }
    return result;
}

bool FilterWordManager::isHasFilterWords(std::string_view text) const {
    return wordFilter(text) != text;
}

}  // namespace game

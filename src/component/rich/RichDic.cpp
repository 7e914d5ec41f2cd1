/*
 * Erases pool entries by searching the pattern anywhere in the key, so "lab_1" also removes
 * "lab_10" unless the pattern is anchored.
 */
#include "component/rich/RichDic.h"

#include <regex>

namespace chat {

void RichDic::removeWithKey(const std::string& pattern) {
    const std::regex re(pattern);
    std::erase_if(list, [&](const auto& entry) { return std::regex_search(entry.first, re); });
}

}  // namespace chat

/*
 * Parses the XML with pugixml, finds the first element inside plist and turns it into a Value by
 * recursion. A failure deep in the tree yields a null there and leaves a reason in a string shared
 * by the whole walk; parsePlist looks at that string afterwards and drops the entire result if it
 * is not empty.
 */
#include "engine/core/Plist.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

constexpr int MAX_DEPTH = 64;

std::string_view trimmed(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

Value read(const pugi::xml_node& node, int depth, std::string* why) {
    // The top element is read at depth 0, so depth 64 is still accepted and 65 is refused, which
    // bounds the recursion on the stack. Only the first reason is kept.
    if (depth > MAX_DEPTH) {
        if (why && why->empty()) *why = "nested too deep";
        return Value();
    }
    std::string_view name = node.name();
    if (name == "dict") {
        Value map = Value::map();
        std::string key;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "key")
                key = child.text().as_string();
            else
                map.set(key, read(child, depth + 1, why));
        }
        return map;
    }
    if (name == "array") {
        Value list = Value::list();
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) list.push(read(child, depth + 1, why));
        return list;
    }
    if (name == "integer") {
        std::string_view text = trimmed(node.text().as_string());
        // from_chars takes a minus sign but no plus, so "+7" is read as "7".
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        long long n = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The end check refuses trailing characters: "12x" stops after "12" with no error code. A
        // number beyond long long comes back as an error.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            if (why && why->empty()) *why = "the integer \"" + std::string(text) + "\" does not parse";
            return Value();
        }
        return Value(n);
    }
    if (name == "real") return Value(std::strtod(node.text().as_string(), nullptr));
    if (name == "true") return Value(true);
    if (name == "false") return Value(false);
    // Besides string, date and data, an element of any other name also ends here as text, with its
    // whitespace untrimmed.
    return Value(std::string(node.text().as_string()));
}

}  // namespace

Value parsePlist(std::string_view xml, std::string* why) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        if (why) *why = std::string("not XML: ") + parsed.description();
        return Value();
    }
    pugi::xml_node root = doc.child("plist");
    pugi::xml_node top = root ? root.first_child() : pugi::xml_node();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        if (why) *why = "no plist element";
        return Value();
    }
    // Always collected, even when the caller passed no `why`, because it is the only sign that
    // something nested failed.
    std::string reason;
    Value v = read(top, 0, &reason);
    if (!reason.empty()) {
        if (why) *why = reason;
        return Value();
    }
    return v;
}

}  // namespace engine

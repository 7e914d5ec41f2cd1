/*
 * Turns element lists into laid-out labels, and server notice texts into such element lists.
 * getNoticeParams first looks at how a text opens: plain sentences are wrapped as they stand, and
 * the rest goes through the table reader, whose result is filtered down to records. The list it
 * gives can be handed to getRich, which lays the label out before it asks for the line count.
 */
#include "component/rich/RichTextMgr.h"

#include <algorithm>

#include "framework/utils/PlainText.h"
#include "framework/utils/TableLiteral.h"

namespace chat {

std::pair<engine::RefPtr<RichLabel>, double> RichTextMgr::getRich(const engine::Value& elements, double width,
                                                                  const engine::Value& defaultColor,
                                                                  ClickHandler handler, double underlineWidth) {
    engine::RefPtr<RichLabel> label = RichLabel::create();
    label->setName("RichLabel");
    label->setData(elements, width, defaultColor, underlineWidth);
    if (handler) label->setOnClickHandle(std::move(handler));
    return {label, label->getLines() == 1 ? label->getRealWidth() : width};
}

namespace {

// A literal opens with its table, after an optional "return"; a system
// broadcast may also be a plain sentence, which is no attempt at a literal.
bool looksLikeLiteral(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    constexpr std::string_view RETURN = "return";
    // For a text of blanks only the search returns npos; min turns that into the text's length, so
    // substr gives an empty rest instead of throwing.
    std::string_view rest = text.substr(std::min(text.size(), text.find_first_not_of(BLANKS)));
    if (rest.substr(0, RETURN.size()) == RETURN) {
        rest.remove_prefix(RETURN.size());
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(BLANKS)));
    }
    // "return to city" passes the prefix test but leaves "to city", so it still counts as a plain
    // sentence.
    return !rest.empty() && rest.front() == '{';
}

}  // namespace

engine::Value RichTextMgr::getNoticeParams(std::string_view text, bool joinOnly) {
    if (!looksLikeLiteral(text)) {
        if (joinOnly) return engine::Value(std::string(text));
        if (text.empty()) return engine::Value::list();
        return engine::Value::list({engine::Value::map({{"txt", std::string(text)}})});
    }
    engine::Value read = framework::TableLiteral::read(text);
    engine::Value elements = engine::Value::list();
    if (read.isList()) {
        for (const engine::Value& e : read.items()) {
            // Entries that are not records are dropped here, so the join below can look up txt on
            // each one.
            if (e.isMap()) elements.push(e);
        }
    }
    if (!joinOnly) return elements;
    std::string joined;
    for (const engine::Value& e : elements.items()) {
        const engine::Value txt = e.get("txt");
        if (txt.isText() || txt.isNumber()) joined += framework::plainText(txt);
    }
    return engine::Value(joined);
}

}  // namespace chat

/*
 * Builds rich text labels from element lists and parses notice text into such lists, or into their
 * joined plain text.
 */
#include "modules/chat/rich/RichTextMgr.h"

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
    // A single line reports its real width, so a short message can get a narrow background;
    // wrapped text reports the full width it was given.
    return {label, label->getLines() == 1 ? label->getRealWidth() : width};
}

engine::Value RichTextMgr::getNoticeParams(std::string_view text, bool joinOnly) {
    engine::Value read = framework::TableLiteral::read(text);
    engine::Value elements = engine::Value::list();
    if (read.isList()) {
        for (const engine::Value& e : read.items()) {
            if (e.isMap()) elements.push(e);
        }
    }
    if (!joinOnly) return elements;
    std::string joined;
    for (const engine::Value& e : elements.items()) {
        // Only text or number values of txt are joined: elements with "ab", no txt and "c" give
        // "abc".
        const engine::Value txt = e.get("txt");
        if (txt.isText() || txt.isNumber()) joined += framework::plainText(txt);
    }
    return engine::Value(joined);
}

}  // namespace chat

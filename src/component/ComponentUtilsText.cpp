// The text operations of ComponentUtils: tip-line labels, chat elements,
// label pairs and the typewriter.
#include <algorithm>

#include "component/ComponentUtils.h"
#include "component/TipLineLabel.h"
#include "component/rich/RichTextMgr.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/StringUtils.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/TimerManager.h"

namespace component {

// The label is built from the font size and the mode alone; the text and the third argument take
// no part, so it comes back without the words that were passed in.
engine::RefPtr<TipLineLabel> ComponentUtils::createRichLabel(const std::string& /*text*/, int fontSize,
                                                             const engine::Value& /*ignored*/, int mode) {
    return TipLineLabel::create(fontSize, mode);
}

engine::RefPtr<TipLineLabel> ComponentUtils::createRichNodeWithString(const std::string& text, int fontSize,
                                                                      const engine::Value& ignored) {
    return createRichLabel(text, fontSize, ignored, 1);
}

std::pair<engine::RefPtr<chat::RichLabel>, double> ComponentUtils::createUIRichLabel(
    const engine::Value& elements, double width, const engine::Value& defaultColor,
    std::function<void(const engine::Value&)> handler, double underlineWidth) {
    auto result = chat::RichTextMgr::getRich(elements, width, defaultColor, std::move(handler), underlineWidth);
    // The anchor moves to the bottom-left corner, so a position the caller sets later places that
    // corner. The rest of the pair goes back as RichTextMgr made it.
    result.first->setAnchorPoint({0, 0});
    return result;
}

// Turns a chat line into a list of maps, each holding either "txt" or "img". With a face code
// "#01", the line "hi#01ok" splits into "hi" and "01ok" and gives the text "hi", the picture of
// that face and the text "ok".
engine::Value ComponentUtils::getChatItem(game::ConfigDataManager& config, std::string_view text) {
    auto txt = [](std::string s) { return engine::Value::map({{"txt", std::move(s)}}); };
    engine::Value items = engine::Value::list();
    if (text.empty()) {
        // An empty line still yields one empty text element, so the caller gets a list with
        // something in it.
        items.push(txt(""));
        return items;
    }
    struct Face {
        std::string key;
        std::string path;
    };
    std::vector<Face> faces;
    for (const game::ConfigRow& row : config.getConfigDataBySortId("ChatFaceConfig")) {
        const std::string code = row.getText("faceinstead");
        // A code of one character would leave an empty key, and an empty key is a prefix of every
        // piece, so its face would replace ordinary text.
        if (code.size() < 2) continue;
        // The key drops the code's first character because the split below drops the '#' from each
        // piece, and the two are compared directly.
        faces.push_back({code.substr(1), "images/faceIcon/face_" + std::to_string(row.getInt("iconID")) + ".png"});
    }
    if (text.find('#') == std::string_view::npos) {
        items.push(txt(std::string(text)));
        return items;
    }
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a##b" gives "a", "" and "b", and a closing '#' gives a last empty
    // piece. The loop further down relies on this to put back each '#' that starts no face.
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find('#', from);
        pieces.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        // The whole piece is tried before prefixes, so with keys "12" and "123" the piece "123"
        // shows its own face even when "12" comes first in the config.
        auto exact = std::find_if(faces.begin(), faces.end(), [&](const Face& f) { return f.key == piece; });
        if (exact != faces.end()) {
            items.push(engine::Value::map({{"img", exact->path}}));
            continue;
        }
        if (piece.size() >= 3) {
            // The first matching key in config order wins, not the longest. Pieces under three
            // bytes never get here: with a key "1", the piece "1a" stays text.
            auto prefix = std::find_if(faces.begin(), faces.end(), [&](const Face& f) { return piece.starts_with(f.key); });
            if (prefix != faces.end()) {
                items.push(engine::Value::map({{"img", prefix->path}}));
                if (piece.size() > prefix->key.size()) items.push(txt(piece.substr(prefix->key.size())));
                continue;
            }
        }
        // Piece 0 stands before the first '#'; each later one lost its '#' in the split and gets
        // it back here. "a#b" without a face "b" gives "a" and "#b".
        if (i > 0) {
            items.push(txt("#" + piece));
        } else if (!piece.empty()) {
            items.push(txt(piece));
        }
    }
    return items;
}

// Entries alternate name and value: entries 0 and 1 fill the first label of each vector, 2 and 3
// the second.
void ComponentUtils::renderLabel(const engine::Value& entries, const std::vector<engine::Text*>& nameLabels,
                                 const std::vector<engine::Text*>& valueLabels) {
    auto apply = [](engine::Text* label, const engine::Value& entry) {
        if (!label) return;
        label->setVisible(true);
        // Colour and font size change only when the entry gives them, so a reused label otherwise
        // keeps those of its last rendering.
        if (entry.get("color").isText()) {
            const engine::Color3B c = framework::ColorUtils::color16ToC3b(entry.get("color").asText());
            label->setTextColor({c.r, c.g, c.b, 255});
        }
        if (entry.get("font").isNumber()) label->setFontSize(static_cast<int>(entry.get("font").asInt()));
        if (entry.has("txt")) {
            label->setString(framework::plainText(entry.get("txt")));
        } else {
            label->setVisible(false);
        }
    };
    // Pairs beyond the labels (and beyond RENDER_LABEL_PAIRS) are ignored rather than read past the ends.
    const std::size_t slots = std::min({RENDER_LABEL_PAIRS, nameLabels.size(), valueLabels.size()});
    // A last entry without a partner is dropped (5 entries make 2 pairs), and a value that is not
    // a list makes none, which hides all the slots.
    const std::size_t pairs = std::min(slots, entries.isList() ? entries.size() / 2 : 0);
    for (std::size_t k = 0; k < pairs; ++k) {
        apply(nameLabels[k], entries.at(2 * k));
        apply(valueLabels[k], entries.at(2 * k + 1));
    }
    // Hides what an earlier, longer list left on the screen. Labels past `slots` are not touched.
    for (std::size_t k = pairs; k < slots; ++k) {
        if (nameLabels[k]) nameLabels[k]->setVisible(false);
        if (valueLabels[k]) valueLabels[k]->setVisible(false);
    }
}

// Schedules one timer for each character at the start, the first a full step from now and the last
// after n steps. An empty text schedules nothing, so `done` does not run.
void ComponentUtils::renderTextByOneWord(engine::Text* label, const std::string& text, engine::Callback done) {
    if (!label) return;
    std::vector<std::string> chars = framework::StringUtils::splitUtf8String(text, "");
    // An empty last piece would take a step of its own and hold `done` back by that step.
    if (!chars.empty() && chars.back().empty()) chars.pop_back();
    // Shared by all the ticks: each appends its one character and shows the whole string so far,
    // so the text depends on the ticks firing in order.
    auto shown = std::make_shared<std::string>();
    const std::size_t n = chars.size();
    for (std::size_t k = 0; k < n; ++k) {
        engine::WeakRef<engine::Text> weak(label);
        // Bound to the label: once it is freed, or off the screen, the rest of the text never comes.
        _timers.addOnce(static_cast<int64_t>(TYPEWRITER_STEP_MS * (k + 1)),
                        engine::Callback::bind(label, [weak, shown, ch = chars[k], last = k + 1 == n, done] {
                            engine::Text* l = weak.get();
                            // When the last tick stops here, `done` is not called either.
                            if (!l || !l->getParent()) return;
                            *shown += ch;
                            l->setString(*shown);
                            if (last && done) done();
                        }, "renderTextByOneWord"),
                        label);
    }
}

}  // namespace component

/*
 * Lays out a list of text, picture, animation and newline elements as wrapped lines and shows them
 * with pooled widgets. setData returns the old widgets to the pools, cuts the elements into
 * measured pieces, one per character for text, and settles the line width. layoutLines then gives
 * the pieces positions, joins characters of one colour into runs, adjusts the lines to their
 * heights and takes a widget for each run. Sizes come from measuring and not from the widgets, so
 * the layout is complete before anything is drawn. A touch on a widget with data ends in _func.
 */
#include "component/rich/RichLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Repeat.h"
#include "engine/anim/Animation.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameListFinder.h"
#include "engine/scene/Director.h"
#include "engine/text/Graphics.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/utils/PlainText.h"

namespace chat {
namespace {

constexpr const char* IS_USE = "isUse";
constexpr const char* DATA = "data";

// The text's UTF-8 characters: a byte outside 0x80-0xBF with the continuation bytes after it.
std::vector<std::string> separate(const std::string& text) {
    std::vector<std::string> out;
    for (unsigned char c : text) {
        // Continuation bytes have the top bits 10, which the mask 0xC0 isolates. The bytes 61 E4
        // B8 AD thus give two entries, one of one byte and one of three. A continuation byte at
        // the very start has nothing to join and becomes an entry of its own.
        if ((c & 0xC0) == 0x80 && !out.empty()) {
            out.back() += static_cast<char>(c);
        } else {
            out.emplace_back(1, static_cast<char>(c));
        }
    }
    return out;
}

// Holds for every multi-byte UTF-8 character, not just Chinese ones, since their first byte is at
// least 0xC2. Such characters may be wrapped singly, while ASCII letters move as a word.
bool isCn(const std::string& ch) { return !ch.empty() && static_cast<unsigned char>(ch[0]) > 128; }

bool isSameColor(const engine::Color3B& a, const engine::Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

engine::Color4F toColor4F(const engine::Color3B& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1}; }

// Any text gives a colour, a short one white, so the caller's fallback applies only when the value
// is neither a text nor a map.
std::optional<engine::Color3B> readColor(const engine::Value& v) {
    if (v.isText()) return RichLabel::str2Color(v.asText());
    if (v.isMap()) {
        // Clamped before the narrowing, so 300 becomes 255 instead of wrapping round to 44.
        auto byte = [&](const char* k) { return static_cast<uint8_t>(std::clamp<int64_t>(v.get(k).asInt(), 0, 255)); };
        return engine::Color3B{byte("r"), byte("g"), byte("b")};
    }
    return std::nullopt;
}

std::vector<engine::RefPtr<engine::SpriteFrame>> animFrames(const std::string& prefix) {
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    engine::Graphics* g = engine::Graphics::current();
    if (!g) return frames;
    // Frames are numbered from 1 without gaps: the first missing number ends the animation, so
    // with 1, 2 and 4 present only two frames are returned.
    for (int i = 1;; ++i) {
        auto frame = engine::findSpriteFrame(g->spriteFrames(), prefix + std::to_string(i) + ".png");
        if (!frame) break;
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace

engine::RefPtr<RichLabel> RichLabel::create() { return engine::RefPtr<RichLabel>(new RichLabel()); }

RichLabel::RichLabel() : Layout("RichLabel") {}

engine::Color3B RichLabel::str2Color(const std::string& text) {
    std::string hex;
    for (char c : text) {
        if (c != '#') hex += c;
    }
    // A short text has no six digits to read: white, rather than reading past its end.
    if (hex.size() < 6) return {255, 255, 255};
    // Reads two hex digits at a time, so "#ff8000" gives 255, 128, 0. Digits after the sixth are
    // ignored, and a pair that is not hexadecimal reads as 0.
    auto byte = [&](std::size_t at) {
        return static_cast<uint8_t>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16));
    };
    return {byte(0), byte(2), byte(4)};
}

// Created at the first underline and kept afterwards; clean only empties it. Its order of 1 puts
// the lines above widgets added with a lower one.
engine::DrawNode* RichLabel::getDrawNode() {
    if (!_drawNode) {
        _drawNode = engine::DrawNode::create();
        addChild(_drawNode, 1);
    }
    return _drawNode.get();
}

engine::Size RichLabel::measureChar(const std::string& ch, int fontSize) {
    // The same character has another size in another font size, so both form the key, as in
    // "A_24". The cache lasts until dispose and spares measuring repeated characters.
    const std::string key = ch + "_" + std::to_string(fontSize);
    auto it = _strCharSizeMap.find(key);
    if (it != _strCharSizeMap.end()) return it->second;
    engine::Size size;
    if (engine::Graphics* g = engine::Graphics::current()) {
        engine::TextRasterizer& text = g->text();
        // The label's face stands for the default face, which holds the Chinese glyphs.
        if (!text.isRegistered(FONT)) text.registerFont(FONT, text.defaultFont());
        engine::TextStyle style;
        style.font = FONT;
        style.size = fontSize;
        size = text.measure(ch, style).size;
    }
    _strCharSizeMap.emplace(key, size);
    return size;
}

// Takes every widget off the label and marks it free, but leaves it in its pool for the next
// layout. The pool's reference keeps the widget alive when it loses its parent.
void RichLabel::clean() {
    if (_drawNode) _drawNode->clear();
    for (RichDic* dic : {&dic_lab, &dic_img, &dic_sprite}) {
        dic->forEach([](engine::Node* widget, const std::string&) {
            widget->setProperty(IS_USE, 0);
            widget->stopAllActions();
            widget->removeFromParent();
            if (auto* text = dynamic_cast<engine::Text*>(widget)) text->setString("");
        });
    }
}

// Also empties the pools, which clean does not. clean must come first, because afterwards the
// widgets can no longer be reached through the pools to be detached.
void RichLabel::dispose() {
    clean();
    dic_lab.clean();
    dic_img.clean();
    dic_sprite.clean();
    _strCharSizeMap.clear();
}

// Returns the first free widget of the pool, or makes one and adds it. The callers cast the result
// without a check, so each pool must be used with a single kind.
engine::Node* RichLabel::takeWidget(RichDic& dic, const char* prefix, Kind kind) {
    engine::Node* free = nullptr;
    dic.forEach([&](engine::Node* widget, const std::string&) {
        if (!free && widget->getProperty(IS_USE).asInt() == 0) free = widget;
    });
    if (!free) {
        engine::RefPtr<engine::Node> made;
        if (kind == Kind::Text) {
            auto text = engine::Text::create("", FONT, DEFAULT_FONT_SIZE);
            made = text;
        } else if (kind == Kind::Image) {
            made = engine::ImageView::create();
        } else {
            made = engine::Sprite::create();
        }
        // The bottom left corner is the anchor, which is what the positions in layoutLines refer
        // to.
        made->setAnchorPoint({0, 0});
        if (auto* widget = dynamic_cast<engine::Widget*>(made.get())) {
            // The listener belongs to the widget and can outlive the label, so it must not hold a
            // plain pointer to it. It is attached once, when the widget is made; reuse only
            // changes the data it reports.
            engine::WeakRef<RichLabel> self(this);
            widget->addTouchEventListener([self](engine::Widget* sender, engine::TouchEventType type) {
                if (type != engine::TouchEventType::Ended) return;
                if (RichLabel* label = self.get()) label->onWidgetTouch(sender);
            });
        }
        // The pool's size serves as the next number, so the first text is "lab_0". The keys stay
        // unique as long as the pool is only added to or emptied as a whole.
        dic.setObject(made.get(), prefix + std::to_string(dic.size()));
        free = made.get();
    }
    free->setProperty(IS_USE, 1);
    return free;
}

void RichLabel::onWidgetTouch(engine::Node* widget) {
    if (_func) _func(widget->getProperty(DATA));
}

void RichLabel::setData(const engine::Value& elements, double width, const engine::Value& defaultColor,
                        double underlineWidth) {
    // Must come before layoutLines takes widgets: it frees those of the last layout, which would
    // otherwise stay on the label and force new ones to be made.
    clean();
    _elemRenderMap.clear();
    lineMap.clear();
    lineSize = underlineWidth > 0 ? underlineWidth : 1;
    _lineNum = 1;
    const std::optional<engine::Color3B> fallbackColor = readColor(defaultColor);
    engine::Graphics* g = engine::Graphics::current();

    for (const engine::Value& e : elements.items()) {
        // A null element ends the list; what follows it is not shown.
        if (e.isNull()) break;
        const engine::Value txt = e.get("txt");
        const std::string text = txt.isNumber() ? framework::plainNumberText(txt) : txt.asText();
        // An element is used for the first thing it offers, in the order text, picture, animation,
        // newline. One with both "txt" and "img" shows only its text.
        if (!text.empty()) {
            Piece p;
            p.color = readColor(e.get("color")).value_or(fallbackColor.value_or(engine::Color3B{255, 255, 255}));
            p.fontSize = e.get("fontSize").isNumber() ? static_cast<int>(e.get("fontSize").asInt()) : DEFAULT_FONT_SIZE;
            p.underline = e.get("isUnderLine").asInt() == 1;
            p.data = e.get("data");
            // One piece per character lets a line break fall anywhere. The piece p is reused and
            // copied at each push, so all characters share the element's colour, font size,
            // underline and data.
            for (const std::string& ch : separate(text)) {
                const engine::Size size = measureChar(ch, p.fontSize);
                p.str = ch;
                p.width = size.width;
                p.height = size.height;
                _elemRenderMap.push_back(p);
            }
            continue;
        }
        const std::string img = e.get("img").asText();
        if (!img.empty()) {
            if (!g) continue;
            auto texture = g->textures().getTextureForKey(img);
            auto frame = engine::findSpriteFrame(g->spriteFrames(), img);
            // A picture found neither as a texture nor as a sprite frame is dropped and leaves no
            // gap.
            if (!texture && !frame) continue;
            const engine::Size size = texture ? engine::Size{static_cast<double>(texture->width()), static_cast<double>(texture->height())}
                                              : frame->getOriginalSize();
            Piece p;
            p.kind = Kind::Image;
            p.str = img;
            p.width = size.width;
            p.height = size.height;
            p.data = e.get("data");
            _elemRenderMap.push_back(p);
            continue;
        }
        const std::string anim = e.get("anim").asText();
        if (!anim.empty()) {
            auto frames = animFrames(anim);
            if (frames.empty()) continue;
            Piece p;
            p.kind = Kind::Anim;
            p.str = anim;
            p.width = frames[0]->getOriginalSize().width;
            p.height = frames[0]->getOriginalSize().height;
            // The time per frame is 0.1 when the element gives no number.
            p.dt = e.get("dt").isNumber() ? e.get("dt").asReal() : 0.1;
            p.data = e.get("data");
            _elemRenderMap.push_back(p);
            continue;
        }
        if (e.get("newline").asInt() == 1) {
            Piece p;
            p.kind = Kind::Newline;
            // Keeps a blank line open: with a height of 0, an empty line would be collapsed by the
            // height step of layoutLines.
            p.height = LINE_HEIGHT;
            _elemRenderMap.push_back(p);
        }
    }

    // real_center ignores the given width and uses twice the visible one, 1280 when there is no
    // director. Otherwise a positive width is taken, then the width of an earlier call, and the
    // default only if there is none.
    if (_centerType == RichLabelAlign::real_center) {
        engine::Director* director = engine::Director::current();
        lineWidth = 2 * (director ? director->getVisibleSize().width : 640);
    } else if (width > 0) {
        lineWidth = width;
    } else if (lineWidth <= 0) {
        lineWidth = DEFAULT_LINE_WIDTH;
    }
    layoutLines();
}

// Works in steps that build on each other: place the pieces on lines of equal height, join them
// into runs, correct the lines for their real heights, then create the widgets. It appends to
// lineMap and counts _lineNum up, so setData must have reset both.
void RichLabel::layoutLines() {
    std::vector<Piece>& pieces = _elemRenderMap;
    double x = 0;
    int n = 1;
    auto newLine = [&] {
        ++n;
        ++_lineNum;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& p = pieces[i];
        // The newline piece itself stands at the start of the line it opens, so two in a row leave
        // an empty line between the texts.
        if (p.kind == Kind::Newline) {
            x = 0;
            newLine();
            p.pos = {0, -LINE_HEIGHT * n};
        } else if (x + p.width <= lineWidth) {
            p.pos = {x, -LINE_HEIGHT * n};
            x += p.width;
        } else if (p.kind != Kind::Text || p.str == " " || isCn(p.str)) {
            newLine();
            p.pos = {0, -LINE_HEIGHT * n};
            x = p.width;
        } else {
            // An ASCII character that does not fit takes its word along, so the last space on the
            // same line is searched for. Comparing the y values exactly works because all pieces
            // of a line get theirs from the same product.
            std::ptrdiff_t space = -1;
            if (i > 0) {
                const double lineY = pieces[i - 1].pos.y;
                for (std::ptrdiff_t j = static_cast<std::ptrdiff_t>(i) - 1; j >= 0 && pieces[j].pos.y == lineY; --j) {
                    if (pieces[j].kind == Kind::Text && pieces[j].str == " ") {
                        space = j;
                        break;
                    }
                }
            }
            newLine();
            x = 0;
            // With a line width of 100 and "ab cd" at 22 per character, d would end at 110. The
            // space is piece 2, so c moves to x 0 and d to 22 on the next line, and x continues at
            // 44. Without a space only the character itself moves.
            for (std::size_t j = space >= 0 ? static_cast<std::size_t>(space) + 1 : i; j <= i; ++j) {
                pieces[j].pos = {x, -LINE_HEIGHT * n};
                x += pieces[j].width;
            }
        }
    }

    // Lines from the top, runs of one colour within each.
    std::map<double, std::vector<const Piece*>, std::greater<double>> byY;
    // Positions fall from the top down, so the descending map yields the top line first, and
    // pieces within a line keep their reading order. The pointers stay valid because pieces is not
    // resized any more.
    for (const Piece& p : pieces) byY[p.pos.y].push_back(&p);
    for (const auto& [y, linePieces] : byY) {
        std::vector<Piece> records;
        for (const Piece* p : linePieces) {
            if (p->kind == Kind::Text && !records.empty() && records.back().kind == Kind::Text &&
                isSameColor(records.back().color, p->color) && records.back().pos.y == p->pos.y) {
                // The run keeps its first character's position and grows in text and width, so one
                // widget can show it all.
                records.back().str += p->str;
                records.back().width += p->width;
                continue;
            }
            records.push_back(*p);
        }
        lineMap.push_back(std::move(records));
    }

    // Heights: each line as high as its tallest record.
    double shift = 0, lowest = 0;
    for (std::size_t k = 0; k < lineMap.size(); ++k) {
        double h = 0;
        for (const Piece& r : lineMap[k]) h = std::max(h, r.height);
        shift += h - LINE_HEIGHT + (k > 0 ? _verticalSpace : 0);
        for (Piece& r : lineMap[k]) {
            r.pos.y -= shift;
            lowest = std::min(lowest, r.pos.y);
        }
    }
    realLineHeight = -lowest;

    // Widgets.
    realLineWidth = 0;
    for (const auto& line : lineMap) {
        double lineW = 0;
        for (const Piece& r : line) {
            // Turns positions measured down from the top into ones measured up from the bottom, so
            // the lowest line stands at 0.
            const engine::Vec2 at{r.pos.x, r.pos.y + realLineHeight};
            if (r.kind == Kind::Image) {
                auto* image = static_cast<engine::ImageView*>(takeWidget(dic_img, "img_", Kind::Image));
                image->stopAllActions();
                engine::Graphics* g = engine::Graphics::current();
                const bool frame = g && engine::findSpriteFrame(g->spriteFrames(), r.str);
                image->loadTexture({r.str, frame ? engine::ImageSourceType::Frame : engine::ImageSourceType::File});
                // Only pieces with data take touches; the others let them pass to what lies
                // beneath, and _func is not called for them.
                image->setTouchEnabled(!r.data.isNull());
                image->setProperty(DATA, r.data);
                image->setPosition(at);
                // Sized from the measured picture: off the screen the view has not taken its image's size yet.
                image->setContentSize({r.width, r.height});
                addChild(engine::RefPtr<engine::Node>(image));
                lineW += r.width;
            } else if (r.kind == Kind::Anim) {
                auto* sprite = static_cast<engine::Sprite*>(takeWidget(dic_sprite, "sprite_", Kind::Anim));
                sprite->stopAllActions();
                auto animate = engine::Animate::create(engine::Animation::create(animFrames(r.str), r.dt));
                // The animation ends after 999 rounds; it does not run for ever.
                sprite->runAction(engine::Repeat::create(animate, 999));
                sprite->setPosition(at);
                addChild(engine::RefPtr<engine::Node>(sprite));
                lineW += r.width;
            } else if (r.kind == Kind::Text) {
                auto* text = static_cast<engine::Text*>(takeWidget(dic_lab, "lab_", Kind::Text));
                // A pooled label may still carry the effects of its last use, so they are removed
                // before the shadow is set anew.
                text->disableEffect();
                text->setTextColor({r.color.r, r.color.g, r.color.b, 255});
                text->enableShadow({{0, 0, 0, 255}, {1, -1}});
                text->setFontSize(r.fontSize);
                text->setString(r.str);
                text->setTouchEnabled(!r.data.isNull());
                text->setProperty(DATA, r.data);
                text->setPosition(at);
                // Sized from the measured characters: the widget rasterises at its first draw, not here.
                const double w = r.width;
                text->setContentSize({w, r.height});
                addChild(engine::RefPtr<engine::Node>(text));
                // The line runs along the bottom edge of the text in the run's colour, at half of
                // lineSize to either side.
                if (r.underline) getDrawNode()->drawSegment(at, {at.x + w, at.y}, lineSize / 2, toColor4F(r.color));
                lineW += w;
            }
        }
        realLineWidth = std::max(realLineWidth, lineW);
    }

    if (_centerType == RichLabelAlign::left_top) {
        setContentSize({realLineWidth, realLineHeight});
        setAnchorPoint({0, 1});
    } else if (_centerType == RichLabelAlign::design_center) {
        // Here the box keeps the full line width even when the text is narrower; the other
        // alignments shrink it to the widest line. Lines start at the left edge of the box in each
        // case.
        setContentSize({lineWidth, realLineHeight});
        setAnchorPoint({0.5, 0.5});
    } else {
        setContentSize({realLineWidth, realLineHeight});
        setAnchorPoint({0.5, 0.5});
    }
}

}  // namespace chat

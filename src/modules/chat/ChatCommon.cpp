/*
 * Turns one chat line into a finished row. CommonRender picks the side by comparing the line's
 * player with the owner, fills and places the name line, sets up the head, then collects the
 * content elements, bounds them, lays them out as rich text and sizes the bubble. That order
 * matters: the bubble needs the laid-out text, and the row's growth needs the bubble's height.
 * Taps go to handlers of ChatLinesPanel, with what they need stored as widget properties or
 * captured in the callback.
 */
#include "modules/chat/ChatCommon.h"

#include <algorithm>
#include <charconv>

#include "component/ComponentUtils.h"
#include "component/UIHeadImg.h"
#include "component/rich/RichLabel.h"
#include "component/rich/RichTextMgr.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "modules/chat/panel/ChatLinesPanel.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

// Widgets that belong to one side of the template: CommonRender shows one set and hides the other.
// legionName and especialTxt stand in neither list because both sides use them.
constexpr const char* OTHER_SIDE[] = {"actor", "nameTxt", "timeText", "vipLeft", "Image_7", "otherContentTxt"};
constexpr const char* OWN_SIDE[] = {"actor2", "myName", "vipRight", "Image_8", "myContentTxt"};
constexpr double NAME_GAP = 6;
// The VIP number stands beside its badge.
constexpr double VIP_NUMBER_ROOM = 18;
constexpr double LINK_WIDTH_PAD = 15;
constexpr double LINK_LINE_HEIGHT = 20;
constexpr double LINK_HEIGHT_PAD = 40;
constexpr double TEXT_HEIGHT_PAD = 20;
constexpr double TEXT_WIDTH_PAD = 25;

// A numeric id, or a text that is not exactly eight bytes long, gives false.
bool allBytes(const Value& id, unsigned char byte) {
    if (!id.isText()) return false;
    const std::string_view bytes = id.textRef();
    return bytes.size() == 8 &&
           std::all_of(bytes.begin(), bytes.end(), [byte](char c) { return static_cast<unsigned char>(c) == byte; });
}

// Counts UTF-8 characters, not bytes: a byte of the form 10xxxxxx continues the character before
// it, so a cut falls between characters. left is lowered by what was taken, which lets several
// texts share one budget. With left at 2, the four bytes of "aéb" give the three bytes of "aé" and
// left ends at 0.
std::string cutToChars(const std::string& text, std::size_t& left) {
    std::size_t end = 0;
    while (end < text.size() && left > 0) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        --left;
    }
    return text.substr(0, end);
}

double measuredWidth(engine::Text* text) { return text && text->isVisible() ? text->getMeasuredSize().width : 0; }

// An empty value hides the label, which also takes it out of the spacing in placeInRow.
void setLabel(Widget* row, const std::string& name, const std::string& value) {
    if (auto* text = dynamic_cast<engine::Text*>(ChatCommon::getChild(row, name))) {
        text->setString(value);
        text->setVisible(!value.empty());
    }
}

// Places the widgets of a name line one after another from x, rightwards
// for another player's line and leftwards for the player's own.
void placeInRow(Widget* row, std::initializer_list<const char*> names, double x, bool leftwards) {
    for (const char* name : names) {
        Widget* w = ChatCommon::getChild(row, name);
        // A hidden widget takes no room, so the next one closes up without a gap.
        if (!w || !w->isVisible()) continue;
        auto* text = dynamic_cast<engine::Text*>(w);
        const bool vip = std::string_view(name).substr(0, 3) == "vip";
        // Rightwards from x 100, a VIP badge 40 wide takes 40 + 18, so the next widget starts at
        // 100 + 58 + 6 = 164.
        const double width = (text ? measuredWidth(text) : w->getContentSize().width) + (vip ? VIP_NUMBER_ROOM : 0);
        // The anchor lies on the edge facing the start of the line, so x is the near edge in both
        // directions.
        w->setAnchorPoint({leftwards ? 1.0 : 0.0, 0.5});
        w->setPositionX(x);
        x += (leftwards ? -1 : 1) * (width + NAME_GAP);
    }
}

// Packet ids come as numbers or as their digits.
Value numberOf(const Value& data) {
    if (data.isInteger()) return Value(data.asInt());
    if (!data.isText()) return Value();
    const std::string_view digits = data.textRef();
    int64_t n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The number must fill the whole text: "12a" stops early and gives null, as do an empty text
    // and a value too large for 64 bits.
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? Value(n) : Value();
}

// The elements of a notice text; one the reader cannot take draws as the
// plain text it is rather than as nothing.
Value noticeOrPlain(const std::string& context) {
    Value elements = chat::RichTextMgr::getNoticeParams(context);
    return elements.empty() && !context.empty() ? Value::list({Value::map({{"txt", context}})}) : elements;
}

}  // namespace

Value ChatCommon::redPacketOpening(const Value& elements, const Value* tapped) {
    const Value first = elements.size() > 0 ? elements[0] : Value();
    Value data;
    if (tapped) data = *tapped;
    else data = first.has("data") ? first["data"] : elements.size() > 1 ? elements[1]["data"] : Value();
    return Value::map({{"sender", first["txt"].isText() ? first["txt"].asText() : std::string()},
                       {"Id", numberOf(data)}});
}

bool ChatCommon::isSystemSender(const Value& playerId) {
    return allBytes(playerId, 0) || allBytes(playerId, 255);
}

Widget* ChatCommon::getChild(Widget* row, const std::string& name) {
    return framework::BasicPanel::child(row, "chatItem/" + name);
}

// The character budget runs across the elements: texts of 200 and 150 characters are drawn as 200
// and 100, and the next element with a txt ends the list. Entries that are not maps are dropped.
Value ChatCommon::boundElements(const Value& elements) {
    Value bounded = Value::list();
    std::size_t left = MAX_CHARS;
    for (const Value& element : elements.items()) {
        if (!element.isMap()) continue;
        // Edits go to a clone, as the caller's elements are const and may be used again.
        Value e = element.clone();
        if (e.has("txt")) {
            if (left == 0) break;
            // A txt of another type is turned into its description first, so it counts against the
            // same budget.
            e.set("txt", cutToChars(e["txt"].isText() ? e["txt"].asText() : Value(e["txt"]).describe(), left));
        }
        // A size of 100 becomes 40 and a size of 5 becomes 12; an element without a size stays
        // without one.
        if (e.has("fontSize"))
            e.set("fontSize", std::clamp<int64_t>(e["fontSize"].asInt(), MIN_FONT_SIZE, MAX_FONT_SIZE));
        bounded.push(e);
    }
    return bounded;
}

void ChatCommon::CommonRender(Widget* row, const Value& line, const ChatRowOwner& owner) {
    if (!row) return;
    ChatLinesPanel& panel = owner.panel;
    Game* game = gameOf(panel.getView().getState());
    if (!game) return;
    row->setVisible(true);
    // A row keeps its line: its taps read it.
    row->setProperty("line", line);
    const Value playerId = line["playerId"];
    const bool own = playerId == owner.playerId;
    const bool system = isSystemSender(playerId);
    const int64_t type = line["type"].asInt();
    const bool redPacket = line["extendValue"].asInt() == 1;
    for (const char* name : OTHER_SIDE)
        if (Widget* w = getChild(row, name)) w->setVisible(!own);
    for (const char* name : OWN_SIDE)
        if (Widget* w = getChild(row, name)) w->setVisible(own);

    // The name line: level and legion only for a real player's world or
    // private line, and never on the player's own legion line or red packet.
    const std::string name = own ? owner.roleName : line["name"].asText();
    // A red packet of the player's own loses the level on type 1 but keeps it on type 0. For
    // another sender the red packet mark plays no part; a system sender is what drops the level.
    const bool withLevel = own ? type == 0 || (type == 1 && !redPacket) : (type == 0 || type == 1) && !system;
    const int64_t level = line["level"].asInt();
    const std::string legion = line["legionName"].asText();
    // The legion tag hangs on this too, so a line with level 0 shows neither. Level 12 and the
    // name Ann give "Lv.12 Ann".
    const bool leveled = withLevel && level > 0;
    setLabel(row, own ? "myName" : "nameTxt", leveled ? "Lv." + std::to_string(level) + " " + name : name);
    setLabel(row, "legionName", leveled && !legion.empty() ? "[" + legion + "]" : "");
    if (!own) {
        const int64_t time = line["time"].asInt();
        setLabel(row, "timeText", time > 0 ? framework::TimeUtils::setTimestampToString5(time) : "0");
    }
    // The player's own line takes name, VIP level and special mark from the owner and not from the
    // line.
    const int64_t vip = own ? owner.vipLevel : line["vipLevel"].asInt();
    if (Widget* badge = getChild(row, own ? "vipRight" : "vipLeft")) badge->setVisible(vip > 0);
    // At level 0 the number keeps its old text, which is hidden along with its badge.
    if (vip > 0) setLabel(row, own ? "vipRight/vipTxt2" : "vipLeft/vipTxt1", std::to_string(vip));
    const bool special = own ? owner.myType > 0 : line["playerType"].asInt() > 0;
    setLabel(row, "especialTxt", special ? panel.getTextWord(SPECIAL_TEXT) : "");
    // Placing comes after all labels are set, because it measures the texts and skips the hidden
    // ones.
    if (own) {
        placeInRow(row, {"vipRight", "especialTxt", "myName", "legionName"}, getChild(row, "Image_8")
                                                                                 ? getChild(row, "Image_8")->getPositionX()
                                                                                 : 0,
                   true);
    } else {
        placeInRow(row, {"vipLeft", "especialTxt", "nameTxt", "legionName", "timeText"},
                   getChild(row, "Image_7") ? getChild(row, "Image_7")->getPositionX() : 0, false);
    }

    // The head: another real player's reacts to a tap.
    if (Widget* holder = getChild(row, own ? "actor2" : "actor")) {
        const int64_t icon = line["iconId"].asInt();
        const Value head = Value::map({{"icon", line["iconId"]},
                                       {"pendant", line["pendantId"]},
                                       {"preName1", "headIcon"},
                                       {"preName2", "headPendant"},
                                       {"isCreatPendant", true},
                                       {"isCreatButton", true}});
        if (component::UIHeadImg* img = panel.headOf(holder, head)) {
            // 1 draws the notice head, as 9999 does; no head draws the default one.
            img->setHeadSquare(icon == 0 ? component::UIHeadImg::DEFAULT_HEAD
                                         : icon == 1 ? component::UIHeadImg::NOTICE_HEAD : icon);
            if (engine::Button* button = img->getButton()) {
                // The button carries the sender's id for the tap handler. Own and other heads get
                // different handlers, and a system sender's head is not touchable.
                button->setProperty("playerId", playerId);
                button->setTouchEnabled(!system);
                if (own) panel.addTouchEventListener(button, panel.take<&ChatLinesPanel::onClickMyActor>());
                else if (!system) panel.addTouchEventListener(button, panel.take<&ChatLinesPanel::onClickActor>());
            }
        }
    }
    if (Widget* extra = getChild(row, "btn_actor")) extra->setVisible(!line["isShare"].asBool());

    // The content and its bubble.
    auto* bubble = dynamic_cast<engine::ImageView*>(getChild(row, own ? "Image_8" : "Image_7"));
    Widget* anchor = getChild(row, own ? "myContentTxt" : "otherContentTxt");
    // Without a bubble or an anchor the row keeps its name line and head but gets no content.
    if (!bubble || !anchor) return;
    const std::string context = line["context"].asText();
    Value elements;
    double width = TEXT_WIDTH;
    // A share from the system sender is read as notice elements; one from a player becomes a
    // single green link carrying shareId and shareName.
    if (line["isShare"].asBool()) {
        elements = playerId == Value(std::string(8, '\0'))
                       ? noticeOrPlain(context)
                       : Value::list({Value::map({{"txt", context},
                                                  {"color", std::string(framework::ColorUtils::wordGreenColor16)},
                                                  {"data", Value::map({{"shareId", line["shareId"]},
                                                                       {"shareName", line["shareName"]}})}})});
    } else if (redPacket) {
        elements = noticeOrPlain(context);
        width = RED_PACKET_WIDTH;
    } else {
        elements = component::ComponentUtils::getChatItem(game->uiServices().configData, context);
    }
    const Value drawn = boundElements(elements);
    // The callbacks capture the line or the drawn elements by copy, since a tap comes long after
    // the references passed to this call are gone. Plain text gets no callback.
    chat::RichTextMgr::ClickHandler onLink;
    if (line["isShare"].asBool())
        onLink = [open = panel.take<&ChatLinesPanel::onClickLink>(), line](const Value&) { open(line); };
    else if (redPacket)
        onLink = [open = panel.take<&ChatLinesPanel::openRedPacket>(), drawn](const Value& data) {
            open(redPacketOpening(drawn, &data));
        };
    auto [rich, realWidth] = chat::RichTextMgr::getRich(drawn, width, {}, onLink);
    const int lines = rich->getLines();
    const double textHeight = rich->getRealHeight();
    double bubbleWidth = 0, bubbleHeight = 0;
    if (line["isShare"].asBool()) {
        // A share 200 wide on two lines gets a bubble of 215 by 20 * 2 + 40 = 80.
        bubbleWidth = realWidth + LINK_WIDTH_PAD;
        bubbleHeight = LINK_LINE_HEIGHT * lines + LINK_HEIGHT_PAD;
    } else if (redPacket) {
        game->uiServices().textures.updateImageView(bubble, own ? OWN_RED_PACKET : RED_PACKET);
        bubble->setTouchEnabled(true);
        // A tap on the bubble names no element, so null makes redPacketOpening take the data from
        // the first or second one.
        bubble->setProperty("redPacket", redPacketOpening(drawn, nullptr));
        panel.addTouchEventListener(bubble, panel.take<&ChatLinesPanel::onRedPacketTouch>());
        bubbleWidth = RED_PACKET_WIDTH;
        bubbleHeight = RED_PACKET_HEIGHT;
    } else {
        // A text 30 wide is under 45 and gets the minimum of 60, while one 100 wide gets 125. The
        // height is the text's plus 20.
        bubbleWidth = realWidth < NARROW_TEXT ? MIN_BUBBLE_WIDTH : realWidth + TEXT_WIDTH_PAD;
        bubbleHeight = textHeight + TEXT_HEIGHT_PAD;
    }
    bubble->setContentSize({bubbleWidth, bubbleHeight});

    // Right-aligned on the player's side; a red packet centred in its bubble.
    const double richWidth = redPacket ? RED_PACKET_WIDTH : realWidth;
    double x = anchor->getPositionX();
    // The player's own bubble reaches leftwards from its position: at 500 its left edge is 500 -
    // 381 = 119. Packet and bubble are equally wide, so the centring adds 0.
    if (redPacket) x = bubble->getPositionX() + (own ? -bubbleWidth : 0) + (bubbleWidth - richWidth) / 2;
    else if (own) x -= richWidth;
    // Anchored at its top left corner, the text hangs down from the template's content position.
    rich->setAnchorPoint({0, 1});
    rich->setPosition(x, anchor->getPositionY());
    row->addChild(rich);

    // The row grows downwards: everything moves up by what the bubble passes the template's.
    const double grow = std::max(0.0, bubbleHeight - TEMPLATE_BUBBLE_HEIGHT);
    if (grow <= 0) return;
    engine::Size size = row->getContentSize();
    size.height += grow;
    row->setContentSize(size);
    if (Widget* item = framework::BasicPanel::child(row, "chatItem")) item->setPositionY(item->getPositionY() + grow);
    // The text is a child of the row and not of chatItem, so it does not follow the shift above
    // and must be moved by the same amount.
    rich->setPositionY(rich->getPositionY() + grow);
}

}  // namespace game

/*
 * Turns counsellor rows into widgets, records and texts for the panels of this screen. The drawing
 * functions look their parts up by fixed child names and skip the ones a layout lacks, so one
 * function serves several layouts. Apart from the skill icons, which SkillIcons remembers per
 * container, nothing is kept here between calls; a card's picture and row live on the card itself.
 */
#include "modules/consigliere/panel/ConsigliereCard.h"

#include <cstdio>

#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/StringUtils.h"
#include "component/UiServices.h"
#include "engine/ui/ImageView.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/ConsigliereProxy.h"

namespace game::consigliere {

using engine::Value;

namespace {

constexpr const char* FULL_STAR = "images/gui/Icon_stars.png";
constexpr const char* PICTURE = "picture";
constexpr const char* SKILL_MARK = "images/consigliere/skill.png";

// Takes a plain Node so that callers can pass a child lookup straight in; the path search itself
// works on a Widget.
engine::Node* part(engine::Node* from, const std::string& path) {
    return engine::findWidgetByPath(dynamic_cast<engine::Widget*>(from), path);
}

// Writes one {txt, color, font} cell into a label. Colour and font size are touched only when the
// cell gives them, so a reused label otherwise keeps those of its last cell.
void drawCell(engine::Node* label, const Value& cell) {
    auto* text = dynamic_cast<engine::Text*>(label);
    if (!text) return;
    const std::string shown = cell["txt"].asText();
    text->setVisible(!shown.empty());
    text->setString(shown);
    if (cell.has("color"))
        text->setTextColor(engine::Color4B(framework::ColorUtils::color16ToC3b(cell["color"].asText()), 255));
    if (cell["font"].asInt() > 0) text->setFontSize(static_cast<int>(cell["font"].asInt()));
}

}  // namespace

std::string getNum(int64_t count) {
    if (count < 1000) return std::to_string(count);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(count) / 1000);
    std::string text = buffer;
    // Trailing zeros are cut back to the last other character, at the latest the decimal point, so
    // zeros before the point survive: 10000 gives "10.000", then "10.", and ends as "10K". 1234
    // keeps its decimals as "1.234K".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + "K";
}

std::string pictureOf(int64_t icon) { return "images/consigliereImg/" + std::to_string(icon) + ".png"; }

// num is stored as the caller passes it. The list passes held minus posted copies, and the card
// refuses to upgrade or resolve when it is 0 or less.
Value detailRecord(const ConsigliereProxy& store, int64_t typeId, int64_t num) {
    const Value row = store.getDataById(typeId);
    const int64_t skill = row["skillID"].asInt();
    Value record = Value::map({{"url", pictureOf(row["icon"].asInt())},
                               {"skId", skill},
                               {"info", row["propertyinfo"]},
                               {"starNum", row["quality"].asInt()},
                               {"iconName", row["name"].asText()},
                               {"typeId", typeId},
                               {"num", num}});
    if (skill != 0) record.set("skillName", store.getSkillData(skill).getText("name"));
    return record;
}

Value resolveReturns(const ConsigliereProxy& store, ConfigDataManager& config,
                     const std::vector<std::pair<int64_t, int64_t>>& copies) {
    Value entries = Value::list();
    for (const auto& [typeId, count] : copies) {
        if (count <= 0) continue;
        const Value triples = framework::StringUtils::jsonDecode(store.getDataById(typeId)["resolve"].asText());
        for (const Value& triple : triples.items()) {
            // A triple is power, item and amount per copy. Three copies of a type that gives 2 of
            // an item yield 6.
            const int64_t item = triple.at(1).asInt(), num = triple.at(2).asInt() * count;
            bool merged = false;
            for (Value entry : entries.items()) {
                // Entries are matched by item id alone. If a second type gives 4 of an item
                // already listed with 6, that entry becomes 10 and keeps the name and power from
                // its first appearance.
                if (entry["id"].asInt() != item) continue;
                entry.set("num", entry["num"].asInt() + num);
                merged = true;
                break;
            }
            if (!merged) {
                entries.push(Value::map({{"id", item},
                                         {"num", num},
                                         {"name", config.getConfigById("ItemConfig", Value(item)).getText("name")},
                                         {"power", triple.at(0).asInt()}}));
            }
        }
    }
    return entries;
}

// A count of 3 shows stars 1 to 3 and hides 4 and 5. Each star is set either way, so a reused
// holder carries nothing over; a count above 5 simply shows all of them.
void drawStars(engine::Node* holder, int64_t count, TextureManager* textures) {
    for (int star = 1; star <= STARS; ++star) {
        engine::Node* image = part(holder, "star_" + std::to_string(star));
        if (!image) continue;
        if (auto* view = dynamic_cast<engine::ImageView*>(image); view && textures)
            textures->updateImageView(view, FULL_STAR);
        image->setVisible(star <= count);
    }
}

void drawProperties(engine::Node* block, const Value& cells) {
    for (int row = 1; row <= PROPERTY_ROWS; ++row) {
        // Row k takes cells 2(k-1) and the one after it, so row 3 reads cells 4 and 5. Six cells
        // fill rows 1 to 3 and hide rows 4 and 5.
        const std::size_t caption = static_cast<std::size_t>(2 * (row - 1));
        engine::Node* lab = part(block, "lab_" + std::to_string(row));
        engine::Node* val = part(block, "val_" + std::to_string(row));
        const bool shown = caption < cells.size();
        for (engine::Node* label : {lab, val}) {
            // Shown first and drawn afterwards: drawCell hides a label whose text is empty, and
            // the other order would show it again.
            if (label) label->setVisible(shown);
        }
        if (!shown) continue;
        drawCell(lab, cells.at(caption));
        drawCell(val, cells.at(caption + 1));
    }
}

engine::ImageView* cardPicture(engine::Widget* card) {
    engine::Node* holder = part(card, "img_icon");
    return holder ? dynamic_cast<engine::ImageView*>(holder->getChildByName(PICTURE)) : nullptr;
}

// Returns null without drawing when the card or its icon holder is missing. The scale counts only
// on the call that creates the picture.
engine::ImageView* drawCard(component::UiServices& services, engine::Widget* card, const Value& row, double scale) {
    engine::Node* holder = part(card, "img_icon");
    if (!card || !holder) return nullptr;
    card->setVisible(true);
    if (auto* name = dynamic_cast<engine::Text*>(part(card, "name"))) name->setString(row["name"].asText());
    engine::ImageView* picture = cardPicture(card);
    if (!picture) {
        engine::RefPtr<engine::ImageView> made = engine::ImageView::create();
        // The name is what cardPicture searches for. Without it, each redraw would add another
        // picture on top of the last.
        made->setName(PICTURE);
        made->setScale(scale);
        holder->addChild(made);
        // The holder keeps the new picture as its child, so the plain pointer stays valid after
        // the local reference ends.
        picture = made.get();
    }
    // Each type shows its own picture: the folder's atlas numbers them by `icon`.
    services.textures.updateImageView(picture, pictureOf(row["icon"].asInt()));
    card->setProperty("row", row);
    drawStars(part(card, "touchPanel"), row["quality"].asInt(), &services.textures);
    if (auto* skill = dynamic_cast<engine::ImageView*>(part(card, "skillImg"))) {
        services.textures.updateImageView(skill, SKILL_MARK);
        skill->setVisible(row["skillID"].asInt() > 0);
    }
    return picture;
}

void drawPieces(engine::Node* block, const Value& cells, int count) {
    for (int piece = 1; piece <= count; ++piece) {
        engine::Node* label = part(block, "lab_" + std::to_string(piece));
        const std::size_t at = static_cast<std::size_t>(piece - 1);
        drawCell(label, at < cells.size() ? cells.at(at) : Value::map());
        // An empty piece still holds its place.
        if (label) label->setVisible(true);
    }
}

// Creates an icon on the first draw into a container and updates that same icon afterwards.
// Containers are keyed by address and not owned.
void SkillIcons::draw(component::UiServices& services, engine::Node* container, const engine::Ref* panel,
                      int64_t skillId, int64_t skillLevel) {
    if (!container) return;
    if (skillId == 0) {
        // The remembered icon goes together with the children, so a later skill in this container
        // builds a new icon and does not update one whose nodes were removed.
        _icons.erase(container);
        container->removeAllChildren();
        return;
    }
    const Value record = Value::map(
        {{"color", 1}, {"typeid", 1}, {"num", skillLevel}, {"panel", Value(panel)}, {"skillID", skillId}});
    auto found = _icons.find(container);
    if (found == _icons.end()) {
        _icons[container] = engine::make<component::UISkillIcon>(services, container, record);
    } else {
        found->second->updateData(record);
    }
}

}  // namespace game::consigliere

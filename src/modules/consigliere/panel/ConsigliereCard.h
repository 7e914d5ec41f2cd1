#pragma once
// What the counsellor screen shows of a counsellor type, drawn alike in the
// list and on the card: the picture, the stars, the property rows and the
// skill icon, and the card's record of a type.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "component/UISkillIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {
class ImageView;
class Node;
class Widget;
}  // namespace engine

namespace game {

class ConfigDataManager;
class TextureManager;
class ConsigliereProxy;

namespace consigliere {

constexpr int STARS = 5;
constexpr int PROPERTY_ROWS = 5;

std::string pictureOf(int64_t icon);
// Counts from 1000 up as thousands with "K": 1500 is "1.5K".
std::string getNum(int64_t count);
// {url, skId, skillName (only with a skill), info, starNum, iconName,
// typeId, num}: the record the card is shown with and a team is handed.
engine::Value detailRecord(const ConsigliereProxy& store, int64_t typeId, int64_t num);
// What resolving gives for (type, copies): each type's `resolve` triples
// times its copies (a type without copies gives nothing), merged by item in the order items first appear, as
// {id, num, name (the ItemConfig name), power}.
engine::Value resolveReturns(const ConsigliereProxy& store, ConfigDataManager& config,
                             const std::vector<std::pair<int64_t, int64_t>>& copies);
// star_1 ... star_5 of the holder, shown up to the count; with the textures
// their picture is set too, for stars a list's copied rows draw.
void drawStars(engine::Node* holder, int64_t count, TextureManager* textures = nullptr);
// Cells pair up as caption and value: pair k fills lab_k and val_k of the
// block, a cell without a text hides its label, rows past the last pair hide.
void drawProperties(engine::Node* block, const engine::Value& cells);

// A type's card of the gallery and the recruiting: its `name`, its picture
// made in the holder `img_icon` at the scale on first use and replaced
// after, its stars in `touchPanel` and its skill mark `skillImg`. The card
// carries the row as its "row" property; the picture is returned.
engine::ImageView* drawCard(component::UiServices& services, engine::Widget* card, const engine::Value& row,
                            double scale);
// The picture drawCard made, or null.
engine::ImageView* cardPicture(engine::Widget* card);

// lab_1 ... lab_<count> of the block show the cells one each, with their
// text, colour and font size; a label past the cells shows nothing.
void drawPieces(engine::Node* block, const engine::Value& cells, int count);

// The skill icons of the containers a panel draws into: one per container,
// emptied for a type without a skill.
class SkillIcons {
public:
    void draw(component::UiServices& services, engine::Node* container, const engine::Ref* panel,
              int64_t skillId, int64_t skillLevel);
    void clear() { _icons.clear(); }

private:
    std::map<const engine::Node*, engine::RefPtr<component::UISkillIcon>> _icons;
};

}  // namespace consigliere
}  // namespace game

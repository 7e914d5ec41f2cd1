/*
 * Turns a reward record {power, typeid, num} into an icon: resolve looks up picture, name, text,
 * quality and effect by power, and the render methods draw them as layers on one root node.
 * updateData is the way in, from the constructor and later; it skips a record that matches the
 * last and otherwise runs the render methods in a fixed order. The effect comes later through a
 * timer, which finalize has to cancel. Taps go through the picture to onTap, which opens a popup
 * for some kinds and the plain tip for the rest. The resolved name, text and quality are written
 * back into the record, so popups and tip get them too.
 */
#include "component/UIIcon.h"

#include "component/CountBadge.h"
#include "component/IconPopups.h"
#include "component/SpineModel.h"
#include "component/UICCBLayer.h"
#include "component/UIIconTip.h"
#include "component/UiServices.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/StringUtils.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/OrdnancePieceType.h"
#include "game/const/TextWords.h"

namespace component {

namespace P = game::GamePowerConfig;
using engine::Value;

namespace {

// Stands for "no picture": it backs the root node and blanks the frame in the bare look.
constexpr const char* NONE_IMAGE = "images/gui/none.png";
constexpr const char* FRAME_IMAGE = "images/gui/Frame_prop_1.png";
// The remould level's right edge and middle, from the icon's centre: inside the frame's corner.
constexpr double REMOULD_RIGHT = 35, REMOULD_MIDDLE = 26;

engine::Color4B qualityColor(int quality) {
    // A quality without a colour of its own is written in white.
    const engine::Color3B c =
        framework::ColorUtils::getColorByQuality(quality).value_or(engine::Color3B{255, 255, 255});
    return {c.r, c.g, c.b, 255};
}

std::string numberText(const Value& v) { return framework::plainText(v); }

// Sized at once: taps and the badge rule read the size before the first draw.
void load(game::TextureManager& textures, engine::ImageView* image, const std::string& path) {
    const engine::Size size = textures.updateImageView(image, path);
    // A width of 0 keeps the size the image had before.
    if (size.width > 0) image->setContentSize(size);
}

engine::RefPtr<engine::ImageView> created(game::TextureManager& textures, const std::string& path) {
    auto image = engine::ImageView::create();
    load(textures, image.get(), path);
    return image;
}

int qualityOf(const Value& v) {
    const int64_t q = v.asInt(0);
    // A real number 0 stays 0 here, while a missing or unreadable value becomes 1.
    return q == 0 && !v.isNumber() ? 1 : static_cast<int>(q);
}

}  // namespace

// What resolve hands to the render methods. The defaults matter: kinds that return early from
// resolve leave some fields at quality 1 and empty texts.
struct UIIcon::Look {
    std::string url;
    int quality = 1;
    std::string name;
    Value dec;
    std::string effect;
    std::string label;  // the item's count label ("12H"), or empty
    Value row;
};

UIIcon::UIIcon(UiServices& services, engine::Node* parent, Value record, UIIconOptions options)
    : Ref("UIIcon"), _services(services), _parent(parent), _options(std::move(options)) {
    // This only logs; the new icon is still added beside the one already there.
    if (parent && parent->getChildByName("Icon")) {
        framework::logger::info("======icon竟然有值！==========:%s========", parent->getName());
    }
    updateData(record);
}

// Only these three keys and the parts decide. A record that differs just in name, dec or color
// counts as the same and is not drawn.
bool UIIcon::isSame(const Value& record) const {
    // Nothing drawn yet, so the first record always goes through.
    if (_data.isNull()) return false;
    for (const char* key : {"power", "typeid", "num"}) {
        if (!(_data[key] == record[key])) return false;
    }
    const Value oldParts = _data["parts"], newParts = record["parts"];
    // Parts are compared only when both records have them, and only for the keys of the new one:
    // strgthlv going from 3 to 5 redraws, while a key the new parts lack goes unnoticed.
    if (oldParts.isMap() && newParts.isMap()) {
        for (const auto& entry : newParts.entries()) {
            if (!(oldParts[entry.first] == entry.second)) return false;
        }
    }
    return true;
}

bool UIIcon::bareLook() const { return _power == P::SoldierBarrack || _options.mainSceneLook; }

// Works in two stages. The first switch finishes the kinds that need at most a url from the
// tables; the rest read their row, take the shared columns from it, and the second switch then
// fills in or overrides what differs by kind.
UIIcon::Look UIIcon::resolve(const Value& record) {
    const int64_t power = record["power"].asInt();
    const Value typeId = record["typeid"];
    auto& data = _services.configData;
    Look look;
    auto imageIn = [](const std::string& folder, const Value& image) {
        return "images/" + folder + "/" + numberText(image) + ".png";
    };
    // For kinds described by the record itself: the picture is named by the typeid, and the
    // quality comes from the record's color, then the option's default, then 1.
    auto ownRecord = [&](const std::string& folder) {
        look.url = imageIn(folder, typeId);
        look.quality = record.has("color")       ? qualityOf(record["color"])
                       : _options.defaultQuality ? *_options.defaultQuality
                                                 : 1;
        look.name = record["name"].asText();
        look.dec = record.has("dec") ? record["dec"] : Value("");
    };
    // Goes from the row to its model entry and names the picture by that entry's modelID,
    // replacing the url taken from the row.
    auto soldierPicture = [&](const Value& row, const std::string& folder) {
        const Value model = data.getConfigById("ModelGroConfig", row["model"]).toValue();
        look.url = imageIn(folder, model["modelID"]);
    };
    switch (power) {
        case P::Other: ownRecord("otherIcon"); return look;
        case P::Product: ownRecord("productIcon"); return look;
        case P::Command:
            look.url = imageIn("building2Icon", 1);
            look.name = std::string(game::TextWords::getTextWord(812).value_or(""));
            look.dec = "";
            return look;
        case P::Building:
        case P::Collection:
            // Only the picture is looked up; name and quality keep the defaults of Look.
            look.url = data.getConfigByPowerAndID(power, typeId)["url"].asText();
            return look;
        default: break;
    }
    const Value row = data.getConfigByPowerAndID(power, typeId);
    // Kept because renderCount needs the row's type for fragments.
    look.row = row;
    look.url = row["url"].asText();
    look.name = row["name"].asText();
    look.quality = qualityOf(row["color"]);
    switch (power) {
        case P::Item:
            look.dec = row["info"];
            look.effect = row["effectframe"].asText();
            look.label = row["text"].asText();
            break;
        case P::General: look.dec = row.has("info") ? row["info"] : Value(""); break;
        case P::Ordnance:
            // Ordnance is graded by its quality column, so this replaces the value just read from
            // color; resources do the same below.
            look.quality = qualityOf(row["quality"]);
            look.dec = row["info"];
            look.effect = row["effectframe"].asText();
            break;
        case P::OrdnanceFragment:
            look.dec = row["desc"];
            look.effect = row["effectframe"].asText();
            break;
        case P::Counsellor: look.dec = row["getinfo"]; break;
        case P::Soldier:
        case P::SoldierBarrack:
            soldierPicture(row, power == P::Soldier ? "barrack2Icon" : "barrackIcon");
            look.dec = row.has("info") ? row["info"] : Value("");
            if (power == P::Soldier) look.effect = row["effectframe"].asText();
            break;
        case P::Resource:
            look.quality = qualityOf(row["quality"]);
            look.dec = row["info"];
            break;
        case P::Hero: {
            // Name, picture and quality come from the hero's own row, but the text and the effect
            // are in this second table under the same id.
            const Value show = data.getConfigById("HeroShowConfig", typeId).toValue();
            look.dec = show["getinfo"];
            look.effect = show["effectframe"].asText();
            break;
        }
        case P::Skill:
            look.quality = 1;
            look.dec = "";
            break;
        default:
            // An unknown power is logged and still gives a drawable icon, itemIcon/0.png at
            // quality 1.
            framework::logger::error("--------出现未知的power值：%d-----------", power);
            look.url = imageIn("itemIcon", 0);
            look.quality = 1;
            look.name = "";
            look.dec = "";
            break;
    }
    if (look.dec.isNull()) look.dec = "";
    if (look.quality == 0) look.quality = 1;
    return look;
}

void UIIcon::updateData(const Value& record) {
    if (isSame(record)) return;
    _data = record;
    _power = static_cast<int>(record["power"].asInt());
    const Look look = resolve(record);
    // isSame does not look at these three keys, so writing resolved values here cannot make an
    // equal record seem new.
    _data.set("name", look.name);
    _data.set("dec", look.dec);
    _data.set("color", look.quality);
    _info = look.row;
    _name = look.name;
    _dec = look.dec;
    _quality = look.quality;
    _effectName = look.effect;
    // The root is made once and reused, so position, scale and running actions survive a change of
    // record.
    if (!_root) {
        _root = created(_services.textures, NONE_IMAGE);
        _root->setName("Icon");
        if (engine::Node* parent = _parent.get()) parent->addChild(_root);
    }
    // The order matters: renderCount creates the label that renderQuality colours, and it already
    // needs the new quality for the badge picture.
    renderCount(look);
    renderQuality();
    renderPicture(look);
    if (_power == P::Ordnance && record["parts"].isMap()) renderOrdnanceLevels();
}

void UIIcon::renderCount(const Look& look) {
    const Value num = _data["num"];
    const int64_t n = num.asInt(0);
    if (!_numLab) {
        _numLab = engine::Text::create("", {}, 16);
        _numLab->setAnchorPoint({1, 0.5});
        _numLab->setPosition(35, -26);
        _numLab->setVisible(_options.showCount);
        // Layers on the root from bottom to top: frame 1, picture 2, aperture 3, effect 4, badge
        // 80, texts 100.
        _root->addChild(_numLab, 100);
    }
    // A count of 1 or less gives no text; larger ones are shortened by formatNumberByK.
    const std::string kText =
        n <= 1 ? std::string() : framework::StringUtils::formatNumberByK(Value(n));
    if (_options.rawCount) {
        // A raw count is never shortened. If the option is a number, even 0 is written; with any
        // other value, 0 and below leave the label empty.
        if (_options.rawCount->isNumber()) {
            _numLab->setString(std::to_string(n));
        } else {
            _numLab->setString(n <= 0 ? std::string() : std::to_string(n));
        }
    } else if (_power == P::OrdnanceFragment) {
        // Universal pieces and rows of type 2 show the plain count. The others carry the mark: one
        // piece reads "碎", several read "碎*" and the count.
        const bool plain = _data["typeid"].asInt() == game::OrdnancePieceType::Universal ||
                           look.row["type"].asInt() == 2;
        _numLab->setString(plain ? kText : n <= 1 ? std::string("碎") : "碎*" + kText);
    } else if (_options.showCount) {
        if (!look.label.empty()) {
            // With the label "12H", one item reads "12H" and three read "12H*3".
            _numLab->setString(n <= 1 ? look.label : look.label + "*" + std::to_string(n));
        } else {
            _numLab->setString(kText);
        }
    }
    // The badge is made afresh for the label's new width.
    if (_badge) _badge->removeFromParent();
    _badge = created(_services.textures,
                     "images/gui/Frame_prop_box_" + std::to_string(_quality) + ".png");
    _badge->setScale9Enabled(true);
    _badge->setCapInsets({10, 0, 1, 1});
    _badge->setName("textBg");
    _badge->setAnchorPoint({1, 0.5});
    _badge->setPosition(39, -26);
    // The picture's natural size, read before it is changed, because the new width is a share of
    // it: a badgeWidth of half the unit turns 80 into 40, with the height kept.
    const engine::Size own = _badge->getContentSize();
    // Measures the text as it is now, so the label's string must be set before this.
    const CountBadgePlace place =
        placeCountBadge(ITEM_ICON_BADGE, _numLab->getMeasuredSize().width);
    _numLab->setPosition(place.label);
    const double badgeWidth = place.badgeWidth;
    _badge->setContentSize({own.width * badgeWidth / ITEM_ICON_BADGE.unit, own.height});
    const std::string& text = _numLab->getString();
    // A bare "1" gets no badge, but "碎" or "12H" does, even for a single item.
    _badge->setVisible(_options.showCount && !text.empty() && text != "1");
    _root->addChild(_badge, 80);
}

void UIIcon::renderQuality() {
    if (!_frame) {
        _frame = created(_services.textures, FRAME_IMAGE);
        _root->addChild(_frame, 1);
    }
    // Loaded on each pass because the bare look at the end may have blanked the frame for an
    // earlier record.
    load(_services.textures, _frame.get(), FRAME_IMAGE);
    const std::string aperture =
        "images/gui/Frame_prop_aperture_" + std::to_string(_quality) + ".png";
    if (!_aperture) {
        _aperture = created(_services.textures, aperture);
        _root->addChild(_aperture, 3);
    } else {
        load(_services.textures, _aperture.get(), aperture);
    }
    _aperture->setVisible(true);
    // The old effect goes at once, so it does not play over the new picture during the delay.
    if (_effect) _effect->finalize();
    _effect = nullptr;
    // Passes the current choice back in to refresh the name's text and colour for the new record.
    isShowName(_options.showName);
    // Replaces an effect still waiting for its delay.
    _services.timers.addOnce(_options.effectDelayMs,
                             engine::Callback::of<&UIIcon::createEffect>(this), this);
    // Replaces any colour given through setNumColor, which therefore lasts only until the next
    // changed record.
    _numLab->setTextColor(qualityColor(_quality));
    // Comes last because it undoes the frame and aperture set up above.
    if (bareLook()) {
        load(_services.textures, _frame.get(), NONE_IMAGE);
        _aperture->setVisible(false);
    }
}

// Called by the timer from renderQuality. The effect name is read when the timer fires, so the
// latest record counts, and an empty name means no effect.
void UIIcon::createEffect() {
    if (_effectName.empty() || !_root) return;
    if (_effect) _effect->finalize();
    _effect = UICCBLayer::create(_services.files, _effectName, _root.get());
    _effect->setScale(EFFECT_SCALE);
    _effect->setPosition(33, 46);
    _effect->setLocalZOrder(4);
}

void UIIcon::renderPicture(const Look& look) {
    // A model from createModel belongs to the previous record and is dropped when a new one is
    // drawn.
    if (_model) _model->finalize();
    _model = nullptr;
    // A changed record shows the icon again, even after setVisible(false).
    _root->setVisible(true);
    if (!_iconImg) {
        _iconImg = created(_services.textures, look.url);
        // Named after the first typeid only; later records reload the picture but keep this name.
        // The touch listener below is likewise attached just once.
        _iconImg->setName("iconImg" + numberText(_data["typeid"]));
        _iconImg->setTouchEnabled(true);
        _services.utils.addTouchEventListener(_iconImg.get(),
                                              engine::Callback::of<&UIIcon::onTap>(this));
        _root->addChild(_iconImg, 2);
    } else {
        load(_services.textures, _iconImg.get(), look.url);
    }
    if (bareLook()) load(_services.textures, _root.get(), NONE_IMAGE);
}

void UIIcon::renderOrdnanceLevels() {
    const Value parts = _data["parts"];
    // The two labels are made together, so testing one answers for both.
    if (!_strengthLab) {
        // The root's children stand about its centre: the strengthen level
        // on the frame's lower edge, the remould level in its top-right corner.
        _strengthLab = engine::Text::create();
        _strengthLab->setPosition(20, -25);
        _root->addChild(_strengthLab, 100);
        _remouldLab = engine::Text::create();
        _remouldLab->setAnchorPoint({1, 0.5});
        _remouldLab->setPosition(REMOULD_RIGHT, REMOULD_MIDDLE);
        _root->addChild(_remouldLab, 100);
    }
    _strengthLab->setString("Lv." + numberText(parts["strgthlv"]));
    _remouldLab->setString(numberText(parts["remoulv"]));
}

void UIIcon::isShowName(bool show) {
    // Remembered so that the next redraw keeps the choice.
    _options.showName = show;
    if (!show) {
        if (_nameLab) _nameLab->setVisible(false);
        return;
    }
    if (!_nameLab) {
        _nameLab = engine::Text::create("", {}, 15);
        // Quality colours run from white to yellow: outlined, a name reads on
        // a light frame as well as on a dark one.
        _nameLab->enableOutline({{60, 36, 16, 255}, 2});
        _nameLab->setAnchorPoint({0.5, 0.5});
        _nameLab->setPosition(0, -52);
        _root->addChild(_nameLab, 100);
    }
    _nameLab->setString(_name);
    _nameLab->setTextColor(qualityColor(_quality));
    _nameLab->setVisible(true);
}

void UIIcon::setNumColor(const engine::Color3B& color) {
    if (_numLab) _numLab->setTextColor({color.r, color.g, color.b, 255});
}

void UIIcon::setTouchEnabled(bool on) {
    if (_iconImg) _iconImg->setTouchEnabled(on);
}

void UIIcon::setPosition(double x, double y) {
    if (_root) _root->setPosition(x, y);
}

void UIIcon::setScale(double s) {
    if (_root) _root->setScale(s);
}

void UIIcon::setVisible(bool visible) {
    if (_root) _root->setVisible(visible);
}

void UIIcon::runAction(const engine::RefPtr<engine::Action>& action) {
    if (_root) _root->runAction(action);
}

void UIIcon::createModel(int modelType) {
    engine::Node* parent = _parent.get();
    if (!parent) return;
    if (_model) _model->finalize();
    // The model is given the icon's parent, not its root, so scaling or hiding the root does not
    // reach it and finalize must drop it separately.
    _model = engine::make<SpineModel>(_services.spineModels, modelType, parent);
    _model->playAnimation("wait", true);
    _model->setPosition(0, -20);
}

void UIIcon::onSetOrdnanceData() {
    // Parts that came with the record are kept. Filling them in does not redraw the icon.
    if (_data.has("parts")) return;
    _data.set("parts", ordnancePartsOf(_services.configData, _data["typeid"]));
}

// Stands in for an owned piece: part, type and quality come from the table, and all levels start
// at 0.
Value UIIcon::ordnancePartsOf(game::ConfigDataManager& tables, const Value& typeId) {
    const Value row = tables.getConfigById("OrdnanceConfig", typeId).toValue();
    return Value::map({{"part", row["part"]},
                       {"type", row["type"]},
                       {"quality", row["quality"]},
                       {"strgthlv", 0},
                       {"remoulv", 0},
                       {"strength", 0},
                       {"id", typeId}});
}

void UIIcon::finalize() {
    if (_model) _model->finalize();
    _model = nullptr;
    // Removed before the root check, so a waiting effect is cancelled even when there is no root,
    // and none is created after the icon is gone.
    _services.timers.remove(engine::Callback::of<&UIIcon::createEffect>(this), this);
    if (_effect) _effect->finalize();
    _effect = nullptr;
    if (!_root) return;
    _root->removeAllChildren();
    _root->removeFromParent();
    _root = nullptr;
}

void UIIcon::onTap(const Value&) {
    framework::BasicPanel* panel = _options.panel;
    if (!panel) return;
    // Only the presence of enableTouch counts, not its value.
    const bool marked = !panel->enableTouch.isNull();
    IconPopups* popups = _services.utils.getIconPopups();
    const int64_t typeId = _data["typeid"].asInt();
    // Without a popup handler the tap is logged and ends there; it does not fall back to the tip.
    auto popup = [&](auto open) {
        if (popups) {
            open(*popups);
        } else {
            framework::logger::info("图标弹窗未设置 power=%d typeid=%d", _power, typeId);
        }
    };
    // Cases that return have opened their popup; those that break go on to the tip below.
    switch (_power) {
        case P::Ordnance:
            // Ordnance and fragments open their popup only on a marked panel; elsewhere they show
            // the tip.
            if (marked) return popup([&](IconPopups& p) { p.watchOrdnance(*panel, _data); });
            break;
        case P::OrdnanceFragment:
            if (marked) return popup([&](IconPopups& p) { p.watchOrdnancePiece(*panel, _data); });
            break;
        case P::Hero: {
            const bool card = _services.configData.getConfigById("HeroConfig", _data["typeid"])
                                  .toValue()["type"]
                                  .asInt() == 1;
            // The reverse of ordnance: the hero popup opens only on an unmarked panel, and a row
            // of type 1 gets the tip everywhere.
            if (!marked && !card)
                return popup([&](IconPopups& p) { p.showHeroInfo(*panel, typeId); });
            break;
        }
        case P::Soldier:
        case P::SoldierBarrack:
            return popup([&](IconPopups& p) { p.showSoldierInfo(*panel, typeId); });
        default: break;
    }
    openTip();
}

void UIIcon::openTip() {
    // Uses the panel without a check because onTap has already returned if there is none. The tip
    // goes under the panel's parent, and without that parent nothing opens.
    if (engine::Node* parent = _options.panel->getParent())
        UIIconTip::create(_services, parent, _data);
}

}  // namespace component

// The star rows, soldier slots and image paths of ComponentUtils.
#include <cstdio>

#include "component/ComponentUtils.h"
#include "component/UICCBLayer.h"
#include "component/UiServices.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetPath.h"
#include "framework/utils/ColorUtils.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/TimerManager.h"

namespace component {

using engine::Value;

namespace {

// Offsets that updateSoliderPos adds once to the positions it finds on a slot's first update.
constexpr double DOT_RAISE = 30;
constexpr double ATLAS_SHIFT = -4;
constexpr double INFO_SHIFT = 3;
constexpr double SLIDE_FROM = 30;
constexpr double SLIDE_TIME = 0.2;
constexpr int LV_ITEM_DELAY_MS = 30;

// The format must hold exactly one conversion, and that one must take a long long. Text beyond 95
// characters is cut off, and the buffer still ends in a null character.
std::string numbered(const char* format, int64_t n) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, static_cast<long long>(n));
    return buffer;
}

}  // namespace

// Stars up to count are lit, those up to maxCount are dimmed, and the rest are hidden. With 5
// stars, count 3 and maxCount 4, stars 1 to 3 are lit, 4 is dim and 5 is hidden. An empty dimImage
// hides the dim ones as well. From a count of 5 up, stars past the count keep the state they had.
void ComponentUtils::renderStar(UiServices& services, const std::vector<engine::ImageView*>& stars,
                                int count, const std::string& litImage, const std::string& dimImage,
                                int maxCount) {
    const int n = static_cast<int>(stars.size());
    for (int i = 1; i <= n; ++i) {
        engine::ImageView* star = stars[static_cast<std::size_t>(i - 1)];
        if (!star) continue;
        if (i <= count) {
            star->setVisible(true);
            services.textures.updateImageView(star, litImage);
        } else if (count >= 5) {
            continue;
        } else if (i <= maxCount && !dimImage.empty()) {
            star->setVisible(true);
            services.textures.updateImageView(star, dimImage);
        } else {
            star->setVisible(false);
        }
    }
}

// Spreads widgets evenly inside length, leaving a gap at both ends: length 120 and count 3 give a
// step of 30 and positions 30, 60 and 90. The step comes from count, not from the vector's size,
// so a fourth widget would land at 120. A null entry still uses up its position.
void ComponentUtils::adjustStarPos(double length, const std::vector<engine::Widget*>& widgets,
                                   int count, bool vertical) {
    const double step = length / (count + 1);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (!widgets[i]) continue;
        const double at = step * static_cast<double>(i + 1);
        if (vertical) {
            widgets[i]->setPositionY(at);
        } else {
            widgets[i]->setPositionX(at);
        }
    }
}

// Shows a slot as filled or empty. The dot and infoImg children are required, and without either
// of them nothing is changed; the other children are optional.
void ComponentUtils::updateSoliderPos(UiServices& services, engine::Widget* slot,
                                      const SoldierSlot& s) {
    if (!slot) return;
    auto* dot = dynamic_cast<engine::ImageView*>(engine::findWidgetByPath(slot, "dot"));
    engine::Widget* info = engine::findWidgetByPath(slot, "infoImg");
    auto* atlas = dynamic_cast<engine::TextAtlas*>(engine::findWidgetByPath(slot, "AtlasLabel"));
    engine::Widget* lock = engine::findWidgetByPath(slot, "suoImg");
    if (!dot || !info) return;
    const bool showSlotNumber = s.mode == 1;
    if (atlas && s.slotText) atlas->setString(*s.slotText);
    // The saved srcPosY doubles as a sign that the offsets are in place. Without this check each
    // update would lift the dot by another 30.
    if (!dot->hasProperty("srcPosY")) {
        dot->setProperty("srcPosY", dot->getPositionY());
        dot->setPositionY(dot->getPositionY() + DOT_RAISE);
        // srcPos is stored after the shift and is the resting place the slide returns to, while
        // srcPosY keeps the value from before. A dot found at y 100 gets srcPosY 100 and a srcPos
        // y of 130.
        dot->setProperty("srcPos", Value::list({dot->getPositionX(), dot->getPositionY()}));
        if (atlas) {
            atlas->setProperty("srcPosX", atlas->getPositionX());
            atlas->setProperty("srcPosY", atlas->getPositionY());
            atlas->setPositionX(atlas->getPositionX() + ATLAS_SHIFT);
        }
        info->setProperty("srcPosX", info->getPositionX());
        info->setProperty("srcPosY", info->getPositionY());
        info->setPositionX(info->getPositionX() + INFO_SHIFT);
        info->setProperty("srcPos", Value::list({info->getPositionX(), info->getPositionY()}));
    }
    // A count of exactly 0 means empty, but an absent count doesn't: such a slot is drawn as
    // filled, with a blank count label and num set to 0.
    if (!s.soldierType || *s.soldierType <= 0 || (s.count && *s.count == 0)) {
        slot->setProperty("isShowPuppet", false);
        dot->setVisible(false);
        info->setVisible(false);
        if (atlas && showSlotNumber) atlas->setVisible(true);
        return;
    }
    const int64_t type = *s.soldierType;
    dot->setAnchorPoint(game::GlobalConfig::UISoldierAnchorPoint);
    dot->setVisible(true);
    info->setVisible(true);
    slot->setProperty("isShowPuppet", true);
    slot->setProperty("modeId", type);
    auto* countLab = dynamic_cast<engine::Text*>(engine::findWidgetByPath(slot, "infoImg/count"));
    if (countLab) countLab->setString(s.count ? std::to_string(*s.count) : std::string());
    slot->setProperty("num", s.count.value_or(0));
    if (atlas) atlas->setVisible(false);

    auto* nameLab = dynamic_cast<engine::Text*>(engine::findWidgetByPath(slot, "infoImg/name"));
    if (s.newStyle && nameLab) nameLab->setVisible(false);
    const char* typeImage =
        s.newStyle ? "images/guiNew/Icon_bg_level%lld.png" : "images/gui/Txt_%lld.png";
    auto* typeImg =
        dynamic_cast<engine::ImageView*>(engine::findWidgetByPath(slot, "infoImg/Image_94"));
    // The url property remembers the type last drawn, so the config lookup and the image loads are
    // skipped while the type stays the same. Emptying a slot leaves it set, and showing the same
    // type again needs only the visibility calls above.
    if (dot->getProperty("url") != Value(type)) {
        const Value row =
            services.configData.getConfigById("ArmKindsConfig", Value(type)).toValue();
        services.textures.onUpdateSoldierImg(dot, static_cast<int>(type));
        dot->setProperty("url", type);
        if (nameLab) {
            nameLab->setString(row["name"].asText());
            const engine::Color3B c =
                framework::ColorUtils::getColorByQuality(row["color"].asInt32(1))
                    .value_or(engine::Color3B{255, 255, 255});
            nameLab->setTextColor({c.r, c.g, c.b, 255});
        }
        if (typeImg)
            services.textures.updateImageView(typeImg, numbered(typeImage, row["type"].asInt()));
        auto* levelImg =
            dynamic_cast<engine::ImageView*>(engine::findWidgetByPath(slot, "infoImg/typeLVImg"));
        if (levelImg && s.newStyle) {
            // The last two digits of the type pick the level image: 1203 gives Icon_level3.png.
            services.textures.updateImageView(
                levelImg, numbered("images/guiNew/Icon_level%lld.png", type % 100));
        }
    }
    if (typeImg) typeImg->setVisible(true);
    // Comes after the general setVisible(true) so that an explicit value wins. When absent, the
    // lock is left as it is.
    if (s.showInfo) {
        info->setVisible(*s.showInfo);
        if (lock) lock->setVisible(*s.showInfo);
    }
    if (!s.animate) return;
    const Value infoAt = info->getProperty("srcPos"), dotAt = dot->getProperty("srcPos");
    // An earlier slide or fade may still be running and would work against the new one.
    info->stopAllActions();
    dot->stopAllActions();
    info->setVisible(false);
    // Starts from the stored srcPos, since an interrupted slide can leave the dot partway. With a
    // home x of 200 the dot jumps to 170 and moves back to 200 in 0.2 seconds.
    const engine::Vec2 dotHome{dotAt.at(0).asReal(), dotAt.at(1).asReal()};
    dot->setPosition(dotHome.x - SLIDE_FROM, dotHome.y);
    // The plate is used only after the slide has ended and may be gone by then, hence the weak
    // reference and the check in the callback.
    engine::WeakRef<engine::Widget> plate(info);
    UiServices* ui = &services;
    dot->runAction(engine::Sequence::create(
        engine::MoveTo::create(SLIDE_TIME, dotHome),
        engine::CallFunc::create(engine::Callback::bind(&services.utils, [plate, ui] {
            engine::Widget* p = plate.get();
            if (!p) return;
            p->setVisible(true);
            // FadeTo starts from the current opacity, so it has to be 0 for a full fade in.
            p->setOpacity(0);
            p->runAction(engine::FadeTo::create(SLIDE_TIME, 255));
            auto effect = UICCBLayer::create(ui->files, "rpg-buzheng", p, {}, {}, true);
            effect->setPosition(40, 10);
        }))));
}

// Types 2 and 3 get the self image and other types the other one. The widget stays hidden until
// the timer has set the new image, so the old one isn't shown in between.
void ComponentUtils::onUpdateLvItem(UiServices& services, engine::ImageView* image, int64_t type) {
    if (!image || image->getProperty("_type") == Value(type)) return;
    // Recorded before the timer runs, so a repeated call with the same type returns early and
    // doesn't hide the image again.
    image->setProperty("_type", type);
    image->setVisible(false);
    const std::string path =
        type == 2 || type == 3 ? "images/guiNew/LvItem_self.png" : "images/guiNew/LvItem_other.png";
    game::TextureManager* textures = &services.textures;
    services.timers.addOnce(LV_ITEM_DELAY_MS,
                            engine::Callback::bind(image,
                                                   [image, textures, path] {
                                                       textures->updateImageView(image, path);
                                                       image->setVisible(true);
                                                   }),
                            image);
}

// The folder comes from the config row and the file name from the id: iconFolder abc with id 12
// gives images/abc/12.png.
std::string ComponentUtils::getUrlByPowerAndID(game::ConfigDataManager& configData, int64_t power,
                                               int64_t id) {
    const Value row = configData.getConfigByPowerAndID(power, Value(id));
    return "images/" + row["iconFolder"].asText() + "/" + std::to_string(id) + ".png";
}

// Building numbers are padded to two digits and resource numbers aren't: 7 gives building07.png or
// res7.png.
std::string ComponentUtils::getWorldBuildingUrl(int64_t id, bool isResource) {
    return isResource ? numbered("images/map/res%lld.png", id)
                      : numbered("images/map/building%02lld.png", id);
}

// These four ids use their own mini portrait, whether or not the big portraits are present.
std::string ComponentUtils::getHeroPortraitUrl(const engine::FileUtils& files, int64_t heroId) {
    if (heroId == 1 || heroId == 2 || heroId == 8 || heroId == 101) {
        return numbered("images/heroPortraitMini/%lld.png", heroId);
    }
    // One file stands for the whole set of big portraits; the portrait of the given hero isn't
    // looked up itself.
    if (files.exists("ui/heroPortrait_ui_resouce_big_0.webp"))
        return numbered("images/heroPortrait/%lld.png", heroId);
    // Without the big set a shared mini portrait is used: id 150 gets 101.png and id 9 gets 1.png.
    return heroId >= 101 ? "images/heroPortraitMini/101.png" : "images/heroPortraitMini/1.png";
}

}  // namespace component

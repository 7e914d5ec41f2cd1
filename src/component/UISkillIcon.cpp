/*
 * Builds a skill icon inside a container it does not own and opens a tip when the icon is tapped.
 * The constructor and later updates share one path: keep the record, clear the container, then add
 * a root image with a touch area, the quality parts and the level badge. The tap handler reads the
 * kept record, so the tip follows the latest update.
 */
#include "component/UISkillIcon.h"

#include "component/QualityIconParts.h"
#include "component/UITip.h"
#include "component/UiServices.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/PlainText.h"

namespace component {

using engine::Value;

namespace {
constexpr int TOUCH_Z = 100;
}  // namespace

UISkillIcon::UISkillIcon(UiServices& services, engine::Node* container, const Value& record)
    : Ref("UISkillIcon"), _services(services), _container(container) {
    updateData(record);
}

void UISkillIcon::updateData(const Value& record) {
    // The container is held weakly; once it is gone, an update does nothing and the old record
    // stays.
    engine::Node* container = _container.get();
    if (!container) return;
    _data = record;
    // This removes all children of the container, including those added by others, so extras must
    // be put back after an update.
    container->removeAllChildren();
    auto root = engine::ImageView::create();
    _services.textures.updateImageView(root.get(), "images/gui/none.png");
    root->setName("Icon");
    container->addChild(root);
    _touchArea = engine::Widget::create();
    _touchArea->setContentSize({TOUCH_SIZE, TOUCH_SIZE});
    _touchArea->setAnchorPoint({0, 0});
    // With its corner as anchor, the 93-wide area runs from -46 to 47 and so lies almost centred
    // on the root's origin.
    _touchArea->setPosition(-46, -46);
    _touchArea->setTouchEnabled(true);
    root->addChild(_touchArea, TOUCH_Z);
    _services.utils.addTouchEventListener(_touchArea.get(),
                                          engine::Callback::of<&UISkillIcon::onTap>(this));
    const int quality = record["color"].asInt32(1);
    // A typeid of 12 gives the picture "images/barrack2Icon/1201.png".
    addQualityParts(_services, container,
                    "images/barrack2Icon/" + framework::plainText(record["typeid"]) + "01.png",
                    quality);
    if (record["num"].asInt() > 0) updateIconNum(record["num"].asInt(), quality);
}

// Adds the badge without testing the count; updateData makes that test and skips zero and negative
// levels.
void UISkillIcon::updateIconNum(int64_t count, int quality) {
    if (engine::Node* container = _container.get())
        addCountBadge(_services, container, count, quality);
}

void UISkillIcon::onTap() {
    // A missing panel or an object of another type gives null here, and the tap then ends with a
    // log line.
    auto* panel = dynamic_cast<framework::BasicPanel*>(_data["panel"].asObject());
    engine::Node* parent = panel ? panel->getParent() : nullptr;
    if (!parent) {
        framework::logger::info("UISkillIcon: no panel to open the skill tip on");
        return;
    }
    const Value row =
        _services.configData.getConfigById("CounsellorSkillConfig", _data["skillID"]).toValue();
    // Each tip line is a list holding one styled piece of text; setTip gets a list of two such
    // lines.
    auto line = [](const Value& text) {
        return Value::list(
            {Value::map({{"content", text.asText()},
                         {"foneSize", framework::ColorUtils::tipSize20},
                         {"color", std::string(framework::ColorUtils::wordColorDark1601)}})});
    };
    UITip::create(_services, parent, TIP_MIN_HEIGHT)
        ->setTip(Value::list({line(row["name"]), line(row["info"])}));
}

}  // namespace component

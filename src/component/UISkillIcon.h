#pragma once
// A counsellor's skill drawn straight into its container, which every update
// clears first, with the skill level as its count; a tap opens a tip with
// the skill's name and description on the parent of the record's panel.
// Record: {typeid (picture number), color (quality), num (level), panel
// (the owning panel, an object), skillID (row of CounsellorSkillConfig)}.
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/ImageView.h"

namespace component {

struct UiServices;

class UISkillIcon : public engine::Ref {
public:
    static constexpr double TIP_MIN_HEIGHT = 120;
    static constexpr double TOUCH_SIZE = 93;

    UISkillIcon(UiServices& services, engine::Node* container, const engine::Value& record);

    void updateData(const engine::Value& record);
    void updateIconNum(int64_t count, int quality);
    engine::Widget* getTouchArea() const { return _touchArea.get(); }
    const engine::Value& data() const { return _data; }

private:
    void onTap();

    UiServices& _services;
    engine::WeakRef<engine::Node> _container;
    engine::Value _data;
    engine::RefPtr<engine::Widget> _touchArea;
};

}  // namespace component

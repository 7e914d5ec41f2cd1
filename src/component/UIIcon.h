#pragma once
// The square icon of a reward record {power, typeid, num} in a container:
// the thing's picture inside the common item frame with a quality aperture,
// a count badge, an optional name and an optional quality effect, looked up
// by the record's power in the matching design table. The icon keeps the
// caller's record itself and writes the resolved `name`, `dec` and `color`
// into it on every update, for the labels beside it. An update with a record
// equal in power, typeid and num (and the entries of its own parts) is
// ignored. A tap on the picture opens the matching detail popup when the
// icon was given a panel. Child widgets are made on the first update that
// needs them; the badge is rebuilt on every update; a later update replaces
// a quality effect still waiting for its delay.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace framework {
class BasicPanel;
}

namespace game {
class ConfigDataManager;
}

namespace component {

class SpineModel;
class UICCBLayer;
struct UiServices;

struct UIIconOptions {
    bool showCount = true;
    framework::BasicPanel* panel = nullptr;  // without one a tap does nothing
    bool mainSceneLook = false;              // no frame, no aperture
    bool showName = false;
    // Present: the count is written as a plain number (a number) or, for any
    // other value, empty up to 0 and the number above.
    std::optional<engine::Value> rawCount;
    std::optional<int> defaultQuality;  // for Other and Product records without a color
    int effectDelayMs = 0;
};

class UIIcon : public engine::Ref {
public:
    static constexpr double EFFECT_SCALE = 1.1;

    UIIcon(UiServices& services, engine::Node* parent, engine::Value record,
           UIIconOptions options = {});

    void updateData(const engine::Value& record);
    bool isSame(const engine::Value& record) const;
    const std::string& getName() const { return _name; }
    const engine::Value& getDec() const { return _dec; }
    int getQuality() const { return _quality; }
    const engine::Value& getInfo() const { return _info; }
    engine::Text* getNameChild() const { return _nameLab.get(); }
    void isShowName(bool show);
    void updateIsShowName(bool show) { _options.showName = show; }
    void setNumColor(const engine::Color3B& color);
    void setTouchEnabled(bool on);
    void setPosition(double x, double y);
    void setScale(double s);
    void setVisible(bool visible);
    void runAction(const engine::RefPtr<engine::Action>& action);
    // A pooled skeleton model of that type on the parent, waiting in a loop at
    // (0, -20); the next picture update or finalize lets it go.
    void createModel(int modelType);
    // A record of the ordnance table without parts of its own gets them from its row.
    void onSetOrdnanceData();
    // The parts of an unlevelled part of the OrdnanceConfig row: its slot,
    // kind and quality, levels and strength 0, the row's id as its id.
    static engine::Value ordnancePartsOf(game::ConfigDataManager& tables, const engine::Value& typeId);
    SpineModel* getModel() const { return _model.get(); }
    void finalize();

    // The record last shown (the caller's own).
    engine::Value _data;

    engine::ImageView* getRoot() const { return _root.get(); }
    engine::ImageView* getIconImg() const { return _iconImg.get(); }
    engine::ImageView* getAperture() const { return _aperture.get(); }
    engine::ImageView* getFrame() const { return _frame.get(); }
    engine::Text* getNumLab() const { return _numLab.get(); }
    engine::ImageView* getBadge() const { return _badge.get(); }
    UICCBLayer* getEffect() const { return _effect.get(); }

private:
    struct Look;
    Look resolve(const engine::Value& record);
    void renderCount(const Look& look);
    void renderQuality();
    void renderPicture(const Look& look);
    void renderOrdnanceLevels();
    void createEffect();
    void onTap(const engine::Value& event);
    void openTip();
    bool bareLook() const;

    UiServices& _services;
    engine::WeakRef<engine::Node> _parent;
    UIIconOptions _options;
    engine::Value _info;
    int _power = 0;
    std::string _name;
    engine::Value _dec;
    int _quality = 1;
    std::string _effectName;
    engine::RefPtr<engine::ImageView> _root;
    engine::RefPtr<engine::ImageView> _frame;
    engine::RefPtr<engine::ImageView> _iconImg;
    engine::RefPtr<engine::ImageView> _aperture;
    engine::RefPtr<engine::Text> _numLab;
    engine::RefPtr<engine::ImageView> _badge;
    engine::RefPtr<engine::Text> _nameLab;
    engine::RefPtr<engine::Text> _strengthLab;
    engine::RefPtr<engine::Text> _remouldLab;
    engine::RefPtr<UICCBLayer> _effect;
    engine::RefPtr<SpineModel> _model;
};

}  // namespace component

#pragma once
// A check box: a background (another one while selected) and a cross drawn
// over it while selected, with disabled looks of both. A tap toggles the
// state and reports the change; setSelected() changes it silently.
#include <functional>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

enum class CheckBoxEventType { Selected, Unselected };

class CheckBox : public Widget {
public:
    static RefPtr<CheckBox> create(const ImageSource& background = {},
                                   const ImageSource& cross = {});

    using EventHandler = std::function<void(CheckBox* sender, CheckBoxEventType type)>;
    void addEventListener(EventHandler handler) { _handler = std::move(handler); }

    void loadTextureBackGround(const ImageSource& s) { _background.setSource(s); }
    void loadTextureBackGroundSelected(const ImageSource& s) { _backgroundSelected.setSource(s); }
    void loadTextureFrontCross(const ImageSource& s) { _cross.setSource(s); }
    void loadTextureBackGroundDisabled(const ImageSource& s) { _backgroundDisabled.setSource(s); }
    void loadTextureFrontCrossDisabled(const ImageSource& s) { _crossDisabled.setSource(s); }

    void setSelected(bool on) { _selected = on; }
    bool isSelected() const { return _selected; }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

protected:
    CheckBox();
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void onOwnTouch(TouchEventType type, Touch& touch) override;

private:
    WidgetImage _background, _backgroundSelected, _cross, _backgroundDisabled, _crossDisabled;
    bool _selected = false;
    EventHandler _handler;
};

}  // namespace engine

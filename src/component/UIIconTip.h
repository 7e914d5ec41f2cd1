#pragma once
// The small card an icon tap opens: a bigger copy of the icon (which itself
// opens nothing), the name in its quality colour, the count, the
// description (plain text, or tip lines in their own label) and an optional
// extra line, from the layout "UIIconTip". A tap anywhere on it closes it
// 1 ms later. It keeps itself alive until it closes or its tree is cleaned up.
#include <memory>

#include "component/SelfHold.h"
#include "component/TipLineLabel.h"
#include "component/UISkin.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace component {

class UIIcon;
struct UiServices;

class UIIconTip : public engine::Ref {
public:
    static constexpr int Z_ORDER = 100;
    static constexpr int CLOSE_DELAY_MS = 1;

    static engine::RefPtr<UIIconTip> create(UiServices& services, engine::Node* parent,
                                            const engine::Value& record);
    ~UIIconTip() override;

    void finalize();
    engine::Widget* getChildByName(const std::string& path) { return _uiSkin.getChildByName(path); }
    UIIcon* getIcon() const { return _icon.get(); }
    TipLineLabel* getTipLineLabel() const { return _tipLines.get(); }

private:
    UIIconTip(UiServices& services, engine::Node* parent, const engine::Value& record);
    void onTap();

    UiServices& _services;
    UISkin _uiSkin;
    engine::RefPtr<UIIcon> _icon;
    engine::RefPtr<TipLineLabel> _tipLines;
    SelfHold _self;
};

}  // namespace component

#pragma once
// The overlay shown while the client waits for the server: the layout
// "UILoading" with a still dial ("images/common/zhuanpan.png", made on the
// first show and kept) and the looping frame clip "rpg-Acompass" (made on a
// show after a hide, so two shows in a row play one clip) under a short text.
#include <memory>
#include <string>

#include "component/UIMovieClip.h"
#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/core/Value.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace component {

class UILoading {
public:
    static constexpr const char* CLIP_NAME = "rpg-Acompass";
    static constexpr const char* DIAL_IMAGE = "images/common/zhuanpan.png";

    UILoading(UiServices& services, engine::Node* parent);
    ~UILoading();

    void show(const std::string& text = "", const engine::Value& type = {});
    const engine::Value& getType() const { return _type; }
    void hide();
    void finalize();

    UISkin& skin() { return *_loadSkin; }
    UIMovieClip* clip() const { return _rpg_acompass.get(); }
    engine::ImageView* dial() const { return _zhuanpan.get(); }

private:
    UiServices& _services;
    std::unique_ptr<UISkin> _loadSkin;
    engine::Text* _contentTxt = nullptr;
    engine::Widget* _mainPanel = nullptr;
    engine::RefPtr<engine::ImageView> _zhuanpan;
    std::unique_ptr<UIMovieClip> _rpg_acompass;
    engine::Value _type;
};

}  // namespace component

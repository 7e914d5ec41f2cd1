#pragma once
// The world boss's inspire dialog: a row for each InspireConfig kind with its
// name and level, picture and description, and a level-up button. The next
// level of a kind at level L costs goldneed x (L + 1) gold, asked in a
// confirmation with the gold read at the tap; a kind at its top level gives
// toast 280101 and gold short of the price opens the recharge prompt
// instead of the request. The store holds the levels: a success raises the
// kind last asked for, only while this dialog is shown. Each row flies the
// inspire banner over its picture.
#include <memory>
#include <vector>

#include "component/UIMovieClip.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class InspirePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "InspirePanel";
    static constexpr int CONTENT_HEIGHT = 650;
    static constexpr int TITLE_TEXT = 280100, TOP_LEVEL_TEXT = 280101, PRICE_TEXT = 280102, DONE_TEXT = 280103;
    static constexpr const char* ICON_IMAGE = "images/otherIcon/%d.png";
    static constexpr double BANNER_X = 8, BANNER_Y = 84, BANNER_SCALE = 0.8;

    InspirePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "InspirePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void updateView();
    void renderItem(const engine::Value& args);
    void sendLevelUpReq(const engine::Value& args);

private:
    void drawList();
    void onLevelUpOk();

    engine::Value _configData = engine::Value::list();
    engine::Value _curData;
    engine::Value _pending;  // {ID, price, gold} of the confirmation on show
    std::vector<std::unique_ptr<component::UIMovieClip>> _banners;
};

}  // namespace game

#pragma once
// The activity centre's first tab: one row per running limited activity in
// the store's order, with its name, its period and its picture. A tap on
// the row or its button routes the activity by its kind to its screen: the
// store's own record becomes the current activity, the store notes which
// module was opened for it, and the centre stays open beneath. A kind
// without a screen opens nothing.
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
class Widget;
}

namespace game {

class ActivityFirstPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ActivityFirstPanel";
    static constexpr const char* PICTURE_FOLDER = "bg/activity/";

    ActivityFirstPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ActivityFirstPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void renderList();

private:
    void renderRow(const engine::Value& args);
    void onActivityTouch(const engine::Value& touch);

    engine::ListView* _listView = nullptr;
};

}  // namespace game

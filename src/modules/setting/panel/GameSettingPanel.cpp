/*
 * Builds the list of switches from SettingProxy and flips one when its button is tapped. The first
 * row laid out in the list serves as a template, and each copy carries its setting's id, key and
 * name as properties. A tap reads those back from the row, stores the new state, hands it to the
 * proxy and redraws that single row, so the list is built just once, in initPanel.
 */
#include "modules/setting/panel/GameSettingPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "game/proxy/SettingProxy.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

namespace {

constexpr int UPPER_SECTION = 1;
// Ids up to this one are switched locally by key; higher ids go through a numbered request
// instead.
constexpr int LAST_LOCAL_SETTING = 5;

void colour(engine::Text* label, const engine::Color3B& c) {
    if (label) label->setTextColor({c.r, c.g, c.b, 255});
}

}  // namespace

void GameSettingPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::BLACKFULL);
    setTitle(true, TITLE_IMAGE, true);
    auto* title = child<engine::Text>("Panel_top/titleBg/title");
    if (title) {
        title->setString(getTextWord(TITLE_TEXT));
        colour(title, ColorUtils::wordOrangeColor);
    }
    auto* list = child<engine::ListView>("Panel_top/Image_1/ListView_1");
    auto* settings = proxy<SettingProxy>();
    if (!list || !settings || list->getItems().empty()) return;
    // The reference keeps the template alive once removeAllItems takes it out of the list. An
    // empty list has no template, hence the return above.
    engine::RefPtr<engine::Widget> model(list->getItem(0));
    list->removeAllItems();
    for (const Value& setting : settings->getSettingDataByType(UPPER_SECTION).items()) {
        engine::RefPtr<engine::Widget> row = model->clone();
        list->pushBackCustomItem(row);
        // onSwitchTouch finds the row by its key and needs the id and name as well, since it has
        // no access to the setting record.
        row->setProperty("id", setting["id"]);
        row->setProperty("key", setting["key"]);
        row->setProperty("name", setting["name"]);
        renderRow(row.get(), setting);
    }
}

engine::Widget* GameSettingPanel::getRow(int id) {
    GC_PANEL_GUARD(nullptr);
    auto* list = child<engine::ListView>("Panel_top/Image_1/ListView_1");
    if (!list) return nullptr;
    for (const auto& row : list->getItems())
        if (row->getProperty("id").asInt() == id) return row.get();
    return nullptr;
}

void GameSettingPanel::renderRow(engine::Widget* row, const Value& setting) {
    GC_PANEL_GUARD();
    const bool on = setting["status"].asInt() == 1;
    auto* name = child<engine::Text>(row, "Label_7");
    auto* state = child<engine::Text>(row, "Label_7_0");
    if (name) {
        name->setString(getTextWord(static_cast<int>(setting["name"].asInt())));
        colour(name, ColorUtils::riceColor);
    }
    if (state) {
        state->setString(getTextWord(on ? ON_TEXT : OFF_TEXT));
        colour(state, on ? ColorUtils::wordGreenColor : ColorUtils::wordRedColor);
        // The state word is placed right after the name, so its position depends on the name's
        // text having been set first.
        if (name) state->setPositionX(name->getPositionX() + name->getMeasuredSize().width);
    }
    auto* close = child<engine::Button>(row, "Button_close");
    auto* open = child<engine::Button>(row, "Button_open");
    if (close) {
        close->setVisible(on);
        close->setTitleText(getTextWord(TURN_OFF_TEXT));
        // Each button carries the state it is shown in, not the one it leads to: the close button
        // is visible while the setting is on and holds 1, which a tap turns into 0.
        close->setProperty("status", Value(1));
        addTouchEventListener(close, take<&GameSettingPanel::onSwitchTouch>());
    }
    if (open) {
        open->setVisible(!on);
        open->setTitleText(getTextWord(TURN_ON_TEXT));
        open->setProperty("status", Value(0));
        addTouchEventListener(open, take<&GameSettingPanel::onSwitchTouch>());
    }
}

void GameSettingPanel::onSwitchTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    // The tapped button may sit several levels deep, so the search climbs until a node with a key
    // is met, or ends at null and the tap is ignored.
    engine::Node* row = button ? button->getParent() : nullptr;
    while (row && row->getProperty("key").isNull()) row = row->getParent();
    auto* settings = proxy<SettingProxy>();
    if (!row || !settings) return;
    const std::string key = row->getProperty("key").asText();
    const int64_t id = row->getProperty("id").asInt();
    const int64_t status = button->getProperty("status").asInt() == 1 ? 0 : 1;
    setLocalData(key, Value(std::to_string(status)), true);
    if (id <= LAST_LOCAL_SETTING) {
        settings->onSwitchSettingByKey(key);
    } else {
        // The request counts from 1 after the local settings: id 6 is sent as 1, id 8 as 3.
        settings->onTriggerNet20300Req(id - LAST_LOCAL_SETTING);
    }
    // The row is redrawn from the proxy's reading of the key rather than from `status`, so it
    // shows what was really stored.
    renderRow(static_cast<engine::Widget*>(row),
              Value::map({{"name", row->getProperty("name")}, {"status", settings->getLocalStatusByKey(key) ? 1 : 0}}));
}

}  // namespace game

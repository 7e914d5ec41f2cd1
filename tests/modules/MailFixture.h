#pragma once
// The mail window over the real stores and an in-process server: the
// mailbox filled by a full list, the window opened (with an open message
// when given), the panels found through its view, and the answers of the
// mail commands delivered as the server sends them.
#include <string>

#include "CityScreenFixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "modules/mail/MailModule.h"
#include "modules/mail/panel/MailActionPanel.h"
#include "modules/mail/panel/MailDetailPanel.h"
#include "modules/mail/panel/MailPanel.h"
#include "modules/mail/view/MailView.h"

namespace entrytest {

inline engine::Value mailRecord(int64_t id, int64_t type, int64_t state, int64_t createTime,
                                const std::string& name = "马超") {
    return engine::Value::map({{"id", id}, {"type", type}, {"state", state}, {"name", name},
                               {"title", "t" + std::to_string(id)}, {"createTime", createTime}});
}

struct MailFixture : CityScreenFixture {
    void startWith(const engine::Value& mails) {
        start();
        login({buildingRecord(1, 1, 5)});
        deliver(16, 160000, engine::Value::map({{"rs", 0}, {"mails", mails}}));
    }
    void deliver(int moduleId, int64_t cmdId, const engine::Value& record) {
        game->netChannel().deliver(moduleId, cmdId, record);
        step(0.25);
    }
    void openMail(const engine::Value& extraMsg = engine::Value()) {
        engine::Value record = engine::Value::map({{"moduleName", "MailModule"}});
        if (!extraMsg.isNull()) record.set("extraMsg", extraMsg);
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, record);
        step(0.5);
    }
    game::MailModule* mailModule() {
        return dynamic_cast<game::MailModule*>(state()->getModule("MailModule"));
    }
    bool windowShown() {
        game::MailModule* module = mailModule();
        return module && module->isModuleVisible();
    }
    game::MailView& view() { return *mailModule()->getMailView(); }
    game::MailDetailPanel& detail() { return *view().getDetailPanel(); }
    game::MailActionPanel& strip() { return *view().getActionPanel(); }
    // The selected tab's index from 1.
    int selectedTab() { return view().getMailPanel()->getTabs()->getCurTabSelectIndex().value_or(0); }
    // The names shown by the rows of a tab's list.
    std::vector<std::string> rowNames(const std::string& panel) {
        std::vector<std::string> names;
        auto* list = view().getPanel(panel)->child<engine::ListView>("bgListView");
        for (const auto& item : list->getItems())
            if (item->isVisible())
                names.push_back(framework::BasicPanel::child<engine::Text>(item.get(), "name")->getString());
        return names;
    }
    static void type(engine::EditBox* box, const std::string& text) {
        box->openKeyboard();
        box->setText("");
        box->insertText(text);
        box->confirm();
    }
};

}  // namespace entrytest

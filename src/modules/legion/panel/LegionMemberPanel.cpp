#include "modules/legion/panel/LegionMemberPanel.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/LegionProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/legion/LegionJobs.h"
#include "modules/legion/LegionRankMark.h"
#include "modules/legion/panel/LegionMemberInfoPanel.h"

namespace game {

using engine::Value;

namespace {

constexpr double HEAD_SCALE = 0.8;

}  // namespace

void LegionMemberPanel::finalize() {
    for (auto& [row, head] : _heads) head->finalize();
    _heads.clear();
    BasicPanel::finalize();
}

void LegionMemberPanel::onShowHandler(const Value& /*data*/) {
    if (Game* game = gameOf(getView().getState())) game->uiServices().utils.jumpToTop(child<engine::ListView>(LIST));
    renderList();
}

void LegionMemberPanel::onLegionMemberUpdate() {
    GC_PANEL_GUARD();
    renderList();
    auto* card = static_cast<LegionMemberInfoPanel*>(getPanel(LegionMemberInfoPanel::NAME));
    auto* legion = proxy<LegionProxy>();
    if (!card || !card->isVisible() || !legion || _touchedId.isNull()) return;
    const Value member = legion->getMemberInfo(_touchedId);
    if (!member.isNull()) card->onLegionInfoUpdate(member);
}

void LegionMemberPanel::renderList() {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    Game* game = gameOf(getView().getState());
    auto* listView = child<engine::ListView>(LIST);
    if (!legion || !game || !listView) return;
    const Value members = LegionProxy::getSortedList(legion->getMemberInfoList(), SORT_BY_CAPACITY);
    component::ComponentUtils::renderListView(game->uiServices(), listView, members, Value(),
                                              take<&LegionMemberPanel::renderRow>());
}

void LegionMemberPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    auto* legion = proxy<LegionProxy>();
    if (!row || !game || !legion) return;
    const Value record = args.at(2);
    const int64_t place = record["capityrank"].asInt();
    const auto* role = proxy<RoleProxy>();
    row->setVisible(true);
    row->setProperty("record", record);
    if (engine::Node* own = child(row, "mineBg")) own->setVisible(role && role->getPlayerId() == record["id"]);
    if (engine::Node* stripe = child(row, "bgImg")) stripe->setVisible(place % 2 == 1);
    markLegionPlace(game->uiServices(), row, place);
    setText(row, "nameTxt", record["name"].asText());
    const int64_t job = record["job"].asInt();
    setText(row, "jobTxt", legion->getJobName(job));
    if (auto* badge = child<engine::ImageView>(row, "jobImg"))
        game->uiServices().textures.updateImageView(badge, LegionJobs::badge(job));
    setText(row, "levelTxt", std::to_string(record["level"].asInt()));
    setText(row, "capacityTxt", framework::StringUtils::formatNumberByK(record["capacity"]));
    const Value head = Value::map({{"icon", record["iconId"]},
                                   {"pendant", record["pendantId"]},
                                   {"preName1", "headIcon"},
                                   {"preName2", "headPendant"},
                                   {"isCreatPendant", false},
                                   {"isCreatButton", false}});
    if (engine::Node* holder = child(row, "headImg")) {
        auto found = _heads.find(row);
        if (found == _heads.end()) {
            auto made = engine::make<component::UIHeadImg>(game->uiServices(), holder, head, this);
            made->setScale(HEAD_SCALE);
            _heads.emplace(row, made);
        } else {
            found->second->updateData(head);
        }
    }
    addTouchEventListener(row, take<&LegionMemberPanel::onRowTap>());
}

void LegionMemberPanel::onRowTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value record = sender->getProperty("record");
    _touchedId = record["id"];
    if (BasicPanel* card = getPanel(LegionMemberInfoPanel::NAME)) card->show(record);
}

}  // namespace game

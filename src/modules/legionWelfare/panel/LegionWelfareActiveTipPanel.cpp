/*
 * Shows the members' activity ranking in a popup. Each show scrolls to the top and asks for a
 * fresh welfare record. The rows are drawn when updateMenberActivity receives the members, which
 * it sorts by rank before passing them to renderRow.
 */
#include "modules/legionWelfare/panel/LegionWelfareActiveTipPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/LegionJobConfig.h"
#include "modules/legionWelfare/event/LegionWelfareEvent.h"

namespace game {

namespace {

using engine::Value;

// Custom jobs (1 to 4) show as members.
int jobText(int64_t job) {
    // A job that is neither leader nor deputy falls through to the member text, including values
    // outside the known ones.
    if (job == LegionJobConfig::LEADER_JOB) return LegionWelfareActiveTipPanel::LEADER_TEXT;
    if (job == LegionJobConfig::VICE_LEADER_JOB) return LegionWelfareActiveTipPanel::DEPUTY_TEXT;
    return LegionWelfareActiveTipPanel::MEMBER_TEXT;
}

// The medal of ranks 1 to 3, "" for the others.
std::string medalImage(int64_t rank) {
    // Rank 2 gives ".../medal_2.png"; rank 0, negative ranks and rank 4 give the empty string,
    // which renderRow takes as no medal.
    if (rank < 1 || rank > LegionWelfareActiveTipPanel::MEDALS) return "";
    return "ui/images/legionWelfare/medal_" + std::to_string(rank) + ".png";
}

}  // namespace

void LegionWelfareActiveTipPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    _listView = child<engine::ListView>("listView");
}

void LegionWelfareActiveTipPanel::onShowHandler(const Value& /*data*/) {
    if (_listView) _listView->jumpToTop();
    // Until the answer comes, the rows of the previous drawing stay.
    dispatchEvent(LegionWelfareEvent::WELFARE_INFO_REQ, Value::map());
}

void LegionWelfareActiveTipPanel::updateMenberActivity(const Value& members) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    std::vector<Value> sorted;
    // Sorting works on a separate vector, so the order of the caller's list is left alone.
    for (const Value& member : members.items()) sorted.push_back(member);
    // Lowest rank number first. The sort is stable, so members with equal ranks keep the order in
    // which they were received.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
        return a["activityrank"].asInt() < b["activityrank"].asInt();
    });
    // The list view takes its rows as a Value, so the sorted members are put back into a list.
    Value rows = Value::list();
    for (const Value& member : sorted) rows.push(member);
    setText("tipTxt", getTextWord(TIP_TEXT));
    if (_listView)
        component::ComponentUtils::renderListView(game->uiServices(), _listView, rows, Value(),
                                                  take<&LegionWelfareActiveTipPanel::renderRow>(), false, true, 0);
}

void LegionWelfareActiveTipPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value member = args.at(2);
    const int64_t rank = member["activityrank"].asInt();
    const std::string medal = medalImage(rank);
    // The number gives way to the medal: rank 2 leaves this text empty, rank 4 shows "4".
    setText(row, "rankTxt", medal.empty() ? std::to_string(rank) : "");
    if (auto* image = child<engine::ImageView>(row, "rankImg")) {
        // Set in both directions, so a row drawn again for a lower rank does not keep its old
        // medal.
        image->setVisible(!medal.empty());
        if (!medal.empty()) game->uiServices().textures.updateImageViewFile(image, medal);
    }
    setText(row, "nameTxt", member["name"].asText());
    setText(row, "jobTxt", getTextWord(jobText(member["job"].asInt())));
    setText(row, "valueTxt", framework::StringUtils::formatNumberByK3(Value(member["activityvalue"].asInt())));
    // Alternate rows get the background: 0, 2 and 4 show it, 1 and 3 do not.
    if (auto* bg = child(row, "bgImg")) bg->setVisible(args.at(3).asInt() % 2 == 0);
}

}  // namespace game

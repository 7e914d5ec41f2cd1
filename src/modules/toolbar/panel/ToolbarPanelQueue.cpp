// The toolbar's build and production queue column and the empty-plot notice.
#include <algorithm>

#include "component/UiServices.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/ServerNumbers.h"
#include "game/GameOf.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/toolbar/panel/ToolbarPanel.h"

namespace game {

namespace {

using engine::Value;
using framework::setShown;
namespace P = PlayerPowerDefine;

// Ends in a slash so that a button name can be appended directly.
constexpr const char* COLUMN = "funcPanel1/queuePanel/";

// The production buttons: the buildings each watches and the screen it opens.
struct ProductionButton {
    // Node name below COLUMN. onTheBuildingTouch compares it with the name of the touched widget's
    // parent, so it must match the layout.
    const char* child;
    int buildingType;
    // Indexes of the buildings to watch. Those with a level of 0 are ignored when the button is
    // drawn.
    std::vector<int> indexes;
    // For barrackBtn this is only the first part of the name; onTheBuildingTouch appends the
    // result of barrackSuffix.
    const char* moduleName;
    const char* panelName;
};

// Built once and shared by the drawing and the touch code, so a button added here is handled by
// both.
const std::vector<ProductionButton>& productionButtons() {
    static const std::vector<ProductionButton> buttons = {
        {"barrackBtn", BuildingTypeConfig::BARRACK, {2, 3}, "BarrackModule", "BarrackRecruitPanel"},
        {"scienceBtn",
         BuildingTypeConfig::SCIENCE,
         {12},
         "ScienceMuseumModule",
         "ScienceResearchPanel"},
        {"itemBtn", BuildingTypeConfig::MAKE, {11}, "BarrackModule11_11", "BarrackRecruitPanel"},
    };
    return buttons;
}

}  // namespace

// Adds the three role values that grant builders and passes the sum on with the bounds 0 and
// MAX_BUILDERS. Both the building button and the VIP button use this one number.
int64_t ToolbarPanel::builderCount() {
    GC_PANEL_GUARD(0);
    using framework::ServerNumbers::add;
    return framework::ServerNumbers::shown(
        add(add(roleValue(P::POWER_buildingOnce), roleValue(P::POWER_buildsize)),
            roleValue(P::POWER_buildingBuff)),
        0, MAX_BUILDERS, "builder count");
}

// Redraws the whole queue column, the total on the fold button's dot and the empty-plot notice. A
// flag of 1 adds one to the builder numbers and to the total.
void ToolbarPanel::updateBuildingInfo(const Value& flag) {
    GC_PANEL_GUARD();
    BuildingProxy* buildings = proxy<BuildingProxy>();
    if (!buildings) return;
    const bool bought = flag.asInt() == 1;
    // The render calls below append to this list, so it has to be emptied first. Otherwise old
    // countdowns would stay and update would keep redrawing buttons that no longer need them.
    _CountDownMap.clear();
    int64_t idle = 0;
    for (const ProductionButton& button : productionButtons())
        idle += renderBuildBtn(button.child, button.buildingType, button.indexes);
    idle += renderAllBuildingBtn(bought);

    const std::string vip = std::string(COLUMN) + "vipBuildBtn";
    const int64_t builders = builderCount();
    // The button is offered only while the builder count is below the maximum.
    if (engine::Node* vipButton = getChildByName(vip)) {
        vipButton->setVisible(builders < MAX_BUILDERS);
        if (builders < MAX_BUILDERS) {
            // Reads the row one VIP level above the current one, so the number shown is what the
            // next level would allow.
            const int64_t allowed =
                getView()
                    .services()
                    ->configData()
                    .getConfigById("VipDataConfig", Value(roleValue(P::POWER_vipLevel) + 1))
                    .getInt("bulidqueue");
            // With 4 allowed at the next level and 3 builders now, one is spare: the dot shows 1
            // and the idle total rises by 1. Zero or less hides the dot and adds nothing.
            const int64_t spare = framework::ServerNumbers::sub(allowed, builders);
            setShown(getChildByName(vip + "/dot"), spare > 0);
            setShown(getChildByName(vip + "/numTxt"), spare > 0);
            if (spare > 0) {
                setText(vip + "/numTxt", std::to_string(spare));
                idle += spare;
            }
        }
    }
    // Example: 2 idle production buildings, 1 free builder and 1 spare from the next VIP level
    // give 4, or 5 with the flag set. At zero the text is emptied.
    const int64_t total = idle + (bought ? 1 : 0);
    setText("funcPanel1/buildBtnDot/dotNum", total > 0 ? std::to_string(total) : "");

    // Above this level registerEventButtons has removed the children of funcPanel2, so there is no
    // notice to update.
    if (roleValue(P::POWER_level) > HELPER_MAX_LEVEL) return;
    const auto* plots = buildings->getOneTypeBuildingInfo(0);
    setShown(getChildByName("funcPanel2/noticePanel"), plots && !plots->empty());
}

// Draws one production button and returns how many of its open buildings are idle. If at least one
// is idle the button shows busy and open counts; if all are busy it shows the shortest remaining
// time and registers it for update.
int64_t ToolbarPanel::renderBuildBtn(const std::string& child, int buildingType,
                                     const std::vector<int>& indexes) {
    GC_PANEL_GUARD(0);
    BuildingProxy* buildings = proxy<BuildingProxy>();
    const std::string path = COLUMN + child;
    std::vector<int> open;
    for (int index : indexes)
        if (buildings && buildings->getBuildingLevel(buildingType, index) > 0)
            open.push_back(index);
    // onTheBuildingTouch reads this property from the parent of the touched widget to decide
    // between opening a screen and showing a message.
    for (const char* node : {"", "/btn"})
        if (engine::Node* n = getChildByName(path + node)) n->setProperty("isOpen", !open.empty());
    // A missing proxy also leaves this list empty, so the return here keeps the loop below from
    // using a null pointer.
    if (open.empty()) {
        setShown(getChildByName(path + "/numTxt"), false);
        setShown(getChildByName(path + "/dot"), false);
        return 0;
    }
    int64_t busy = 0;
    std::optional<CountDown> first;
    int64_t firstRemain = 0;
    for (int index : open) {
        // Holds the production line of this building that will finish first. It stays empty when
        // the building has nothing running.
        std::optional<std::pair<int64_t, int64_t>> running;  // (remaining, order)
        for (const Value& line :
             buildings->getBuildingInfo(buildingType, index)["productionInfos"].items()) {
            if (line["state"].asInt() != 1) continue;
            const int64_t order = line["order"].asInt();
            const int64_t remain = buildings->getBuildingProLineReTime(index, order);
            // A line that never ends is not counted as work, so a building with only such lines is
            // treated as idle.
            if (remain >= NEVER_ENDS_SECONDS) continue;
            if (!running || remain < running->first) running = std::make_pair(remain, order);
        }
        if (!running) continue;
        ++busy;
        // On a tie the later building wins.
        if (!first || running->first <= firstRemain) {
            // Keeps the building index and the line order along with the time, since update needs
            // both to ask for the remaining time again.
            first = CountDown{child, buildingType, index, running->second};
            firstRemain = running->first;
        }
    }
    // With two open barracks and one of them busy, this gives 1 and the button shows 1 and 2. With
    // both busy and 60 and 45 seconds left, it gives 0 and the button counts down from 45.
    const int64_t idle = static_cast<int64_t>(open.size()) - busy;
    setShown(getChildByName(path + "/numTxt"), idle > 0);
    setShown(getChildByName(path + "/dot"), idle > 0);
    if (idle > 0) {
        setText(path + "/numTxt", std::to_string(idle));
        showCounts(child, busy, static_cast<int64_t>(open.size()));
    } else if (first) {
        _CountDownMap.push_back(*first);
        showTimeStringByImg(child, firstRemain);
    }
    return idle;
}

// Draws the builder button and returns the number of free builders. While one is free it shows
// upgrades and builders, otherwise the remaining time of the upgrade named in the summary.
int64_t ToolbarPanel::renderAllBuildingBtn(bool bought) {
    GC_PANEL_GUARD(0);
    BuildingProxy* buildings = proxy<BuildingProxy>();
    if (!buildings) return 0;
    const std::string child = "buildingBtn";
    const std::string path = COLUMN + child;
    const int64_t builders = builderCount();
    const BuildingProxy::UpgradeSummary upgrading = buildings->buildingLvNum();
    // With 3 builders and 1 upgrade this is 2. When bought is set the button shows 3 free and
    // counts of 1 and 4, but 2 is still returned, because updateBuildingInfo adds the extra one
    // itself.
    const int64_t free = builders - upgrading.count;
    setShown(getChildByName(path + "/dot"), free > 0);
    setText(path + "/numTxt", free > 0 ? std::to_string(free + (bought ? 1 : 0)) : "");
    setShown(getChildByName(path + "/numTxt"), free > 0);
    if (free > 0) {
        showCounts(child, upgrading.count, builders + (bought ? 1 : 0));
    } else if (upgrading.buildingType >= 0) {
        // The order is left empty on purpose: update takes that as a sign to ask for the upgrade
        // time instead of a production line.
        _CountDownMap.push_back(CountDown{child, upgrading.buildingType, upgrading.index, {}});
        showTimeStringByImg(
            child, buildings->getBuildingUpReTime(upgrading.buildingType, upgrading.index));
    }
    return free;
}

// Switches a button to its two counts and hides the time nodes. It is the counterpart of
// showTimeStringByImg, which hides the counts, so the two displays do not overlap.
void ToolbarPanel::showCounts(const std::string& child, int64_t left, int64_t right) {
    GC_PANEL_GUARD();
    const std::string path = COLUMN + child;
    setText(path + "/stateLTxt", std::to_string(left));
    setText(path + "/stateRTxt", std::to_string(right));
    for (const char* node : {"/stateLTxt", "/stateLineImg", "/stateRTxt"})
        setShown(getChildByName(path + node), true);
    for (const char* node : {"/stateTime1", "/stateTime2", "/stateImg1", "/stateImg2"})
        setShown(getChildByName(path + node), false);
}

// Switches a button to a remaining time, drawn as one or two numbers each followed by a unit
// picture. It runs again on each update for the entries of _CountDownMap.
void ToolbarPanel::showTimeStringByImg(const std::string& child, int64_t seconds) {
    GC_PANEL_GUARD();
    const std::string path = COLUMN + child;
    engine::Node* holder = getChildByName(path);
    auto* left = dynamic_cast<engine::Text*>(getChildByName(path + "/stateLTxt"));
    auto* right = dynamic_cast<engine::Text*>(getChildByName(path + "/stateRTxt"));
    auto* line = dynamic_cast<engine::ImageView*>(getChildByName(path + "/stateLineImg"));
    Game* game = gameOf(getView().getState());
    if (!holder || !left || !right || !line || !game) return;
    // The time nodes are copies of the count texts and the line image, made on first use. The
    // property on the button records this, so the repeated calls from update reuse them.
    if (!holder->getProperty("hasTimeClones").asBool()) {
        const std::pair<const char*, engine::Widget*> models[] = {
            {"stateTime1", left}, {"stateTime2", right}, {"stateImg1", line}, {"stateImg2", line}};
        for (const auto& [name, model] : models) {
            engine::RefPtr<engine::Widget> copy = model->clone();
            // Each copy needs its new name before it is used, because the code below and
            // showCounts find it by that name.
            copy->setName(name);
            holder->addChild(copy);
        }
        holder->setProperty("hasTimeClones", true);
    }
    for (engine::Widget* w :
         {static_cast<engine::Widget*>(left), static_cast<engine::Widget*>(line),
          static_cast<engine::Widget*>(right)})
        w->setVisible(false);

    // 93784 seconds give 1 day, 2 hours and 3 minutes, and the display shows 1 D and 2 H.
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds % 86400 / 3600;
    const int64_t minutes = seconds % 3600 / 60;
    // At most the two largest units are shown. 3600 seconds give 1 H and 0 M, 125 give 2 M and 5
    // S, and 45 give only 45 S.
    std::vector<std::pair<int64_t, const char*>> pairs;
    if (days > 0) {
        pairs = {{days, "D"}, {hours, "H"}};
    } else if (hours > 0) {
        pairs = {{hours, "H"}, {minutes, "M"}};
    } else {
        if (minutes > 0) pairs.push_back({minutes, "M"});
        pairs.push_back({seconds % 60, "S"});
    }
    const double c = holder->getContentSize().width / 2;
    const double y = left->getPositionY();
    // Both slots are visited even for a single pair, so that the second is hidden when the time
    // drops from 1 M 0 S to 59 S.
    for (std::size_t i = 0; i < 2; ++i) {
        auto* number = dynamic_cast<engine::Text*>(
            getChildByName(path + "/stateTime" + std::to_string(i + 1)));
        auto* unit = dynamic_cast<engine::ImageView*>(
            getChildByName(path + "/stateImg" + std::to_string(i + 1)));
        if (!number || !unit) continue;
        const bool used = i < pairs.size();
        number->setVisible(used);
        unit->setVisible(used);
        if (!used) continue;
        number->setString(std::to_string(pairs[i].first));
        // The size of the new picture is needed at once, both for the node and for placing the
        // number beside it.
        const engine::Size unitSize = game->uiServices().textures.updateImageView(
            unit, std::string("images/common/") + pairs[i].second + ".png");
        unit->setContentSize(unitSize);
        // Measured after the string is set, because the second unit is placed right behind its
        // number.
        const double numberWidth = number->getMeasuredSize().width;
        if (pairs.size() == 1) {
            // A single pair meets at the middle: the number ends there and the unit begins there.
            number->setAnchorPoint({1, 0.5});
            number->setPosition(c, y);
            unit->setAnchorPoint({0, 0.5});
            unit->setPosition(c, y);
        } else if (i == 0) {
            // The first of two pairs ends at the middle. With the middle at 50 and a unit 10 wide,
            // the number ends at 40 and the unit fills 40 to 50.
            number->setAnchorPoint({1, 0.5});
            number->setPosition(c - unitSize.width, y);
            unit->setAnchorPoint({1, 0.5});
            unit->setPosition(c, y);
        } else {
            // The second pair starts at the middle. With the middle at 50 and a number 20 wide,
            // the number fills 50 to 70 and the unit starts at 70.
            number->setAnchorPoint({0, 0.5});
            number->setPosition(c, y);
            unit->setAnchorPoint({0, 0.5});
            unit->setPosition(c + numberWidth, y);
        }
    }
}

// Refreshes the countdowns, the chat line and the boom tip. The elapsed time is ignored and
// chatLineTick counts calls, so the call rate decides how long a chat line stays.
void ToolbarPanel::update(int /*ms*/) {
    GC_PANEL_GUARD();
    if (BuildingProxy* buildings = proxy<BuildingProxy>()) {
        // Asks the proxy for the time again rather than counting down locally. Entries stay in the
        // list until updateBuildingInfo rebuilds it, so this loop only redraws.
        for (const CountDown& entry : _CountDownMap) {
            const int64_t remain =
                entry.order ? buildings->getBuildingProLineReTime(entry.index, *entry.order)
                            : buildings->getBuildingUpReTime(entry.buildingType, entry.index);
            showTimeStringByImg(entry.child, remain);
        }
    }
    chatLineTick();
    updateFanrong();
}

// Chooses which of the two barracks to open and returns the ending of its module name. More free
// slots win, then the higher level, and a full tie goes to building 2. Without the proxy it is
// also building 2.
std::string ToolbarPanel::barrackSuffix() {
    GC_PANEL_GUARD(std::string("9_2"));
    BuildingProxy* buildings = proxy<BuildingProxy>();
    if (!buildings) return "9_2";
    // Free slots are the capacity minus the entries in the production list, so a capacity of 3
    // with 1 entry gives 2.
    auto freeSlots = [buildings](int index) {
        const Value record = buildings->getBuildingInfo(BuildingTypeConfig::BARRACK, index);
        return record["productNum"].asInt() -
               static_cast<int64_t>(record["productionInfos"].size());
    };
    const int64_t second = freeSlots(2);
    const int64_t third = freeSlots(3);
    if (third < second) return "9_2";
    if (third == second)
        return buildings->getBuildingLevel(BuildingTypeConfig::BARRACK, 2) >=
                       buildings->getBuildingLevel(BuildingTypeConfig::BARRACK, 3)
                   ? "9_2"
                   : "9_3";
    // Here building 3 has more free slots, but it is chosen only if it is open.
    return buildings->isBuildingOpen(BuildingTypeConfig::BARRACK, 3, true) ? "9_3" : "9_2";
}

// Finds the button through the parent of the touched widget, because the touch lands on a child
// such as "btn" while the name and the isOpen property are read from the button itself.
void ToolbarPanel::onTheBuildingTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    engine::Node* child = sender ? sender->getParent() : nullptr;
    BuildingProxy* buildings = proxy<BuildingProxy>();
    Game* game = gameOf(getView().getState());
    if (!child || !buildings || !game) return;
    const std::string name = child->getName();

    if (name == "vipBuildBtn") {
        buildings->buyVipBuilding();
        return;
    }
    if (name == "buildingBtn") {
        game->moduleJumpManager().jump("PersonInfoModule", std::string("PersonInfoBuildPanel"));
        return;
    }
    for (const ProductionButton& button : productionButtons()) {
        if (name != button.child) continue;
        // Relies on renderBuildBtn having set the property. A closed workshop or science building
        // gives a message, while closed barracks return without one.
        if (!child->getProperty("isOpen").asBool()) {
            if (name == "itemBtn") showSysMessage(getTextWord(NO_WORKSHOP_TEXT));
            if (name == "scienceBtn") showSysMessage(getTextWord(NO_SCIENCE_TEXT));
            return;
        }
        // Only the barracks get a suffix: "BarrackModule" with "9_3" becomes "BarrackModule9_3".
        // The other names are used as they stand.
        const std::string target =
            name == "barrackBtn" ? button.moduleName + barrackSuffix() : button.moduleName;
        game->moduleJumpManager().jump(target, std::string(button.panelName));
        return;
    }
}

void ToolbarPanel::onbuildBtnTouch() {
    GC_PANEL_GUARD();
    engine::Node* fold = getChildByName("funcPanel1/buildBtn");
    engine::Node* column = getChildByName("funcPanel1/queuePanel");
    if (!fold || !column) return;
    // A missing property counts as unfolded, so the first tap folds the column.
    const bool unfold = !fold->getProperty("isVisible").asBool(true);
    fold->setProperty("isVisible", unfold);
    // Mirrors the button horizontally so that it shows which state the column is in.
    fold->setScaleX(unfold ? 1 : -1);
    framework::NodeUtils::queueShowAction(column, unfold, "y");
}

// Any touch handled here hides the notice. Only the one named Button_2 also starts the guide for
// empty plots.
void ToolbarPanel::touchNoticTip(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (sender && sender->getName() == "Button_2") {
        if (framework::GameStateInterface* state = getView().getState())
            state->triggerGuide(EMPTY_PLOT_GUIDE, true);
    }
    // This hides the notice only for now: updateBuildingInfo shows it again while the proxy still
    // reports such plots.
    setShown(getChildByName("funcPanel2/noticePanel"), false);
}

}  // namespace game

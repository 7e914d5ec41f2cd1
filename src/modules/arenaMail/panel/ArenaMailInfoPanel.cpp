/*
 * Builds a report's detail by cloning hidden template widgets into one list, from top to bottom:
 * header, attacker with losses, defender with losses, then rewards. onUpdateData stores the detail
 * and the shared flag before it rebuilds the list, because addHeader, the button handlers and
 * hideDetail read those fields. The type steers the layout: 1 is a fight the player started, 2 one
 * they defended, and 3 is titled with both names and has no rewards. Closing and deleting both end
 * in hideDetail, which marks the report read.
 */
#include "modules/arenaMail/panel/ArenaMailInfoPanel.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "game/GameOf.h"
#include "game/const/ChatShareType.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/ArenaProxy.h"
#include "modules/arenaMail/event/ArenaMailEvent.h"
#include "modules/arenaMail/panel/ArenaMailListPanel.h"
#include "modules/arenaMail/view/ArenaMailView.h"

namespace game {

using engine::Value;

namespace {

constexpr int YOU_ATTACKED_TEXT = 200005;
constexpr int ATTACKED_FIRST_TEXT = 200006;
constexpr int ATTACKED_LAST_TEXT = 200007;
constexpr int DEFENDED_LOST_TEXT = 200008;
constexpr int DEFENDED_WON_TEXT = 200009;
constexpr int WON_TEXT = 200003;
constexpr int LOST_TEXT = 200004;
constexpr int FIRST_TEXT = 200010;
constexpr int ONE_SIDE_NOTE = 200011;
constexpr int ATTACKER_NOTHING_NOTE = 200012;
constexpr int DEFENDER_NOTHING_NOTE = 200013;

// The losses of a `lost` list, one count per type in first-seen order.
std::vector<std::pair<int64_t, int64_t>> sumLosses(const Value& lost) {
    std::vector<std::pair<int64_t, int64_t>> sums;
    for (const Value& entry : lost.items()) {
        const int64_t type = entry["typeid"].asInt();
        // A linear search keeps the first-seen order: entries (type 7, num 2), (9, 1), (7, 3)
        // become (7, 5), (9, 1).
        auto it = std::find_if(sums.begin(), sums.end(), [type](const auto& s) { return s.first == type; });
        if (it == sums.end()) {
            sums.emplace_back(type, entry["num"].asInt());
        } else {
            it->second += entry["num"].asInt();
        }
    }
    return sums;
}

}  // namespace

void ArenaMailInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::BLACKFULL);
    setTitle(true, TITLE_IMAGE, true);
    _listView = child<engine::ListView>("ListView_1");
    // The five blocks are only templates for addBlock, so the originals stay hidden.
    for (const char* name : {"headPanel", "attackPanel", "protectPanel", "lostPanel", "rewardPanel"}) {
        if (engine::Widget* model = child(name)) model->setVisible(false);
    }
}

void ArenaMailInfoPanel::registerEvents() {
    addTouchEventListener(child("downPanel/replayBtn"), take<&ArenaMailInfoPanel::onReplayBtn>());
    addTouchEventListener(child("downPanel/shareBtn"), take<&ArenaMailInfoPanel::onShareBtn>());
    addTouchEventListener(child("downPanel/deleteBtn"), take<&ArenaMailInfoPanel::onDeleteBtn>());
}

// Clones a template to the end of the list, so call order is display order. The local reference
// ends with the method; callers get a plain pointer and rely on the list to keep the block alive.
// Null means the template or the list is absent.
engine::Widget* ArenaMailInfoPanel::addBlock(const std::string& templateName) {
    GC_PANEL_GUARD(nullptr);
    engine::Widget* model = child(templateName);
    if (!model || !_listView) return nullptr;
    engine::RefPtr<engine::Widget> block = model->clone();
    block->setVisible(true);
    _listView->pushBackCustomItem(block);
    return block.get();
}

void ArenaMailInfoPanel::onUpdateData(const Value& detail, bool shared) {
    GC_PANEL_GUARD();
    _detail = detail;
    _shared = shared;
    const int64_t type = detail["type"].asInt();
    if (auto* share = child<engine::Button>("downPanel/shareBtn")) {
        share->setEnabled(type != 3 && !shared);
        share->setBright(type != 3 && !shared);
    }
    auto* remove = child<engine::Button>("downPanel/deleteBtn");
    if (remove) {
        // A shared report greys the delete button, while type 3 removes it from sight.
        remove->setEnabled(!shared);
        remove->setBright(!shared);
        remove->setVisible(type != 3);
    }
    // Blocks are appended, so without this the previous report's would stay above the new ones.
    if (_listView) _listView->removeAllItems();
    addHeader();
    const Value attack = detail["attack"], protect = detail["protect"];
    const bool attackLost = !attack["lost"].empty(), protectLost = !protect["lost"].empty();
    // A side with losses gets no note. If only the attacker has losses, attackNote is 0 and
    // protectNote is ONE_SIDE_NOTE; if neither has, each side gets its own NOTHING note.
    const int attackNote = attackLost ? 0 : (protectLost ? ONE_SIDE_NOTE : ATTACKER_NOTHING_NOTE);
    const int protectNote = protectLost ? 0 : (attackLost ? ONE_SIDE_NOTE : DEFENDER_NOTHING_NOTE);
    // A first value of 0 marks the attacker and 1 the defender; any other marks neither.
    addSide("attackPanel", attack, detail["first"].asInt() == 0, attackNote);
    if (attackLost) addLosses(attack["lost"]);
    addSide("protectPanel", protect, detail["first"].asInt() == 1, protectNote);
    if (protectLost) addLosses(protect["lost"]);
    if (type != 3) addRewards(detail["reward"]);
}

void ArenaMailInfoPanel::addHeader() {
    GC_PANEL_GUARD();
    engine::Widget* block = addBlock("headPanel");
    if (!block) return;
    const int64_t type = _detail["type"].asInt();
    const std::string attacker = _detail["attack"]["name"].asText();
    const std::string defender = _detail["protect"]["name"].asText();
    std::string title;
    if (type == 3) {
        title = attacker + " vs " + defender;
    } else if (type == 1) {
        title = getTextWord(YOU_ATTACKED_TEXT) + defender;
    } else {
        title = getTextWord(ATTACKED_FIRST_TEXT) + attacker + getTextWord(ATTACKED_LAST_TEXT);
    }
    setText(block, "titleTxt", title);
    const bool one = _detail["result"].asInt() == 1;
    // For type 2 a result of 1 reads as a lost defence; for types 1 and 3 the same 1 reads as won,
    // being the attacker's view.
    const int result = type == 2 ? (one ? DEFENDED_LOST_TEXT : DEFENDED_WON_TEXT) : (one ? WON_TEXT : LOST_TEXT);
    setText(block, "resultTxt", getTextWord(result));
    setText(block, "timeTxt", arenaReportTime(_detail["time"].asInt()));
}

void ArenaMailInfoPanel::addSide(const char* templateName, const Value& side, bool first, int note) {
    GC_PANEL_GUARD();
    engine::Widget* block = addBlock(templateName);
    if (!block) return;
    // The parts are joined without spaces: name A, vip 3 and team T give AVIP3(T), followed by
    // FIRST_TEXT for the side marked first. Vip 0 and an empty team add nothing.
    std::string line = side["name"].asText();
    if (side["vip"].asInt() > 0) line += "VIP" + std::to_string(side["vip"].asInt());
    if (!side["team"].asText().empty()) line += "(" + side["team"].asText() + ")";
    if (first) line += getTextWord(FIRST_TEXT);
    setText(block, "nameTxt", line);
    const bool hasBoss = !side["boss"].asText().empty();
    const bool hasSkill = !side["bossSkill"].asText().empty();
    if (engine::Widget* boss = child(block, "bossPanel")) boss->setVisible(hasBoss);
    if (engine::Widget* none = child(block, "noBoss")) none->setVisible(!hasBoss);
    if (hasBoss) {
        setText(block, "bossPanel/bossTxt", side["boss"].asText());
        setText(block, "bossPanel/skillTxt", hasSkill ? side["bossSkill"].asText() : "");
        if (auto* icon = child<engine::ImageView>(block, "bossPanel/skillImg")) {
            icon->setVisible(hasSkill);
            if (Game* game = gameOf(getView().getState()))
                game->uiServices().textures.updateImageView(icon, SKILL_IMAGE);
        }
    }
    if (engine::Widget* noteText = child(block, "noteTxt")) {
        noteText->setVisible(note != 0);
        if (note != 0) setText(block, "noteTxt", getTextWord(note));
    }
}

void ArenaMailInfoPanel::addLosses(const Value& lost) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    ConfigDataManager& config = game->services().configData();
    const auto sums = sumLosses(lost);
    engine::Widget* block = nullptr;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // Cells count from 1: index 0 is cell 1, and index LOSS_CELLS wraps to cell 1 again, which
        // starts the next block.
        const int cell = static_cast<int>(i % LOSS_CELLS) + 1;
        if (cell == 1) {
            block = addBlock("lostPanel");
            if (!block) return;
            // All cells start hidden so that a last row only partly filled shows no template
            // content.
            for (int k = 1; k <= LOSS_CELLS; ++k) {
                if (engine::Widget* c = child(block, "cell" + std::to_string(k))) c->setVisible(false);
            }
        }
        engine::Widget* target = child(block, "cell" + std::to_string(cell));
        if (!target) continue;
        target->setVisible(true);
        const auto [type, num] = sums[i];
        // Types below MONSTER_TYPES are looked up as arms, the rest as monsters; either row leads
        // through its model to the picture number in ModelGroConfig.
        const ConfigRow row = config.getConfigById(type < MONSTER_TYPES ? "ArmKindsConfig" : "MonsterConfig", type);
        setText(target, "nameTxt", row.getText("name"));
        // A loss of 5 is shown as -5, while 0 stays 0.
        setText(target, "numTxt", std::to_string(0 - num));
        if (auto* picture = child<engine::ImageView>(target, "img")) {
            const int64_t model = config.getConfigById("ModelGroConfig", row.get("model")).getInt("modelID");
            game->uiServices().textures.updateImageView(picture, "images/barrackIcon/" + std::to_string(model) + ".png");
            picture->setScale(LOSS_PICTURE_SCALE);
        }
    }
}

// Adds one block with at most REWARD_CELLS rewards; entries past that are not drawn, and cells
// without a reward are hidden.
void ArenaMailInfoPanel::addRewards(const Value& rewards) {
    GC_PANEL_GUARD();
    engine::Widget* block = addBlock("rewardPanel");
    Game* game = gameOf(getView().getState());
    if (!block || !game) return;
    ConfigDataManager& config = game->services().configData();
    for (int k = 1; k <= REWARD_CELLS; ++k) {
        engine::Widget* cell = child(block, "reward" + std::to_string(k));
        if (!cell) continue;
        const Value reward = rewards.at(static_cast<std::size_t>(k - 1));
        cell->setVisible(reward.isMap());
        if (!reward.isMap()) continue;
        // Power and typeid together pick the subject, which supplies name, quality colour and
        // icon; the amount comes from the reward itself.
        const Value subject = config.getConfigByPowerAndID(reward["power"].asInt(), reward["typeid"]);
        if (auto* name = child<engine::Text>(cell, "nameTxt")) {
            name->setString(subject["name"].asText());
            if (auto colour = framework::ColorUtils::getColorByQuality(subject["color"].asInt32())) {
                name->setTextColor({colour->r, colour->g, colour->b, 255});
            }
        }
        setText(cell, "numTxt", std::to_string(reward["num"].asInt()));
        if (auto* icon = child<engine::ImageView>(cell, "iconImg"))
            game->uiServices().textures.updateImageView(icon, subject["url"].asText());
        if (auto* frame = child<engine::ImageView>(cell, "frameImg"))
            game->uiServices().textures.updateImageView(frame, REWARD_FRAME);
    }
}

void ArenaMailInfoPanel::onReplayBtn() {
    GC_PANEL_GUARD();
    dispatchEvent(ArenaMailEvent::FIGHT_AGAIN_REQ, Value::map({{"battleId", _detail["battleId"]}}));
}

void ArenaMailInfoPanel::onShareBtn() {
    GC_PANEL_GUARD();
    auto* button = child("downPanel/shareBtn");
    Game* game = gameOf(getView().getState());
    if (!button || !game) return;
    // Made on the first press and reused until finalize.
    if (!_share)
        _share = engine::make<component::UISharePanel>(game->uiServices(), *game,
                                                       getLayer(std::string(ModuleLayer::UI_TOP_LAYER)));
    _share->showPanel(button, Value::map({{"type", ChatShareType::ARENA_TYPE}, {"id", _detail["id"]}}));
    if (engine::Widget* box = _share->getSharePanel()) box->setPositionX(box->getPositionX() + SHARE_SHIFT);
}

void ArenaMailInfoPanel::finalize() {
    // The share panel is held here and finalized before the base class, if a press ever made it.
    if (_share) _share->finalize();
    _share = nullptr;
    BasicPanel::finalize();
}

void ArenaMailInfoPanel::onDeleteBtn() {
    GC_PANEL_GUARD();
    // The request takes a list of ids even for one report. It goes out before hideDetail, which
    // still needs _detail to mark the report read.
    dispatchEvent(ArenaMailEvent::DELETE_MAILS_REQ, Value::map({{"id", Value::list({_detail["id"]})}}));
    hideDetail();
}

void ArenaMailInfoPanel::onClosePanelHandler() { hideDetail(); }

// Common end of closing and deleting. The report is marked read here, on leaving, and the view is
// told only when the proxy answers true.
void ArenaMailInfoPanel::hideDetail() {
    GC_PANEL_GUARD();
    hide();
    auto& view = static_cast<ArenaMailView&>(getView());
    const int64_t type = _detail["type"].asInt();
    auto* arena = proxy<ArenaProxy>();
    if (arena && arena->onSetMailIsRead(type, _detail["id"])) view.onMailRead(type);
    // A shared report was opened alone, with no list behind it, so closing it hides the whole
    // module.
    if (_shared) view.hideModuleHandler();
}

}  // namespace game

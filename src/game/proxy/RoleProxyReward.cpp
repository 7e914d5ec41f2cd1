// The reward push: how its gains are shown, decided before anything is
// applied so that every gain is measured against what the player owned
// before it, then the attribute changes and the hand-over of its lists.
#include <algorithm>
#include <memory>

#include "component/GameUiKit.h"
#include "component/UIGetProp.h"
#include "component/UIGuideRewardWithAct.h"
#include "component/UIIcon.h"
#include "component/UIMovieClip.h"
#include "component/UIRewardWithAct.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Text.h"

#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "framework/module/GameStateInterface.h"
#include "framework/utils/ColorUtils.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PresentationTunings.h"
#include "game/events/AppEvent.h"
#include "game/manager/AudioManager.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/manager/access/ConsigliereAccess.h"
#include "game/manager/access/EquipAccess.h"
#include "game/manager/access/HeroAccess.h"
#include "game/manager/access/PartsAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
namespace G = GamePowerConfig;

namespace {

// The push's lists in presentation order, with the reward kind each shows as.
struct PushList {
    // Key of the list in the push.
    const char* field;
    // Reward kind; it also selects how getPresentationList works out the gain.
    int power;
};
// The order here is the order in which gains fly. The push's generals and adviserInfos are not in
// the table, so handOverLists passes them on without any gain being shown.
constexpr PushList GOODS_LISTS[] = {
    {"soldierList", G::Soldier}, {"itemList", G::Item}, {"odpInfos", G::OrdnanceFragment},
    {"equipinfos", G::General},  {"heros", G::Hero},    {"odInfos", G::Ordnance}};

// True when the table has a row for the module. The tables used here list exclusions, so callers
// negate the result.
bool listedIn(ConfigDataManager& config, std::string_view table, const std::string& module) {
    return !config.getInfoFindByOneKey(table, "module", Value(module)).isNull();
}

// A missing, non-list or empty value all count as absent, which keeps handOverLists from calling
// an updater with nothing to apply.
bool present(const Value& list) { return list.isList() && !list.empty(); }

}  // namespace

// A ControlshowConfig row for the type decides alone. Without one, the module now on screen
// decides, through three tables of modules that suppress an effect.
RoleProxy::Presentation RoleProxy::getPresentation(int64_t gettype) {
    Presentation shown;
    if (!getGame()) return shown;
    ConfigDataManager& config = getGame()->services().configData();
    ConfigRow row = config.getConfigById("ControlshowConfig", gettype);
    if (row) {
        // Despite the column names, a 1 in nofly or nopop turns the effect on.
        shown.flies = row.getInt("nofly") == 1;
        shown.popup = row.getInt("nopop") == 1;
        // The guide reward has its own panel, so the flight to the bag stays off for it whatever
        // the row says.
        shown.bagFly = row.getInt("effect") != 0 && gettype != GUIDE_REWARD_TYPE;
        shown.guidePanel = gettype == GUIDE_REWARD_TYPE;
        return shown;
    }
    const std::string module = getCurShowModuleName();
    // An empty list stops nothing, which listedIn gives for free.
    shown.flies = !listedIn(config, "NoFlyModuleConfig", module);
    shown.popup = !listedIn(config, "ItemshowConfig", module);
    shown.bagFly = !listedIn(config, "ItemflyConfig", module);
    return shown;
}

// Builds records of power, num and typeid, where num is the gain and not the total. The push
// carries new totals, so an item sent with 12 while 9 are owned gives 3. A gain can be zero or
// negative; onBagFreshFly and mergeRewards drop those.
Value RoleProxy::getPresentationList(const Value& push, bool withDiffs) const {
    Value records = Value::list();
    auto* hero = proxy<HeroAccess>();
    auto* parts = proxy<PartsAccess>();
    ConfigDataManager* config = getGame() ? &getGame()->services().configData() : nullptr;
    if (!config) return records;
    auto add = [&](const Value& entry, int power) {
        // Heroes carry their type under heroId, the other kinds under typeid.
        const int64_t typeId = power == G::Hero ? entry["heroId"].asInt() : entry["typeid"].asInt();
        // FlyGoodsConfig works as a list of what may be shown. A kind and type without a row gets
        // no record, and so appears neither in the flight nor in a panel.
        if (config->getInfosFilterByTwoKey("FlyGoodsConfig", "powertype", power, "typeID", typeId)
                .empty())
            return;
        int64_t num = 0;
        switch (power) {
            case G::Soldier:
            case G::Item:
            case G::OrdnanceFragment:
                num = entry["num"].asInt() - getRolePowerValue(power, typeId);
                break;
            case G::Resource:
                // Entries of diffs hold the new total under value instead of num.
                num = entry["value"].asInt() - getRolePowerValue(power, typeId);
                break;
            case G::Hero: {
                // Only an experience card can be owned already; any other hero counts as new.
                const bool owned = hero && hero->isExpCar(typeId) &&
                                   hero->getAllHeroData().has(std::to_string(typeId));
                num = owned ? 0 : 1;
                break;
            }
            default: {
                // These entries are single pieces with their own id, not counts. One whose id is
                // already known is an update and gains 0; otherwise it gains 1.
                bool owned = false;
                if (parts) {
                    for (const Value& o : parts->getAllData().items())
                        owned = owned || o["id"] == entry["id"];
                }
                num = owned ? 0 : 1;
            }
        }
        records.push(Value::map({{"power", power}, {"num", num}, {"typeid", typeId}}));
    };
    for (const PushList& list : GOODS_LISTS) {
        for (const Value& entry : push[list.field].items()) add(entry, list.power);
    }
    // Resource changes are asked for only by the panels; the single flights leave them out.
    if (withDiffs) {
        for (const Value& pair : push["diffs"].items()) add(pair, G::Resource);
    }
    return records;
}

void RoleProxy::onTriggerNet20007Resp(const Value& data) {
    const int64_t gettype = data["gettype"].asInt();
    const Presentation shown = getPresentation(gettype);
    if (shown.guidePanel) showGuideRewardPanel();
    if (shown.flies) onBagFreshFly(getPresentationList(data, false));
    if (shown.popup || shown.bagFly) showRewardPanel(getPresentationList(data, true), shown);
    // Both record lists have to be built above this point. After the hand-over, an item total of
    // 12 would be compared with 12 and its gain would vanish.
    if (data.has("diffs")) applyDiffs(data["diffs"]);
    handOverLists(data);
    sendNotification(AppEvent::PROXY_UPDATE_BUFF_NUM);
}

// Queues one flight per positive gain. The effect queue runs playGainFly for each, and that method
// hands the turn on through completeEffect.
void RoleProxy::onBagFreshFly(const Value& records) {
    auto* game = getGame();
    if (!game) return;
    int sequence = 0;
    for (const Value& record : records.items()) {
        if (record["num"].asInt() <= 0) continue;
        // The sequence advances only for gains that are shown, so skipped records leave no gap in
        // the starting positions.
        const engine::Vec2 at = RewardActionConfig::startPosition(sequence++);
        // The position is written to a clone, which leaves the caller's record as it was.
        Value fly = record.clone();
        fly.set("x", at.x);
        fly.set("y", at.y);
        game->effectQueueManager().addEffect(
            EffectQueueType::GET_REWARD, engine::Callback::of<&RoleProxy::playGainFly>(this), fly);
    }
}

// Shows one gain as an icon, a green amount and a shine that rise together on one node. Its turn
// in the queue ends by timer, not when the rise ends.
void RoleProxy::playGainFly(const Value& fly) {
    auto* game = getGame();
    if (!game) return;
    framework::logger::info("gain fly %d/%d +%d at %d,%d", fly["power"].asInt(),
                            fly["typeid"].asInt(), fly["num"].asInt(), fly["x"].asInt(),
                            fly["y"].asInt());
    game->audioManager().playEffect("yx_item");
    engine::Node* layer = getCurGameLayer(std::string(ModuleLayer::UI_POP_LAYER));
    // With no layer to draw on, the turn is given back at once so that the gains behind this one
    // are not held up.
    if (!layer) {
        game->effectQueueManager().completeEffect();
        return;
    }
    auto node = engine::make<engine::Node>();
    engine::RefPtr<component::UIIcon> icon;
    // Without UI services the gain still flies with its amount and shine; only the icon is
    // missing, which the clean-up step allows for. The icon is given a num of 1 because the text
    // beside it shows the amount.
    if (component::UiServices* services = uiServices()) {
        icon = engine::make<component::UIIcon>(
            *services, node.get(),
            Value::map({{"power", fly["power"]}, {"typeid", fly["typeid"]}, {"num", 1}}));
        icon->setTouchEnabled(false);
        icon->setScale(RewardActionConfig::ICON_SCALE);
    }
    auto gain = engine::Text::create("+" + std::to_string(fly["num"].asInt()), "",
                                     RewardActionConfig::FONT_SIZE);
    gain->setColor(framework::ColorUtils::wordGreenColor);
    gain->setPosition({RewardActionConfig::DISTANCE, 0});
    node->addChild(gain);
    auto shine = std::make_shared<component::UIMovieClip>("baoshi_white", 0.06);
    shine->setParent(node.get());
    shine->play();
    node->setPosition({fly["x"].asReal(), fly["y"].asReal()});
    // Hidden until the delay in the sequence has passed, so the node can join the layer now
    // without appearing early.
    node->setVisible(false);
    layer->addChild(node);
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(RewardActionConfig::INTERVAL_TIME), engine::Show::create(),
        engine::MoveBy::create(RewardActionConfig::FLY_TIME, {0, RewardActionConfig::FLY_HIGHT}),
        // The clip and the icon live as long as the node they stand on.
        engine::CallFunc::create(
            engine::Callback::bind(node.get(), [risen = node.get(), shine, icon] {
                // The clip and the icon are finalized while their node is still on the layer, and
                // the node is removed last.
                shine->finalize();
                if (icon) icon->finalize();
                risen->removeFromParentAndCleanup(false);
            }))));
    // The next gain starts once this one shows, while it still rises; the game's
    // timers keep that beat even while the layer is not on screen.
    game->services().timerManager().addOnce(
        static_cast<int64_t>(RewardActionConfig::INTERVAL_TIME * 1000),
        engine::Callback::bind(this, [game] { game->effectQueueManager().completeEffect(); }),
        this);
}

// Sums records of the same power and typeid and drops those without a positive gain. Two records
// of 3 and 2 for one item become a single 5, placed where the first one stood.
Value RoleProxy::mergeRewards(const Value& records) {
    Value merged = Value::list();
    for (const Value& record : records.items()) {
        if (record["num"].asInt() <= 0) continue;
        bool found = false;
        for (const Value& kept : merged.items()) {
            if (kept["typeid"] == record["typeid"] && kept["power"] == record["power"]) {
                // Nothing is written back into merged, so the sum needs this copy to refer to the
                // record kept there.
                Value sum = kept;
                sum.set("num", kept["num"].asInt() + record["num"].asInt());
                found = true;
                break;
            }
        }
        // Cloned so that adding later amounts does not change the caller's record.
        if (!found) merged.push(record.clone());
    }
    return merged;
}

void RoleProxy::showGuideRewardPanel() {
    component::UiServices* services = uiServices();
    engine::Node* layer = getCurGameLayer(std::string(ModuleLayer::UI_TOP_LAYER));
    if (services && layer) component::UIGuideRewardWithAct::create(*services, layer, _toolbarPanel);
}

// Opens up to two displays from the same merged gains: the flight to the bag and the popup.
// Neither opens before the player's name is known or when nothing was gained.
void RoleProxy::showRewardPanel(const Value& records, const Presentation& shown) {
    if (_name.empty()) return;
    const Value merged = mergeRewards(records);
    if (merged.empty()) return;
    component::UiServices* services = uiServices();
    if (shown.bagFly) {
        // The flight ends at a toolbar button, so without a registered toolbar it has no target
        // and is skipped. The popup below doesn't depend on it.
        if (!_toolbarPanel) {
            framework::logger::info("bag fly skipped: the toolbar has not registered");
        } else if (services) {
            component::UIRewardWithAct::create(*services, rewardContainer(), true)
                ->show(merged, _toolbarPanel->getBtnItem5Pos());
        }
    }
    if (shown.popup && services) {
        // Created on first use and then reused for later rewards, unlike the bag flight above,
        // which is created anew each time.
        if (!_uiGetProp)
            _uiGetProp = engine::make<component::UIGetProp>(*services, rewardContainer(), nullptr);
        _uiGetProp->show(merged);
    }
}

// Null when there is no current state, no popup layer, or a UI kit of another type. A non-null
// result therefore guarantees the layer that rewardContainer needs.
component::UiServices* RoleProxy::uiServices() const {
    framework::GameStateInterface* state = getCurState();
    if (!state || !getParent()) return nullptr;
    // The pointer form of the cast gives null for another kit type, where the reference form would
    // throw.
    auto* kit = dynamic_cast<component::GameUiKit*>(&state->getUiKit());
    return kit ? &kit->services() : nullptr;
}

// Creates the container on the popup layer once and returns the same node afterwards. The first
// call dereferences getParent() unchecked, so callers must have a non-null uiServices() result
// beforehand, as showRewardPanel does.
engine::Node* RoleProxy::rewardContainer() {
    if (!_node) {
        _node = engine::make<engine::Node>();
        getParent()->addChild(_node);
    }
    return _node.get();
}

// The requested name is ignored, and every caller gets the popup layer.
engine::Node* RoleProxy::getLayer(const std::string&) const { return getParent(); }

engine::Node* RoleProxy::getParent() const {
    return getCurGameLayer(std::string(ModuleLayer::UI_POP_LAYER));
}

// Passes each non-empty list to the proxy that owns it. A proxy that isn't available is skipped,
// and the other lists still go through.
void RoleProxy::handOverLists(const Value& push) {
    if (present(push["soldierList"])) {
        if (auto* soldiers = proxy<SoldierAccess>())
            soldiers->updateSoldiersList(push["soldierList"]);
    }
    if (present(push["itemList"])) {
        if (auto* items = proxy<ItemProxy>()) items->updateItemInfos(push["itemList"]);
    }
    auto* parts = proxy<PartsAccess>();
    auto* equips = proxy<EquipAccess>();
    if (parts && present(push["odInfos"])) parts->updateOrdnanceInfos(push["odInfos"]);
    if (equips && present(push["equipinfos"])) equips->updateAllEquips(push["equipinfos"]);
    if (equips && present(push["generals"])) equips->updateAllGenerals(push["generals"]);
    if (parts && present(push["odpInfos"])) parts->updatePieceInfos(push["odpInfos"]);
    if (present(push["adviserInfos"])) {
        if (auto* counsellors = proxy<ConsigliereAccess>())
            counsellors->onNewInfoResp(push["adviserInfos"]);
    }
    if (present(push["heros"])) {
        if (auto* hero = proxy<HeroAccess>()) {
            // Collected before the hero proxy learns them, which makes them known.
            Value newHeroes = Value::list();
            for (const Value& entry : push["heros"].items()) {
                const int64_t heroId = entry["heroId"].asInt();
                // A hero counts as new when its id is positive, it is no experience card and its
                // heroDbId is still unknown. A second hero of an owned type has a heroDbId of its
                // own, so it is announced too.
                if (heroId > 0 && !hero->isExpCar(heroId) &&
                    hero->getInfoById(entry["heroDbId"]).isNull())
                    newHeroes.push(heroId);
            }
            // All new heroes of one push share a single queue entry, so the hero module opens once
            // with the whole list.
            if (!newHeroes.empty() && getGame()) {
                getGame()->effectQueueManager().addEffect(
                    EffectQueueType::GET_HERO,
                    engine::Callback::of<&RoleProxy::openHeroGetModule>(this), newHeroes);
            }
            // Runs for every non-empty hero list, so experience cards and known heroes are updated
            // even when nothing is announced.
            hero->updateHeroInfo(push["heros"]);
        }
    }
}

// Runs when the effect queue reaches the entry, and passes the collected hero ids to the module as
// its extraMsg.
void RoleProxy::openHeroGetModule(const Value& heroIds) {
    sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT,
                 Value::map({{"moduleName", ModuleName::HeroGetModule}, {"extraMsg", heroIds}}));
}

}  // namespace game

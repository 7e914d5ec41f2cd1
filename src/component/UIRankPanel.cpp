#include "component/UIRankPanel.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "component/UIPanelBg.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "component/UITip.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/RoleAccess.h"

namespace component {

using engine::Value;
using framework::BasicPanel;
using framework::setShown;

namespace {

constexpr int REWARD_Z = 20;

std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }

}  // namespace

UIRankPanel::UIRankPanel(UiServices& services, engine::Node* parent, BasicPanel& owner, engine::Callback onClose,
                         Value record)
    : Ref("UIRankPanel"), _services(services), _owner(owner), _onClose(std::move(onClose)) {
    _skin = std::make_unique<UISkin>(services.layouts, LAYOUT);
    engine::Widget* root = _skin->getRootNode();
    if (!root) return;
    _skin->setParent(parent);
    // Above the background, which goes in at z-order 0.
    for (const auto& child : std::vector<engine::RefPtr<engine::Node>>(root->getChildren()))
        if (child->getLocalZOrder() == 0) root->reorderChild(child.get(), 1);
    _background = std::make_unique<UIPanelBg>(services, root, engine::Callback::of<&UIRankPanel::onCloseTouch>(this));
    _background->setBgType(game::ModulePanelBgType::BLACKFULL);
    _background->setIsShowName(true, TITLE_IMAGE, true);
    for (int i = 0; i < 4; ++i)
        BasicPanel::setText(root, "mainPanel/name" + std::to_string(i + 1) + "_label", word(FIRST_HEADER_TEXT + i));
    if (auto* list = BasicPanel::child<engine::ListView>(root, "mainPanel/listView")) list->setItemsMargin(0);
    if (engine::Widget* gift = BasicPanel::child(root, "mainPanel/gift_btn"))
        services.utils.addTouchEventListener(gift, engine::Callback::of<&UIRankPanel::onGiftTouch>(this));
    if (engine::Widget* tip = BasicPanel::child(root, "mainPanel/tip_btn"))
        services.utils.addTouchEventListener(tip, engine::Callback::of<&UIRankPanel::onTipTouch>(this));

    // The reward list: its own dialog frame, drawn above the popup and hidden until asked for.
    _rewardSkin = std::make_unique<UISkin>(services.layouts, REWARD_LAYOUT);
    if (engine::Widget* rewards = _rewardSkin->getRootNode()) {
        _rewardSkin->setParent(root);
        rewards->setLocalZOrder(REWARD_Z);
        UISecLvPanelBg::Options options;
        options.closeBtnType = 1;
        options.callBack = engine::Callback::of<&UIRankPanel::onRewardCloseTouch>(this);
        _rewardFrame = std::make_unique<UISecLvPanelBg>(services, rewards, engine::Callback(), options);
        _rewardFrame->setContentHeight(REWARD_HEIGHT);
        _rewardFrame->setTitle(word(REWARD_TITLE_TEXT));
        _rewardPanel = _rewardFrame->adoptMainPanel(*_rewardSkin, REWARD_Z);
        _rewardSkin->setVisible(false);
    }
    updateData(std::move(record));
}

UIRankPanel::~UIRankPanel() { finalize(); }

void UIRankPanel::finalize() {
    _icons.finalize();
    if (_rewardFrame) _rewardFrame->finalize();
    _rewardFrame.reset();
    _rewardPanel = nullptr;
    if (_rewardSkin) _rewardSkin->finalize();
    _rewardSkin.reset();
    if (_background) _background->finalize();
    _background.reset();
    if (_skin) _skin->finalize();
    _skin.reset();
}

bool UIRankPanel::isVisible() const { return _skin && _skin->isVisible(); }

bool UIRankPanel::isRewardListVisible() const { return _rewardSkin && _rewardSkin->isVisible(); }

engine::Widget* UIRankPanel::getChildByName(const std::string& path) const {
    return _skin ? _skin->getChildByName(path) : nullptr;
}

engine::Widget* UIRankPanel::getRewardChild(const std::string& path) const { return BasicPanel::child(_rewardPanel, path); }

void UIRankPanel::setTitle(bool show, const std::string& name, bool isImage, const std::string& extra) {
    if (_background) _background->setIsShowName(show, name, isImage, extra);
}

void UIRankPanel::updateData(Value record) {
    if (!_skin) return;
    _skin->setVisible(true);
    _record = record;
    if (!record.has("titleText")) record.set("titleText", SCORE_WORD);
    engine::Widget* root = _skin->getRootNode();
    const std::string title = record["titleText"].asText();
    BasicPanel::setText(root, "mainPanel/jifen_label", "当前" + title);
    BasicPanel::setText(root, "mainPanel/name4_label", title);
    setShown(BasicPanel::child(root, "mainPanel/tip_btn"), record.has("tipText"));

    const Value ranking = record["rankData"];
    const Value mine = ranking["myRankInfo"];
    if (!mine.isMap()) {
        framework::logger::error("%s", NO_OWN_ENTRY_LOG);
        return;
    }
    const int64_t rank = mine["rank"].asInt();
    BasicPanel::setText(root, "mainPanel/count_label", rank <= 0 ? word(NOT_RANKED_TEXT) : std::to_string(rank));
    auto* role = _owner.proxy<game::RoleAccess>();
    BasicPanel::setText(root, "mainPanel/level_label",
                        std::to_string(role ? role->getRoleAttrValue(game::PlayerPowerDefine::POWER_level) : 0));
    const Value score = record["num"].isNull() ? mine["rankValue"] : record["num"];
    BasicPanel::setText(root, "mainPanel/score_label", std::to_string(score.asInt()));
    if (auto* list = BasicPanel::child<engine::ListView>(root, "mainPanel/listView")) {
        const Value rows = ranking["activityRankInfos"].isList() ? ranking["activityRankInfos"] : Value::list();
        ComponentUtils::renderListView(_services, list, rows, Value(),
                                       engine::Callback::of<&UIRankPanel::renderRankRow>(this), false, true, 0.0);
    }
}

void UIRankPanel::renderRankRow(const Value& args) {
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value entry = args.at(2);
    BasicPanel::setText(row, "rank_label", std::to_string(entry["rank"].asInt()));
    BasicPanel::setText(row, "name_label", entry["name"].asText());
    BasicPanel::setText(row, "level_label", std::to_string(entry["level"].asInt()));
    BasicPanel::setText(row, "score_label", std::to_string(entry["rankValue"].asInt()));
    setShown(BasicPanel::child(row, "itemBgImg"), args.at(3).asInt() % 2 == 0);
}

void UIRankPanel::onCloseTouch() {
    if (_onClose) _onClose(Value());
    if (_skin) _skin->setVisible(false);
}

void UIRankPanel::onTipTouch() {
    if (!_skin || !_record.has("tipText")) return;
    engine::RefPtr<UITip> tip = UITip::create(_services, _skin->getRootNode());
    tip->setTip(Value::list({Value::list({Value::map({{"content", _record["tipText"]},
                                                      {"foneSize", TIP_FONT},
                                                      {"color", std::string(framework::ColorUtils::wordColorDark1601)}})})}));
}

void UIRankPanel::onGiftTouch() { showRewards(); }

void UIRankPanel::onRewardCloseTouch() {
    if (_rewardSkin) _rewardSkin->setVisible(false);
}

void UIRankPanel::showRewards() {
    if (!_rewardSkin || !_rewardPanel) return;
    _rewardSkin->setVisible(true);
    const int64_t group = _record["rankID"].asInt();
    if (group != _rewardGroup || _rewardRows.empty()) {
        _rewardGroup = group;
        _rewardRows.clear();
        std::vector<std::pair<int64_t, Value>> rows;
        for (const game::ConfigRow& row :
             _services.configData.getInfosFilterByOneKey("CRankingRewardConfig", "rankingreward", Value(group)))
            rows.emplace_back(row.getInt("ID"),
                              Value::map({{"ID", row.getInt("ID")},
                                          {"ranking", row.getInt("ranking")},
                                          {"rankingii", row.getInt("rankingii")},
                                          {"reward", engine::parseJson(row.getText("reward"))}}));
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [id, row] : rows) _rewardRows.push_back(row);
    }
    Value list = Value::list();
    for (const Value& row : _rewardRows) list.push(row);
    if (auto* view = BasicPanel::child<engine::ListView>(_rewardPanel, "rewardList"))
        ComponentUtils::renderListView(_services, view, list, Value(),
                                       engine::Callback::of<&UIRankPanel::renderRewardRow>(this), false, true);
}

void UIRankPanel::renderRewardRow(const Value& args) {
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value band = args.at(2);
    const int64_t first = band["ranking"].asInt(), last = band["rankingii"].asInt();
    const std::string index =
        first == last ? framework::formatPrintf(word(ONE_PLACE_TEXT), {Value(first)}).value_or("")
                      : framework::formatPrintf(word(BAND_TEXT), {Value(first), Value(last)}).value_or("");
    BasicPanel::setText(row, "index_label", index);
    for (int k = 1; k <= REWARD_SLOTS; ++k) setShown(BasicPanel::child(row, "itemImg" + std::to_string(k)), false);
    const Value triples = band["reward"];
    for (std::size_t k = 0; k < triples.size() && k < static_cast<std::size_t>(REWARD_SLOTS); ++k) {
        engine::Widget* slot = BasicPanel::child(row, "itemImg" + std::to_string(k + 1));
        if (!slot) continue;
        const Value triple = triples.at(k);
        const Value reward = Value::map({{"power", triple.at(0)}, {"typeid", triple.at(1)}, {"num", triple.at(2)}});
        const Value design = _services.configData.getConfigByPowerAndID(triple.at(0).asInt(), triple.at(1));
        if (auto* name = BasicPanel::child<engine::Text>(slot, "name_label")) {
            name->setString(design["name"].asText());
            const engine::Color3B c = framework::ColorUtils::getColorByQuality(static_cast<int>(design["color"].asInt(1)))
                                          .value_or(framework::ColorUtils::wordWhiteColor);
            name->setTextColor({c.r, c.g, c.b, 255});
        }
        UIIconOptions look;
        look.panel = &_owner;
        _icons.show(_services, slot, slot, reward, look);
        slot->setVisible(true);
    }
}

}  // namespace component

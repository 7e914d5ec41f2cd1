/*
 * Builds and refreshes a scrolling band of text lines on a panel. Construction or delayRepeat
 * starts a build, which places the layer and background and then lets a timer chain add line after
 * line, each set looping as soon as its text is in place. The build position, the line map and the
 * layer are shared by these steps, and clearing the position is what halts or restarts a build. A
 * refresh goes through the same text routine as a build but leaves the scrolling alone.
 */
#include "modules/treasure/core/RichTextAnimation.h"

#include <string>

#include "component/ComponentUtils.h"
#include "component/TipLineLabel.h"
#include "component/UiServices.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/PlainText.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "modules/chat/ChatCommon.h"

namespace game {
namespace {

using engine::Value;

constexpr int FONT_SIZE = GlobalConfig::RichTxt_X_FontSize;
constexpr double LINE_DELAY = GlobalConfig::RichTxt_X_LineDelay;
constexpr double MOVE_SECONDS = GlobalConfig::RichTxt_X_MoveToDelay;
constexpr double BELOW_CENTRE = GlobalConfig::RichTxt_X_MoveInitY;
constexpr const char* WHITE = "#ffffff";
constexpr const char* LABEL_NAME = "rickLabel";

std::string lineName(int64_t k) { return "sp" + std::to_string(k); }

}  // namespace

engine::RefPtr<RichTextAnimation> RichTextAnimation::create(framework::BasicPanel& panel,
                                                             const Value& histories,
                                                             engine::Node* coverPanel) {
    return engine::RefPtr<RichTextAnimation>(new RichTextAnimation(panel, histories, coverPanel));
}

RichTextAnimation::RichTextAnimation(framework::BasicPanel& panel, const Value& histories,
                                     engine::Node* coverPanel)
    : Ref("RichTextAnimation"), _panel(&panel), _coverPanel(coverPanel), _histories(histories) {
    engine::Director* director = engine::Director::current();
    // Set before createRiches, which positions the background from it; without a director the size
    // falls back to 640 x 960.
    visSize = director ? director->getVisibleSize() : engine::Size{640, 960};
    createRiches();
}

// Gives null once the weakly held panel is gone or no game is found, so callers test the result
// before use.
component::UiServices* RichTextAnimation::services() const {
    framework::BasicPanel* panel = _panel.get();
    Game* game = panel ? gameOf(panel->getView().getState()) : nullptr;
    return game ? &game->uiServices() : nullptr;
}

engine::Node* RichTextAnimation::getLine(int64_t k) const {
    // Looked up with find, since operator[] would insert an empty entry and raise lineCount.
    auto it = _spriteTab.find(k);
    return it == _spriteTab.end() ? nullptr : it->second.get();
}

component::TipLineLabel* RichTextAnimation::getLabel(int64_t k) const {
    engine::Node* line = getLine(k);
    return line ? dynamic_cast<component::TipLineLabel*>(line->getChildByName(LABEL_NAME)) : nullptr;
}

// An empty history builds nothing, not even the layer, so a later updateTextInfos starts the first
// build. The layer is made once and reused by later builds.
void RichTextAnimation::createRiches() {
    const int64_t n = static_cast<int64_t>(_histories.size());
    framework::BasicPanel* panel = _panel.get();
    if (n == 0 || !panel) return;
    if (!_layer) {
        engine::Node* root = panel->getPanelRoot();
        if (!root) return;
        _layer = engine::Layout::create();
        _layer->setTouchEnabled(false);
        root->addChild(_layer, LAYER_ORDER);
    }
    addLineBg();
    if (!_index) _index = 1;
    _hasLineTable = true;
    // The length is fixed for the whole build, as each line's loop time is worked out from it.
    _buildCount = n;
    if (component::UiServices* ui = services())
        ui->timers.addOnce(BUILD_STEP_MS, engine::Callback::of<&RichTextAnimation::buildNextLine>(this), this);
}

void RichTextAnimation::addLineBg() {
    component::UiServices* ui = services();
    if (_lineBg || !ui) return;
    auto background = ui->textures.createSprite(BACKGROUND);
    const double height = background->getContentSize().height;
    background->setAnchorPoint({0.5, 1});
    // The anchor is the top centre. The top edge sits half the height left over by the font, less
    // 2, above the lines' y: a background 10 taller than the font starts 5 - 2 = 3 above it.
    background->setPosition(visSize.width / 2,
                            visSize.height / 2 - BELOW_CENTRE + ((height - FONT_SIZE) / 2 - 2));
    _layer->addChild(background);
    _lineBg = background;
}

// Builds one line and books the next. With three entries it runs for k = 1, 2 and 3; the position
// then stands at 4 and no further timer is set. A position reset in between makes a late call
// return at once.
void RichTextAnimation::buildNextLine() {
    if (!_index || *_index > _buildCount || !_layer) return;
    const int64_t k = (*_index)++;
    // A line kept from an earlier build is reused, so building again adds no second node for the
    // same k.
    engine::RefPtr<engine::Node>& line = _spriteTab[k];
    if (!line) {
        line = engine::Node::create();
        line->setName(lineName(k));
        line->setVisible(true);
        _layer->addChild(line);
    }
    createOrUpdateRichLabel(line.get(), k, false);
    // Started after the text is set, because the scroll distance is measured from the label's
    // width.
    if (engine::Node* label = line->getChildByName(LABEL_NAME)) playTextActionX(label, k, _buildCount);
    if (*_index <= _buildCount)
        if (component::UiServices* ui = services())
            ui->timers.addOnce(BUILD_STEP_MS, engine::Callback::of<&RichTextAnimation::buildNextLine>(this),
                               this);
}

bool RichTextAnimation::createOrUpdateRichLabel(engine::Node* line, int64_t k, bool refresh) {
    auto* label = dynamic_cast<component::TipLineLabel*>(line->getChildByName(LABEL_NAME));
    if (!label) {
        auto made = component::ComponentUtils::createRichLabel("", FONT_SIZE, {}, 2);
        made->setName(LABEL_NAME);
        line->addChild(made);
        // Done once, with the new label: the line node rests at the right edge, and the scrolling
        // moves the label inside it.
        line->setPosition(visSize.width, visSize.height / 2 - BELOW_CENTRE);
        label = made.get();
    }
    const Value entry = _histories.at(static_cast<std::size_t>(k - 1));
    bool hasRow = false;
    const Value segments = lineOf(entry, hasRow);
    // A first build draws what it knows of an entry without a row; a refresh stops at it.
    if (refresh && !hasRow) return false;
    // The label takes a list of lines, each a list of segments, hence the outer list around this
    // single line.
    label->setString(Value::list({segments}));
    return true;
}

// Without a design row the item name stays empty and white but the count is still drawn: a find of
// 5 by Ann reads "Ann获得*5".
Value RichTextAnimation::lineOf(const Value& entry, bool& hasRow) const {
    const Value reward = entry["reward"];
    std::string itemName;
    std::string itemColor = WHITE;
    hasRow = false;
    if (component::UiServices* ui = services(); ui && reward.isMap()) {
        const Value row = ui->configData.getConfigByPowerAndID(reward["power"].asInt(), reward["typeid"]);
        hasRow = !row["name"].isNull();
        if (hasRow) {
            itemName = framework::plainText(row["name"]);
            // The row's own colour goes before its quality; a quality without a known colour
            // leaves the text white.
            const Value quality = row["color"].isNull() ? row["quality"] : row["color"];
            if (auto colour = framework::ColorUtils::getRichColorByQuality(static_cast<int>(quality.asInt())))
                itemColor = std::string(*colour);
        }
    }
    auto element = [](const Value& text, std::string_view colour) {
        return Value::map({{"txt", text}, {"fontSize", FONT_SIZE}, {"color", std::string(colour)}});
    };
    // The name comes from another player through the server: bounded as a chat line is.
    const Value drawn = ChatCommon::boundElements(Value::list({
        element(entry["name"], GlobalConfig::RichTxt_X_NameColor),
        element(Value(INFO_WORD), GlobalConfig::RichTxt_X_InfoColor),
        element(Value(itemName), itemColor),
        element(Value("*" + framework::plainText(reward["num"])), itemColor),
    }));
    Value segments = Value::list();
    // Turns the bounded elements from maps into the {text, size, colour} triples the label is
    // given.
    for (const Value& e : drawn.items()) segments.push(Value::list({e["txt"], e["fontSize"], e["color"]}));
    return segments;
}

void RichTextAnimation::playTextActionX(engine::Node* label, int64_t k, int64_t n) {
    const engine::Vec2 start = label->getPosition();
    const double width = label->getContentSize().width;
    // Ends the loop of a reused label, which would otherwise run beside the new one.
    label->stopAllActions();
    label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(LINE_DELAY * static_cast<double>(k)), engine::Place::create(start),
        engine::MoveTo::create(MOVE_SECONDS, {start.x - visSize.width - width, start.y}),
        engine::DelayTime::create(LINE_DELAY * static_cast<double>(n - k)))));
}

void RichTextAnimation::updateTextInfos(const Value& histories) {
    _histories = histories;
    // removeAll keeps both the layer and this flag, so on a cleared ticker the call merely stores
    // the list for the next delayRepeat.
    if (!_layer || !_hasLineTable) {
        delayRepeat();
        return;
    }
    const int64_t count = static_cast<int64_t>(_histories.size());
    for (int64_t k = 1; k <= count; ++k) {
        engine::Node* line = getLine(k);
        if (!line) continue;
        if (!createOrUpdateRichLabel(line, k, true)) break;
    }
}

void RichTextAnimation::setVisible(bool visible) {
    if (_layer) _layer->setVisible(visible);
    if (engine::Node* cover = _coverPanel.get()) cover->setVisible(visible);
}

// Empties the layer but keeps it for the next build. The pending timer is removed, and the reset
// position stops the chain even when the services can't be reached.
void RichTextAnimation::removeAll() {
    if (!_layer) return;
    if (component::UiServices* ui = services())
        ui->timers.remove(engine::Callback::of<&RichTextAnimation::buildNextLine>(this), this);
    _layer->stopAllActions();
    _layer->removeAllChildren();
    _spriteTab.clear();
    _index.reset();
    // Cleared so that addLineBg makes a new background; the old one left with the layer's
    // children.
    _lineBg = nullptr;
}

void RichTextAnimation::delayRepeat() {
    _index.reset();
    createRiches();
}

}  // namespace game

#pragma once
// The treasure tabs' ticker of other players' finds: a band below the middle
// of the screen across which one line per history entry ({name, reward
// {power, typeid, num}}) scrolls from the right edge to the left, the lines
// starting LINE_DELAY seconds apart, each crossing in MOVE_SECONDS and all
// repeating every LINE_DELAY x n + MOVE_SECONDS seconds for as long as the
// ticker lives.
//
// Contract. A tab panel creates it with its entry list and its cover panel
// and owns it; the band's layer goes onto the panel's root at drawing order
// LAYER_ORDER and takes no touch. Lines are built one a frame (a chain of
// 1-ms timers owned by the ticker), so a long list never holds a frame. A
// line reads "<name>获得<item>*<num>": the name in NAME_COLOR, the word in
// INFO_COLOR, the item and count in the item's quality colour. What the
// server wrote is bounded as a chat row's text is before it is drawn.
//
// updateTextInfos only rewrites the texts of lines that exist (it builds
// afresh only when nothing is built); removeAll empties the band and stops
// a build under way, and a cleared ticker shows nothing until delayRepeat.
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace component {
class TipLineLabel;
struct UiServices;
}  // namespace component

namespace engine {
class Layout;
}

namespace framework {
class BasicPanel;
}

namespace game {

class RichTextAnimation : public engine::Ref {
public:
    static constexpr const char* BACKGROUND = "images/treasure/Bg_message1.png";
    static constexpr const char* INFO_WORD = "获得";
    static constexpr int LAYER_ORDER = 100;
    static constexpr int BUILD_STEP_MS = 1;

    static engine::RefPtr<RichTextAnimation> create(framework::BasicPanel& panel,
                                                    const engine::Value& histories,
                                                    engine::Node* coverPanel = nullptr);

    void updateTextInfos(const engine::Value& histories);
    // The band's layer (once built) and the cover panel (when given) together.
    void setVisible(bool visible);
    void removeAll();
    // Forgets the build position and builds again from the first entry.
    void delayRepeat();

    // What is built: the band's layer (null before the first build), its
    // background, and the line of entry k (from 1) with its label.
    engine::Layout* getLayer() const { return _layer.get(); }
    engine::Node* getLineBg() const { return _lineBg.get(); }
    std::size_t lineCount() const { return _spriteTab.size(); }
    engine::Node* getLine(int64_t k) const;
    component::TipLineLabel* getLabel(int64_t k) const;

private:
    RichTextAnimation(framework::BasicPanel& panel, const engine::Value& histories,
                      engine::Node* coverPanel);

    component::UiServices* services() const;
    void createRiches();
    void addLineBg();
    void buildNextLine();
    // Sets the line's text from entry k; a refresh leaves it and gives false
    // when the entry or its reward's design row is missing.
    bool createOrUpdateRichLabel(engine::Node* line, int64_t k, bool refresh);
    void playTextActionX(engine::Node* label, int64_t k, int64_t n);
    // The entry's segments {text, size, colour}; `hasRow` tells whether its reward has a design row.
    engine::Value lineOf(const engine::Value& entry, bool& hasRow) const;

    engine::WeakRef<framework::BasicPanel> _panel;
    engine::WeakRef<engine::Node> _coverPanel;
    engine::Value _histories;
    engine::Size visSize;
    engine::RefPtr<engine::Layout> _layer;
    engine::RefPtr<engine::Node> _lineBg;
    std::optional<int64_t> _index;
    int64_t _buildCount = 0;
    bool _hasLineTable = false;  // from the first build on, emptied by removeAll
    std::map<int64_t, engine::RefPtr<engine::Node>> _spriteTab;  // "sp" + k, by k
};

}  // namespace game

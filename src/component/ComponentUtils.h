#pragma once
// The shared touch and animation operations of the UI kit.
//
// Button wiring: every tappable widget is wired through
// addTouchEventListener, which gives it the click sound "Button", a swipe
// direction, a lock against double taps, an optional red flash and optional
// began, moved and cancel callbacks. The lock is keyed by the end
// callback's function alone, so every widget wired to one handler shares it;
// it lasts 410 ms after a tap whose callback handed a request to the network
// channel, 100 ms otherwise, or the time the wiring gives. finalize() (at the
// end of a game state) empties it.
//
// The end callback receives a record {"sender" (the widget), "value" (what
// the tutorial passed when it pressed the widget, else absent), "direction"
// (0 a tap, 1 a swipe to the right, -1 any other swipe)}. The widget keeps
// its touch handler in its property bag as "touchCallback", called with
// {"event": "began" | "moved" | "ended" | "canceled", "value": ...}; an
// "ended" call has exactly the effect of a real tap ending.
//
// Layout animations: the named animations of a layout file, played, stopped,
// found and released by (layout name, animation name).
//
// Text: tip-line labels, chat text split into text and face elements, up to
// RENDER_LABEL_PAIRS name/value label pairs, and the typewriter, whose
// characters stop coming once its label is freed or taken off the screen.
//
// Inputs: edit boxes over a host widget whose text goes through the word
// filter when the player confirms it and also when editing ends without a
// return (so no text escapes the filter; onReturn still runs on return
// only), bar and radial progress timers in the place of a widget, and digit
// labels cut from "ui/images/fonts/<name>.png".
//
// List item pools: row items that fall off a list's data wait, detached, in
// the list's plain pool (rows) or custom pool (group titles), oldest first,
// for a later render to take back. From its first push an item is held here
// until finalize, however often it is taken back and pooled again; so are
// the row templates handed to insertListViewModel. A list released earlier
// leaves its items held until then.
//
// List rendering: renderListView fills a list from an array of rows. Its
// first call takes the list's first item as the row template and hands the
// list to a lazy loader (UIExpandListView), which decides which rows to draw;
// a row is drawn once per render call, rows past the data go to the pool, and
// an empty array leaves one hidden item. The per-list record (rows, template,
// loader) lives here until finalize; jumpToTop is the list's delayed jump.
// Beside it: a grouped form with title rows, a form on a recycling list and
// two table-view forms.
//
// Attribute-change effects: a rise or fall of the highest fighting capacity
// (a rolling number, a signed change text and a timeline effect) and a new
// level queue through the state's effect queue, the level-up first, on the
// state's pop layer. The notice banner shows one server notice and calls its
// done callback once it has gone; a banner cut off by the state's end is
// removed by finalize, which runs done from the main queue afterwards, so the
// role's notice queue, which lives for the run, goes on in the next state.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/LayoutAnimations.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine {
class ClippingNode;
class EditBox;
class FileUtils;
class ImageView;
class Label;
class LabelAtlas;
class ListView;
class LoadingBar;
class ProgressTimer;
class Text;
}  // namespace engine

namespace chat {
class RichLabel;
}

namespace framework {
class BasicPanel;
class GameStateInterface;
}  // namespace framework

namespace game {
class AudioManager;
class EffectQueueManager;
class RoleAccess;
class ConfigDataManager;
class TimerManager;
struct GameConfig;
}  // namespace game

namespace component {

class IconPopups;
class TipLineLabel;
class UICCBLayer;
class UIExpandListView;
class UIExpandTableView;
class UIIcon;
class UISecLvPanelBg;
class UIFightNumGroup;
struct UiServices;

// Where the attribute-change effects and the banner play: the UI services,
// the state's effect queue, and the state (its pop layer).
struct EffectStage {
    UiServices& services;
    game::EffectQueueManager& queue;
    framework::GameStateInterface& state;
};

// What a wiring adds to the end callback: began and moved callbacks, a
// lock time of its own, the red flash, no click sound.
struct TouchOptions {
    engine::Callback began;  // called with {"sender"}
    // Called with {"sender", "position"} (in the node space of the
    // widget's parent at wiring time); its result is the widget's "isMove".
    engine::Callback moved;
    std::optional<int> lockMs;  // else the request-dependent rule
    bool flashOnTap = false;
    bool silent = false;
};

class ComponentUtils : public engine::Ref {
public:
    static constexpr int LOCK_MS_AFTER_REQUEST = 410;
    static constexpr int LOCK_MS_WITHOUT_REQUEST = 100;
    // A touch that ends this far or farther from where it began is a swipe.
    static constexpr double SWIPE_DISTANCE = 10;
    static constexpr double FLASH_SECONDS = 0.1;

    using TouchOptions = component::TouchOptions;

    ComponentUtils(game::TimerManager& timers, game::AudioManager& audio, game::GameConfig& config,
                   engine::LayoutAnimations& animations);
    ~ComponentUtils() override;

    void addTouchEventListener(engine::Widget* widget, const engine::Callback& callback,
                               const TouchOptions& options = TouchOptions());
    // Stores the function the widget calls when the engine cancels a touch on it.
    static void setCancelCallback(engine::Widget* widget, const engine::Callback& callback);
    // Runs a wired widget's touch handler as the tutorial does; false when it is not wired.
    static bool touch(engine::Widget* widget, engine::TouchEventType type,
                      const engine::Value& value = {});
    // 0 below SWIPE_DISTANCE, 1 when the end lies to the right of the start, else -1.
    static int swipeDirection(const engine::Vec2& began, const engine::Vec2& ended);

    // Reports the end of every touch on the list that began while
    // `isModuleVisible` gave true: `callback` gets the list. Only the first
    // call for a list acts; it turns the list's inertia off and listens on a
    // plain layer added to the list's parent (its "touchLayer"), without
    // swallowing the touches.
    static void addListViewTouchEndEvent(engine::ScrollView* list,
                                         const engine::Callback& isModuleVisible,
                                         const engine::Callback& callback);

    void pushListViewItemPool(engine::ListView* listView, engine::Widget* item,
                              bool custom = false);
    // The oldest item of that pool (still held here), or null.
    engine::Widget* popListViewItemPool(engine::ListView* listView, bool custom = false);
    std::size_t getListViewItemPoolNum(engine::ListView* listView) const;
    void addListViewPool(engine::ListView* listView);
    void insertListViewModel(engine::Widget* model);
    // Moves the item at `from` to `to` and gives it; null, and nothing moved, when they are equal.
    engine::Widget* setListViewItemIndex(engine::ListView* listView, std::size_t from,
                                         std::size_t to);
    // Releases every pooled item and forgets the pools; a second call finds nothing.
    void finalizeListViewItemPool();

    static constexpr double MIN_LIST_MARGIN = 6;
    static constexpr int LIST_JUMP_DELAY_MS = 30;
    // renderFn is called with [obj, item, row record, 0-based index].
    static void renderListView(UiServices& services, engine::ListView* listView,
                               const engine::Value& rows, const engine::Value& obj,
                               const engine::Callback& renderFn, bool oneByOne = false,
                               bool loadAll = false, std::optional<double> margin = std::nullopt);
    // The grouped form: groups and titles map one key to the group's records
    // and to its title record; each title row (a clone of titleTemplate)
    // comes before its group's rows. renderFn is given deep copies, marked
    // `listTypetitle`; the caller's item records keep that mark too. Each
    // call builds the list afresh, its former items taken back from the pools.
    static void renderTableListView(UiServices& services, engine::ListView* listView,
                                    engine::Widget* titleTemplate, const engine::Value& groups,
                                    const engine::Value& titles, const engine::Value& obj,
                                    const engine::Callback& renderFn);
    // The same contract on a recycling list (UIListView), whose fixed set of
    // items is pointed at other rows as it scrolls; an item pointed at a row is
    // drawn again unless it shows that row already. jumpToTop does nothing on it.
    static void renderUIListView(UiServices& services, engine::ListView* listView,
                                 const engine::Value& rows, const engine::Value& obj,
                                 const engine::Callback& renderFn);
    static constexpr int TABLE_VIEW_DELAY_MS = 60;
    // Rows in a cell-reusing table view that takes the list's place, made 60 ms
    // after the first call (calls meanwhile only change the rows it starts
    // with); no rows while the panel is hidden. renderFn is called with
    // [panel, item, record, index]. keepData swaps the rows without reloading.
    static void renderTableView(UiServices& services, engine::ListView* listView,
                                const engine::Value& rows, framework::BasicPanel* panel,
                                const engine::Callback& renderFn, bool keepData = false);
    // The table form with a title row before each group: groups and titles map
    // one key to the group's records and to its title record; the records
    // themselves are marked `isTitleInfo`. A later call reloads from the top 60 ms later.
    static void renderTableTableView(UiServices& services, engine::ListView* listView,
                                     engine::Widget* titleWidget, const engine::Value& groups,
                                     const engine::Value& titles, framework::BasicPanel* panel,
                                     const engine::Callback& renderFn);
    UIExpandTableView* getExpandTableView(engine::ListView* listView);
    // The list's own jump to the top, 30 ms later; calls within those 30 ms make one jump.
    void jumpToTop(engine::ListView* listView);
    UIExpandListView* getExpandListView(engine::ListView* listView);
    // True when the inner container stands at 0 or at minus its height. The
    // first call for a list that passes a callback registers it, beside the
    // list's loader in whichever order they come: it is called with
    // [obj, 0] whenever the list reports it scrolled to its bottom.
    static bool isListViewInBottom(engine::ListView* listView,
                                   const engine::Callback& callback = {},
                                   const engine::Value& obj = {});

    bool isLocked(const engine::Callback& callback) const;
    // At a game state's end: releases the kept templates, the shown rolling
    // number and the pools, resets the effect state and the banner, then
    // unlocks every callback.
    void finalize();

    engine::LayoutAnimation* getActionByName(const std::string& layoutName,
                                             const std::string& actionName) const;
    // False (one WARN line) when the layout holds no such animation; `onEnd` runs once at its end.
    bool playAction(const std::string& layoutName, const std::string& actionName,
                    engine::Callback onEnd = {});
    void stopAction(const std::string& layoutName, const std::string& actionName);
    void releaseAction(const std::string& layoutName);

    static constexpr std::size_t RENDER_LABEL_PAIRS = 5;
    static constexpr int TYPEWRITER_STEP_MS = 100;
    // The text argument is not shown: content comes with setString.
    static engine::RefPtr<TipLineLabel> createRichLabel(const std::string& text = "",
                                                        int fontSize = 24,
                                                        const engine::Value& ignored = {},
                                                        int mode = 1);
    static engine::RefPtr<TipLineLabel> createRichNodeWithString(const std::string& text,
                                                                 int fontSize,
                                                                 const engine::Value& ignored = {});
    // The rich-text manager's label (anchored at its bottom left) and its width.
    static std::pair<engine::RefPtr<chat::RichLabel>, double> createUIRichLabel(
        const engine::Value& elements, double width, const engine::Value& defaultColor = {},
        std::function<void(const engine::Value&)> handler = {}, double underlineWidth = 1);
    // [{txt} | {img}] with the faces of ChatFaceConfig.
    static engine::Value getChatItem(game::ConfigDataManager& config, std::string_view text);
    // Alternating name and value entries {txt, color, font}; pairs past the labels are ignored.
    static void renderLabel(const engine::Value& entries,
                            const std::vector<engine::Text*>& nameLabels,
                            const std::vector<engine::Text*>& valueLabels);
    // The k-th character shows after k x TYPEWRITER_STEP_MS; `done` runs after the last.
    void renderTextByOneWord(engine::Text* label, const std::string& text,
                             engine::Callback done = {});

    static constexpr const char* DEFAULT_PLACEHOLDER = "请输入";
    static constexpr const char* DEFAULT_INPUT_IMAGE = "images/common/input.png";
    static constexpr double DEFAULT_BAR_SECONDS = 0.2;
    // Named "editBox" among the host's children; `filter` false turns the filter and onReturn off.
    static engine::EditBox* addEditeBox(UiServices& services, engine::Widget* host,
                                        int maxLength = 10,
                                        const std::string& placeholder = DEFAULT_PLACEHOLDER,
                                        engine::Callback onReturn = {}, bool filter = true,
                                        const std::string& background = DEFAULT_INPUT_IMAGE);
    static engine::EditBox* addEditeBox2(UiServices& services, engine::Widget* host,
                                         int maxLength = 10,
                                         const std::string& placeholder = DEFAULT_PLACEHOLDER,
                                         bool visible = true, engine::Callback onReturn = {},
                                         const std::string& background = DEFAULT_INPUT_IMAGE);
    static void editBoxFilterWorld(UiServices& services, engine::EditBox* editBox,
                                   engine::Callback onReturn);
    // A bar timer in the loading bar's place (the bar is released); setPercent animates over
    // `duration`.
    static engine::ProgressTimer* addProgressbar(UiServices& services,
                                                 engine::LoadingBar* loadingBar,
                                                 const std::string& image,
                                                 double duration = DEFAULT_BAR_SECONDS);
    // A radial timer in the widget's place; setPercent jumps without a duration.
    static engine::ProgressTimer* addProgressbar2(UiServices& services, engine::Node* widget,
                                                  const std::string& image, double startPercent = 0,
                                                  std::optional<double> duration = {});
    // The timers' setPercent: the percentage, animated as the timer was made to.
    static void setPercent(engine::ProgressTimer* timer, double percent);
    static engine::RefPtr<engine::LabelAtlas> createTextAtlas(engine::Node* parent,
                                                              const std::string& fontName,
                                                              int glyphWidth, int glyphHeight);

    static constexpr double CAPACITY_X = 310;
    static constexpr double CAPACITY_Y = 460;
    static constexpr int LEVEL_UP_MS = 1000;
    static constexpr double NOTICE_X = 100, NOTICE_Y = 820;
    static constexpr double NOTICE_CLIP_X = 300, NOTICE_CLIP_Y = 840;
    static constexpr int NOTICE_PAUSE_MS = 3000;
    static constexpr double NOTICE_SPEED = 30;  // points a second
    // `change` is an attribute record {typeid, value}, given while the role still holds the old
    // value.
    void roleInfoDifEffect(const EffectStage& stage, const game::RoleAccess& role,
                           const engine::Value& change);
    void showLvUpAction(const EffectStage& stage, int64_t level);
    void runLvUpAction(const EffectStage& stage, const engine::Value& data);
    bool isPlayLevelAction() const { return _playLevelAction.value_or(false); }
    bool isShowNotice() const { return _isShowNotice; }
    // powerChange: {dt, fightingVar, fightingOldVar}.
    void showCapactityAction(const EffectStage& stage, const engine::Value& powerChange, double x,
                             double y);
    void realShowCapactityAction(const EffectStage& stage, const engine::Value& powerChange,
                                 double x, double y);
    void showFightingChangeAction(UiServices& services, engine::Node* numberNode,
                                  const engine::Value& powerChange, engine::Node* changeNode,
                                  const engine::Callback& done, UICCBLayer* effectLayer);
    UIFightNumGroup* getZhanliNum() const { return _zhanliNum.get(); }
    // Flies the node up and removes it.
    void showGetRewardAction(engine::Node* node);
    // The experience gained by an attribute push ({diffs}), flown up from
    // (200, 480); across a level-up the levels' CommanderConfig exp counts too.
    // During a tutorial it waits the tutorial's fly delay.
    void showGetExpAction(const EffectStage& stage, const game::RoleAccess& role,
                          const engine::Value& push);
    // "+value" energy flown up from (x, y) after 60 ms.
    void showAddEnergyAction(const EffectStage& stage, int64_t value, double x, double y);
    void finalizeAction();
    // notice: {name, mess, type}.
    void showNotice(const EffectStage& stage, const engine::Value& notice,
                    const engine::Callback& done);
    void onUpdate();
    void moveText();

    static constexpr std::size_t GOODS_PER_ROW = 5;
    static constexpr double GOODS_ROW_WIDTH = 525;
    // The rewards (a list, or a map taken in its order) in rows of five, the last holding the rest.
    static engine::Value infoTodouble(const engine::Value& rewards);
    // Places "icon1" to "icon<n>" of a grid row.
    static void adjustIconPos(engine::Widget* rowItem, int n);
    // Fills a goods-grid dialog: rows of five item icons with their names in
    // the list, the list, background, frame and button laid out for the row
    // count whenever it changes.
    static void renderAllGoods(UiServices& services, engine::ListView* listView,
                               engine::Widget* bgImage, UISecLvPanelBg* frame,
                               engine::Widget* button, const engine::Value& rewards,
                               framework::BasicPanel* panel);

    // Stars 1 to count lit; the rest up to maxCount dim, or hidden without a
    // dim image; those past maxCount hidden. Five lit stars leave the rest as they are.
    static void renderStar(UiServices& services, const std::vector<engine::ImageView*>& stars,
                           int count, const std::string& litImage = "images/gui/Icon_stars.png",
                           const std::string& dimImage = "", int maxCount = 5);
    // Widget i (from 1) at length / (count + 1) x i, on y when vertical.
    static void adjustStarPos(double length, const std::vector<engine::Widget*>& widgets, int count,
                              bool vertical = false);
    struct SoldierSlot {
        std::optional<int64_t> soldierType;
        std::optional<int64_t> count;  // absent: the troop shows with an empty count
        int mode = 1;                  // 1 shows the slot number of an empty slot
        std::optional<std::string> slotText;
        bool newStyle = false;
        std::optional<bool> showInfo;
        bool animate = false;
    };
    // A soldier slot ("dot", "suoImg", "infoImg" with "name", "count",
    // "Image_94" and "typeLVImg", "AtlasLabel"): its one-time shifts on the
    // first call, images reloaded only for a new soldier type.
    static void updateSoliderPos(UiServices& services, engine::Widget* slot,
                                 const SoldierSlot& soldier);
    // The actor row's own or other background, shown again 30 ms after a change of type.
    static void onUpdateLvItem(UiServices& services, engine::ImageView* image, int64_t type);
    static std::string getUrlByPowerAndID(game::ConfigDataManager& configData, int64_t power,
                                          int64_t id);
    static std::string getWorldBuildingUrl(int64_t id, bool isResource = false);
    // The big portrait only when its atlas's first page is on the search path.
    static std::string getHeroPortraitUrl(const engine::FileUtils& files, int64_t heroId);

    // The features' popups that icon taps open; null until a feature sets them.
    void setIconPopups(IconPopups* popups) { _iconPopups = popups; }
    IconPopups* getIconPopups() const { return _iconPopups; }

private:
    struct Wiring;
    void onTouch(Wiring& wiring, engine::Widget* sender, engine::TouchEventType type,
                 const engine::Value& value);
    void onEnded(Wiring& wiring, engine::Widget* sender, const engine::Value& value);

    void flyExp(const EffectStage& stage, int64_t amount);

    game::TimerManager& _timers;
    game::AudioManager& _audio;
    game::GameConfig& _config;
    engine::LayoutAnimations& _animations;
    // Locked callback function -> the tap that locked it (its timer unlocks only its own tap).
    std::unordered_map<engine::Callback::FunctionKey, uint64_t> _locks;
    uint64_t _lastTap = 0;

    struct ListViewPool {
        std::shared_ptr<engine::RefLife> list;
        std::deque<engine::Widget*> itemPool;
        std::optional<std::deque<engine::Widget*>> itemCustomPool;
    };
    ListViewPool* findPool(const engine::ListView* listView);
    std::vector<ListViewPool> _listViewPool;
    // What keeps pooled items alive, each once, from its first push.
    std::vector<engine::RefPtr<engine::Widget>> _pooledItems;
    std::vector<engine::RefPtr<engine::Widget>> _listViewModelList;

    struct ListRecord;
    ListRecord* findList(const engine::ListView* listView);
    ListRecord* adoptList(engine::ListView* listView);
    void drawListRow(ListRecord& record, int index);
    void drawGroupedRow(ListRecord& record, int index);
    void drawRecycledRow(ListRecord& record, engine::Widget* item);
    void jumpNow(const engine::Value& args);
    void finalizeListRecords();
    ListRecord& tableRecord(engine::ListView* listView);
    void renderTableRows(engine::ListView* listView, const engine::Value& rows,
                         framework::BasicPanel* panel, const engine::Callback& renderFn,
                         bool keepData, engine::Widget* titleWidget, bool grouped);
    void delayInitTableView(ListRecord& record, engine::Widget* titleWidget);
    std::vector<std::shared_ptr<ListRecord>> _lists;

    void removeNotice();
    void endNotice();
    void finalizeNotice();
    engine::RefPtr<UICCBLayer> _lvUpPanel;
    std::optional<bool> _playLevelAction;
    bool _isShowNotice = false;
    engine::RefPtr<UIFightNumGroup> _zhanliNum;
    engine::RefPtr<engine::Label> _noticeContent;
    engine::RefPtr<engine::Node> _noticeNode;
    engine::RefPtr<engine::ClippingNode> _noticeClipping;
    engine::Callback _noticeDone;
    IconPopups* _iconPopups = nullptr;
    // The item icons of goods-grid slots, held until finalize.
    UIIcon* goodsIconOf(const engine::Widget* slot) const;
    std::vector<std::pair<engine::WeakRef<engine::Widget>, engine::RefPtr<UIIcon>>> _goodsIcons;
};

}  // namespace component

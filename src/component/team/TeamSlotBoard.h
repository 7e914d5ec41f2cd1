#pragma once
// The player's side of a troop set-up, shared by both set-up components:
// six formation slots copied from the slot template onto the placeholders
// "imgPos1<n>" of a board, each carrying an IDrag, and the counsellor's
// seat. It keeps the slot map (slot -> {post, typeid, num}), the open
// slots, the selected slot, the counsellor placed and the totals (soldiers,
// fight as the sum of slot values, load), and it does what both components
// do alike: place a member list, fill one slot from the chooser, empty a
// tapped slot or open the chooser on an empty one, follow a swap, fill the
// best-fight or best-load line-up, take over the defence team, and build
// the member list handed to a host (one member per filled slot, then the
// counsellor as post 9).
//
// Filled slots are drawn slot number x 80 ms after they are set, so their
// entry animations run in a wave; the slot map and the totals are right at
// once. A slot set again before its draw is drawn only as last set.
//
// The counsellor's seat is filled from a given list or by the counsellor
// screen: a tap on the empty seat opens that screen to choose one (its
// extraMsg names the component), and the counsellor it hands back
// (PROXY_CONSUGOREQ) takes the seat and enters the slot values. Every team
// load leaves the seat locked and empty.
//
// A fixed board (the read-only view) has no drag, no tap, no lock and no
// frame, shows each slot's number and keeps no slot map.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "component/IDrag.h"
#include "component/UiServices.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"

namespace framework {
class BasicPanel;
}

namespace component {
class TipLineLabel;
class UICCBLayer;
}  // namespace component

namespace game {

class Game;
class SoldierAccess;

class UITeamMessPanel;

class TeamSlotBoard : public engine::Ref {
public:
    static constexpr int SLOT_COUNT = 6;
    static constexpr int COUNSELLOR_POST = 9;
    static constexpr int RESTORED_COUNSELLOR_POST = 19;
    static constexpr int DRAW_STAGGER_MS = 80;
    static constexpr double FIGURE_DROP = 22;
    static constexpr int FREE_NONE_TEXT = 710;
    static constexpr int EMPTY_TEAM_TEXT = 747;
    static constexpr int NO_DEFENCE_TEAM_TEXT = 7074;
    static constexpr int LOCK_TEXT = 7057;
    static constexpr int FIRST_LINE_TEXT = 7045;  // line n is labelled 7045 + n
    static constexpr const char* GLOW_EFFECT = "rpg-button-light";
    static constexpr const char* SEAT_EMPTY_IMAGE = "images/gui/none.png";
    static constexpr const char* LINE_LABEL_COLOUR = "#FFFFFF";
    static constexpr const char* LINE_VALUE_COLOUR = "#FFBD30";
    static constexpr int LINE_FONT_SIZE = 20;

    // The chooser's confirm, and a slot placed by hand: slot number, type, count.
    void setPuppetById(int slot, int64_t typeId, int64_t num);
    // Places a member list; null empties all six slots. Counsellors are skipped.
    void setSoliderList(const engine::Value& list);
    // Seats the counsellor of the list's first post 9 or 19 member when the
    // player holds one of that type free; else the seat stays empty.
    void onCheckConsuData(const engine::Value& list);
    void onShowConsuSuoImg(bool shown);
    // The counsellor screen's choice: a record whose typeId takes the seat.
    void onConsuGoReq(const engine::Value& record);
    // One member per filled slot, then the counsellor as post 9.
    engine::Value getMemberList() const;
    // The slot widget that now stands for the slot number.
    engine::Widget* getSlotWidget(int slot) const;
    engine::Widget* getSelectedSlot() const { return _selectTeam.get(); }
    // The chooser on a slot, listing the free soldiers given ({typeid, num,
    // sort} by sort); a tap on an empty slot opens it with what the slots
    // leave free. Made on the first opening, reused after.
    void openChooser(const engine::Value& free, int slot);
    UITeamMessPanel* getChooser() const { return _chooser.get(); }
    int getTotalKen() const { return _totalKen; }
    int64_t getTotalSoldiers() const { return _totalSolsiers; }
    double getCurrFight() const { return _currFight; }
    int64_t getCurrWeight() const { return _currWeight; }
    int64_t getConsuId() const { return _consuId; }
    // Soldiers per open slot times the open slots; the counsellor's command adds to each slot.
    int64_t getSoldierLimit(bool withCounsellor = true) const;
    framework::BasicPanel& getParent() const { return _host; }
    virtual void finalize();

protected:
    TeamSlotBoard(std::string kind, component::UiServices& services, framework::BasicPanel& host);
    ~TeamSlotBoard() override;

    struct Widgets {
        engine::Widget* board = nullptr;       // holds the placeholders
        engine::Widget* seat = nullptr;        // the counsellor's place
        engine::Widget* fightValue = nullptr;  // "fightWight"
        engine::Widget* richInfo = nullptr;    // where the information lines go
        engine::Widget* bestFightBtn = nullptr;
        engine::Widget* bestLoadBtn = nullptr;
    };
    // Copies the six slots onto the board's placeholders; a fixed board's
    // slots take no touch. The slot scale applies to every slot; a soldier
    // scale, when given, replaces the soldier picture's own.
    void buildSlots(const Widgets& widgets, bool fixed, double slotScale = 1,
                    std::optional<double> soldierScale = std::nullopt);
    void setOpenPosBylevel();
    void clearConsu();
    // Best line-up of kind 1 (fight) or 2 (load) placed, the seat cleared.
    void fillBestLineUp(int kind);
    // The defence team as the soldiers owned fill it; the confirm box of
    // text 7074 (whose OK calls openDefenceTab) when nothing of it is left.
    void fillDefenceTeam();
    virtual void openDefenceTab() = 0;
    // The member list, or null after the toast text 747.
    engine::Value takeMemberList() const;

    // Information lines 1 to 4; none removes a line.
    void setLine(int line, std::optional<std::string> value);
    // Lines 3 and 4 from the totals; the components say which show.
    virtual bool showsLoadLine() const { return true; }
    // Fight value, lines 3 and 4, the glow; subclasses add their panels.
    virtual void refreshTotalsView();

    Game* game() const;
    SoldierAccess* soldiers() const;
    engine::Widget* child(engine::Widget* from, const std::string& path) const;
    template <class Self, void (Self::*Handler)()>
    void wireTo(engine::Widget* button) {
        wireCallback(button, engine::Callback::bind(
                                 this, [this] { (static_cast<Self*>(this)->*Handler)(); },
                                 "team set-up button"));
    }
    void wireCallback(engine::Widget* button, const engine::Callback& callback);
    // Calls `onChange` at each change of the role's information, until finalize.
    void listenToRole(engine::Callback onChange);

    component::UiServices& _services;
    framework::BasicPanel& _host;
    Widgets _widgets;
    bool _fixed = false;

private:
    engine::Callback _roleListener;
    engine::Callback _consuListener;
    struct Slot {
        engine::RefPtr<engine::Widget> widget;
        engine::RefPtr<component::IDrag> drag;
        int drawGeneration = 0;
    };
    void drawSlot(engine::Widget* widget, int64_t typeId, int64_t num);
    void recount();
    void drawLines();
    void onSlotClick(int slot);
    void onSlotMoved(engine::Widget* widget);
    bool isSlotOpen(int slot) const;
    void select(engine::Widget* widget);
    void setGlow(bool on);
    void drawSeat();
    void onSeatTap();

    std::array<Slot, SLOT_COUNT> _slots;
    std::map<int, engine::Value> _fightPosMap;
    std::map<int, bool> _posMap;
    engine::WeakRef<engine::Widget> _selectTeam;
    int _totalKen = 0;
    int64_t _totalSolsiers = 0;
    double _currFight = 0;
    int64_t _currWeight = 0;
    int64_t _consuId = 0;
    std::map<int, std::string> _txtTab;
    engine::RefPtr<component::TipLineLabel> _richLabel;
    engine::RefPtr<component::UICCBLayer> _glow;
    engine::RefPtr<UITeamMessPanel> _chooser;  // made on the first empty slot tapped
    double _slotScale = 1;
    std::optional<double> _soldierScale;
};

}  // namespace game

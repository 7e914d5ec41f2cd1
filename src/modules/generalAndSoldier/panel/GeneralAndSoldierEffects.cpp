/*
 * Plays the recruit screen's effects: halos on the buttons, the drum, energies that fly to a
 * plate, and the runes and upgrade flashes that follow. A recruit starts the drum, waits, launches
 * the energies, and each arrival replaces its energy with a rune. Running layers are kept in
 * member lists until their own action removes them or finalize() clears everything.
 */
#include "modules/generalAndSoldier/panel/GeneralAndSoldierEffects.h"

#include <algorithm>
#include <random>

#include "component/UiServices.h"
#include "engine/action/BezierActions.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Widget.h"
#include "game/const/PresentationTunings.h"

namespace game {

using component::UICCBLayer;
using engine::Callback;
using engine::RefPtr;
using engine::Value;

namespace {

// Flight times run from TIME3 to TIME4 in steps of a tenth of a second.
constexpr double FLIGHT_STEP = 0.1;

}  // namespace

GeneralAndSoldierEffects::GeneralAndSoldierEffects(component::UiServices& services, engine::Widget* area,
                                                   engine::Widget* goldPlate, engine::Widget* silverPlate)
    : Ref("GeneralAndSoldierEffects"),
      _services(services),
      _area(area),
      _goldPlate(goldPlate),
      _silverPlate(silverPlate) {}

void GeneralAndSoldierEffects::addHalos(engine::Widget* leftTrain, engine::Widget* rightTrain) {
    // Makes repeated calls harmless: halos are added once, until finalize() empties the list.
    if (!_halos.empty()) return;
    for (auto [button, x] : {std::pair{leftTrain, LEFT_HALO_X}, std::pair{rightTrain, RIGHT_HALO_X}}) {
        if (!button) continue;
        auto halo = UICCBLayer::create(_services.files, HALO, button);
        halo->setPosition(x, HALO_Y);
        _halos.push_back(halo);
    }
}

UICCBLayer* GeneralAndSoldierEffects::drum() const {
    // A drum whose layer did not load counts as no drum.
    return _drum && _drum->getLayer() ? _drum.get() : nullptr;
}

void GeneralAndSoldierEffects::playRecruit(const Value& times) {
    engine::Widget* area = _area.get();
    if (!area) return;
    // A new recruit cuts off the drum of the one before.
    if (_drum) _drum->finalize();
    _drum = UICCBLayer::create(_services.files, DRUM, area, {}, {}, true);
    int64_t gold = 0, silver = 0;
    // An even type counts as gold and an odd one as silver. The conditional picks the variable to
    // assign, so a later entry of the same kind overwrites the earlier count.
    for (const Value& entry : times.items()) (entry["type"].asInt() % 2 == 0 ? gold : silver) = entry["times"].asInt();
    // Gold is served first and silver gets what is left. If the maximum were 10, counts of 7 and 5
    // would launch 7 gold and 3 silver.
    gold = std::clamp<int64_t>(gold, 0, MAX_ENERGIES);
    silver = std::clamp<int64_t>(silver, 0, MAX_ENERGIES - gold);
    if (gold == 0 && silver == 0) return;
    area->runAction(engine::Sequence::create(
        engine::DelayTime::create(ENERGY_DELAY),
        engine::CallFunc::create(Callback::bind(
            this, [this, gold, silver] { launchEnergies(gold, silver); }, "GeneralAndSoldierEffects.launch"))));
}

void GeneralAndSoldierEffects::launchEnergies(int64_t gold, int64_t silver) {
    // `k` runs on over both kinds and picks the start offset, while `j` restarts for each kind.
    // Two gold and one silver give k = 1, 2, 3 and j = 1, 2, 1, so no two energies share an offset
    // index.
    int k = 1;
    for (int j = 1; j <= gold; ++j) launchEnergy(k++, j, true);
    for (int j = 1; j <= silver; ++j) launchEnergy(k++, j, false);
}

void GeneralAndSoldierEffects::launchEnergy(int k, int j, bool gold) {
    engine::Widget* area = _area.get();
    engine::Widget* plate = (gold ? _goldPlate : _silverPlate).get();
    if (!area || !plate) return;
    auto energy = UICCBLayer::create(_services.files, gold ? GOLD_ENERGY : SILVER_ENERGY, area);
    if (!energy->getLayer()) return;
    energy->setPosition(0, 0);
    // Each gold energy has its own pair of control points, whereas all silver ones share a single
    // pair. Both counters start at 1, hence the subtraction.
    const TJQB::BezierPair& pair = gold ? TJQB::BEZIER_POINTS_JIN.at(static_cast<std::size_t>(j - 1))
                                        : TJQB::BEZIER_POINT_YIN;
    // The curve ends at the plate's position as it is at launch.
    const engine::BezierConfig curve{pair[0], pair[1], plate->getPosition()};
    // The raw pointer serves only to recognise the layer on arrival, so the action holds no
    // counted reference to the layer it runs on.
    const UICCBLayer* flying = energy.get();
    energy->runAction(engine::Sequence::create(
        engine::MoveTo::create(TJQB::TIME1, TJQB::OFFSETS.at(static_cast<std::size_t>(k - 1))),
        engine::DelayTime::create(TJQB::TIME2),
        engine::EaseSineOut::create(engine::BezierTo::create(flightTime(), curve)),
        engine::CallFunc::create(Callback::bind(
            this, [this, flying, gold] { onEnergyArrived(flying, gold); }, "GeneralAndSoldierEffects.arrive"))));
    _energies.push_back(energy);
}

void GeneralAndSoldierEffects::onEnergyArrived(const UICCBLayer* energy, bool gold) {
    // Finalized while the list still holds its reference; drop() then releases it.
    for (const RefPtr<UICCBLayer>& e : _energies)
        if (e.get() == energy) e->finalize();
    drop(_energies, energy);
    showFor(gold ? GOLD_RUNE : SILVER_RUNE, (gold ? _goldPlate : _silverPlate).get(), RUNE_X, RUNE_Y, RUNE_TIME,
            _runes);
}

void GeneralAndSoldierEffects::playUpgrade(engine::Widget* unitImage) {
    showFor(UPGRADE, unitImage, UPGRADE_X, UPGRADE_Y, UPGRADE_TIME, _upgrades);
}

void GeneralAndSoldierEffects::showFor(const char* effect, engine::Widget* parent, double x, double y,
                                       double seconds, std::vector<RefPtr<UICCBLayer>>& shown) {
    if (!parent) return;
    auto layer = UICCBLayer::create(_services.files, effect, parent);
    if (!layer->getLayer()) return;
    layer->setPosition(x, y);
    const UICCBLayer* raw = layer.get();
    // Points to one of this object's member lists, not to a local, so it is still valid when the
    // delayed callback runs.
    std::vector<RefPtr<UICCBLayer>>* list = &shown;
    layer->runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds), engine::CallFunc::create(Callback::bind(
                                                this,
                                                [list, raw] {
                                                    for (const RefPtr<UICCBLayer>& l : *list)
                                                        if (l.get() == raw) l->finalize();
                                                    drop(*list, raw);
                                                },
                                                "GeneralAndSoldierEffects.remove"))));
    shown.push_back(layer);
}

void GeneralAndSoldierEffects::drop(std::vector<RefPtr<UICCBLayer>>& list, const UICCBLayer* layer) {
    list.erase(std::remove_if(list.begin(), list.end(), [layer](const RefPtr<UICCBLayer>& l) { return l.get() == layer; }),
               list.end());
}

double GeneralAndSoldierEffects::flightTime() {
    // Adding 0.5 rounds to the nearest whole step, so a quotient such as 4.9999 counts as 5. With
    // bounds of 1.0 and 1.5, the draw from 0 to 5 gives one of six times, both ends included.
    const int steps = static_cast<int>((TJQB::TIME4 - TJQB::TIME3) / FLIGHT_STEP + 0.5);
    return TJQB::TIME3 + FLIGHT_STEP * std::uniform_int_distribution<int>(0, steps)(_services.random);
}

void GeneralAndSoldierEffects::finalize() {
    // Emptying the lists also lets addHalos build the halos again.
    for (auto* list : {&_halos, &_energies, &_runes, &_upgrades}) {
        for (const RefPtr<UICCBLayer>& layer : *list) layer->finalize();
        list->clear();
    }
    if (_drum) _drum->finalize();
    _drum = nullptr;
}

}  // namespace game

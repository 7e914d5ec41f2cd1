#pragma once
// The limited recruit's animations. A halo circles each unit's card from the
// page's first show. A recruit's answer beats the drum on the animation area
// (a beat still running is removed first) and, 600 ms later, sends one gold
// energy per gold fragment and one silver energy per silver fragment out of
// the area's origin: each scatters to its point, waits, then flies a curve
// to its plate, where it vanishes and lights the plate's rune for 500 ms. A
// training's answer raises the upgrade over the unit trained for 1500 ms.
// The scatter table has ten points, so a reply counting more than ten
// fragments flies ten energies, the gold ones first.
//
// Owned by the page, which hands it the animation area and the two plates;
// flights and effects run to their end by themselves and finalize removes
// whatever still shows.
#include <cstdint>
#include <vector>

#include "component/UICCBLayer.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace component {
struct UiServices;
}

namespace engine {
class Widget;
}

namespace game {

class GeneralAndSoldierEffects : public engine::Ref {
public:
    static constexpr const char* HALO = "rgb-velk-guanghuan";
    static constexpr const char* DRUM = "rgb-beat-drum";
    static constexpr const char* GOLD_ENERGY = "rgb-energy-jinse";
    static constexpr const char* SILVER_ENERGY = "rgb-energy-yinse";
    static constexpr const char* GOLD_RUNE = "rgb-fuwen-huan";
    static constexpr const char* SILVER_RUNE = "rgb-fuwen-yinse";
    static constexpr const char* UPGRADE = "rgb-velk-upgrade";
    static constexpr double LEFT_HALO_X = 80, RIGHT_HALO_X = 58, HALO_Y = 260;
    static constexpr double RUNE_X = 20, RUNE_Y = 20, UPGRADE_X = 75, UPGRADE_Y = 0;
    static constexpr double ENERGY_DELAY = 0.6, RUNE_TIME = 0.5, UPGRADE_TIME = 1.5;
    static constexpr int MAX_ENERGIES = 10;

    GeneralAndSoldierEffects(component::UiServices& services, engine::Widget* area, engine::Widget* goldPlate,
                             engine::Widget* silverPlate);

    // Once: later calls keep the halos there are.
    void addHalos(engine::Widget* leftTrain, engine::Widget* rightTrain);
    // The `times` list of a recruit's answer: {type, times} per fragment kind.
    void playRecruit(const engine::Value& times);
    void playUpgrade(engine::Widget* unitImage);
    void finalize();

    // What shows now, for the page's checks.
    int halos() const { return static_cast<int>(_halos.size()); }
    component::UICCBLayer* drum() const;
    int energiesInFlight() const { return static_cast<int>(_energies.size()); }
    int runesLit() const { return static_cast<int>(_runes.size()); }
    int upgradesShown() const { return static_cast<int>(_upgrades.size()); }

private:
    void launchEnergies(int64_t gold, int64_t silver);
    void launchEnergy(int k, int j, bool gold);
    void onEnergyArrived(const component::UICCBLayer* energy, bool gold);
    // Shows `effect` on `parent` at (x, y) and removes it after `seconds`.
    void showFor(const char* effect, engine::Widget* parent, double x, double y, double seconds,
                 std::vector<engine::RefPtr<component::UICCBLayer>>& shown);
    static void drop(std::vector<engine::RefPtr<component::UICCBLayer>>& list, const component::UICCBLayer* layer);
    double flightTime();

    component::UiServices& _services;
    engine::WeakRef<engine::Widget> _area;
    engine::WeakRef<engine::Widget> _goldPlate;
    engine::WeakRef<engine::Widget> _silverPlate;
    std::vector<engine::RefPtr<component::UICCBLayer>> _halos;
    engine::RefPtr<component::UICCBLayer> _drum;
    std::vector<engine::RefPtr<component::UICCBLayer>> _energies;
    std::vector<engine::RefPtr<component::UICCBLayer>> _runes;
    std::vector<engine::RefPtr<component::UICCBLayer>> _upgrades;
};

}  // namespace game

#pragma once
// What the city's full-screen building panels reach beyond themselves: the
// building store they read, and the city view they cover while they show.
namespace framework {
class BasicPanel;
class BasicView;
}  // namespace framework

namespace game {

class BuildingProxy;

// Null while the store is absent.
BuildingProxy* buildingsOf(const framework::BasicPanel& panel);
// Covers or uncovers the city when `view` is the city's view; any other view
// is left as it is.
void coverCity(framework::BasicView& view, bool cover);

}  // namespace game

#pragma once
// What the city's full-screen building panels reach beyond themselves: the
// city view they cover while they show.
namespace framework {
class BasicView;
}  // namespace framework

namespace game {

// Covers or uncovers the city when `view` is the city's view; any other view
// is left as it is.
void coverCity(framework::BasicView& view, bool cover);

}  // namespace game

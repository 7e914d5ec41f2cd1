#pragma once
// Shared by the compound actions: a sum of frame times may miss a boundary
// such as 0.3 by a rounding error, which must not delay what starts there.
namespace engine {

constexpr double TIME_EPSILON = 1e-9;

inline bool reached(double now, double boundary) { return now >= boundary - TIME_EPSILON; }

}  // namespace engine

#pragma once
// The skeletons of the battle models and effects (docs/skeletons.md, "How
// the battle models are made"). A model's page holds its parts in fixed
// cells (the template art/templates/soldier.svg draws them), the same cells
// for every model; its rig, by line, says which bones carry which parts and
// how the six animations move them. A line's look is its template branch,
// its movement its rig here. An effect is one picture that swells and fades.
#include <string>

namespace art {

// "dao", "qi", "qiang", "gong", "niu" (battle models, grade 1-9), "boss" (the world boss, a
// brute with a club at more than twice a soldier's size), "herald" (a sword-and-shield soldier whose
// "animation" is a looped cheer) or "burst" (an effect).
bool isRig(const std::string& rig);
std::string rigSkeletonJson(const std::string& rig, int grade);
std::string rigAtlasJson(const std::string& rig);
// Writes <root>/<folder>/skeleton.json and skeleton.atlas; false with `why` set on failure.
bool writeRig(const std::string& folder, const std::string& rig, int grade, const std::string& root,
              std::string* why);

}  // namespace art

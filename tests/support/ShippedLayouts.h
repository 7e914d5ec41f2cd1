#pragma once
// The layout files shipped under res/ui, for tests that go over every one:
// their names relative to res/ ("ui/UIBag.ExportJson"), sorted, and their texts.
#include <string>
#include <vector>

namespace testsupport {

std::vector<std::string> shippedLayouts();
std::string shippedLayoutText(const std::string& name);

}  // namespace testsupport

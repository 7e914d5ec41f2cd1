#pragma once

#include <string>

namespace testsupport {

// The checkout's folder and the build's folder. Only their one unit is compiled with the two
// paths, so every other test unit compiles the same in any checkout and a compiler cache
// shares it between checkouts.
std::string sourceDir();
std::string binaryDir();

}  // namespace testsupport

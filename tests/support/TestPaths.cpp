/*
 * Returns the two folder paths the build passes in as macros.
 */
#include "support/TestPaths.h"

namespace testsupport {

std::string sourceDir() { return GC_SOURCE_DIR; }

std::string binaryDir() { return GC_BINARY_DIR; }

}  // namespace testsupport

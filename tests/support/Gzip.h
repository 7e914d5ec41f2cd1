#pragma once
// Gzip-wrapped deflate of test data, for readers that take gzip streams.
#include <string>

namespace testsupport {

std::string gzipped(const std::string& plain);

}  // namespace testsupport

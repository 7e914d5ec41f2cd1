/*
 * Defines the JSON printer that googletest finds through the namespace of Value.
 */
#include "DevServerFixture.h"

namespace engine {

void PrintTo(const Value& value, std::ostream* out) { *out << value.toJson(); }

}  // namespace engine

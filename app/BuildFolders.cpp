/*
 * Each call copies a path macro, fixed at compile time, into a new string.
 */
#include "app/BuildFolders.h"

namespace gamemain {

std::string checkoutResourceRoot() { return GC_RESOURCE_ROOT; }

std::string builtGeneratedResources() { return GC_GENERATED_RESOURCES; }

}  // namespace gamemain

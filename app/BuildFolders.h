#pragma once
// The folders this build knows of: the checkout it was built from, the
// default resource root, and where it wrote its generated resources. Only
// BuildFolders.cpp is compiled with the two paths, so that main.cpp compiles
// the same in every checkout and a compiler cache shares it between them.
#include <string>

namespace gamemain {

std::string checkoutResourceRoot();
std::string builtGeneratedResources();

}  // namespace gamemain

#pragma once
// The design tables as shipped under res/, read through a search path the way
// the client reads them.
#include <memory>

#include "engine/io/FileUtils.h"
#include "game/manager/ConfigDataManager.h"
#include "support/TestPaths.h"

namespace testsupport {

inline game::ConfigTableSource shippedTables() {
    auto files = std::make_shared<engine::FileUtils>();
    files->addSearchPath(testsupport::sourceDir() + "/res");
    return [files](std::string_view name) { return game::tablesOnSearchPath(*files)(name); };
}

}  // namespace testsupport

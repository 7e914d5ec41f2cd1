/*
 * Maps a model id to its skeleton and atlas paths, with a fallback inside the id's family when a
 * high variant has no files.
 */
#include "component/SpineModelPool.h"

#include "engine/io/FileUtils.h"
#include "framework/log/Logger.h"

namespace component {

namespace {
std::pair<std::string, std::string> modelFiles(int modelType) {
    const std::string folder = "model/" + std::to_string(modelType) + "/";
    return {folder + "skeleton.json", folder + "skeleton.atlas"};
}
}  // namespace

std::pair<std::string, std::string> SpineModelPool::resetModelRes(int modelType) const {
    auto files = modelFiles(modelType);
    // Variants up to 5 are returned without a look at the disk, and the fallback itself is one of
    // them.
    if (modelType % 100 <= 5) return files;
    if (this->files().exists(files.first) && this->files().exists(files.second)) return files;
    framework::logger::info("模型容错 modelType=%d", modelType);
    // Integer division drops the variant: 1237 gives 12 * 100 + 5 = 1205.
    return modelFiles(modelType / 100 * 100 + 5);
}

}  // namespace component

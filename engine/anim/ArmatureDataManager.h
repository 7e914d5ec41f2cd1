#pragma once
// Armature files ("effect/<name>.ExportJson", our JSON format, see
// docs/armatures.md) by armature name. A file is parsed once; the data is
// kept until clear() drops all of it. The client (or a test) makes one next
// to its director; the one made last and not yet destroyed in the director's
// context is ArmatureDataManager::current().
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/core/Callback.h"

namespace engine {

class FileUtils;
class MainQueue;

class ArmatureDataManager {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 8u << 20;

    ArmatureDataManager(const FileUtils& files, MainQueue& mainQueue);
    // Waits for reads still in flight.
    ~ArmatureDataManager();
    ArmatureDataManager(const ArmatureDataManager&) = delete;
    ArmatureDataManager& operator=(const ArmatureDataManager&) = delete;

    static ArmatureDataManager* current();

    // Reads and parses now; false (one logged line) when the file is missing or bad.
    bool addArmatureFileInfo(const std::string& file);
    // Reads the file on a worker thread and parses it on the main thread.
    // `progress` runs on the main thread with the fraction of the file's
    // frame lists loaded so far (a real), ending with 1 when all is done
    // (also when the file was bad: creating its armatures then gives null).
    void addArmatureFileInfoAsync(const std::string& file, Callback progress);
    // Blocks until every read in flight has posted its result (the results
    // still arrive at the next drain of the main-thread queue).
    void waitForPending();

    bool isFileLoaded(const std::string& file) const { return _files.count(file) != 0; }
    bool hasArmature(const std::string& name) const { return _armatures.count(name) != 0; }
    // A new armature of that name; null (logged) when none is loaded.
    RefPtr<Armature> createArmature(const std::string& name) const;
    void clear();
    std::size_t parseCount() const { return _parses; }

private:
    bool parse(const std::string& file, const std::string& text, std::vector<std::string>* sheets);
    void finishAsync(const std::string& file, const std::optional<std::string>& text,
                     const std::string& why, const Callback& progress);

    const FileUtils& _fileUtils;
    MainQueue& _mainQueue;
    std::set<std::string> _files;
    std::map<std::string, RefPtr<ArmatureData>> _armatures;
    std::vector<std::future<void>> _pending;
    std::size_t _parses = 0;
    std::shared_ptr<ArmatureDataManager*> _self;  // queued completions check it first
    ContextMember<ArmatureDataManager> _member{this};
};

}  // namespace engine

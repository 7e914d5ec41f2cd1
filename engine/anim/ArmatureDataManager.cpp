/*
 * Loads armature files, validates them fully and builds armatures from the kept data by name. Both
 * the immediate and the asynchronous path end in parse(), which registers a file's armatures
 * together or not at all, and then load the sprite sheets that the file lists. Asynchronous reads
 * touch only captured values on the worker; _files and _armatures change in the completion posted
 * to the main queue. The queue must outlive the manager, whose destructor waits for the workers
 * that post to it.
 */
#include "engine/anim/ArmatureDataManager.h"

#include "engine/anim/FieldReader.h"
#include "engine/anim/TrackReader.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/text/Graphics.h"

namespace engine {

namespace {

// Returns the first match or -1. During reading the list holds only the bones accepted so far,
// which gives the checks below their meaning.
int boneIndex(const ArmatureData& data, const std::string& name) {
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        if (data.bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

RefPtr<ArmatureData> readArmature(const Value& record, std::string* problem) {
    RefPtr<ArmatureData> data = make<ArmatureData>();
    FieldReader f(record, "armature", problem);
    data->name = f.requiredText("name");
    // The reader is rebuilt once the name is known, so later messages can say which armature is
    // meant.
    f = FieldReader(record, "armature \"" + data->name + "\"", problem);
    // The loop's own Value keeps the list alive while its items are visited.
    for (Value all = f.list("bones"); const Value& b : all.items()) {
        FieldReader bf(b, "bone of \"" + data->name + "\"", problem);
        ArmatureBoneData bone;
        bone.name = bf.requiredText("name");
        bf = FieldReader(b, "bone \"" + bone.name + "\"", problem);
        std::string parent = bf.text("parent");
        bone.display = bf.text("display");
        bone.position = bf.pair("position");
        bone.scale = bf.pair("scale", {1, 1});
        bone.rotation = bf.number("rotation");
        bone.z = static_cast<int>(bf.number("z"));
        // Checked before the bone is added, so it can't match itself.
        if (boneIndex(*data, bone.name) >= 0) bf.fail("named twice");
        if (!parent.empty()) {
            // Only earlier bones can be found, so a parent's index is always below its child's and
            // no cycle can form; Armature::create() relies on this order.
            bone.parent = boneIndex(*data, parent);
            if (bone.parent < 0) bf.fail("its parent \"" + parent + "\" is not an earlier bone");
        }
        // One check after all fields is enough, as the reader keeps the first problem and returns
        // defaults from then on.
        if (!problem->empty()) return nullptr;
        data->bones.push_back(std::move(bone));
    }
    for (Value all = f.list("movements"); const Value& m : all.items()) {
        FieldReader mf(m, "movement of \"" + data->name + "\"", problem);
        ArmatureMovementData movement;
        movement.name = mf.requiredText("name");
        movement.duration = mf.number("duration");
        movement.loop = mf.flag("loop");
        movement.tracks = mf.map("tracks");
        if (movement.duration < 0) mf.fail("negative duration");
        // Any movement may be played looped, so only a still pose (0) may be shorter.
        if (movement.duration > 0 && movement.duration < FieldReader::MIN_LOOP_SECONDS)
            mf.fail("a duration under 1 ms");
        // Catches the looping zero duration, which the check above lets through as a still pose.
        if (movement.loop && movement.duration < FieldReader::MIN_LOOP_SECONDS)
            mf.fail("a looping duration under 1 ms");
        if (!problem->empty()) return nullptr;
        // Checked against a stand-in node; each armature reads them again onto its own bones.
        RefPtr<Node> probe = Node::create();
        std::vector<TimelineTrack> tracks;
        for (const auto& [bone, boneTracks] : movement.tracks.entries()) {
            std::string where = "movement \"" + movement.name + "\" bone \"" + bone + "\"";
            if (boneIndex(*data, bone) < 0) {
                *problem = where + ": no such bone";
                return nullptr;
            }
            if (!readNodeTracks(boneTracks, *probe, where, tracks, problem)) return nullptr;
        }
        data->movements.push_back(std::move(movement));
    }
    return data;
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::current() { return ContextMember<ArmatureDataManager>::current(); }

ArmatureDataManager::ArmatureDataManager(const FileUtils& files, MainQueue& mainQueue)
    : _fileUtils(files),
      _mainQueue(mainQueue),
      _self(std::make_shared<ArmatureDataManager*>(this)) {
}

// The order matters: with _self gone, completions still in the queue find nothing to lock and do
// nothing, so their progress callbacks don't run. The wait then makes sure that no worker posts
// after the destructor.
ArmatureDataManager::~ArmatureDataManager() {
    _self.reset();
    waitForPending();
}

bool ArmatureDataManager::parse(const std::string& file, const std::string& text,
                                std::vector<std::string>* sheets) {
    // Counts attempts, so a file that fails is counted too.
    ++_parses;
    std::string problem, why;
    Value doc = parseJson(text, &why);
    // Set before the reader is made: the reader would also complain that a null document is no
    // record, but the first problem wins.
    if (doc.isNull()) problem = "not JSON (" + why + ")";
    FieldReader top(doc, "armature file", &problem);
    std::vector<RefPtr<ArmatureData>> found;
    for (Value all = top.list("armatures"); const Value& a : all.items()) {
        if (!problem.empty()) break;
        if (RefPtr<ArmatureData> data = readArmature(a, &problem)) found.push_back(data);
    }
    *sheets = top.resourceNames("spriteSheets");
    if (problem.empty() && found.empty()) problem = "no armatures";
    if (!problem.empty()) {
        logError("armature file " + file + ": " + problem);
        sheets->clear();
        return false;
    }
    // Reached only when every armature was read. A name already loaded from another file now
    // refers to the new data.
    for (auto& data : found) _armatures[data->name] = data;
    _files.insert(file);
    return true;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    // Keeps a loaded file from being read again; its sheets are not requested again either.
    if (isFileLoaded(file)) return true;
    std::string why;
    std::optional<std::string> text = _fileUtils.readText(file, MAX_FILE_BYTES, &why);
    if (!text) {
        logError("armature file " + file + ": " + why);
        return false;
    }
    std::vector<std::string> sheets;
    if (!parse(file, *text, &sheets)) return false;
    if (Graphics* g = Graphics::current()) {
        for (const auto& sheet : sheets) g->spriteFrames().addSpriteFramesWithFile(sheet);
    }
    return true;
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& file, Callback progress) {
    std::weak_ptr<ArmatureDataManager*> self = _self;
    if (isFileLoaded(file)) {
        // Posted rather than called, so progress never runs inside this function, even when there
        // is nothing to load.
        _mainQueue.post([progress] { progress(Value(1.0)); }, "armature-progress");
        return;
    }
    // Drops finished reads so the list doesn't grow. Only ready ones may go, because destroying a
    // future from std::async blocks until its task ends.
    std::erase_if(_pending, [](std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // Resolved here because the worker must not touch the manager or its file utilities.
    std::string path = _fileUtils.fullPathForName(file);
    MainQueue* queue = &_mainQueue;
    // The future has to be stored: a discarded one would wait for the read at the end of this
    // statement.
    _pending.push_back(std::async(std::launch::async, [self, queue, file, path, progress] {
        std::string why;
        std::optional<std::string> text = FileUtils::readPath(path, MAX_FILE_BYTES, &why);
        queue->post(
            [self, file, text = std::move(text), why, progress] {
                // The weak pointer tells whether the manager still exists when the queue gets to
                // this.
                if (auto alive = self.lock()) (*alive)->finishAsync(file, text, why, progress);
            },
            "armature-load");
    }));
}

void ArmatureDataManager::finishAsync(const std::string& file,
                                      const std::optional<std::string>& text,
                                      const std::string& why, const Callback& progress) {
    std::vector<std::string> sheets;
    // Two requests made before either finishes both read the file; the second lands here, parses
    // nothing and reports 1 straight away.
    if (isFileLoaded(file)) {
        // Loaded meanwhile by another request.
    } else if (!text) {
        logError("armature file " + file + ": " + why);
    } else {
        parse(file, *text, &sheets);
    }
    Graphics* g = Graphics::current();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (g) g->spriteFrames().addSpriteFramesWithFile(sheets[i]);
        // Four sheets report 0.25, 0.5 and 0.75 here; the last is left to the final call, so 1 is
        // sent once, also after a failure.
        if (i + 1 < sheets.size())
            progress(Value(static_cast<double>(i + 1) / static_cast<double>(sheets.size())));
    }
    progress(Value(1.0));
}

void ArmatureDataManager::waitForPending() {
    // Waits for the workers only; their completions still need the queue to run.
    for (auto& f : _pending) f.wait();
    _pending.clear();
}

RefPtr<Armature> ArmatureDataManager::createArmature(const std::string& name) const {
    auto it = _armatures.find(name);
    if (it == _armatures.end()) {
        logError("armature \"" + name + "\" is not loaded");
        return nullptr;
    }
    return Armature::create(*it->second);
}

void ArmatureDataManager::clear() {
    // Both go together: a file left in _files would count as loaded and its armatures could not be
    // read back.
    _armatures.clear();
    _files.clear();
}

}  // namespace engine

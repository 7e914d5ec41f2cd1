#pragma once
// The store of layout animations: the named animations of each layout file,
// found by the file's name (what follows the last "/", "UISysMessage.ExportJson")
// and the animation's name. Each load of a layout binds that file's
// animations to the tree it built, so they play on the latest tree. Playing
// runs one action on that tree's root that moves every track's widget; an
// end callback runs once, on the frame the animation ends.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/LayoutSpec.h"

namespace engine {

class Action;

class LayoutAnimation {
public:
    LayoutAnimation(std::shared_ptr<const AnimationSpec> spec, Widget* root);
    LayoutAnimation(const LayoutAnimation&) = delete;
    LayoutAnimation& operator=(const LayoutAnimation&) = delete;

    const std::string& getName() const { return _spec->name; }
    double getDuration() const { return _spec->duration; }
    // Starts from the first keys; a running play of it is stopped first. False
    // when the tree it belongs to is gone.
    bool play(Callback onEnd = {});
    void stop();
    bool isPlaying() const;

private:
    std::shared_ptr<const AnimationSpec> _spec;
    WeakRef<Widget> _root;
    WeakRef<Action> _running;
};

class LayoutAnimations {
public:
    // Null when the store holds no such animation.
    LayoutAnimation* getAnimation(const std::string& file, const std::string& name) const;
    bool play(const std::string& file, const std::string& name, Callback onEnd = {});
    void stop(const std::string& file, const std::string& name);
    // Stops and forgets every animation of the file / of all files.
    void releaseFile(const std::string& file);
    void releaseAll();
    std::size_t fileCount() const { return _files.size(); }

    // The reader's part: the file's animations now belong to this tree.
    void bind(const std::string& file,
              const std::vector<std::shared_ptr<const AnimationSpec>>& specs, Widget* root);

private:
    static std::string keyOf(const std::string& file);
    std::map<std::string, std::vector<std::unique_ptr<LayoutAnimation>>, std::less<>> _files;
};

}  // namespace engine

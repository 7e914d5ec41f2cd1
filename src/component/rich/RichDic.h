#pragma once
// A pool of a rich label's widgets under text keys ("lab_0", "img_3", ...):
// it holds a reference on each, so a widget survives being detached, and each
// carries "isUse" (1 while it shows a piece of the current layout).
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace chat {

class RichDic {
public:
    void setObject(engine::Node* widget, const std::string& key) {
        if (widget) list[key] = widget;
    }
    engine::Node* objectForKey(const std::string& key) const {
        auto it = list.find(key);
        return it == list.end() ? nullptr : it->second.get();
    }
    void forEach(const std::function<void(engine::Node*, const std::string&)>& fn) const {
        for (const auto& [key, widget] : list) fn(widget.get(), key);
    }
    void clean(const std::function<void(engine::Node*)>& fn = {}) {
        if (fn) {
            for (const auto& [key, widget] : list) fn(widget.get());
        }
        list.clear();
    }
    // Drops every entry whose key contains a match of `pattern`.
    void removeWithKey(const std::string& pattern);
    std::size_t size() const { return list.size(); }

    std::map<std::string, engine::RefPtr<engine::Node>> list;
};

}  // namespace chat

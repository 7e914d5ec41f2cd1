#pragma once
// A listening object for the framework's tests: each call appends its name
// (and the data's text, when asked) to a shared journal and then runs the
// action the test gave it, once or at every call.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace frameworktest {

class TestListener : public engine::Ref {
public:
    TestListener(std::string name, std::vector<std::string>& journal)
        : Ref("TestListener"), _name(std::move(name)), _journal(journal) {}

    void onEvent(const engine::Value& data) {
        _journal.push_back(_withData && !data.isNull() ? _name + ":" + data.describe() : _name);
        if (_once) {
            auto action = std::move(_once);
            _once = nullptr;
            action();
        }
        if (_always) _always();
    }
    void onOther(const engine::Value&) { _journal.push_back(_name + ".other"); }

    engine::Callback callback() { return engine::Callback::of<&TestListener::onEvent>(this); }
    engine::Callback other() { return engine::Callback::of<&TestListener::onOther>(this); }

    void onFirstCall(std::function<void()> action) { _once = std::move(action); }
    void onEveryCall(std::function<void()> action) { _always = std::move(action); }
    void recordData() { _withData = true; }
    const std::string& name() const { return _name; }

private:
    std::string _name;
    std::vector<std::string>& _journal;
    std::function<void()> _once;
    std::function<void()> _always;
    bool _withData = false;
};

inline std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items) out += (out.empty() ? "" : " ") + s;
    return out;
}

}  // namespace frameworktest

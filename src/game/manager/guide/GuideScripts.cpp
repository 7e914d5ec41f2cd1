/*
 * Turns the JSON files of the tutorial into checked plain data and refuses a file whole at its
 * first error. A guide file yields a list of step names; each name is mapped to a path, and its
 * file is read field by field through a table of typed readers, with the two lists of additions
 * parsed separately. Accepted steps go into a cache that hands out pointers, and the chain check
 * fills that cache as it walks a guide. The reason for a refused step travels up through `why`,
 * while guide files log their own errors.
 */
#include "game/manager/guide/GuideScripts.h"

#include <cctype>
#include <functional>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "game/manager/guide/GuideStepRegistry.h"

namespace game {

namespace {

// Keeps dots and slashes out of a name, so it cannot point outside its folder. The loop variable
// is unsigned because std::isalnum is undefined for negative values other than EOF, which a plain
// char above 127 can be.
bool plainName(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text) {
        if (!std::isalnum(c)) return false;
    }
    return true;
}

std::optional<engine::Value> readRecord(const engine::FileUtils& files, const std::string& path,
                                        std::string* why) {
    std::string reason;
    std::optional<std::string> text = files.readText(path, GuideScripts::MAX_RECORD_BYTES, &reason);
    if (!text) {
        if (why) *why = path + ": " + reason;
        return std::nullopt;
    }
    engine::JsonLimits limits;
    // The parser stays silent because the reason goes back through `why`; otherwise one bad file
    // could be logged twice.
    limits.logFailure = false;
    engine::Value record = engine::parseJson(*text, &reason, limits);
    if (!record.isMap()) {
        if (why) *why = path + ": not a record" + (reason.empty() ? "" : " (" + reason + ")");
        return std::nullopt;
    }
    return record;
}

// Each field reader takes a present value and says whether it had the right type.
using FieldReader = std::function<bool(const engine::Value&, GuideStepData&)>;

// Builds a reader bound to one member of the step data, so a table entry needs only the member's
// address. On a wrong type it returns false and leaves the field untouched.
FieldReader text(std::string GuideStepData::*field) {
    return [field](const engine::Value& v, GuideStepData& d) {
        if (!v.isText()) return false;
        d.*field = v.asText();
        return true;
    };
}
// A key that is absent from the file leaves the optional unset, which keeps "not given" apart from
// an empty text that was given.
FieldReader optionalText(std::optional<std::string> GuideStepData::*field) {
    return [field](const engine::Value& v, GuideStepData& d) {
        if (!v.isText()) return false;
        d.*field = v.asText();
        return true;
    };
}
FieldReader optionalBool(std::optional<bool> GuideStepData::*field) {
    return [field](const engine::Value& v, GuideStepData& d) {
        if (!v.isBool()) return false;
        d.*field = v.asBool();
        return true;
    };
}
FieldReader optionalReal(std::optional<double> GuideStepData::*field) {
    return [field](const engine::Value& v, GuideStepData& d) {
        if (!v.isNumber()) return false;
        d.*field = v.asReal();
        return true;
    };
}
FieldReader optionalInt(std::optional<int64_t> GuideStepData::*field) {
    return [field](const engine::Value& v, GuideStepData& d) {
        if (!v.isInteger()) return false;
        d.*field = v.asInt();
        return true;
    };
}

std::optional<GuideOp> opNamed(const std::string& name) {
    static const std::map<std::string, GuideOp> OPS = {
        {"openModule", GuideOp::OpenModule},       {"fetchChapter", GuideOp::FetchChapter},
        {"openNewestChapter", GuideOp::OpenNewestChapter}, {"jump", GuideOp::Jump},
        {"hideModule", GuideOp::HideModule},       {"hidePanel", GuideOp::HidePanel},
        {"centreOnBandit", GuideOp::CentreOnBandit}, {"clearSource", GuideOp::ClearSource},
        {"playSound", GuideOp::PlaySound},         {"showPanelPage", GuideOp::ShowPanelPage}};
    auto it = OPS.find(name);
    if (it == OPS.end()) return std::nullopt;
    return it->second;
}

// The fields each addition needs besides "op" and the optional "delayMs".
bool readAddition(const engine::Value& v, GuideAddition& a, std::string& why) {
    if (!v.isMap()) {
        why = "an addition is not a record";
        return false;
    }
    std::optional<GuideOp> op = opNamed(v["op"].asText());
    if (!op) {
        why = "unknown addition \"" + v["op"].asText() + "\"";
        return false;
    }
    a.op = *op;
    // `needs` holds the keys that must be there, `may` those that are merely allowed; they are
    // merged once the needed ones are found. So "playSound" without "sound" fails as lacking it,
    // and "playSound" with "sound" and "page" fails on the unknown "page". A new operation needs
    // its case here, a name in opNamed and a case in runNow.
    std::set<std::string> needs;
    std::set<std::string> may = {"op", "delayMs"};
    switch (a.op) {
        case GuideOp::OpenModule:
        case GuideOp::HideModule:
        case GuideOp::ClearSource: needs = {"module"}; break;
        case GuideOp::FetchChapter: needs = {"id"}; break;
        case GuideOp::OpenNewestChapter:
        case GuideOp::CentreOnBandit: break;
        case GuideOp::Jump:
            needs = {"module"};
            may.insert({"panel", "isPerLoad"});
            break;
        case GuideOp::HidePanel: needs = {"module", "panel"}; break;
        case GuideOp::PlaySound: needs = {"sound"}; break;
        case GuideOp::ShowPanelPage:
            needs = {"module", "panel", "page"};
            may.insert("replaces");
            break;
    }
    // The set is sorted, so of several missing keys the alphabetically first is named: "hidePanel"
    // with neither key reports "module".
    for (const std::string& key : needs) {
        if (!v.has(key)) {
            why = "\"" + v["op"].asText() + "\" lacks \"" + key + "\"";
            return false;
        }
    }
    may.insert(needs.begin(), needs.end());
    for (const auto& [key, value] : v.entries()) {
        if (!may.count(key)) {
            why = "\"" + v["op"].asText() + "\" has an unknown field \"" + key + "\"";
            return false;
        }
        // Three keys are integers, "isPerLoad" is a boolean and the rest are texts; "op" is left
        // out as it has already matched a known name. A new key that is not a text must be added
        // to these tests, or its right value is refused.
        const bool isInt = key == "id" || key == "page" || key == "delayMs";
        if ((isInt && !value.isInteger()) || (key == "isPerLoad" && !value.isBool()) ||
            (!isInt && key != "isPerLoad" && key != "op" && !value.isText())) {
            why = "\"" + v["op"].asText() + "\" has \"" + key + "\" of the wrong type";
            return false;
        }
    }
    a.module = v["module"].asText();
    a.panel = v["panel"].asText();
    a.sound = v["sound"].asText();
    a.replaces = v["replaces"].asText();
    a.id = v["id"].asInt();
    a.page = v["page"].asInt();
    a.isPerLoad = v["isPerLoad"].asBool();
    a.delayMs = v["delayMs"].asInt();
    // Zero is accepted and means that the addition runs at once.
    if (a.delayMs < 0) {
        why = "\"delayMs\" below 0";
        return false;
    }
    return true;
}

// On failure the entries read so far stay in `into`; loadStep then drops the whole step, so they
// are not used.
bool readAdditions(const engine::Value& v, std::vector<GuideAddition>& into, std::string& why) {
    if (!v.isList()) {
        why = "additions are not a list";
        return false;
    }
    for (const engine::Value& item : v.items()) {
        GuideAddition a;
        if (!readAddition(item, a, why)) return false;
        into.push_back(a);
    }
    return true;
}

// Apart from "onEnter" and "onComplete", which loadStep handles itself, a key missing from this
// table makes the whole step record invalid. A new field of GuideStepData therefore needs an entry
// here before a file may use it.
const std::map<std::string, FieldReader>& fieldReaders() {
    static const std::map<std::string, FieldReader> READERS = {
        {"kind", text(&GuideStepData::kind)},
        {"info", text(&GuideStepData::info)},
        {"moduleName", optionalText(&GuideStepData::moduleName)},
        {"panelName", optionalText(&GuideStepData::panelName)},
        {"widgetName", optionalText(&GuideStepData::widgetName)},
        {"nextWidget", optionalText(&GuideStepData::nextWidget)},
        {"directGetWidget",
         [](const engine::Value& v, GuideStepData& d) {
             if (!v.isBool()) return false;
             d.directGetWidget = v.asBool();
             return true;
         }},
        {"isShowArrow", optionalBool(&GuideStepData::isShowArrow)},
        {"arrowDir", optionalReal(&GuideStepData::arrowDir)},
        {"openIconName", optionalText(&GuideStepData::openIconName)},
        {"callbackArg",
         [](const engine::Value& v, GuideStepData& d) {
             // Kept as a Value because the argument may be any of these three types; a list or a
             // record is refused.
             if (!v.isBool() && !v.isNumber() && !v.isText()) return false;
             d.callbackArg = v;
             return true;
         }},
        {"isTouchCall", optionalBool(&GuideStepData::isTouchCall)},
        {"delayTime", optionalReal(&GuideStepData::delayTime)},
        {"delayTimePre", optionalReal(&GuideStepData::delayTimePre)},
        {"delayNextActionTime", optionalReal(&GuideStepData::delayNextActionTime)},
        {"delayFlyTime", optionalInt(&GuideStepData::delayFlyTime)},
        {"emptyPlot", optionalInt(&GuideStepData::emptyPlot)},
    };
    return READERS;
}

}  // namespace

// "MoveSceneAction" becomes "guideData/action/MoveSceneAction.json" and "newD.GuideAction401"
// becomes "guideData/action/newD/GuideAction401.json". Only the first dot splits the name, so
// "new.a.b" leaves "a.b" as the file part, which plainName refuses.
std::string GuideScripts::stepPath(const std::string& name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) {
        return plainName(name) ? "guideData/action/" + name + ".json" : "";
    }
    const std::string folder = name.substr(0, dot);
    const std::string file = name.substr(dot + 1);
    if ((folder != "new" && folder != "newD") || !plainName(file)) return "";
    return "guideData/action/" + folder + "/" + file + ".json";
}

std::optional<GuideRecord> GuideScripts::loadGuide(int id) const {
    const std::string path = "guideData/guide/Guide" + std::to_string(id) + ".json";
    // A guide without a file is an ordinary case and gives no log line, unlike a file that exists
    // but cannot be used.
    if (!_files.exists(path)) return std::nullopt;
    std::string why;
    std::optional<engine::Value> record = readRecord(_files, path, &why);
    if (!record) {
        engine::logError(why);
        return std::nullopt;
    }
    const engine::Value steps = (*record)["steps"];
    // The id inside the file must match the one in its name, and a missing id reads as -1. As both
    // keys are needed, a size of 2 rules out any further field.
    if ((*record)["id"].asInt(-1) != id || !steps.isList() || record->size() != 2) {
        engine::logError(path + ": not a guide record of id " + std::to_string(id));
        return std::nullopt;
    }
    GuideRecord guide;
    guide.id = id;
    for (const engine::Value& step : steps.items()) {
        if (!step.isText()) {
            engine::logError(path + ": a step name is not a text");
            return std::nullopt;
        }
        guide.steps.push_back(step.asText());
    }
    return guide;
}

const GuideStepData* GuideScripts::loadStep(const std::string& name, std::string* why) const {
    // Only accepted steps are cached, so a refused one is read again, and its reason given again,
    // at the next request.
    if (auto it = _steps.find(name); it != _steps.end()) return &it->second;
    const std::string path = stepPath(name);
    if (path.empty()) {
        if (why) *why = "\"" + name + "\" is not a step name";
        return nullptr;
    }
    std::optional<engine::Value> record = readRecord(_files, path, why);
    if (!record) return nullptr;
    GuideStepData data;
    data.name = name;
    std::string reason;
    for (const auto& [key, value] : record->entries()) {
        bool ok = false;
        if (key == "onEnter") {
            ok = readAdditions(value, data.onEnter, reason);
        } else if (key == "onComplete") {
            ok = readAdditions(value, data.onComplete, reason);
        } else if (auto reader = fieldReaders().find(key); reader != fieldReaders().end()) {
            ok = reader->second(value, data);
            if (!ok) reason = "\"" + key + "\" has the wrong type";
        } else {
            reason = "unknown field \"" + key + "\"";
        }
        if (!ok) {
            if (why) *why = path + ": " + reason;
            return nullptr;
        }
    }
    // The kind is checked after all the fields, as it may stand anywhere in the file; a record
    // without one arrives here with an empty text.
    if (!GuideStepRegistry::isStepKind(data.kind)) {
        if (why) *why = path + ": unknown kind \"" + data.kind + "\"";
        return nullptr;
    }
    // Nodes of a std::map do not move when others are inserted, so the pointer stays valid as long
    // as this object lives and the entry is not erased. Another container might break the pointers
    // already handed out.
    return &_steps.emplace(name, std::move(data)).first->second;
}

bool GuideScripts::checkChain(const GuideRecord& guide, std::string* why) const {
    for (std::size_t i = 0; i < guide.steps.size(); ++i) {
        const GuideStepData* step = loadStep(guide.steps[i], why);
        if (!step) return false;
        // Only the last index is tested: with three steps, i = 2 gives 3 == 3. The same step is
        // fine earlier in the list, where another step follows to supply its target.
        if (i + 1 == guide.steps.size() && GuideStepRegistry::takesNextTarget(step->kind)) {
            if (why) *why = "guide " + std::to_string(guide.id) + " ends on " + step->name;
            return false;
        }
    }
    return true;
}

}  // namespace game

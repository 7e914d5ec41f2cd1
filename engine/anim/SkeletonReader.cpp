/*
 * Turns the atlas and skeleton JSON into a SkeletonData whose parts refer to each other by index.
 * The order of reading matters: the atlas gives the regions that attachments name, bones come
 * before the slots that hang on them, and animations come last because their timelines name both.
 * The steps share one Parse, and a text in its `problem` means failure: later steps are skipped
 * and read drops the partly filled data. Code that plays the result relies on the checks made
 * here, such as parents before children and timelines with at least one key.
 */
#include "engine/anim/SkeletonReader.h"

#include <algorithm>
#include <map>

#include "engine/anim/FieldReader.h"

namespace engine {

namespace {

struct Parse {
    std::string problem;
    SkeletonData& data;
    std::map<std::string, int> regions;  // by name
};

bool readAtlas(Parse& p, const Value& doc, const std::string& folder) {
    FieldReader top(doc, "atlas", &p.problem);
    // The list is held in `all` so that it stays alive while the loop walks its items; the other
    // loops over a returned list or map do the same.
    for (Value all = top.list("pages"); const Value& pageRecord : all.items()) {
        FieldReader page(pageRecord, "atlas page", &p.problem);
        std::string file = page.requiredText("file");
        if (!p.problem.empty()) return false;
        // Taken before the page is added, so it is the index the page is about to get.
        int pageIndex = static_cast<int>(p.data.pages.size());
        p.data.pages.push_back(folder + file);
        for (Value all = page.map("regions"); const auto& [name, regionRecord] : all.entries()) {
            FieldReader region(regionRecord, "region \"" + name + "\"", &p.problem);
            Value rect = region.list("rect");
            // Needs exactly four numbers, none below zero. `shaped` also stops the loop at the
            // first bad one, so [0, 0, -5, 10] fails at the third.
            bool shaped = rect.size() == 4;
            for (std::size_t i = 0; shaped && i < 4; ++i)
                shaped = rect.at(i).isNumber() && rect.at(i).asReal() >= 0;
            if (!shaped) region.fail("\"rect\" is not [x, y, width, height]");
            AtlasRegion r;
            r.page = pageIndex;
            r.rotated = region.flag("rotated");
            // Must come before the rectangle is built, as `rect` may not hold four numbers when a
            // problem was reported.
            if (!p.problem.empty()) return false;
            r.rect = Rect(rect.at(0).asReal(), rect.at(1).asReal(), rect.at(2).asReal(),
                          rect.at(3).asReal());
            // A name used again on a later page replaces the earlier index, so attachments get the
            // later region; the earlier one stays in the list without a name.
            p.regions[name] = static_cast<int>(p.data.regions.size());
            p.data.regions.push_back(r);
        }
    }
    if (p.problem.empty() && p.data.pages.empty()) top.fail("no pages");
    return p.problem.empty();
}

// Gives the first match, or -1. It also serves for duplicate checks, which work because an entry
// is looked up before it is added.
int indexOf(const auto& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void readBones(Parse& p, FieldReader& top) {
    Value bones = top.list("bones");
    // Reporting the problem is enough here, as the loop returns on its first round.
    if (bones.size() > SkeletonReader::MAX_BONES) top.fail("more than 1000 bones");
    for (const Value& record : bones.items()) {
        if (!p.problem.empty()) return;
        FieldReader f(record, "bone", &p.problem);
        BoneData b;
        b.name = f.requiredText("name");
        // Made anew with the bone's name, so that later messages say which bone is meant.
        f = FieldReader(record, "bone \"" + b.name + "\"", &p.problem);
        std::string parent = f.text("parent");
        b.x = f.number("x");
        b.y = f.number("y");
        b.rotation = f.number("rotation");
        b.scaleX = f.number("scaleX", 1);
        b.scaleY = f.number("scaleY", 1);
        if (indexOf(p.data.bones, b.name) >= 0) f.fail("named twice");
        if (!parent.empty()) {
            // Searches just the bones read so far, so a bone that names itself or a later one as
            // its parent fails. This rules out cycles and lets pose compute world transforms in
            // one walk through the list.
            b.parent = indexOf(p.data.bones, parent);
            if (b.parent < 0) f.fail("its parent \"" + parent + "\" is not an earlier bone");
        }
        p.data.bones.push_back(std::move(b));
    }
    if (p.problem.empty() && p.data.bones.empty()) top.fail("no bones");
}

void readSlots(Parse& p, FieldReader& top) {
    Value slots = top.list("slots");
    if (slots.size() > SkeletonReader::MAX_SLOTS) top.fail("more than 1000 slots");
    // Attachments are kept apart from the slots in the file, in a map by slot name.
    Value attachments = top.map("attachments");
    for (const Value& record : slots.items()) {
        if (!p.problem.empty()) return;
        FieldReader f(record, "slot", &p.problem);
        SlotData s;
        s.name = f.requiredText("name");
        f = FieldReader(record, "slot \"" + s.name + "\"", &p.problem);
        std::string bone = f.requiredText("bone");
        s.color = f.color("color");
        std::string setup = f.text("attachment");
        s.bone = indexOf(p.data.bones, bone);
        // Skipped when a problem is already known, so a missing "bone" text is not followed by a
        // complaint about a bone named "".
        if (p.problem.empty() && s.bone < 0) f.fail("names a missing bone \"" + bone + "\"");
        if (indexOf(p.data.slots, s.name) >= 0) f.fail("named twice");
        for (Value all = attachments.get(s.name); const auto& [name, a] : all.entries()) {
            FieldReader af(a, "attachment \"" + name + "\" of slot \"" + s.name + "\"", &p.problem);
            RegionAttachment r;
            r.name = name;
            // Without a "region" the attachment's own name is used, so an attachment "head" shows
            // the region "head".
            std::string region = af.text("region", name);
            auto found = p.regions.find(region);
            if (found == p.regions.end()) {
                af.fail("names a missing region \"" + region + "\"");
                // Leaves at once because the lines below need a valid region index.
                return;
            }
            r.region = found->second;
            const Rect& rect = p.data.regions[r.region].rect;
            r.x = af.number("x");
            r.y = af.number("y");
            r.rotation = af.number("rotation");
            r.scaleX = af.number("scaleX", 1);
            r.scaleY = af.number("scaleY", 1);
            // The size defaults to that of the region on its page, so a 40 by 60 region is drawn
            // 40 by 60 before scaling.
            r.width = af.number("width", rect.size.width);
            r.height = af.number("height", rect.size.height);
            s.attachments.push_back(std::move(r));
        }
        if (!setup.empty()) {
            // Can be resolved only now that the slot's attachments are filled in. A slot without a
            // setup attachment keeps -1 and starts empty.
            s.attachment = s.attachmentNamed(setup);
            if (s.attachment < 0)
                f.fail("its attachment \"" + setup + "\" is not one of its attachments");
        }
        p.data.slots.push_back(std::move(s));
    }
}

// Reads a list of keys in time order; `value` fills one key from its record.
template <class Fill>
std::vector<SkeletonKey> readKeys(Parse& p, const Value& list, const std::string& where,
                                  Fill value) {
    // Stays empty on failure; callers look at p.problem before they use the result, since an empty
    // list in the file gives the same value without being an error.
    std::vector<SkeletonKey> keys;
    if (!list.isList()) {
        // Keeps a problem found earlier, which is the one closer to the cause.
        p.problem = p.problem.empty() ? where + ": is not a list of keys" : p.problem;
        return keys;
    }
    for (const Value& record : list.items()) {
        FieldReader f(record, where, &p.problem);
        SkeletonKey k;
        k.time = f.number("time");
        value(f, k);
        if (!p.problem.empty()) return {};
        // Equal times are accepted, so 0, 0.5, 0.5 passes while 0.5, 0.4 fails. The order is what
        // lets the last key stand for the end of the timeline.
        if (k.time < 0 || (!keys.empty() && k.time < keys.back().time)) {
            f.fail("keys are not in time order");
            return {};
        }
        keys.push_back(k);
    }
    return keys;
}

// Reads one animation and adds it to the data only after its checks, resolving bone, slot and
// attachment names to indices. A name that cannot be resolved or an unknown timeline kind fails
// the whole skeleton instead of being passed over.
void readAnimation(Parse& p, const std::string& name, const Value& record,
                   const Value& declaredEvents) {
    SkeletonAnimationData anim;
    anim.name = name;
    const std::string where = "animation \"" + name + "\"";
    FieldReader f(record, where, &p.problem);
    for (Value all = f.map("bones"); const auto& [boneName, props] : all.entries()) {
        int bone = indexOf(p.data.bones, boneName);
        if (bone < 0) return f.fail("names a missing bone \"" + boneName + "\"");
        FieldReader pf(props, where + " bone \"" + boneName + "\"", &p.problem);
        for (const auto& [prop, keys] : props.entries()) {
            BoneTimeline t;
            t.bone = bone;
            std::string at = where + " " + boneName + "." + prop;
            if (prop == "translate" || prop == "scale") {
                t.property = prop == "translate" ? BoneProperty::Translate : BoneProperty::Scale;
                // The defaults are the values that change nothing in pose, where translate is
                // added and scale is multiplied. A scale key with just an x of 2 doubles the width
                // and leaves the height alone.
                double def = prop == "scale" ? 1 : 0;
                t.keys = readKeys(p, keys, at, [def](FieldReader& k, SkeletonKey& key) {
                    key.v[0] = k.number("x", def);
                    key.v[1] = k.number("y", def);
                });
            } else if (prop == "rotate") {
                t.property = BoneProperty::Rotate;
                t.keys = readKeys(p, keys, at, [](FieldReader& k, SkeletonKey& key) {
                    key.v[0] = k.number("angle");
                });
            } else {
                return pf.fail("unknown timeline \"" + prop + "\"");
            }
            if (!p.problem.empty()) return;
            // An empty timeline is dropped without an error: sampling it, or taking its last key
            // for the duration below, needs a key.
            if (!t.keys.empty()) anim.bones.push_back(std::move(t));
        }
    }
    for (Value all = f.map("slots"); const auto& [slotName, props] : all.entries()) {
        int slot = indexOf(p.data.slots, slotName);
        if (slot < 0) return f.fail("names a missing slot \"" + slotName + "\"");
        const SlotData& sd = p.data.slots[slot];
        FieldReader pf(props, where + " slot \"" + slotName + "\"", &p.problem);
        for (const auto& [prop, keys] : props.entries()) {
            SlotTimeline t;
            t.slot = slot;
            std::string at = where + " " + slotName + "." + prop;
            if (prop == "color") {
                t.property = SlotProperty::Color;
                t.keys = readKeys(p, keys, at, [](FieldReader& k, SkeletonKey& key) {
                    Color4B c = k.color("color");
                    // Stored as numbers from 0 to 255, so sample can blend them like other values
                    // before they are rounded back to bytes.
                    key.v[0] = c.r;
                    key.v[1] = c.g;
                    key.v[2] = c.b;
                    key.v[3] = c.a;
                });
            } else if (prop == "attachment") {
                t.property = SlotProperty::Attachment;
                t.keys = readKeys(p, keys, at, [&sd](FieldReader& k, SkeletonKey& key) {
                    std::string n = k.text("name");
                    // An empty name is a valid key that hides the slot. An unknown name also gives
                    // -1, so the check below tells the two apart.
                    key.attachment = n.empty() ? -1 : sd.attachmentNamed(n);
                    if (!n.empty() && key.attachment < 0)
                        k.fail("names a missing attachment \"" + n + "\"");
                });
            } else {
                return pf.fail("unknown timeline \"" + prop + "\"");
            }
            if (!p.problem.empty()) return;
            if (!t.keys.empty()) anim.slots.push_back(std::move(t));
        }
    }
    for (Value all = f.list("events"); const Value& e : all.items()) {
        FieldReader ef(e, where + " event", &p.problem);
        SkeletonEvent ev{ef.number("time"), ef.requiredText("name")};
        if (!p.problem.empty()) return;
        if (ev.time < 0) return ef.fail("negative time");
        bool declared = std::any_of(declaredEvents.items().begin(), declaredEvents.items().end(),
                                    [&](const Value& d) { return d.textRef() == ev.name; });
        if (!declared) return ef.fail("\"" + ev.name + "\" is not a declared event");
        anim.events.push_back(std::move(ev));
    }
    // fireEvents stops at the first event past its range and so needs them ordered. The stable
    // sort keeps events at the same time in file order.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    // The default duration is the latest key or event: a bone track ending at 0.8 and an event at
    // 1.2 give 1.2.
    for (const auto& t : anim.bones) anim.duration = std::max(anim.duration, t.keys.back().time);
    for (const auto& t : anim.slots) anim.duration = std::max(anim.duration, t.keys.back().time);
    if (!anim.events.empty()) anim.duration = std::max(anim.duration, anim.events.back().time);
    // The record's own "duration" takes precedence, so the same animation with a duration of 2 has
    // laps of 2 seconds.
    anim.duration = f.number("duration", anim.duration);
    if (anim.duration < 0) return f.fail("negative duration");
    // Any animation may be set looping, so only a still pose (0) may be shorter.
    if (anim.duration > 0 && anim.duration < FieldReader::MIN_LOOP_SECONDS)
        return f.fail("a duration under 1 ms");
    p.data.animations.emplace(name, std::move(anim));
}

}  // namespace

// `why` must not be null, and it is written only on failure.
RefPtr<SkeletonData> SkeletonReader::read(std::string_view skeletonJson, std::string_view atlasJson,
                                          const std::string& atlasFolder, std::string* why) {
    RefPtr<SkeletonData> data = make<SkeletonData>();
    Parse p{{}, *data, {}};
    std::string jsonWhy;
    Value atlas = parseJson(atlasJson, &jsonWhy);
    // A null value is taken as a failed parse, so a document that is just the JSON word null is
    // refused as well.
    if (atlas.isNull()) {
        p.problem = "atlas: not JSON (" + jsonWhy + ")";
    } else {
        readAtlas(p, atlas, atlasFolder);
    }
    Value doc;
    if (p.problem.empty()) {
        doc = parseJson(skeletonJson, &jsonWhy);
        if (doc.isNull()) p.problem = "skeleton: not JSON (" + jsonWhy + ")";
    }
    if (p.problem.empty()) {
        FieldReader top(doc, "skeleton", &p.problem);
        readBones(p, top);
        if (p.problem.empty()) readSlots(p, top);
        Value events = top.list("events");
        // Checked before the animations are read, because readAnimation compares these entries as
        // texts; after a problem here the loop below stops at once.
        for (const Value& e : events.items()) {
            if (!e.isText()) top.fail("\"events\" holds a name that is not a text");
        }
        for (Value all = top.map("animations"); const auto& [name, record] : all.entries()) {
            if (!p.problem.empty()) break;
            readAnimation(p, name, record, events);
        }
    }
    // The single place where failure is decided. The reading steps may leave half-filled lists
    // behind, and these go away with `data`.
    if (!p.problem.empty()) {
        *why = p.problem;
        return nullptr;
    }
    return data;
}

}  // namespace engine

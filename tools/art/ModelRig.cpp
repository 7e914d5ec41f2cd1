/*
 * Builds skeleton and atlas JSON for a small set of animated models out of code rather than from
 * authored files. A Rig collects bones, slots and keyframes; mount and rider add the parts of a
 * figure to it, and modelJson and heraldJson choose which of them to combine, while burstJson
 * writes its single spark directly. The cell table feeds both the slot sizes and the atlas
 * regions, so the two outputs fit together. writeRig checks the rig's name before it writes the
 * pair.
 */
#include "ModelRig.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/core/Value.h"

namespace art {

namespace {

using engine::Value;

// Page pixels to skeleton units: parts are drawn at about three times battle size.
constexpr double S = 0.35;

// A named rectangle of the page; the name serves as region name in the atlas and as attachment
// name in the skeleton.
struct Cell {
    const char* name;
    int x, y, w, h;
};
// The cells of soldier.svg, in page pixels from the top left.
constexpr Cell CELLS[] = {{"head", 0, 0, 40, 40},     {"torso", 40, 0, 40, 52},  {"arm", 80, 0, 16, 40},
                          {"leg", 96, 0, 18, 44},     {"shield", 114, 0, 40, 48}, {"cape", 154, 0, 40, 52},
                          {"weapon", 0, 52, 128, 24}, {"mount", 0, 76, 128, 52}, {"mleg", 128, 76, 16, 44}};
// Side in pixels of the square page region that holds the spark.
constexpr int BURST = 64;

const Cell& cell(const std::string& name) {
    for (const Cell& c : CELLS)
        if (name == c.name) return c;
    // An unknown name gets the head's cell.
    return CELLS[0];
}

// One keyframe. For a rotation a is the angle in degrees and b is not used; for a translation they
// are x and y.
struct Key {
    double time;
    double a;
    double b = 0;
};

// Collects one skeleton and prints it with json(). Bones and slots keep the order in which they
// are added, and slots added later are drawn over earlier ones, so the call order in mount and
// rider is the drawing order. Timelines are filed by animation and bone name; two parts of a
// figure therefore need different bone names.
class Rig {
public:
    // A null parent marks the root. The other bones are added after their parent.
    void bone(const char* name, const char* parent, double x, double y, double rotation = 0, double scale = 1) {
        Value b = Value::map({{"name", name}});
        if (parent) b.set("parent", parent);
        b.set("x", x);
        b.set("y", y);
        b.set("rotation", rotation);
        b.set("scaleX", scale);
        b.set("scaleY", scale);
        _bones.push(b);
    }
    // A slot showing a cell's region centred at (x, y) of its bone, turned by `rotation`.
    void slot(const char* name, const char* bone, const char* region, double x, double y, double rotation = 0) {
        const Cell& c = cell(region);
        _slots.push(Value::map({{"name", name}, {"bone", bone}, {"attachment", region}}));
        // Sizes are turned into skeleton units here: the 40 x 52 torso cell becomes 14 x 18.2.
        Value attachment = Value::map({{"region", region}, {"x", x}, {"y", y}, {"rotation", rotation},
                                       {"width", c.w * S}, {"height", c.h * S}});
        _attachments.set(name, Value::map({{region, attachment}}));
    }
    // A weapon held at its grip (cell pixels), turned about the grip.
    void held(const char* bone, double gripX, double gripY, double rotation) {
        const Cell& c = cell("weapon");
        // The vector from the grip to the cell's centre, with y flipped because pixels count
        // downwards. For the 128 x 24 weapon gripped at (96, 12) it is (-11.2, 0); turned by 40
        // degrees it becomes about (-8.6, 7.2), which keeps the grip on the bone.
        const double dx = (c.w / 2.0 - gripX) * S;
        const double dy = (gripY - c.h / 2.0) * S;
        const double r = rotation * std::numbers::pi / 180;
        // Clockwise in y-up coordinates, like the bones.
        slot("weapon", bone, "weapon", dx * std::cos(r) + dy * std::sin(r), -dx * std::sin(r) + dy * std::cos(r),
             rotation);
    }
    void rotate(const char* animation, const char* bone, std::vector<Key> keys) { timeline(animation, bone, "rotate", keys); }
    void translate(const char* animation, const char* bone, std::vector<Key> keys) { timeline(animation, bone, "translate", keys); }
    void duration(const char* animation, double seconds) { animationOf(animation).set("duration", seconds); }
    // A second name for an animation, moving as the first does.
    void alias(const char* animation, const char* name) { _animations.set(name, animationOf(animation).clone()); }
    void event(const char* animation, double time, const char* name) {
        // Events are appended in call order, so they should be added by rising time. A new event
        // name also has to join the "events" list in json().
        Value a = animationOf(animation);
        if (!a.has("events")) a.set("events", Value::list());
        a["events"].push(Value::map({{"time", time}, {"name", name}}));
    }
    std::string json() const {
        Value skeleton = Value::map({{"bones", _bones}, {"slots", _slots}, {"attachments", _attachments},
                                     {"events", Value::list({"hit"})}, {"animations", _animations}});
        return skeleton.toJson(true) + "\n";
    }

private:
    // Creates the animation with an empty bone map on first use. Callers change the returned Value
    // directly, so it has to refer to the stored map, or their edits would be lost.
    Value animationOf(const char* animation) {
        if (!_animations.has(animation)) _animations.set(animation, Value::map({{"bones", Value::map()}}));
        return _animations[animation];
    }
    void timeline(const char* animation, const char* bone, const char* kind, const std::vector<Key>& keys) {
        Value bones = animationOf(animation)["bones"];
        if (!bones.has(bone)) bones.set(bone, Value::map());
        Value list = Value::list();
        for (const Key& k : keys) {
            if (std::string(kind) == "rotate") list.push(Value::map({{"time", k.time}, {"angle", k.a}}));
            else list.push(Value::map({{"time", k.time}, {"x", k.a}, {"y", k.b}}));
        }
        // Replaces an earlier timeline of the same kind for this bone, while its other kind stays.
        // That is how modelJson can add a rotation to the mount's "attack" beside the translation
        // set in mount.
        bones[bone].set(kind, list);
    }

    Value _bones = Value::list();
    Value _slots = Value::list();
    Value _attachments = Value::map();
    Value _animations = Value::map();
};

// The factor goes on the root bone and so sizes the whole figure. Grade matters only for the other
// rigs: up to 5 gives 1, then 1.15, 1.25, and 1.4 from 8 on.
double gradeScale(const std::string& rig, int grade) {
    if (rig == "niu") return 1.2;
    if (rig == "boss") return 2.6;
    return grade >= 8 ? 1.4 : grade == 7 ? 1.25 : grade == 6 ? 1.15 : 1;
}

// Durations every model shares; "hit" comes at 0.3 s of "attack".
void durations(Rig& rig) {
    rig.duration("attack", 0.6);
    // The attack timelines have a key at this same time, where the blow lands; move them together.
    // A timeline's last key likewise falls on the duration of its animation.
    rig.event("attack", 0.3, "hit");
    rig.duration("die", 0.6);
    rig.duration("hurt", 0.4);
    rig.duration("run", 0.5);
    rig.duration("wait", 1.0);
    rig.duration("win", 1.0);
}

// Tips the given bone over and leaves it lying, unlike the other animations, which end in the pose
// they began with. Positive angles are clockwise, so -90 lays an upright figure towards negative
// x.
void fall(Rig& rig, const char* bone) {
    rig.rotate("die", bone, {{0, 0}, {0.45, -88}, {0.6, -90}});
    rig.translate("die", bone, {{0, 0, 0}, {0.45, 5, 2}, {0.6, 7, 0}});
}

// A soldier on foot or in the saddle: legs, torso, head, two arms, the line's arms.
void rider(Rig& rig, const std::string& line, int grade, const char* seat, bool mounted) {
    // On foot the hip is 15 units up: a leg is 44 * 0.35 = 15.4 long and hangs from the hip by its
    // top edge, so the foot ends at about -0.4. In the saddle the height counts from the mount
    // bone instead.
    rig.bone("hip", seat, mounted ? 1 : 0, mounted ? 7 : 15);
    rig.bone("legB", "hip", 2.5, 0, mounted ? 30 : 0);
    rig.bone("legF", "hip", -2.5, 0, mounted ? 40 : 0);
    rig.bone("torso", "hip", 0, 0);
    rig.bone("head", "torso", 0, 17);
    const bool archer = line == "gong";
    rig.bone("armB", "torso", 3, 15, archer ? 70 : 0);
    // An arm hangs straight down at 0; 85 degrees clockwise brings it almost level, pointing to
    // negative x, the side the figure faces.
    rig.bone("armF", "torso", -3, 15, archer ? 85 : 0);
    rig.bone("hand", "armF", 0, -11);
    rig.bone("guard", "armB", 0, -9);
    // The first slot, so that the cape lies behind the body.
    if (grade >= 6) rig.slot("cape", "torso", "cape", 3, 8);
    rig.slot("armB", "armB", "arm", 0, -6);
    // A mounted rider shows only the near leg; the legB bone exists all the same.
    if (!mounted) rig.slot("legB", "legB", "leg", 0, -7.7);
    rig.slot("torso", "torso", "torso", 0, 9);
    rig.slot("legF", "legF", "leg", 0, -7.7);
    rig.slot("head", "head", "head", 0, 6);
    if (line == "dao") rig.slot("shield", "guard", "shield", -1, 0);
    if (line == "dao" || line == "qi" || line == "boss") rig.held("hand", 96, 12, 40);
    if (line == "qiang") rig.held("hand", 96, 12, 6);
    if (archer) rig.held("hand", 80, 6, 0);
    // Added after the weapon so that the arm covers the grip.
    rig.slot("armF", "armF", "arm", 0, -6);

    rig.translate("wait", "torso", {{0, 0, 0}, {0.5, 0, 0.6}, {1, 0, 0}});
    rig.rotate("wait", "head", {{0, 0}, {0.5, 3}, {1, 0}});
    rig.rotate("wait", "armB", {{0, 0}, {0.5, 4}, {1, 0}});
    if (!mounted) {
        // The legs swing in opposite phase, and the hip rises midway between their extremes, twice
        // per cycle. First and last keys are equal so that the loop closes without a jump.
        rig.rotate("run", "legF", {{0, 30}, {0.25, -30}, {0.5, 30}});
        rig.rotate("run", "legB", {{0, -30}, {0.25, 30}, {0.5, -30}});
        rig.translate("run", "hip", {{0, 0, 0}, {0.125, 0, 1.5}, {0.25, 0, 0}, {0.375, 0, 1.5}, {0.5, 0, 0}});
    }
    rig.rotate("run", "armB", {{0, -20}, {0.25, 20}, {0.5, -20}});
    if (line == "dao" || line == "qi" || line == "boss") {
        rig.rotate("run", "armF", {{0, 15}, {0.25, -15}, {0.5, 15}});
        // At -150 the arm points up and back, about (0.5, 0.87); by 0.3 s it has swept round to
        // 60, forward and down at (-0.87, -0.5).
        rig.rotate("attack", "armF", {{0, 0}, {0.2, -150}, {0.3, 60}, {0.6, 0}});
        rig.rotate("attack", "torso", {{0, 0}, {0.2, -5}, {0.3, 8}, {0.6, 0}});
        rig.rotate("win", "armF", {{0, 0}, {0.3, -160}, {0.7, -160}, {1, 0}});
    } else if (line == "qiang") {
        rig.rotate("attack", "armF", {{0, 0}, {0.2, -15}, {0.3, 25}, {0.6, 0}});
        // Leans back 2 units, then thrusts 4 forward; forward is negative x.
        rig.translate("attack", "torso", {{0, 0, 0}, {0.2, 2, 0}, {0.3, -4, 0}, {0.6, 0, 0}});
        rig.rotate("win", "armF", {{0, 0}, {0.3, -100}, {0.7, -100}, {1, 0}});
    } else {
        rig.rotate("attack", "armB", {{0, 0}, {0.25, -25}, {0.3, 10}, {0.6, 0}});
        rig.rotate("attack", "torso", {{0, 0}, {0.25, 4}, {0.3, -3}, {0.6, 0}});
        rig.rotate("win", "armF", {{0, 0}, {0.3, -60}, {0.7, -60}, {1, 0}});
    }
    rig.rotate("hurt", "torso", {{0, 0}, {0.1, -14}, {0.4, 0}});
    rig.rotate("hurt", "head", {{0, 0}, {0.1, -10}, {0.4, 0}});
    rig.translate("hurt", "hip", {{0, 0, 0}, {0.1, 3, 0}, {0.4, 0, 0}});
    // Only on foot: a mounted rider is carried by the mount, which rears in "win" instead.
    if (!mounted) rig.translate("win", "hip", {{0, 0, 0}, {0.3, 0, 3}, {0.5, 0, 0}, {1, 0, 0}});
}

// A horse or an ox: its body and four legs, the far pair drawn behind it.
void mount(Rig& rig, double height) {
    // Needs the root bone to exist, and has to run before a rider is seated on "mount". At a
    // height of 20 the legs start at 15 and, being 15.4 long, just reach the ground.
    rig.bone("mount", "root", 0, height);
    rig.bone("legF1", "mount", -12, -5);
    rig.bone("legF2", "mount", -9, -5);
    rig.bone("legB1", "mount", 11, -5);
    rig.bone("legB2", "mount", 14, -5);
    rig.slot("legB2", "legB2", "mleg", 0, -7.7);
    rig.slot("legF2", "legF2", "mleg", 0, -7.7);
    rig.slot("mount", "mount", "mount", 0, 0);
    rig.slot("legB1", "legB1", "mleg", 0, -7.7);
    rig.slot("legF1", "legF1", "mleg", 0, -7.7);
    rig.rotate("run", "legF1", {{0, 35}, {0.25, -35}, {0.5, 35}});
    rig.rotate("run", "legF2", {{0, 15}, {0.25, -40}, {0.5, 15}});
    rig.rotate("run", "legB1", {{0, -35}, {0.25, 35}, {0.5, -35}});
    rig.rotate("run", "legB2", {{0, -15}, {0.25, 40}, {0.5, -15}});
    rig.translate("run", "mount", {{0, 0, 0}, {0.125, 0, 2}, {0.25, 0, 0}, {0.375, 0, 2}, {0.5, 0, 0}});
    rig.rotate("run", "mount", {{0, 0}, {0.125, -3}, {0.25, 0}, {0.375, 3}, {0.5, 0}});
    rig.translate("wait", "mount", {{0, 0, 0}, {0.5, 0, 0.5}, {1, 0, 0}});
    rig.rotate("wait", "legF1", {{0, 0}, {0.5, 8}, {1, 0}});
    rig.translate("attack", "mount", {{0, 0, 0}, {0.2, 3, 0}, {0.3, -6, 0}, {0.6, 0, 0}});
    rig.translate("hurt", "mount", {{0, 0, 0}, {0.1, 3, 0}, {0.4, 0, 0}});
    rig.rotate("hurt", "mount", {{0, 0}, {0.1, -6}, {0.4, 0}});
    // Clockwise, so the end at negative x goes up and the animal rears.
    rig.rotate("win", "mount", {{0, 0}, {0.3, 18}, {0.7, 18}, {1, 0}});
}

std::string modelJson(const std::string& line, int grade) {
    Rig rig;
    rig.bone("root", nullptr, 0, 0, 0, gradeScale(line, grade));
    if (line == "qi") {
        mount(rig, 20);
        rider(rig, line, grade, "mount", true);
    } else if (line == "niu") {
        mount(rig, 18);
        // Dips the front end as the lunge reaches its farthest point at 0.3 s.
        rig.rotate("attack", "mount", {{0, 0}, {0.3, -6}, {0.6, 0}});
    } else {
        // Every name but "qi" and "niu" ends up here, as a figure on foot.
        rider(rig, line, grade, "root", false);
    }
    durations(rig);
    // Applied to the root, so that a rider falls together with his mount.
    fall(rig, "root");
    return rig.json();
}

// The slot machine's herald: a soldier of the sword-and-shield line whose
// animation "animation" is his cheer with the sword raised, played looped.
std::string heraldJson(int grade) {
    Rig rig;
    rig.bone("root", nullptr, 0, 0, 0, gradeScale("dao", grade));
    rider(rig, "dao", grade, "root", false);
    durations(rig);
    // Has to follow rider and durations: the clone takes the timelines and the length "win" has at
    // this moment, and later changes to "win" would not reach it.
    rig.alias("win", "animation");
    return rig.json();
}

// A single spark that grows from 0.4 to 1.3 of its size while its alpha falls from 255 to 0, over
// half a second.
std::string burstJson() {
    Value skeleton = Value::map(
        {{"bones", Value::list({Value::map({{"name", "root"}}), Value::map({{"name", "spark"}, {"parent", "root"}})})},
         {"slots", Value::list({Value::map({{"name", "spark"}, {"bone", "spark"}, {"attachment", "spark"}})})},
         {"attachments", Value::map({{"spark", Value::map({{"spark", Value::map()}})}})},
         {"animations",
          Value::map({{"animation",
                       Value::map({{"duration", 0.5},
                                   {"bones", Value::map({{"spark", Value::map({{"scale", Value::list({
                                       Value::map({{"time", 0}, {"x", 0.4}, {"y", 0.4}}),
                                       Value::map({{"time", 0.5}, {"x", 1.3}, {"y", 1.3}})})}})}})},
                                   {"slots", Value::map({{"spark", Value::map({{"color", Value::list({
                                       Value::map({{"time", 0}, {"color", Value::list({255, 255, 255, 255})}}),
                                       Value::map({{"time", 0.5}, {"color", Value::list({255, 255, 255, 0})}})})}})}})}})}})}});
    return skeleton.toJson(true) + "\n";
}

bool writeText(const std::filesystem::path& path, const std::string& text, std::string* why) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (out) return true;
    if (why) *why = "cannot write " + path.string();
    return false;
}

}  // namespace

// Names a rig that can be built. A new one needs a place here and, unless it is a plain figure on
// foot, its own branch in modelJson or rigSkeletonJson.
bool isRig(const std::string& rig) {
    return rig == "dao" || rig == "qi" || rig == "qiang" || rig == "gong" || rig == "niu" || rig == "boss" ||
           rig == "herald" || rig == "burst";
}

std::string rigSkeletonJson(const std::string& rig, int grade) {
    if (rig == "herald") return heraldJson(grade);
    return rig == "burst" ? burstJson() : modelJson(rig, grade);
}

// Lists every cell for any rig but the burst, including those its skeleton does not use.
std::string rigAtlasJson(const std::string& rig) {
    Value regions = Value::map();
    if (rig == "burst") {
        regions.set("spark", Value::map({{"rect", Value::list({0, 0, BURST, BURST})}}));
    } else {
        for (const Cell& c : CELLS) regions.set(c.name, Value::map({{"rect", Value::list({c.x, c.y, c.w, c.h})}}));
    }
    return Value::map({{"pages", Value::list({Value::map({{"file", "skeleton.png"}, {"regions", regions}})})}}).toJson(true) + "\n";
}

bool writeRig(const std::string& folder, const std::string& rig, int grade, const std::string& root,
              std::string* why) {
    if (!isRig(rig)) {
        if (why) *why = folder + ": unknown rig " + rig;
        return false;
    }
    const std::filesystem::path dir = std::filesystem::path(root) / folder;
    std::filesystem::create_directories(dir);
    // Writes the two text files only; the "skeleton.png" named in the atlas has to be put beside
    // them separately. If the skeleton fails, the atlas is not attempted.
    return writeText(dir / "skeleton.json", rigSkeletonJson(rig, grade), why) &&
           writeText(dir / "skeleton.atlas", rigAtlasJson(rig), why);
}

}  // namespace art

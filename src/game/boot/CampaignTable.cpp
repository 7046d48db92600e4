/*
 * Checks the campaign's level table and returns its faults as readable lines; an empty list means
 * none was found. FileFaults reads and parses a file and passes the result to Faults, which runs a
 * fresh LevelCheck on each entry. A LevelCheck gathers the mode and the names of routes and houses
 * as it goes, and its later steps look references up in them, so the order of the steps in Run
 * matters. Most faults are added to the list without stopping the check, so one pass can report
 * many.
 */
#include "game/boot/CampaignTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "engine/base/Json.h"
#include "engine/data/ContentFolder.h"
#include "game/core/level/GameManager.h"

namespace {

using engine::Json;
using Names = std::initializer_list<const char*>;

// Hero::GameTypes by name, the biomes of BiomSelect, and the pieces the generator can build.
constexpr Names kModes = {"Tank", "Helicopter", "Plane", "FPVDrone"};
// The lists of names serve twice: OneOf compares against them, case included, and List prints them
// in this order in the fault messages.
constexpr Names kBiomes = {"Desert", "Green", "Snow"};
constexpr Names kTerrains = {"Flat", "Dunes", "Hills", "Ridge", "Forest"};
constexpr Names kCircles = {"Rocks", "Craters", "Posts", "Wrecks"};
// The air and naval kinds join this list when the generator can build them.
constexpr Names kEnemyKinds = {"Tank", "Rifleman", "RocketSoldier", "Jeep", "Turret", "Zenitka", "Mech", "Robot"};
// Enemies consults this only when an enemy's boss flag is true; a flag of false is accepted for
// other kinds too.
constexpr Names kBossKinds = {"Tank", "Mech", "Robot"};
constexpr Names kAlarmDelayKinds = {"Turret", "Jeep", "Mech", "Robot"};
constexpr Names kGuns = {"Standart", "TwoShoots", "Fire", "Rocket", "Laser"};
constexpr Names kSceneryKinds = {"House", "Fence", "Shed", "Tower", "Gate", "Barrel", "Mine", "Bunker", "JeepWreck", "Wall", "CampBunker"};
// A key added to the table's format has to be added to these key lists as well, or UnknownKeys
// reports it as a fault.
constexpr Names kLevelKeys = {"level", "mode", "biome", "terrain", "circles", "boss", "enemies", "routes", "scenery", "waves"};
constexpr Names kEnemyKeys = {"kind", "name", "at", "height", "yaw", "gun", "perks", "idle", "idleRoute", "attack", "attackRoute",
                              "alarmDelay", "boss", "inHouse", "lasers", "tuning"};
constexpr Names kSceneryKeys = {"kind", "name", "at", "yaw", "tuning"};

// How far from the level's centre anything of it may stand, in metres, and the angles a yaw may
// take: the generator lays levels out within a hundred metres; a number far beyond would put an
// enemy out of every reach, or at infinity once it is a float in the scene.
constexpr double kFieldExtent = 1000.0;
// The limit applies in both directions and includes the ends: -360 and 360 pass, 361 does not.
constexpr double kLargestAngle = 360.0;

// The idle and attack behaviours the level generator builds, by kind; no other kind takes either.
constexpr std::array<const char*, 1> kStroll = {"Stroll"};
// Arrays rather than Names, because the two functions below hand them out as spans. They live as
// long as the program, so a returned span stays valid.
constexpr std::array<const char*, 1> kJump = {"Jump"};
constexpr std::array<const char*, 1> kAdvance = {"Advance"};
constexpr std::array<const char*, 1> kPoints = {"Points"};

// An empty span means the kind takes no idle behaviour. An unknown kind gets the same answer, so
// an idle on it is reported in addition to the kind itself.
std::span<const char* const> IdleBehaviours(const std::string& kind) {
    if (kind == "Rifleman" || kind == "RocketSoldier") return kStroll;
    if (kind == "Mech") return kJump;
    return {};
}

std::span<const char* const> AttackBehaviours(const std::string& kind) {
    if (kind == "Tank") return kAdvance;
    if (kind == "Jeep") return kPoints;
    return {};
}

// Compares the text, not the pointers, since one side is a std::string.
bool OneOf(const std::string& value, Names names) {
    return std::any_of(names.begin(), names.end(), [&value](const char* name) { return value == name; });
}

std::string List(Names names) {
    std::string text;
    // The separator goes before each name but the first: the biomes become "Desert, Green, Snow".
    for (const char* name : names) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

// A missing key and a value of another type give the same empty result, so callers cover both with
// one message. Callers make sure that `object` is a JSON object first.
std::optional<std::string> String(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The type is tested first, so a string or null is turned away before it is read as a double.
bool FiniteNumber(const Json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

// A place on the ground: [x, z].
bool Place(const Json& object) {
    const auto it = object.find("at");
    return it != object.end() && it->is_array() && it->size() == 2 && FiniteNumber((*it)[0]) && FiniteNumber((*it)[1]);
}

// A place that lies beyond the field; call on a Place.
bool OffField(const Json& object) {
    // The lookups here rely on what Place has proved: "at" exists and holds two numbers. Each
    // coordinate is held to the limit by itself, so the field is a square; [1000, 1000] is still
    // inside and [1000.5, 0] is not.
    const Json& at = object["at"];
    return std::abs(at[0].get<double>()) > kFieldExtent || std::abs(at[1].get<double>()) > kFieldExtent;
}

// The cast to int makes the message read "1000 m" instead of "1000.000000 m".
std::string FieldText() { return "outside the field (" + std::to_string(static_cast<int>(kFieldExtent)) + " m from its centre at most)"; }

// The faults of every string and number of an entry, each with its path in the entry: a NUL that
// would cut a name short in the scene, a number no float of the scene can hold.
void ValueFaults(const Json& value, const std::string& path, std::vector<std::string>& faults) {
    // Recurses through objects and arrays and builds the path on the way down, so a bad number in
    // the third enemy's place is named "enemies[2].at[0]".
    if (value.is_string()) {
        if (value.get_ref<const std::string&>().find('\0') != std::string::npos) faults.push_back(path + " holds a NUL character");
    } else if (value.is_number_float()) {
        // Only floating-point values need the test, as a 64-bit integer lies well within a float's
        // range. 1e39 is a valid double but exceeds the largest float, about 3.4e38, and is
        // reported.
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
            faults.push_back(path + " is " + value.dump() + ", beyond what a float holds");
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            if (key.find('\0') != std::string::npos) faults.push_back(path + " holds a key with a NUL character");
            ValueFaults(item, path.empty() ? key : path + "." + key, faults);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) ValueFaults(value[i], path + "[" + std::to_string(i) + "]", faults);
    }
}

// One level's faults, each prefixed with the entry.
class LevelCheck {
public:
    // Keeps references to the entry and the fault list, so both must outlive the check. Levels
    // count from 1 while the list counts from 0: index 4 has to hold level 5.
    LevelCheck(const Json& entry, std::size_t index, std::vector<std::string>& faults) : entry_(entry), faults_(faults) {
        prefix_ = "levels[" + std::to_string(index) + "]";
        level_ = static_cast<int>(index) + 1;
    }

    void Run() {
        // This fault and a wrong level number end the check at once: the steps below look keys up
        // in an object, and the boss rules are chosen by the level's number.
        if (!entry_.is_object()) return Fault("is not an object");
        const auto level = entry_.find("level");
        if (level == entry_.end() || !level->is_number_integer() || level->get<long long>() != level_) {
            return Fault("holds level " + (level != entry_.end() ? level->dump() : std::string("(none)")) + ", not " + std::to_string(level_) +
                         " (the levels stand in order from 1)");
        }
        // From here on faults carry both numbers, as in "levels[4] (level 5): ...".
        prefix_ += " (level " + std::to_string(level_) + ")";
        // Collected in a list of their own first, because ValueFaults knows only paths within the
        // entry; Fault then adds the level's prefix to each.
        std::vector<std::string> valueFaults;
        ValueFaults(entry_, "", valueFaults);
        for (const std::string& fault : valueFaults) Fault(fault);
        UnknownKeys(entry_, kLevelKeys, "");
        // The mode has to be read before Enemies and Waves, which choose their rules by it.
        Named("mode", kModes);
        Named("biome", kBiomes);
        Named("terrain", kTerrains);
        Circles();
        Boss();
        // Routes and Scenery run before Enemies, which looks up the names they gather. In another
        // order each valid reference to a route or house would be reported as missing.
        Routes();
        Scenery();
        Enemies();
        Waves();
    }

private:
    // Records the fault and nothing more; a check ends only where its caller returns or continues.
    void Fault(const std::string& why) { faults_.push_back(prefix_ + ": " + why); }

    // Catches misspelt keys, which would otherwise pass unnoticed where the key is optional:
    // "alarmdelay" is reported, with the list of known keys.
    void UnknownKeys(const Json& object, Names known, const std::string& what) {
        for (const auto& [key, value] : object.items()) {
            if (!OneOf(key, known)) Fault(what + "unknown key '" + key + "' (known: " + List(known) + ")");
        }
    }

    // A yaw, where the object has one: an angle in degrees.
    void Yaw(const Json& object, const std::string& label) {
        const auto yaw = object.find("yaw");
        if (yaw == object.end()) return;
        if (!FiniteNumber(*yaw)) return Fault(label + ": yaw must be a number");
        if (std::abs(yaw->get<double>()) > kLargestAngle)
            Fault(label + ": yaw " + yaw->dump() + " is not an angle from -360 to 360");
    }

    // An idle or attack behaviour, where the enemy names one: one its kind's builder knows.
    void Behaviour(const Json& enemy, const char* key, const std::string& kind, std::span<const char* const> known,
                   const std::string& label) {
        // The key is optional, so its absence is no fault. Once present it must match: "Jump" on a
        // Rifleman is reported with "(Stroll)", and any value on a Turret with "(it takes none)".
        const auto behaviour = enemy.find(key);
        if (behaviour == enemy.end()) return;
        std::string list;
        for (const char* name : known) list += (list.empty() ? "" : ", ") + std::string(name);
        const bool isKnown = behaviour->is_string() &&
                             std::any_of(known.begin(), known.end(), [&](const char* name) { return *behaviour == name; });
        if (!isKnown)
            Fault(label + ": " + key + " " + behaviour->dump() + " is no behaviour of a " + kind +
                  (list.empty() ? " (it takes none)" : " (" + list + ")"));
    }

    // For keys a level must have: a missing value, one that is no string and one not in the list
    // are all faults.
    void Named(const char* key, Names names) {
        const std::optional<std::string> value = String(entry_, key);
        if (!value) return Fault(std::string(key) + " must be one of " + List(names));
        if (!OneOf(*value, names)) Fault(std::string(key) + " '" + *value + "' is not one of " + List(names));
        // Kept even when the name is unknown, and left empty when there is no string. In both
        // cases the later steps treat the level as one that is not a plane level.
        if (std::string(key) == "mode") mode_ = *value;
    }

    // Exactly two are needed, but they may be the same kind.
    void Circles() {
        const auto circles = entry_.find("circles");
        if (circles == entry_.end() || !circles->is_array() || circles->size() != 2)
            return Fault("circles must name the two decorative circles (" + List(kCircles) + ")");
        for (const Json& circle : *circles) {
            if (!circle.is_string() || !OneOf(circle.get<std::string>(), kCircles))
                Fault("circle " + circle.dump() + " is not one of " + List(kCircles));
        }
    }

    void Boss() {
        // The level's number decides whether it is a boss level; the table only has to agree. The
        // key is required on normal levels too, with the value false.
        const bool bossLevel = GameManager::GetLevelType(level_) == "boss";
        const auto boss = entry_.find("boss");
        if (boss == entry_.end() || !boss->is_boolean() || boss->get<bool>() != bossLevel)
            Fault(std::string("boss must be ") + (bossLevel ? "true" : "false") + ": the level is a " + (bossLevel ? "boss" : "normal") +
                  " level");
    }

    void Routes() {
        const auto routes = entry_.find("routes");
        // Routes are optional, and a level without the key leaves routeNames_ empty.
        if (routes == entry_.end()) return;
        if (!routes->is_array()) return Fault("routes must be a list");
        for (std::size_t i = 0; i < routes->size(); ++i) {
            const Json& route = (*routes)[i];
            // The type is tested before the name is read, so an entry that is no object counts as
            // one without a name and is labelled by its index.
            const std::optional<std::string> name = route.is_object() ? String(route, "name") : std::nullopt;
            const std::string label = "route " + (name ? "'" + *name + "'" : "routes[" + std::to_string(i) + "]");
            if (!name || name->empty()) {
                Fault(label + " has no name");
                continue;
            }
            // The name is stored before the points are checked, so a route with bad points still
            // counts as existing and the enemies that follow it bring no second fault.
            if (!routeNames_.insert(*name).second) Fault(label + " is named twice");
            const auto points = route.find("points");
            if (points == route.end() || !points->is_array() || points->empty()) {
                Fault(label + " has no points");
                continue;
            }
            const auto circuit = route.find("circuit");
            if (circuit != route.end() && !circuit->is_boolean()) Fault(label + ": circuit must be true or false");
            // The type is tested again before the value is read, because the fault above does not
            // stop the check of this route.
            if (circuit != route.end() && circuit->is_boolean() && circuit->get<bool>() && points->size() < 2)
                Fault(label + " is a circuit of one point");
            // Made anew for each route, so two routes may use the same point names.
            std::set<std::string> pointNames;
            for (const Json& point : *points) {
                const std::optional<std::string> pointName = point.is_object() ? String(point, "name") : std::nullopt;
                // The chain gives at most one fault for a point. It also makes sure that OffField
                // sees only a valid place.
                if (!pointName || pointName->empty() || !Place(point)) {
                    Fault(label + " holds a point without a name and a place [x, z]");
                } else if (OffField(point)) {
                    Fault(label + " holds point '" + *pointName + "' at " + point["at"].dump() + ", " + FieldText());
                } else if (!pointNames.insert(*pointName).second) {
                    Fault(label + " names point '" + *pointName + "' twice");
                }
            }
        }
    }

    void Enemies() {
        const auto enemies = entry_.find("enemies");
        if (enemies == entry_.end() || !enemies->is_array()) return Fault("enemies must be a list");
        // A plane level may have an empty list, as its enemies come in waves; Waves checks those.
        if (enemies->empty() && mode_ != "Plane") Fault("has no enemies: the level would be won at once");
        std::set<std::string> names;
        // Gathers the routes that enemies really use, for the comparison with routeNames_ at the
        // end.
        std::set<std::string> followed;
        bool boss = false;
        for (std::size_t i = 0; i < enemies->size(); ++i) {
            const Json& enemy = (*enemies)[i];
            const std::optional<std::string> name = enemy.is_object() ? String(enemy, "name") : std::nullopt;
            if (!name || name->empty()) {
                Fault("enemies[" + std::to_string(i) + "] has no name");
                continue;
            }
            const std::string label = "enemy '" + *name + "'";
            if (!names.insert(*name).second) Fault(label + " is named twice");
            UnknownKeys(enemy, kEnemyKeys, label + ": ");
            // A missing kind becomes an empty string, which is in no list and so is reported as
            // kind ''. The checks that depend on the kind can then run without a special case.
            const std::string kind = String(enemy, "kind").value_or("");
            if (!OneOf(kind, kEnemyKinds)) Fault(label + ": kind '" + kind + "' is not one of " + List(kEnemyKinds));
            if (!Place(enemy)) Fault(label + " has no place [x, z]");
            else if (OffField(enemy)) Fault(label + " stands at " + enemy["at"].dump() + ", " + FieldText());
            Yaw(enemy, label);
            Behaviour(enemy, "idle", kind, IdleBehaviours(kind), label);
            Behaviour(enemy, "attack", kind, AttackBehaviours(kind), label);
            if (const auto gun = enemy.find("gun"); gun != enemy.end()) {
                // The kind is judged first, so a gun on another enemy gives one fault, whatever
                // the gun's name.
                if (kind != "Tank") Fault(label + ": only a tank takes a gun");
                else if (!gun->is_string() || !OneOf(gun->get<std::string>(), kGuns)) Fault(label + ": gun " + gun->dump() + " is not one of " + List(kGuns));
            }
            // Must be written as an integer: 2 passes, 2.0 and -1 do not.
            if (const auto perks = enemy.find("perks"); perks != enemy.end() && (!perks->is_number_integer() || perks->get<long long>() < 0))
                Fault(label + ": perks must be a whole number of 0 or more");
            // Both keys follow the same rule, and one route may serve several enemies or both keys
            // of one enemy.
            for (const char* key : {"idleRoute", "attackRoute"}) {
                const auto route = enemy.find(key);
                if (route == enemy.end()) continue;
                if (!route->is_string() || routeNames_.count(route->get<std::string>()) == 0) {
                    Fault(label + " follows route " + route->dump() + ", which the level does not have");
                } else {
                    // Only a route that exists is noted, so a wrong name can't make a route count
                    // as followed.
                    followed.insert(route->get<std::string>());
                }
            }
            if (const auto delay = enemy.find("alarmDelay"); delay != enemy.end()) {
                if (!OneOf(kind, kAlarmDelayKinds)) Fault(label + ": a " + kind + " has no alarm delay (only " + List(kAlarmDelayKinds) + ")");
                else if (!FiniteNumber(*delay) || delay->get<double>() < 0.0) Fault(label + ": alarmDelay must be 0 or more seconds");
            }
            // The flag is optional. One valid boss is enough to set `boss`, and later enemies
            // without the flag do not clear it.
            if (const auto flag = enemy.find("boss"); flag != enemy.end()) {
                if (!flag->is_boolean()) Fault(label + ": boss must be true or false");
                else if (flag->get<bool>() && !OneOf(kind, kBossKinds)) Fault(label + ": a " + kind + " can't be a boss (only " + List(kBossKinds) + ")");
                else boss = boss || flag->get<bool>();
            }
            // Only the type is checked here; the strings and numbers inside have already gone
            // through ValueFaults.
            if (const auto tuning = enemy.find("tuning"); tuning != enemy.end() && !tuning->is_object()) Fault(label + ": tuning must be an object");
            // The name must belong to scenery of the kind House; the name of a fence or a tower is
            // reported as no house.
            if (const auto house = enemy.find("lasers"); house != enemy.end()) {
                if (kind != "Robot") Fault(label + ": only a robot lasers a house");
                else if (!house->is_string() || houses_.count(house->get<std::string>()) == 0)
                    Fault(label + " lasers house " + house->dump() + ", which is no house of the level");
            }
            // Compared without its sign, so a height below 0 is allowed down to -1000.
            if (const auto height = enemy.find("height"); height != enemy.end() && (!FiniteNumber(*height) || std::abs(height->get<double>()) > kFieldExtent))
                Fault(label + ": height must be a number of metres within the field");
            // Stricter than the check for lasers: the house must be in flooredHouses_, which holds
            // only those with an upper floor.
            if (const auto house = enemy.find("inHouse"); house != enemy.end()) {
                if (kind != "Rifleman" && kind != "RocketSoldier") Fault(label + ": only a soldier stands in a house");
                else if (!house->is_string() || flooredHouses_.count(house->get<std::string>()) == 0)
                    Fault(label + " stands in house " + house->dump() + ", which is no house of the level with an upper floor");
            }
        }
        // Only tank levels need a boss among their enemies; a boss level in another mode passes
        // without one.
        if (GameManager::GetLevelType(level_) == "boss" && mode_ == "Tank" && !boss) Fault("is a boss level without a boss tank, mech or robot");
        // Finds routes left over in the table. This can only run after the loop, once all enemies
        // have been seen.
        for (const std::string& route : routeNames_) {
            if (followed.count(route) == 0) Fault("route '" + route + "' is followed by no enemy");
        }
    }

    void Scenery() {
        const auto scenery = entry_.find("scenery");
        // Scenery is optional. Without it both house sets stay empty, so any enemy that names a
        // house is reported.
        if (scenery == entry_.end()) return;
        if (!scenery->is_array()) return Fault("scenery must be a list");
        for (std::size_t i = 0; i < scenery->size(); ++i) {
            const Json& piece = (*scenery)[i];
            const std::optional<std::string> name = piece.is_object() ? String(piece, "name") : std::nullopt;
            const std::string label = "scenery '" + name.value_or("scenery[" + std::to_string(i) + "]") + "'";
            if (!name || name->empty() || !Place(piece)) {
                Fault(label + " needs a name and a place [x, z]");
                // A piece skipped here is not stored as a house, so an enemy that refers to it is
                // reported as well.
                continue;
            }
            UnknownKeys(piece, kSceneryKeys, label + ": ");
            if (OffField(piece)) Fault(label + " stands at " + piece["at"].dump() + ", " + FieldText());
            Yaw(piece, label);
            const std::string kind = String(piece, "kind").value_or("");
            if (!OneOf(kind, kSceneryKinds)) Fault(label + ": kind '" + kind + "' is not one of " + List(kSceneryKinds));
            const auto tuning = piece.find("tuning");
            if (kind == "House") houses_.insert(*name);
            // The mere presence of "floor" in the tuning marks an upper floor; its value is not
            // looked at here. Such a house is in both sets.
            if (kind == "House" && tuning != piece.end() && tuning->is_object() && tuning->contains("floor")) flooredHouses_.insert(*name);
        }
    }

    void Waves() {
        const auto waves = entry_.find("waves");
        if (mode_ != "Plane") {
            // Any value under the key is a fault here, even an empty one.
            if (waves != entry_.end()) Fault("only a plane level has waves");
            return;
        }
        // False for a missing `waves`, a missing key, a number that is no integer and one below 1,
        // so the single message below covers them all.
        const auto whole = [this, &waves](const char* key) {
            if (waves == entry_.end() || !waves->is_object()) return false;
            const auto it = waves->find(key);
            return it != waves->end() && it->is_number_integer() && it->get<long long>() >= 1;
        };
        if (!whole("count") || !whole("onStage")) Fault("a plane level's waves need a count and an onStage of 1 or more");
    }

    const Json& entry_;
    std::vector<std::string>& faults_;
    // Put before each fault; Run extends it once the level's number has proved right.
    std::string prefix_;
    int level_ = 0;
    std::string mode_;
    // Filled by Routes and read by Enemies, as the two house sets are filled by Scenery and read
    // there.
    std::set<std::string> routeNames_;
    std::set<std::string> houses_;
    std::set<std::string> flooredHouses_; // houses with an upper floor for a soldier to stand on
};

} // namespace

std::vector<std::string> CampaignTable::Faults(const Json& table) {
    std::vector<std::string> faults;
    // Looks the key up only in an object; for anything else the end iterator stands for "not
    // found".
    const auto levels = table.is_object() ? table.find("levels") : table.end();
    if (!table.is_object() || levels == table.end() || !levels->is_array()) return {"the table has no list 'levels'"};
    // A wrong count is reported but does not stop the check, so the entries that are there are
    // still looked at.
    if (levels->size() != levelCount)
        faults.push_back("the table holds " + std::to_string(levels->size()) + " levels, not " + std::to_string(levelCount));
    // A new LevelCheck for each entry keeps names apart: a route of one level can't satisfy an
    // enemy of another.
    for (std::size_t i = 0; i < levels->size(); ++i) LevelCheck((*levels)[i], i, faults).Run();
    return faults;
}

// A file that can't be read or parsed gives a list with that one error, so callers handle it like
// faults in the table. Only parsed JSON reaches Faults.
std::vector<std::string> CampaignTable::FileFaults(std::string_view name) {
    std::string error;
    const std::optional<std::string> text = engine::ContentFolder::ReadText(std::string(name), &error);
    if (!text) return {error};
    const engine::JsonParseResult parsed = engine::ParseJsonText(*text);
    if (!parsed.ok) return {"invalid JSON: " + parsed.error};
    return Faults(parsed.json);
}

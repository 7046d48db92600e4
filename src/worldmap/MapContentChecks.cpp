/*
 * Hooks the world map's checks into the content validator, two bound to file names and one to
 * objects. The file checks return a single error, with several faults joined into its message,
 * while the object check stops at the first fault. World templates are measured against the owner
 * colours read from the map scene's raw JSON, so their verdict depends on that second file too.
 */
#include "worldmap/MapContentChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/data/ContentValidator.h"
#include "engine/data/RecordAsset.h"
#include "engine/data/Template.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture2D.h"
#include "worldmap/flags/FlagsAtlasWrapper.h"
#include "worldmap/flags/FlagsOffsets.h"
#include "worldmap/template/MapTemplateChecker.h"
#include "worldmap/template/WorldMapBeh.h"
#include "worldmap/template/WorldMapData.h"

namespace {

using engine::ContentError;
using engine::ContentLoadResult;
using engine::Json;

// The error names the file but no field, as the fault concerns the file as a whole.
ContentLoadResult Refuse(std::string_view file, std::string message) {
    return ContentLoadResult::Failure(ContentError{std::string(file), "", "", std::move(message)});
}

// The faults "a" and "b" give "a; b"; an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += (text.empty() ? "" : "; ") + fault;
    return text;
}

// The countryMaterials list of the first WorldMapBeh below `object`.
const Json* FindCountryMaterials(const Json& object) {
    // Depth first, with an object's own components before anything below it.
    if (const auto components = object.find("components"); components != object.end() && components->is_array()) {
        for (const Json& component : *components) {
            if (!component.is_object() || component.value("type", "") != "WorldMapBeh") continue;
            const auto fields = component.find("fields");
            // A null from here ends the search of this object and its children; a caller further
            // up still goes on with the next sibling.
            if (fields == component.end()) return nullptr;
            const auto materials = fields->find("countryMaterials");
            return materials != fields->end() && materials->is_array() ? &*materials : nullptr;
        }
    }
    // Both list names are tried at every depth, so the same function serves the scene's root and
    // the objects nested in it.
    for (const char* list : {"objects", "children"}) {
        const auto children = object.find(list);
        if (children == object.end() || !children->is_array()) continue;
        for (const Json& child : *children) {
            if (!child.is_object()) continue;
            if (const Json* found = FindCountryMaterials(child)) return found;
        }
    }
    return nullptr;
}

ContentLoadResult CheckWorld(std::string_view name) {
    constexpr std::string_view prefix = "resources/";
    // Drops 10 characters in front and 5 at the end, so "resources/a/b.json" becomes "a/b". The
    // name must have both parts, which the names built in Register do.
    const std::string path(name.substr(prefix.size(), name.size() - prefix.size() - std::string_view(".json").size()));
    engine::ContentResources::FileResult loaded = engine::ContentResources::LoadFile(path);
    if (!loaded.result) return std::move(loaded.result);
    // The pointer looks into the asset that `loaded` holds, so `loaded` must outlive its use.
    const auto* asset = dynamic_cast<const engine::RecordAsset<WorldMapData>*>(loaded.asset.get());
    if (asset == nullptr) return Refuse(name, "is not a WorldMapData template");
    std::string why;
    const std::optional<int> owners = MapContentChecks::OwnerColourCount(&why);
    // Without the colour count the template is refused, not passed unchecked, and the message
    // carries the reason.
    if (!owners) return Refuse(name, "cannot check against the map's owner colours: " + why);
    const MapTemplateChecker::Report report = MapTemplateChecker::Check(asset->value, *owners);
    if (!report.ok()) return Refuse(name, Joined(report.errors));
    return {};
}

ContentLoadResult CheckFlags(std::string_view name) {
    // Loads the fixed flag path whatever the name; the name only labels the errors, and Register
    // binds this check to that same file.
    engine::ContentResources::FileResult loaded = engine::ContentResources::LoadFile(FlagsOffsets::kResourcePath);
    if (!loaded.result) return std::move(loaded.result);
    const auto* offsets = dynamic_cast<const FlagsOffsets*>(loaded.asset.get());
    if (offsets == nullptr) return Refuse(name, "is not a FlagsOffsets file");
    std::vector<std::string> faults;
    // The atlas wrapper looks codes up in lower case.
    std::set<std::string> codes;
    for (const FlagsOffsets::Entry& entry : offsets->entries) {
        // Each code is a copy, so lowering it leaves the loaded entry as it was.
        for (std::string code : entry.codes) {
            std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            codes.insert(std::move(code));
        }
    }
    // The wrapper falls back to this entry for an unknown code; without it such a lookup finds no
    // cell.
    if (!codes.contains(FlagsAtlasWrapper::kWorldFlag)) faults.push_back("no \"world\" flag for the codes it lacks");
    std::vector<std::string_view> drawn(FlagsAtlasWrapper::countriesMain.begin(), FlagsAtlasWrapper::countriesMain.end());
    drawn.insert(drawn.end(), FlagsAtlasWrapper::countries.begin(), FlagsAtlasWrapper::countries.end());
    std::string missing;
    std::set<std::string_view> named;
    for (const std::string_view code : drawn) {
        // A code that stands in both lists is reported once: the insert fails the second time.
        if (codes.contains(std::string(code)) || !named.insert(code).second) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(code);
    }
    if (!missing.empty()) faults.push_back("no flag for codes a campaign may draw: " + missing);
    const auto* atlas = engine::Resources::Load<engine::Texture2D>(FlagsAtlasWrapper::kAtlasPath);
    if (atlas == nullptr) {
        faults.push_back(std::string("no atlas \"") + FlagsAtlasWrapper::kAtlasPath + "\"");
    } else {
        const FlagsAtlasWrapper layout; // the table is cut with the initial width, so the atlas must have it
        if (atlas->width() != layout.atlasSize)
            faults.push_back("the atlas is " + std::to_string(atlas->width()) + " pixels wide, not " + std::to_string(layout.atlasSize));
        for (std::size_t i = 0; i < offsets->entries.size(); ++i) {
            // Uses the same conversion as the wrapper, so the check judges the cells that the game
            // will cut.
            const engine::Vector2Int cell = layout.GetNewPositionFromOffset(offsets->entries[i].offset);
            // The column wraps within a row but the row grows with the offset, so too large an
            // offset shows up as a cell below the atlas. With 32-pixel sprites and a height of
            // 512, a cell at y 480 just fits and one at 512 does not.
            if (cell.x < 0 || cell.y < 0 || cell.x + layout.spriteSize > atlas->width() || cell.y + layout.spriteSize > atlas->height())
                faults.push_back("flagsOffsets[" + std::to_string(i) + "]: its cell lies outside the atlas");
        }
    }
    if (!faults.empty()) return Refuse(name, Joined(faults));
    return {};
}

// The limit is on the squared distance: 1e-8 means points closer than 0.0001 units.
bool Near(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() < 1e-8f; }

std::optional<ContentError> CheckMapObject(const engine::GameObject& object) {
    const auto* map = object.GetComponent<WorldMapBeh>();
    // Objects without the map component have nothing to check and pass.
    if (map == nullptr) return std::nullopt;
    const engine::Transform* placement = object.transform();
    // Four points fix the whole placement: the origin shows an offset, the three unit axes show
    // turn and scale. Local y must land on world z and local z on minus world y; a scale of 2
    // would send (1, 0, 0) to (2, 0, 0) and fail.
    const bool flat = Near(placement->TransformPoint({0, 0, 0}), {0, 0, 0}) && Near(placement->TransformPoint({1, 0, 0}), {1, 0, 0}) &&
                      Near(placement->TransformPoint({0, 1, 0}), {0, 0, 1}) && Near(placement->TransformPoint({0, 0, 1}), {0, -1, 0});
    if (!flat) return ContentError{"", "", "", "WorldMapBeh's object must turn local y into world z with no offset and no scale"};
    if (map->countryMaterials.empty()) return ContentError{"", "", "WorldMapBeh.countryMaterials", "no owner colours"};
    // Both border prefabs must meet the same demands; the paired name tells the error which field
    // failed.
    for (const auto& [field, prefab] : {std::pair{"WorldMapBeh.borderRegionPrefab", &map->borderRegionPrefab},
                                        std::pair{"WorldMapBeh.borderClusterPrefab", &map->borderClusterPrefab}}) {
        const engine::Template* lineTemplate = prefab->Get();
        const auto* line = lineTemplate != nullptr ? lineTemplate->root().GetComponentInChildren<engine::LineRenderer>(true) : nullptr;
        if (line == nullptr) return ContentError{"", "", field, "needs a line template"};
        // The map hands its lines world positions.
        if (!line->useWorldSpace) return ContentError{"", "", field, "its line must draw its points in world space"};
    }
    return std::nullopt;
}

} // namespace

// On failure the reason is written only if the caller passed a string for it; on success that
// string is left untouched.
std::optional<int> MapContentChecks::OwnerColourCount(std::string* whyNot) {
    Json scene;
    if (const ContentLoadResult read = engine::ContentFolder::ReadJson(kMapSceneFile, scene); !read) {
        if (whyNot != nullptr) *whyNot = read.error.ToString();
        return std::nullopt;
    }
    const Json* materials = FindCountryMaterials(scene);
    if (materials == nullptr) {
        if (whyNot != nullptr) *whyNot = std::string(kMapSceneFile) + " has no WorldMapBeh with countryMaterials";
        return std::nullopt;
    }
    // An empty list gives 0, which is still a result: CheckWorld tests whether there is a count,
    // not whether it is above zero.
    return static_cast<int>(materials->size());
}

void MapContentChecks::Register() {
    // Checks are bound to exact paths, one for each world id from 0 to 2, so a template for a
    // further world is checked only once kWorldCount covers it.
    for (int world = 0; world < kWorldCount; ++world)
        engine::ContentValidator::RegisterFileCheck("resources/" + WorldMapData::ResourcePath(world) + ".json", &CheckWorld);
    engine::ContentValidator::RegisterFileCheck(std::string("resources/") + FlagsOffsets::kResourcePath + ".json", &CheckFlags);
    engine::ContentValidator::RegisterObjectCheck(&CheckMapObject);
}

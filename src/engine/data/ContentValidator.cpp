/*
 * Goes through the content folder, checks the files it finds and gathers the faults in a report.
 * CheckAll lists the names and gives them to CheckFile, which picks a registered suffix check,
 * scene validation, an asset load or a plain JSON parse. Templates that load also go through the
 * object checks, by way of CheckObjects. Both kinds of check live in process-wide lists and must
 * be registered before the run that should use them.
 */
#include "engine/data/ContentValidator.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Json.h"
#include "engine/core/World.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/data/ObjectPath.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Template.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScenes = "scenes/";
constexpr std::string_view kResources = "resources/";
constexpr std::string_view kJson = ".json";

std::vector<std::string> ContentFileNames(std::vector<ContentError>& errors) {
    std::vector<std::string> names;
    const fs::path root = ContentFolder::Root();
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        errors.push_back(ContentError{root.string(), "", "", "the content folder does not exist"});
        return names;
    }
    // An error ends the walk, but the names found so far are still returned and checked, and the
    // error is added after the loop.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().lexically_relative(root).generic_string();
        std::error_code statusError;
        // Looks at the entry itself; a status that follows links would never report one.
        const fs::file_status status = it->symlink_status(statusError);
        if (!fs::is_symlink(status)) {
            if (fs::is_regular_file(status)) names.push_back(name);
            continue;
        }
        // A link is read as the game reads it: refused when it leads out of the folder; a linked
        // folder inside it is checked where its files lie.
        std::string whyNot;
        const fs::path target = ContentFolder::ResolveIn(root, name, &whyNot);
        if (target.empty()) {
            errors.push_back(ContentError{name, "", "", whyNot});
        } else if (fs::is_regular_file(target, statusError)) {
            // The link's own name is kept, so a file that is also linked inside the folder is
            // checked under both names.
            names.push_back(name);
        } else if (!fs::is_directory(target, statusError)) {
            errors.push_back(ContentError{name, "", "", "a link that leads to no file"});
        }
    }
    if (ec) errors.push_back(ContentError{root.string(), "", "", "cannot list the content folder: " + ec.message()});
    // Directory order is unspecified; sorting gives the report a stable order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::pair<std::string, ContentValidator::FileCheck>>& FileChecks() {
    static std::vector<std::pair<std::string, ContentValidator::FileCheck>> checks;
    return checks;
}

std::vector<ContentValidator::ObjectCheck>& ObjectChecks() {
    static std::vector<ContentValidator::ObjectCheck> checks;
    return checks;
}

// Tests the object before its children, depth first, and stops at the first fault, so one tree
// yields at most one.
std::optional<ContentError> CheckTree(const GameObject& object) {
    for (const auto& check : ObjectChecks()) {
        if (std::optional<ContentError> fault = check(object)) {
            // A check that already named an object, perhaps a deeper one, keeps its path.
            if (fault->objectPath.empty()) fault->objectPath = ObjectPath::Of(object);
            return fault;
        }
    }
    for (const auto& child : object.children()) {
        if (std::optional<ContentError> fault = CheckTree(*child)) return fault;
    }
    return std::nullopt;
}

} // namespace

void ContentValidator::RegisterObjectCheck(ObjectCheck check) { ObjectChecks().push_back(std::move(check)); }

std::optional<ContentError> ContentValidator::CheckObjects(const std::vector<const GameObject*>& roots, std::string_view file) {
    for (const GameObject* root : roots) {
        if (root == nullptr) continue;
        if (std::optional<ContentError> fault = CheckTree(*root)) {
            fault->file = std::string(file);
            return fault;
        }
    }
    return std::nullopt;
}

// A suffix registered again replaces the earlier check in its old place, which matters because
// CheckFile takes the first match.
void ContentValidator::RegisterFileCheck(std::string suffix, FileCheck check) {
    for (auto& [known, existing] : FileChecks()) {
        if (known == suffix) {
            existing = std::move(check);
            return;
        }
    }
    FileChecks().emplace_back(std::move(suffix), std::move(check));
}

ContentCheckReport ContentValidator::CheckAll() {
    std::unique_ptr<World> ownWorld;
    // Install does nothing without a current world, so one is made when there is none, and it is
    // destroyed when this call returns.
    if (World::Current() == nullptr) ownWorld = std::make_unique<World>();
    ContentResources::Install();
    ContentCheckReport report;
    // The list is complete before the first check, so faults from listing come first in the
    // report; they do not count as checked files.
    for (const std::string& name : ContentFileNames(report.errors)) {
        const std::optional<ContentLoadResult> result = CheckFile(name);
        // No result means that no check applies to this kind of file, which is counted as skipped
        // and not as a fault.
        if (!result) {
            ++report.filesSkipped;
            continue;
        }
        ++report.filesChecked;
        if (!*result) report.errors.push_back(result->error);
    }
    return report;
}

std::optional<ContentLoadResult> ContentValidator::CheckFile(std::string_view name) {
    // Registered checks come first and can therefore take over files under scenes/ or resources/.
    // With overlapping suffixes, the one registered earlier wins.
    for (const auto& [suffix, check] : FileChecks()) {
        if (name.ends_with(suffix)) return check(name);
    }
    if (!name.ends_with(kJson)) return std::nullopt;
    if (name.starts_with(kScenes)) return SceneFile::Validate(name);
    if (name.starts_with(kResources)) {
        // "resources/Vfx/Boom.json" has 23 characters; less 10 for the folder and 5 for the
        // extension, 8 remain: "Vfx/Boom". Prefix and suffix cannot overlap, so the length never
        // drops below zero.
        const std::string_view path = name.substr(kResources.size(), name.size() - kResources.size() - kJson.size());
        ContentResources::FileResult loaded = ContentResources::LoadFile(path);
        if (!loaded.found) return ContentLoadResult::Failure(ContentError{std::string(name), "", "", "the file vanished while being checked"});
        // The cast gives null for a failed load as well as for other asset kinds; both go on to
        // return the load's own result.
        if (const auto* original = dynamic_cast<const Template*>(loaded.asset.get())) {
            if (std::optional<ContentError> fault = CheckObjects({&original->root()}, name)) return ContentLoadResult::Failure(*fault);
        }
        return std::move(loaded.result);
    }
    // The parsed value is discarded, since for other JSON files only readability and syntax are
    // checked.
    Json parsed;
    return ContentFolder::ReadJson(name, parsed);
}

} // namespace engine

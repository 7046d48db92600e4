/*
 * Surveys the sprites used in the loaded scenes, in development builds only, and sorts their names
 * into those the target atlas can bind and those it can't. Awake sets the output path, Start
 * schedules Scan, and Scan passes each renderer's or image's sprite to Check. The name sets last
 * across scans and scene loads, so a sprite is judged and reported just once, while a fresh
 * ScanTally holds the counts of a single scan.
 */
#include "game/core/dev/SpriteUsageProfiler.h"
#if TANK_DEV_BUILD
#include <fstream>
#include <vector>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {

// Walks up from the object and puts each parent in front: an Icon under Panel under Canvas gives
// "Canvas/Panel/Icon".
std::string ObjectPath(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* up = object.parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

std::string Describe(const std::string& spriteName, const engine::GameObject& owner) {
    return spriteName + " (" + ObjectPath(owner) + ")";
}

// Covers every loaded scene, not just the active one, so additively loaded scenes are scanned too.
std::vector<engine::GameObject*> LoadedRoots() {
    std::vector<engine::GameObject*> roots;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) roots.push_back(root);
    }
    return roots;
}

} // namespace

SpriteUsageProfiler::SpriteUsageProfiler() { RegisterOperation("Scan", [this] { Scan(); }); }

void SpriteUsageProfiler::Awake() {
    // The object must outlive scene changes, or the collected names and the repeating scan would
    // end with its first scene.
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    outputPath = engine::DataFolder::PathOf(OutputFileName).string();
    engine::Debug::Log("[SpriteProfiler] Лог будет записан в: " + outputPath);
    if (targetAtlas.IsEmpty())
        engine::Debug::LogWarning("[SpriteProfiler] targetAtlas не назначен! Проверка по атласу отключена.");
}

void SpriteUsageProfiler::Start() {
    // A zero or negative interval can't space out repeated scans, so none is scheduled; Scan can
    // still be called by its registered name.
    if (scanInterval <= 0.0f) {
        engine::Debug::LogWarning("SpriteUsageProfiler: scanInterval must be above 0; no scans run");
        return;
    }
    // The name must match the operation registered in the constructor; the zero delay asks for the
    // first scan without waiting an interval.
    InvokeRepeating("Scan", 0.0f, scanInterval);
}

void SpriteUsageProfiler::Scan() {
    ++scanCount;
    ScanTally tally;
    for (const engine::GameObject* root : LoadedRoots()) {
        for (const engine::SpriteRenderer* renderer : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            // Counted before Check, so objects without a sprite are included. With 10 objects, 2
            // of them empty, 5 known and 1 newly found, 2 are newly missing.
            ++tally.objects;
            Check(renderer->sprite.Get(), *renderer->gameObject(), tally);
        }
        for (const engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) {
            ++tally.objects;
            Check(image->sprite.Get(), *image->gameObject(), tally);
        }
    }
    LogScan(tally);
}

void SpriteUsageProfiler::Check(const engine::Sprite* sprite, const engine::GameObject& owner, ScanTally& tally) {
    if (sprite == nullptr) return;
    const std::string& name = sprite->name();
    // Sprites are told apart by name alone, so two different ones sharing a name count as one. The
    // name is marked before the atlas test, so changing targetAtlas later doesn't bring a second
    // verdict.
    if (!checkedSprites.insert(name).second) {
        ++tally.known;
        return;
    }
    const engine::SpriteAtlas* atlas = targetAtlas.IsEmpty() ? nullptr : targetAtlas.Get();
    if (atlas != nullptr && atlas->CanBindTo(sprite)) {
        foundInAtlas.insert(name);
        ++tally.newFound;
        if (verboseLog) engine::Debug::Log("[SpriteProfiler]   ✓ в атласе: " + Describe(name, owner));
        return;
    }
    // Each checked name ends up in exactly one of foundInAtlas and missingFromAtlas, so their
    // sizes add up to that of checkedSprites.
    missingFromAtlas.insert(name);
    ++tally.newMissing;
    AppendMissingLine(name, owner);
    if (verboseLog) engine::Debug::LogWarning("[SpriteProfiler]   ✗ НЕ в атласе: " + Describe(name, owner));
}

void SpriteUsageProfiler::AppendMissingLine(const std::string& spriteName, const engine::GameObject& owner) {
    if (outputPath.empty()) return;
    // Append mode keeps lines from earlier runs, and the stream closes on return, so the file
    // isn't held open between sprites.
    std::ofstream out(outputPath, std::ios::app);
    out << spriteName << '|' << spriteName << '|' << owner.scene().name() << '/' << ObjectPath(owner) << '\n';
    // A failed open leaves the stream in an error state. That is logged once, but later sprites
    // still try the file again.
    if (out || warnedUnwritable_) return;
    warnedUnwritable_ = true;
    engine::Debug::LogError("SpriteUsageProfiler: cannot append to '" + outputPath + "'; missing sprites go to the log only");
}

// The new and known counts belong to this scan, while the last figure is the running total of
// distinct missing names.
void SpriteUsageProfiler::LogScan(const ScanTally& tally) const {
    const std::string mark = tally.newMissing > 0 ? "⚠" : "✓";
    const std::string sceneName = engine::SceneManager::GetActiveScene().name();
    engine::Debug::Log("[SpriteProfiler] " + mark + " скан #" + std::to_string(scanCount) + " | сцена: «" + sceneName +
                       "» | " + "объектов на сцене: " + std::to_string(tally.objects) + " | " +
                       "новых в атласе: " + std::to_string(tally.newFound) + " | " +
                       "новых НЕ в атласе: " + std::to_string(tally.newMissing) + " | " +
                       "уже известных: " + std::to_string(tally.known) + " | " +
                       "всего не в атласе: " + std::to_string(missingFromAtlas.size()));
}

// Totals count distinct sprite names over the whole run, not the objects that use them.
void SpriteUsageProfiler::OnApplicationQuit() {
    engine::Debug::Log("[SpriteProfiler] === Итог за " + std::to_string(scanCount) + " сканов ===\n" +
                       "  В атласе:        " + std::to_string(foundInAtlas.size()) + "\n" +
                       "  Не в атласе:     " + std::to_string(missingFromAtlas.size()) + "\n" +
                       "  Лог-файл:        " + outputPath);
}
#endif

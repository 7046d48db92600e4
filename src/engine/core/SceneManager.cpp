/*
 * Keeps the loaded scenes of the current world and moves them through load, activation and unload.
 * The static calls find the world's SceneStore through Store() and put load requests on its
 * pending queue. ProcessPendingLoads later takes these from the front and hands each to Activate,
 * which unloads old scenes, runs the builder and raises the events. Scene handles carry just an id
 * that is looked up again on each query, so they turn invalid as soon as the store drops the
 * scene. Root objects are owned by their scene and change scenes through TakeRoot followed by
 * AddRoot.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Null while no world is current; most callers then fall back to an empty result or do nothing.
SceneStore* Store() {
    World* world = World::Current();
    return world != nullptr ? &world->scenes() : nullptr;
}

constexpr float kHeldProgress = 0.9f;

} // namespace

// Scene

namespace {

// The pointer is good only until the scene is unloaded, so look it up again for each query instead
// of keeping it.
const SceneStore::SceneData* DataOf(int id) {
    const SceneStore* s = Store();
    return s != nullptr ? s->Find(id) : nullptr;
}

} // namespace

bool Scene::IsValid() const { return DataOf(id_) != nullptr; }

// Only loaded scenes are kept; an unloaded one is forgotten at once.
bool Scene::isLoaded() const { return IsValid(); }

std::string Scene::name() const {
    const auto* data = DataOf(id_);
    return data ? data->name : std::string();
}

std::string Scene::path() const {
    const auto* data = DataOf(id_);
    return data ? data->path : std::string();
}

int Scene::buildIndex() const {
    const auto* data = DataOf(id_);
    return data ? data->buildIndex : -1;
}

// Counts roots that are pending destruction too, so it can exceed the size of the
// GetRootGameObjects result, which skips them.
int Scene::rootCount() const {
    const auto* data = DataOf(id_);
    return data ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    const auto* data = DataOf(id_);
    if (data == nullptr) return result;
    for (const auto& root : data->roots) {
        if (!root->IsPendingDestroy()) result.push_back(root.get());
    }
    return result;
}

// AsyncOperation

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    // An operation from a rejected request has no state, so its callback is dropped and never
    // runs.
    if (!state_ || !callback) return;
    // A failed load counts as done as well, so the callback also runs for it.
    if (state_->isDone) {
        callback();
        return;
    }
    state_->completed.push_back(std::move(callback));
}

// SceneStore

SceneStore::SceneStore(World& world) : world_(world) {}

// Defined here, where GameObject is a complete type: the header only declares it, and destroying
// the owned roots needs the full definition.
SceneStore::~SceneStore() = default;

// Id 0 means "no scene". Ids start at 1 and are not reused, so a stale handle can't match a scene
// created later.
SceneStore::SceneData* SceneStore::Find(int id) const {
    if (id == 0) return nullptr;
    for (const auto& s : loaded) {
        if (s->id == id) return s.get();
    }
    return nullptr;
}

// May add a scene as a side effect, without raising activeSceneChanged or sceneLoaded.
SceneStore::SceneData& SceneStore::Active() {
    if (SceneData* s = Find(activeId)) return *s;
    // Every world keeps one scene to create objects in, even after unloading them all.
    SceneData& created = CreateScene("Untitled", -1, "");
    activeId = created.id;
    return created;
}

SceneStore::SceneData& SceneStore::DontDestroyOnLoadScene() {
    if (SceneData* s = Find(dontDestroyId)) return *s;
    SceneData& created = CreateScene("DontDestroyOnLoad", -1, "");
    dontDestroyId = created.id;
    return created;
}

SceneStore::SceneData& SceneStore::CreateScene(std::string name, int buildIndex, std::string path) {
    auto data = std::make_unique<SceneData>();
    data->id = nextId_++;
    data->name = std::move(name);
    data->buildIndex = buildIndex;
    data->path = std::move(path);
    SceneData& ref = *data;
    loaded.push_back(std::move(data));
    return ref;
}

// Hands ownership to the caller, or returns null if the object isn't among the roots of its scene,
// as happens while Unload has swapped them out. Either way the object's scene id is cleared, so
// follow up with AddRoot.
std::unique_ptr<GameObject> SceneStore::TakeRoot(GameObject& root) {
    SceneData* scene = Find(root.sceneId_);
    root.sceneId_ = 0;
    if (scene == nullptr) return nullptr;
    for (auto it = scene->roots.begin(); it != scene->roots.end(); ++it) {
        if (it->get() != &root) continue;
        std::unique_ptr<GameObject> owned = std::move(*it);
        scene->roots.erase(it);
        return owned;
    }
    return nullptr;
}

void SceneStore::AddRoot(std::unique_ptr<GameObject> root, SceneData& scene) {
    root->sceneId_ = scene.id;
    root->parent_ = nullptr;
    scene.roots.push_back(std::move(root));
}

void SceneStore::Unload(int id) {
    SceneData* scene = Find(id);
    if (scene == nullptr) return;
    // Callbacks may create objects in this scene while it goes: repeat until empty.
    for (int round = 0; round < 8 && !scene->roots.empty(); ++round) {
        // Swapping the list out lets callbacks add roots to the scene without disturbing this
        // iteration; those are handled in the next round. Every root of a round is notified before
        // the first one is destroyed.
        std::vector<std::unique_ptr<GameObject>> roots;
        roots.swap(scene->roots);
        for (auto& root : roots) world_.NotifyDestroy(*root);
        roots.clear();
    }
    // Roots still being added after the eighth round are destroyed here without a NotifyDestroy.
    scene->roots.clear();
    const Scene handle(id);
    // From here on `scene` dangles. Listeners of sceneUnloaded get a handle that already reads as
    // invalid.
    std::erase_if(loaded, [id](const auto& s) { return s->id == id; });
    if (activeId == id) activeId = 0;
    if (dontDestroyId == id) dontDestroyId = 0;
    sceneUnloaded.Invoke(handle);
}

bool SceneStore::Activate(const SceneInfo& info, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Ids are gathered first because Unload erases from `loaded`, which would break a loop
        // over it.
        std::vector<int> ids;
        for (const auto& s : loaded) {
            if (s->id != dontDestroyId) ids.push_back(s->id);
        }
        for (const int id : ids) Unload(id);
    }
    SceneData& scene = CreateScene(info.name, info.buildIndex, info.path);
    const Scene handle(scene.id);
    // Read after the unloading, so a single load normally reports the invalid Scene(0) as the
    // previous one.
    const Scene previousActive(activeId);
    // An additive load leaves a valid active scene alone: with scene 3 active, loading scene 4
    // keeps activeId at 3 and raises no activeSceneChanged.
    if (mode == LoadSceneMode::Single || Find(activeId) == nullptr) activeId = scene.id;
    bool ok = true;
    if (info.builder) {
        // Saved and put back rather than zeroed, so an activation nested inside another builder
        // returns to the outer scene.
        const int savedOverride = creationOverrideId;
        creationOverrideId = scene.id;
        try {
            ok = info.builder(handle);
        } catch (const std::exception& e) {
            Debug::LogException("SceneManager: building scene '" + info.name + "' threw: " + e.what());
            ok = false;
        }
        creationOverrideId = savedOverride;
    }
    if (!ok) {
        // Reported before the unload, so failure listeners can still find the partly built scene.
        ReportLoadFailure("SceneManager: scene '" + info.name + "' could not be built and was not started");
        Unload(scene.id);
        return false;
    }
    if (!(previousActive == Scene(activeId))) activeSceneChanged.Invoke(previousActive, Scene(activeId));
    sceneLoaded.Invoke(handle, mode);
    return true;
}

void SceneStore::ReportLoadFailure(const std::string& error) {
    Debug::LogError(error);
    sceneLoadFailed.Invoke(error);
}

void SceneStore::ProcessPendingLoads() {
    // Plain loads run at once; asynchronous ones advance one at a time, in request order.
    while (!pending.empty()) {
        // Only the front entry advances. While it waits for its frames or for permission to
        // activate, everything behind it waits too, plain loads included.
        PendingLoad& head = pending.front();
        if (head.async) {
            detail::AsyncLoadState& st = *head.async;
            ++st.framesElapsed;
            const int frames = std::max(1, simulatedLoadFrames);
            // With 2 frames, the first call gives 0.9 * 1 / 2 = 0.45 and returns; the second gives
            // 0.9 and may activate. If held until the fifth call, 0.9 * 5 / 2 = 2.25 is capped to
            // 0.9.
            st.progress = std::min(kHeldProgress, kHeldProgress * static_cast<float>(st.framesElapsed) / static_cast<float>(frames));
            if (st.framesElapsed < frames || !st.allowSceneActivation) return;
        }
        // Taken off the queue before activation, because builders and listeners may queue further
        // loads, which can reallocate `pending` and invalidate `head`.
        PendingLoad load = std::move(head);
        pending.erase(pending.begin());
        const bool ok = Activate(load.info, load.mode);
        if (load.async) {
            load.async->failed = !ok;
            load.async->progress = 1.0f;
            // Set before the callbacks run, so an OnCompleted call made from one of them runs at
            // once instead of joining a list nobody reads again.
            load.async->isDone = true;
            std::vector<std::function<void()>> callbacks;
            callbacks.swap(load.async->completed);
            for (auto& cb : callbacks) cb();
        }
    }
}

// SceneManager

namespace {

std::optional<SceneInfo> Lookup(const SceneStore& s, int buildIndex) {
    for (const SceneInfo& info : s.buildList) {
        if (info.buildIndex == buildIndex) return info;
    }
    return std::nullopt;
}

std::optional<SceneInfo> Lookup(const SceneStore& s, std::string_view name) {
    for (const SceneInfo& info : s.buildList) {
        if (info.name == name) return info;
    }
    return std::nullopt;
}

// Unknown scenes are reported right away, not when the queue is processed. The entry holds its own
// copy of the info, so later changes to the build list don't affect it.
bool Queue(std::optional<SceneInfo> info, LoadSceneMode mode, std::shared_ptr<detail::AsyncLoadState> async,
           const std::string& what) {
    SceneStore* s = Store();
    if (s == nullptr) return false;
    if (!info) {
        s->ReportLoadFailure("SceneManager: no scene " + what + " in the build list");
        return false;
    }
    s->pending.push_back(SceneStore::PendingLoad{std::move(*info), mode, std::move(async)});
    return true;
}

} // namespace

void SceneManager::RegisterScene(SceneInfo info) {
    SceneStore* s = Store();
    if (s == nullptr) return;
    // Replaces an entry with the same index, but only for indices from 0 up; entries with a
    // negative index can coexist.
    std::erase_if(s->buildList, [&](const SceneInfo& e) { return e.buildIndex == info.buildIndex && info.buildIndex >= 0; });
    s->buildList.push_back(std::move(info));
    // Registering 2, 0, -1 gives the order -1, 0, 2. Lookups return the first match, so of two
    // entries sharing a name the lower index wins.
    std::stable_sort(s->buildList.begin(), s->buildList.end(),
                     [](const SceneInfo& a, const SceneInfo& b) { return a.buildIndex < b.buildIndex; });
}

void SceneManager::ClearBuildList() {
    if (SceneStore* s = Store()) s->buildList.clear();
}

int SceneManager::sceneCountInBuildSettings() {
    const SceneStore* s = Store();
    return s ? static_cast<int>(s->buildList.size()) : 0;
}

std::optional<SceneInfo> SceneManager::GetSceneInfo(int buildIndex) {
    const SceneStore* s = Store();
    return s ? Lookup(*s, buildIndex) : std::nullopt;
}

std::optional<SceneInfo> SceneManager::GetSceneInfo(std::string_view name) {
    const SceneStore* s = Store();
    return s ? Lookup(*s, name) : std::nullopt;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Queue(GetSceneInfo(buildIndex), mode, nullptr, "with build index " + std::to_string(buildIndex));
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return Queue(GetSceneInfo(name), mode, nullptr, "named '" + std::string(name) + "'");
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto state = std::make_shared<detail::AsyncLoadState>();
    if (!Queue(GetSceneInfo(buildIndex), mode, state, "with build index " + std::to_string(buildIndex))) return {};
    return AsyncOperation(state);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto state = std::make_shared<detail::AsyncLoadState>();
    if (!Queue(GetSceneInfo(name), mode, state, "named '" + std::string(name) + "'")) return {};
    return AsyncOperation(state);
}

// Takes effect immediately, unlike loads: sceneUnloaded has been raised by the time this returns.
bool SceneManager::UnloadScene(Scene scene) {
    SceneStore* s = Store();
    if (s == nullptr || s->Find(scene.id()) == nullptr) return false;
    s->Unload(scene.id());
    return true;
}

void SceneManager::SetSimulatedLoadFrames(int frames) {
    if (SceneStore* s = Store()) s->simulatedLoadFrames = std::max(1, frames);
}

// Creates the "Untitled" scene if none is active, so the result is invalid only without a world.
Scene SceneManager::GetActiveScene() {
    SceneStore* s = Store();
    return s ? Scene(s->Active().id) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneStore* s = Store();
    if (s == nullptr || s->Find(scene.id()) == nullptr) return false;
    s->activeId = scene.id();
    return true;
}

int SceneManager::sceneCount() {
    const SceneStore* s = Store();
    return s ? static_cast<int>(s->loaded.size()) : 0;
}

// Indices follow load order and shift down when an earlier scene is unloaded.
Scene SceneManager::GetSceneAt(int index) {
    const SceneStore* s = Store();
    if (s == nullptr || index < 0 || index >= static_cast<int>(s->loaded.size())) return {};
    return Scene(s->loaded[static_cast<std::size_t>(index)]->id);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    const SceneStore* s = Store();
    if (s == nullptr) return {};
    for (const auto& data : s->loaded) {
        if (data->name == name) return Scene(data->id);
    }
    return {};
}

// -1 matches the first loaded scene without a build index, which may be the kept scene or
// "Untitled".
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    const SceneStore* s = Store();
    if (s == nullptr) return {};
    for (const auto& data : s->loaded) {
        if (data->buildIndex == buildIndex) return Scene(data->id);
    }
    return {};
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    SceneStore* s = Store();
    if (s == nullptr || object == nullptr) return;
    if (object->parent() != nullptr) {
        Debug::LogWarning("SceneManager: DontDestroyOnLoad works on root objects only ('" + object->name() + "')");
        return;
    }
    SceneStore::SceneData& keep = s->DontDestroyOnLoadScene();
    // Already kept; moving it again would only change its place among the roots.
    if (object->scene().id() == keep.id) return;
    std::unique_ptr<GameObject> owned = s->TakeRoot(*object);
    if (owned) s->AddRoot(std::move(owned), keep);
}

// These four need a current world, as a reference leaves no empty value to return.
Event<SceneStore, Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Store()->sceneLoaded; }
Event<SceneStore, Scene>& SceneManager::sceneUnloaded() { return Store()->sceneUnloaded; }
Event<SceneStore, Scene, Scene>& SceneManager::activeSceneChanged() { return Store()->activeSceneChanged; }
Event<SceneStore, std::string>& SceneManager::sceneLoadFailed() { return Store()->sceneLoadFailed; }

} // namespace engine

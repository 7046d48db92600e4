#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;
class World;

// Fills a freshly created scene with its objects. Returns false (after logging why) when the
// scene cannot be built; the load then fails and the scene is removed again.
using SceneBuilder = std::function<bool(Scene scene)>;

// One entry of the build list.
struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    std::string path;      // content file, if the scene comes from data
    SceneBuilder builder;  // may be empty: an empty scene
};

namespace detail {
struct AsyncLoadState {
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;
    int framesElapsed = 0;
    std::vector<std::function<void()>> completed;
};
} // namespace detail

// An asynchronous load. While activation is held back the progress stays at 0.9.
class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<detail::AsyncLoadState> state) : state_(std::move(state)) {}

    [[nodiscard]] bool IsValid() const { return state_ != nullptr; }
    [[nodiscard]] float progress() const { return state_ ? state_->progress : 0.0f; }
    [[nodiscard]] bool isDone() const { return state_ && state_->isDone; }
    [[nodiscard]] bool allowSceneActivation() const { return state_ && state_->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) {
        if (state_) state_->allowSceneActivation = allow;
    }
    // Runs once the load has finished (at once if it already has).
    void OnCompleted(std::function<void()> callback);

private:
    std::shared_ptr<detail::AsyncLoadState> state_;
};

// The scenes of one world: the build list, the loaded scenes and pending loads.
class SceneStore {
public:
    struct SceneData {
        int id = 0;
        std::string name;
        std::string path;
        int buildIndex = -1;
        std::vector<std::unique_ptr<GameObject>> roots;
    };

    explicit SceneStore(World& world);
    ~SceneStore();

    [[nodiscard]] SceneData* Find(int id) const;
    [[nodiscard]] SceneData& Active();
    [[nodiscard]] SceneData& DontDestroyOnLoadScene();
    SceneData& CreateScene(std::string name, int buildIndex, std::string path);
    [[nodiscard]] std::unique_ptr<GameObject> TakeRoot(GameObject& root);
    void AddRoot(std::unique_ptr<GameObject> root, SceneData& scene);

    // The build list
    std::vector<SceneInfo> buildList;
    std::vector<std::unique_ptr<SceneData>> loaded;
    int activeId = 0;
    int dontDestroyId = 0;
    int creationOverrideId = 0;  // while a builder runs, new objects go to its scene
    int simulatedLoadFrames = 2; // frames an asynchronous load takes before it can activate

    struct PendingLoad {
        SceneInfo info;
        LoadSceneMode mode;
        std::shared_ptr<detail::AsyncLoadState> async; // null for a plain load
    };
    std::vector<PendingLoad> pending;

    void ProcessPendingLoads();
    bool Activate(const SceneInfo& info, LoadSceneMode mode);
    void Unload(int id);

    Event<SceneStore, Scene, LoadSceneMode> sceneLoaded;
    Event<SceneStore, Scene> sceneUnloaded;
    Event<SceneStore, Scene, Scene> activeSceneChanged;
    // A load that could not be done, with the error it logged.
    Event<SceneStore, std::string> sceneLoadFailed;
    // Logs the error and raises sceneLoadFailed with it.
    void ReportLoadFailure(const std::string& error);

private:
    World& world_;
    int nextId_ = 1;
};

// Scene loading by build index or name, on the current world.
class SceneManager {
public:
    // Build list
    static void RegisterScene(SceneInfo info);
    static void ClearBuildList();
    [[nodiscard]] static int sceneCountInBuildSettings();
    [[nodiscard]] static std::optional<SceneInfo> GetSceneInfo(int buildIndex);
    [[nodiscard]] static std::optional<SceneInfo> GetSceneInfo(std::string_view name);

    // Loading: a plain load takes effect at the end of the frame; an asynchronous one a few
    // frames later, once its activation is allowed. Unknown scenes log an error.
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    [[nodiscard]] static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    [[nodiscard]] static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool UnloadScene(Scene scene);
    // Frames an asynchronous load takes before it can activate (headless determinism).
    static void SetSimulatedLoadFrames(int frames);

    // Loaded scenes
    [[nodiscard]] static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    [[nodiscard]] static int sceneCount();
    [[nodiscard]] static Scene GetSceneAt(int index);
    [[nodiscard]] static Scene GetSceneByName(std::string_view name);
    [[nodiscard]] static Scene GetSceneByBuildIndex(int buildIndex);
    // Moves a root object into the scene that is kept across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Events
    [[nodiscard]] static Event<SceneStore, Scene, LoadSceneMode>& sceneLoaded();
    [[nodiscard]] static Event<SceneStore, Scene>& sceneUnloaded();
    [[nodiscard]] static Event<SceneStore, Scene, Scene>& activeSceneChanged();
    // Raised with the logged error whenever a requested scene is not in the build list or could
    // not be built, so a runner can tell a game that cannot go on from one that is loading.
    [[nodiscard]] static Event<SceneStore, std::string>& sceneLoadFailed();
};

} // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Application.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/core/UpdateLists.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

// Everything one running game holds: its scenes and objects, clock, routines, delayed calls
// and engine subsystems, and the frame loop that drives them. One world is current at a time;
// the static facades (Time, SceneManager, Object::Destroy...) act on it. Tests make their own.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    [[nodiscard]] static World* Current();

    // Frame loop
    // Runs one frame with the given unscaled delta (seconds).
    void Step(float unscaledDeltaSeconds);
    void RunFrames(int count, float unscaledDeltaSeconds = 1.0f / 60.0f);
    void RunSeconds(float seconds, float unscaledDeltaSeconds = 1.0f / 60.0f);
    // Runs frames until `done` holds or `maxFrames` ran; returns whether `done` held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, float unscaledDeltaSeconds = 1.0f / 60.0f);
    // The window paces frames to the wall clock; tests and headless runs use simulated time.
    void SetRealtimeClock(bool useWallClock) { realtimeClock_ = useWallClock; }

    // Application moments. Pausing and quitting also save the settings store and wait until
    // every save handed to the data folder's writer is on disk.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }

    // Services of the world
    [[nodiscard]] TimeState& time() { return time_; }
    [[nodiscard]] RoutineScheduler& routines() { return routines_; }
    [[nodiscard]] InvokeScheduler& invokes() { return invokes_; }
    [[nodiscard]] ApplicationState& application() { return application_; }

    template <class T> T& GetSubsystem();
    template <class T> [[nodiscard]] T* FindSubsystem() const;

    // Engine internals used by objects, components and the scene manager.
    void QueueDestroy(Object* object, float delaySeconds);
    void DestroyImmediate(Object* object);
    void OnComponentAdded(Component& component);
    void WakeTree(GameObject& root);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    [[nodiscard]] Scene CreationScene() const;
    [[nodiscard]] std::size_t behaviourCount() const { return updates_.count(); }
    // Changes whenever a behaviour with collision or trigger callbacks wakes or goes, so the
    // physics world knows when to look again for who listens to contacts.
    [[nodiscard]] std::uint64_t contactListenerVersion() const { return contactListenerVersion_; }
    [[nodiscard]] std::size_t contactListenerCount() const { return contactListenerCount_; }
    // Depth > 0 while objects are being built in bulk (scene files, clones): waking waits.
    void BeginBulkCreate() { ++bulkDepth_; }
    void EndBulkCreate();
    void ForgetBehaviour(Behaviour& behaviour);
    // Tracked transforms (Transform::SetChangesTracked) that changed since the last take, each
    // once. The caller reads each one's pose before anything can move it again.
    [[nodiscard]] std::vector<Ref<Transform>> TakeChangedTransforms();
    void ReportChangedTransform(Transform& transform);

    SceneStore& scenes() { return scenes_; }

private:
    friend class SceneStore;
    void RunStarts();
    void RunPhase(FramePhase phase);
    void ProcessDestroys();
    void DestroyNow(Object* object);
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void NotifyDestroy(GameObject& object);
    void DisableForDestroy(Component& component);
    void FinishDestroy(Component& component);
    void SetReady(Component& component);
    void DestroyAllScenes();
    void SendToAwakeComponents(const char* what, const std::function<void(Component&)>& call);
    Subsystem* FindSubsystem(std::type_index type) const;
    void AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem);

    struct PendingDestroy {
        Object* object;          // checked against handle before use
        ObjectHandle handle;
        double dueTime;
    };

    World* previous_ = nullptr;
    TimeState time_;
    ApplicationState application_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    SceneStore scenes_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> subsystems_;
    detail::UpdateLists updates_; // update order = the order behaviours woke
    std::uint64_t contactListenerVersion_ = 1; // 0 is "not worked out" to those who cache it
    std::size_t contactListenerCount_ = 0; // awake behaviours with collision or trigger callbacks
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> pendingWake_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<Ref<Transform>> changedTransforms_;
    int bulkDepth_ = 0;
    bool realtimeClock_ = false;
    bool quitRequested_ = false;
    double wallClockStart_ = 0.0;
};

template <class T>
T& World::GetSubsystem() {
    if (Subsystem* s = FindSubsystem(std::type_index(typeid(T)))) return static_cast<T&>(*s);
    auto created = std::make_unique<T>();
    T& ref = *created;
    AddSubsystem(std::type_index(typeid(T)), std::move(created));
    return ref;
}

template <class T>
T* World::FindSubsystem() const {
    return static_cast<T*>(FindSubsystem(std::type_index(typeid(T))));
}

} // namespace engine

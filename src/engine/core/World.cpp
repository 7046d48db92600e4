/*
 * Drives one running game frame by frame and carries its components through waking, starting,
 * disabling and destruction. Step advances the clock, then runs starts, fixed steps, updates,
 * waits and subsystem phases in a set order, and leaves queued destroys and scene loads until the
 * update passes are over. A component's progress lives in its own flags (awakeCalled_,
 * enableNotified_, startCalled_, destroyNotified_); each is set before its callback runs, so a
 * callback that leads back here does not fire it twice. SetReady must follow a change of
 * startCalled_ or enableNotified_, or the update lists keep the old state.
 */
#include "engine/core/World.h"

#include <chrono>
#include <exception>
#include <typeinfo>

#include "engine/base/DataFolder.h"
#include "engine/base/GuardedCall.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DestroyBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

World* currentWorld = nullptr;
constexpr int kMaxDestroyRounds = 64;

double WallClockSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// No exception may cross a component callback: it is logged and the frame goes on.
template <class Call>
void Guarded(const Component& component, const char* what, Call&& call) {
    GuardedCall([&] { return std::string(what) + " of '" + component.name() + "'"; }, call);
}

} // namespace

World::World() : scenes_(*this) {
    previous_ = currentWorld;
    // The new world becomes current before its first scene is made, so code that asks for
    // World::Current meanwhile gets this one.
    currentWorld = this;
    wallClockStart_ = WallClockSeconds();
    SceneStore::SceneData& first = scenes_.CreateScene("Untitled", -1, "");
    scenes_.activeId = first.id;
}

World::~World() {
    // Teardown callbacks may act through World::Current, so this world is current until they are
    // done. Scenes go before subsystems, as an OnDestroy may still ask for one. With A made before
    // B, destroying B while it is current hands back to A; if another world is current, that one
    // stays.
    World* const saved = currentWorld;
    currentWorld = this;
    DestroyAllScenes();
    routines_.Sweep();
    subsystems_.clear();
    currentWorld = saved == this ? previous_ : saved;
}

World* World::Current() { return currentWorld; }

// Frame loop

void World::Step(float unscaledDeltaSeconds) {
    TimeState& t = time_;
    RunPhase(FramePhase::BeginFrame);

    // A negative or NaN delta counts as zero: the frame still runs, but scaled and unscaled time
    // stand still.
    const float dt = unscaledDeltaSeconds > 0.0f ? unscaledDeltaSeconds : 0.0f;
    ++t.frameCount;
    routines_.SetFrame(t.frameCount);
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.realtime = realtimeClock_ ? WallClockSeconds() - wallClockStart_ : t.unscaledTime;
    // The cap comes before the scale: a delta of 0.5 with a maximum of 0.1 and a scale of 2 gives
    // 0.2, while unscaled time has advanced by the full 0.5.
    const float scaled = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    t.deltaTime = scaled;
    t.time += scaled;

    // Start has to come before a component's first update. One enabled later in the frame is not
    // ready, and so gets no updates, until its Start in the next frame.
    RunStarts();

    t.fixedAccumulator += scaled;
    // Whole steps are taken out and the rest is carried over: 0.05 at a step of 0.02 runs twice
    // and leaves 0.01. A step of zero would never drain the accumulator, hence the first test.
    while (t.fixedDeltaTime > 0.0f && t.fixedAccumulator >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        updates_.Run(detail::UpdatePhase::Fixed, "FixedUpdate");
        RunPhase(FramePhase::FixedStep);
        routines_.RunFixedStepWaits();
        t.inFixedStep = false;
    }

    updates_.Run(detail::UpdatePhase::Update, "Update");
    invokes_.Run(t.time, t.timeScale);
    routines_.RunFrameWaits(t.frameCount, t.time, t.realtime);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animation);
    updates_.Run(detail::UpdatePhase::Late, "LateUpdate");
    RunPhase(FramePhase::Render);

    routines_.RunEndOfFrameWaits();
    ProcessDestroys();
    scenes_.ProcessPendingLoads();
    // Scene loads can queue destroys of their own; this second pass keeps them from waiting a
    // frame.
    ProcessDestroys();
    routines_.Sweep();
    // Compacting moves entries to new slots, so it must stay outside the Run passes, which walk
    // the lists by index.
    updates_.Compact();
    RunPhase(FramePhase::EndOfFrame);
    DataFolder::ReportFinishedWrites();
}

void World::RunFrames(int count, float unscaledDeltaSeconds) {
    for (int i = 0; i < count && !quitRequested_; ++i) Step(unscaledDeltaSeconds);
}

void World::RunSeconds(float seconds, float unscaledDeltaSeconds) {
    if (unscaledDeltaSeconds <= 0.0f) return;
    // Stopping half a step early keeps rounding in the summed time from adding a frame: 1 second
    // at 0.25 ends at 0.875, so exactly four frames run.
    const double end = time_.unscaledTime + seconds - unscaledDeltaSeconds * 0.5;
    while (time_.unscaledTime < end && !quitRequested_) Step(unscaledDeltaSeconds);
}

bool World::RunUntil(const std::function<bool()>& done, int maxFrames, float unscaledDeltaSeconds) {
    // The condition is asked before each frame and once more after the last, so zero frames just
    // returns its answer. Unlike RunFrames, a quit request does not end this loop.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(unscaledDeltaSeconds);
    }
    return done();
}

void World::RunStarts() {
    // Components enabled during a Start are started in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        // A component disabled before its Start is dropped here; ActivateComponent lists it again
        // when it is enabled. One listed twice is stopped by startCalled_.
        if (c == nullptr || c->startCalled_ || !c->enableNotified_) continue;
        c->startCalled_ = true;
        SetReady(*c);
        Guarded(*c, "Start", [c] { c->Start(); });
    }
    pendingStart_.clear();
}

void World::RunPhase(FramePhase phase) {
    // Walked by index because OnPhase may create a subsystem, which can move the vector's storage.
    // The new one is then reached in the same phase.
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].second->OnPhase(phase);
}

// Lifecycle

void World::OnComponentAdded(Component& component) {
    GameObject* object = component.gameObject();
    if (object == nullptr || !object->activeInHierarchy() || !object->isLive()) return;
    ActivateComponent(component);
}

void World::WakeTree(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    for (std::size_t i = 0; i < root.components_.size(); ++i) ActivateComponent(*root.components_[i]);
    for (std::size_t i = 0; i < root.children_.size(); ++i) WakeTree(*root.children_[i]);
}

// Takes a component as far as its state allows: Awake once in its life, OnEnable at each enabling,
// then a place in the queue for Start. During a bulk create it only notes the component, and
// EndBulkCreate calls again.
void World::ActivateComponent(Component& c) {
    if (bulkDepth_ > 0) {
        pendingWake_.push_back(Ref<Component>(&c));
        return;
    }
    GameObject* object = c.gameObject();
    if (c.IsPendingDestroy() || object == nullptr || !object->activeInHierarchy()) return;
    if (!c.awakeCalled_) {
        c.awakeCalled_ = true;
        if (c.IsBehaviour()) {
            // Registering before Awake puts a behaviour ahead of those it wakes from its own
            // Awake, which keeps the update order equal to the wake order.
            updates_.Register(static_cast<Behaviour&>(c));
            if (c.ListensToContacts()) {
                ++contactListenerVersion_;
                ++contactListenerCount_;
            }
        }
        Guarded(c, "Awake", [&c] { c.Awake(); });
        if (!object->activeInHierarchy()) return; // Awake deactivated its own object
    }
    // Awake may have disabled the component or already led to its enabling, so both are tested
    // after it.
    if (!c.enabled_ || c.enableNotified_) return;
    c.enableNotified_ = true;
    SetReady(c);
    Guarded(c, "OnEnable", [&c] { c.OnEnable(); });
    if (!c.startCalled_) pendingStart_.push_back(Ref<Component>(&c));
}

void World::DeactivateComponent(Component& c) {
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        SetReady(c);
        Guarded(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    GameObject* object = c.gameObject();
    // Disabling just the component leaves its routines running; they stop here only when the
    // object is inactive, so the caller must change the object's state first.
    if (c.IsBehaviour() && object != nullptr && !object->activeInHierarchy()) {
        routines_.StopAllOf(static_cast<Behaviour*>(&c));
    }
}

void World::EndBulkCreate() {
    // Bulk creates nest and only the outermost end wakes anything: depth 2 drops to 1 and returns,
    // 1 drops to 0 and goes on.
    if (bulkDepth_ == 0 || --bulkDepth_ > 0) return;
    std::vector<Ref<Component>> wake;
    // Swapped out first, since a waking component may begin a bulk create that fills pendingWake_
    // again.
    wake.swap(pendingWake_);
    for (const Ref<Component>& ref : wake) {
        if (Component* c = ref.Get()) ActivateComponent(*c);
    }
}

Scene World::CreationScene() const {
    const int id = scenes_.creationOverrideId != 0 ? scenes_.creationOverrideId : scenes_.activeId;
    return Scene(id);
}

void World::ForgetBehaviour(Behaviour& behaviour) {
    // Forget succeeds once per registered behaviour, so the listener count goes down exactly once
    // for each time ActivateComponent raised it.
    if (!updates_.Forget(behaviour)) return;
    if (behaviour.ListensToContacts()) {
        ++contactListenerVersion_;
        --contactListenerCount_;
    }
}

std::vector<Ref<Transform>> World::TakeChangedTransforms() {
    std::vector<Ref<Transform>> taken;
    taken.swap(changedTransforms_);
    for (const Ref<Transform>& ref : taken) {
        // Clearing the flag lets the transform's next change be reported again.
        if (Transform* t = ref.Get()) t->changeReported_ = false;
    }
    return taken;
}

void World::ReportChangedTransform(Transform& transform) { changedTransforms_.emplace_back(&transform); }

void World::SetReady(Component& c) {
    if (c.IsBehaviour()) updates_.SetReady(static_cast<Behaviour&>(c), c.startCalled_ && c.enableNotified_);
}

// Destruction

void World::QueueDestroy(Object* object, float delaySeconds) {
    if (object == nullptr) return;
    // Transform and GameObject are final: comparing the exact type is enough, and cheaper than a
    // cast when a level ends and destroys everything.
    if (typeid(*object) == typeid(Transform)) {
        Debug::LogError("World: a Transform cannot be destroyed on its own; destroy its object ('" + object->name() + "')");
        return;
    }
    // Delays run on scaled time: at time 10 a delay of 2.5 is due at 12.5, and a time scale of
    // zero holds it back.
    const double due = time_.time + (delaySeconds > 0.0f ? delaySeconds : 0.0f);
    if (delaySeconds <= 0.0f) object->pendingDestroy_ = true;
    destroyQueue_.push_back(PendingDestroy{object, object->handle(), due});
}

void World::DestroyImmediate(Object* object) {
    if (object == nullptr) return;
    object->pendingDestroy_ = true;
    DestroyNow(object);
}

void World::ProcessDestroys() {
    // A destroy callback may queue more destroys; those run in the same pass.
    for (int round = 0; round < kMaxDestroyRounds && !destroyQueue_.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (const PendingDestroy& p : destroyQueue_) (p.dueTime <= time_.time ? due : later).push_back(p);
        // Entries not yet due go back before any callback runs, so new destroys join them and the
        // next round sorts both. Whatever is left after the last round stays queued for the next
        // call.
        destroyQueue_.swap(later);
        if (due.empty()) return;
        detail::DestroyBatch batch;
        for (const PendingDestroy& p : due) {
            // The object may have been freed since it was queued, so its pointer is not touched
            // until the handle resolves.
            if (detail::ResolveHandle(p.handle) == nullptr) continue;
            p.object->pendingDestroy_ = true;
            if (typeid(*p.object) == typeid(GameObject)) {
                auto* go = static_cast<GameObject*>(p.object);
                NotifyDestroy(*go);
                batch.Add(*go);
            } else {
                DestroyNow(p.object);
            }
        }
        batch.Finish(scenes_);
    }
}

void World::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*c);
    } else {
        Debug::LogError("World: '" + object->name() + "' is neither a game object nor a component; assets are not destroyed");
    }
}

void World::DisableForDestroy(Component& c) {
    c.pendingDestroy_ = true;
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    SetReady(c);
    Guarded(c, "OnDisable", [&c] { c.OnDisable(); });
}

// OnDestroy goes only to components that woke, and once even if the subtree is notified again.
void World::FinishDestroy(Component& c) {
    if (c.awakeCalled_ && !c.destroyNotified_) {
        c.destroyNotified_ = true;
        Guarded(c, "OnDestroy", [&c] { c.OnDestroy(); });
    }
    if (!c.IsBehaviour()) return;
    auto& b = static_cast<Behaviour&>(c);
    // Cleanup follows OnDestroy so that routines and delayed calls it started are dropped too.
    routines_.StopAllOf(&b);
    invokes_.Cancel(&b);
    ForgetBehaviour(b);
}

// Runs the callbacks without freeing the object itself. For a root R with children A and B the
// order is: disable R, disable A, destroy A, disable B, destroy B, destroy R.
void World::NotifyDestroy(GameObject& object) {
    object.pendingDestroy_ = true;
    // Every object of the subtree is disabled before any is told it is destroyed.
    for (std::size_t i = 0; i < object.components_.size(); ++i) DisableForDestroy(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) NotifyDestroy(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) FinishDestroy(*object.components_[i]);
}

void World::DestroyGameObjectNow(GameObject& object) {
    const ObjectHandle handle = object.handle();
    NotifyDestroy(object);
    // A callback may already have freed the object (destroyed its parent immediately).
    if (detail::ResolveHandle(handle) == nullptr) return;
    // Ownership moves out of the parent or scene first, then the reset frees the object.
    std::unique_ptr<GameObject> owned = object.transform()->TakeFromOwner();
    owned.reset();
}

void World::DestroyComponentNow(Component& c) {
    GameObject* object = c.gameObject();
    if (object == nullptr) return;
    DisableForDestroy(c);
    FinishDestroy(c);
    auto& list = object->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Erasing the owning pointer frees the component and invalidates the iterator, so the loop
        // must end here.
        if (it->get() == &c) {
            list.erase(it);
            return;
        }
    }
}

void World::DestroyAllScenes() {
    while (!scenes_.loaded.empty()) scenes_.Unload(scenes_.loaded.back()->id);
    destroyQueue_.clear();
}

// Application moments

namespace {
template <class Visit>
void VisitComponents(GameObject& object, Visit&& visit) {
    for (std::size_t i = 0; i < object.components().size(); ++i) visit(*object.components()[i]);
    for (std::size_t i = 0; i < object.children().size(); ++i) VisitComponents(*object.children()[i], visit);
}
} // namespace

void World::SendToAwakeComponents(const char* what, const std::function<void(Component&)>& call) {
    for (const auto& scene : scenes_.loaded) {
        for (const auto& root : scene->roots) {
            VisitComponents(*root, [what, &call](Component& c) {
                // Only waking is tested, so components that are disabled now hear the message too.
                if (c.awakeCalled_) Guarded(c, what, [&c, &call] { call(c); });
            });
        }
    }
}

void World::SendApplicationPause(bool paused) {
    SendToAwakeComponents("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
    // A paused app may be closed without another word: what it saved must be on disk first.
    if (paused) PlayerPrefs::Flush();
}

void World::SendApplicationFocus(bool focused) {
    SendToAwakeComponents("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    SendToAwakeComponents("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    PlayerPrefs::Flush();
}

// Subsystems

Subsystem* World::FindSubsystem(std::type_index type) const {
    for (const auto& [t, s] : subsystems_) {
        if (t == type) return s.get();
    }
    return nullptr;
}

void World::AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem) {
    subsystems_.emplace_back(type, std::move(subsystem));
}

} // namespace engine

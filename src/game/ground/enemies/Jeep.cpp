/*
 * Drives a jeep along a waypoint circuit, raises its alarm and breaks it apart when its health
 * runs out. Update moves a look-ahead target through the mover, and FixedUpdate runs the state
 * machine, sets the speed and steers the body at that target. The alarm reaches LateStart after a
 * delay, which switches to the attack speed and, if so set, the attack circuit. HitByBullet leads
 * to Die, which turns the model into loose parts, while the KillSoldiers coroutine swaps the
 * riders for ragdolls and applies the blast after a physics step. The flags stopShoot and isDead
 * hold both update methods still.
 */
#include "game/ground/enemies/Jeep.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/sound/AudioManager.h"
#include "game/ground/kit/ExplosionHelper.h"
#include "game/ground/enemies/Soldier.h"
#include "game/hero/level/LevelContainer.h"

namespace {

constexpr float kBoomSeconds = 7.0f;
constexpr float kDestroySeconds = 7.0f;
constexpr float kPartsPower = 500.0f;

engine::AudioSource* EngineLoop(engine::GameObject* owner, AudioManager::SoundTypes type) {
    AudioManager* audio = AudioManager::Instance();
    engine::AudioSource* sound = audio != nullptr ? audio->GetAudioSourceByType(type, owner, false) : nullptr;
    if (sound == nullptr) return nullptr;
    if (const engine::AudioClip* clip = sound->clip.Get(); clip != nullptr && clip->length() > 0.0f) {
        // A random start position keeps the loops of several jeeps from running in step.
        sound->SetTime(engine::Random::Range(0.0f, clip->length()));
    }
    return sound;
}

bool Contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// Lists a node before its children, depth first. CopyRagdoll depends on this order, both for its
// name search and for posing parents before children.
void CollectNodes(engine::Transform& root, std::vector<engine::Transform*>& out) {
    out.push_back(&root);
    for (int i = 0; i < root.childCount(); ++i) CollectNodes(*root.GetChild(i), out);
}

} // namespace

// Chosen by the tanks left, not the jeeps: Die passes 200 and 130, so with one tank left a part
// weighs 200 and with two it weighs 130.
float Jeep::PartMass(float few, float many) { return GameManager::tanks().size() < 2 ? few : many; }

void Jeep::Burn(engine::GameObject& root, const engine::Material* crashTemplate) {
    const EnemyDeath::CrashMaterials materials(crashTemplate);
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (Contains(renderer->gameObject()->name(), "Shadow")) {
            // The renderer is now pending destruction but may still be found this frame, which is
            // why Die tests for that before it makes parts.
            engine::Object::Destroy(renderer);
        } else if (engine::Material* burnt = materials.For(renderer->sharedMaterial())) {
            renderer->SetSharedMaterial(burnt);
        }
    }
}

void Jeep::Boom(const engine::Transform& at) {
    const auto* boom = engine::Resources::Load<engine::Template>(boomPath);
    if (boom == nullptr) return;
    // The effect hangs on the jeep's parent, not on the jeep, so it doesn't depend on the lifetime
    // of the jeep's object.
    engine::GameObject* made = engine::Instantiate(*boom, at.position(), engine::Quaternion::identity, at.parent());
    if (made == nullptr) return;
    if (GameManager::gameState() == GameManager::GameState::SlowMo) made->transform()->SetLocalScale(made->transform()->localScale() * 1.3f);
    engine::Object::Destroy(made, kBoomSeconds);
}

engine::Rigidbody* Jeep::PartBody(engine::GameObject& part, float mass, float drag) {
    engine::Collider* own = part.GetComponent<engine::Collider>();
    // A collider that is pending destruction still turns up here, and Die has just marked most of
    // them. Such a part gets a new box, or it would be left without a shape to collide with.
    if (own == nullptr || own->IsPendingDestroy()) part.AddComponent<engine::BoxCollider>();
    engine::Rigidbody* body = part.GetComponent<engine::Rigidbody>();
    if (body == nullptr) body = part.AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetDrag(drag);
    return body;
}

// Binds the name that FirstShoot later hands to Invoke.
void Jeep::Awake() { RegisterOperation("LateStart", [this] { LateStart(); }); }

void Jeep::Start() {
    if (engine::GameObject* driver = soldierSitting.Get()) SetKinematic(false, *driver);
    if (engine::AudioSource* idle = EngineLoop(gameObject(), AudioManager::SoundTypes::JeepEngineIdle)) {
        engineIdleSound = idle;
        // The full volumes are read from the sources before the fast loop is silenced below.
        // FixedUpdate uses them as the upper limits of its crossfade, so reading them after the
        // zeroing would keep the fast loop mute.
        engineIdleMaxVolume = idle->volume;
        idle->Play();
    }
    if (engine::AudioSource* fast = EngineLoop(gameObject(), AudioManager::SoundTypes::JeepEngine)) {
        engineFastSound = fast;
        engineFastMaxVolume = fast->volume;
        pitch = fast->pitch;
        fast->volume = 0.0f;
        fast->Play();
    }
    if (GameManager* core = GameManager::Instance()) core->maxEnemysOnLevel += 1;
    GameManager::jeeps().emplace_back(gameObject());
    if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateLeftTanksText();
    jeepSpeed = 0.0f;
    jeepMaxSpeed = idleJeepSpeed;
    // The same target object is shared with the mover: the mover shifts it along the circuit and
    // FixedUpdate steers at it.
    if (target.Get() == nullptr) target = engine::GameObject::Create(gameObject()->name() + " Waypoint Target")->transform();
    mover.target = target;
    mover.readsJump = false;
    mover.waitOnPointTime = waitOnPointTime;
    mover.lookAheadForTargetOffset = lookAheadForTargetOffset;
    mover.lookAheadForTargetFactor = lookAheadForTargetFactor;
    mover.lookAheadForSpeedOffset = lookAheadForSpeedOffset;
    mover.lookAheadForSpeedFactor = lookAheadForSpeedFactor;
    mover.lastPosition = transform()->position();
    mover.circuit = circuitIdle;
    jeepState = JeepStates::Idle;
    // Must follow the assignment of mover.circuit, because Reset takes the first waypoint from
    // there.
    Reset();
    // Pitch gained per unit of speed, so that the full addPitch is reached at the attack speed.
    // With addPitch 0.5 and attack speed 5 this is 0.1, and at speed 2.5 the pitch is up by 0.25.
    // An attack speed of zero gives no rise instead of a division by zero.
    pitchDelta = atackJeepSpeed != 0.0f ? addPitch / atackJeepSpeed : 0.0f;
    (void)healthBar.Init(*transform(), healthBarChild);
    startHealth = static_cast<float>(health);
}

// Puts the jeep back at the start of its circuit. In the PointToPoint style the target also jumps
// to the first waypoint; without a circuit, target or waypoints just the progress is cleared.
void Jeep::Reset() {
    mover.progressDistance = 0.0f;
    if (progressStyle != ProgressStyle::PointToPoint) return;
    WaypointCircuit* route = mover.circuit.Get();
    engine::Transform* aim = target.Get();
    if (route == nullptr || aim == nullptr || route->Waypoints().empty()) return;
    if (const engine::Transform* first = route->Waypoints().front().Get()) {
        aim->SetPosition(first->position());
        aim->SetRotation(first->rotation());
    }
}

void Jeep::SetKinematic(bool /*newValue*/, engine::GameObject& gameObject) {
    // Joints are removed before the bodies they connect. Whatever the flag's value, the figure
    // loses its physics for good and simply follows its parent.
    for (engine::Joint* joint : gameObject.GetComponentsInChildren<engine::Joint>(true)) engine::Object::Destroy(joint);
    for (engine::Rigidbody* body : gameObject.GetComponentsInChildren<engine::Rigidbody>(true)) engine::Object::Destroy(body);
}

// ---- Alarm ----

void Jeep::OnEnable() { alarmEvents.Subscribe(this); }

void Jeep::OnDisable() { alarmEvents.Unsubscribe(); }

void Jeep::FirstShoot() {
    // Further alarms during the delay are dropped, so LateStart is scheduled once. With a delay of
    // 1 second, alarms at 0 and 0.4 seconds give a single start at 1.
    if (isAlarm || alarmPending) return;
    alarmPending = true;
    Invoke("LateStart", timeOutAfterAlarm);
}

void Jeep::LateStart() {
    alarmPending = false;
    isAlarm = true;
    // A jeep standing at a point stays in Stop and leaves it through the timer in FixedUpdate, if
    // the point is one to wait at. A dead jeep stays dead.
    if (jeepState != JeepStates::Stop && jeepState != JeepStates::Dead) jeepState = JeepStates::Action;
    mover.isStoped = false;
    jeepMaxSpeed = atackJeepSpeed;
    if (atackLogic == JeepAtackLogic::AtackWayPoints) {
        const bool other = circuitAtack.Get() != mover.circuit.Get();
        mover.circuit = circuitAtack;
        // Progress is cleared just for a different circuit; a jeep whose idle and attack circuits
        // are the same drives on from where it is.
        if (other) Reset();
        if (jeepState != JeepStates::Stop) UpdateNextPointInfo();
    }
}

void Jeep::StopShoot() {
    stopShoot = true;
    if (engine::AudioSource* s = engineIdleSound.Get()) s->Stop();
    if (engine::AudioSource* s = engineFastSound.Get()) s->Stop();
}

void Jeep::ContinueShoot() {
    stopShoot = false;
    for (engine::AudioSource* s : {engineIdleSound.Get(), engineFastSound.Get()}) {
        // A loop that is still playing is left alone, so that resuming doesn't start it afresh.
        if (s != nullptr && !s->isPlaying()) s->Play();
    }
    if (engine::GameObject* gunner = soldier.Get()) {
        if (auto* rider = gunner->GetComponent<Soldier>()) rider->ContinueShoot();
    }
}

// ---- Driving ----

bool Jeep::Frozen() const {
    const GameManager::GameState state = GameManager::gameState();
    return state == GameManager::GameState::Merge || state == GameManager::GameState::GetMergeNewTank || stopShoot || isDead;
}

void Jeep::UpdateNextPointInfo() { mover.UpdateNextPointInfo(jeepState == JeepStates::Wait); }

void Jeep::Update() {
    if (Frozen()) return;
    healthBar.FaceCamera();
    // In Stop the target is not advanced, so it doesn't run ahead of a standing jeep.
    if (jeepState == JeepStates::IdleMoving || jeepState == JeepStates::ActionMoving || jeepState == JeepStates::Wait) {
        mover.UpdateTargetPos(*transform(), engine::Time::deltaTime());
    }
}

void Jeep::Stop() {
    jeepSpeed = 0.0f;
    // Starts the wait that FixedUpdate measures at its end.
    mover.lastStopTime = engine::Time::time();
    mover.isStoped = true;
    jeepState = JeepStates::Stop;
}

// Braking toward a "W" or "S" point. The lap distance keeps growing lap after lap while the
// circuit's distances are one lap's, so from the second lap on a jeep whose distance to the
// point grows again always counts as past it.
void Jeep::Brake(float dt) {
    const engine::Transform* point = mover.nextPoint.Get();
    const engine::Vector3 to = point != nullptr ? point->position() - transform()->position() : engine::Vector3::zero;
    // The squared ground distance plus 0.6 of the top speed. At top speed 5 the value falls below
    // 5 once the squared distance is under 2, so braking starts about 1.4 units away. With no next
    // point the distance counts as zero and the jeep brakes.
    float a = 0.6f * jeepMaxSpeed + to.x * to.x + to.z * to.z;
    // A smaller value from before means the jeep is moving away from the point. If its progress is
    // beyond the point it just slows to a halt; otherwise the earlier value stands in for the
    // current one.
    if (mover.lastDistance != CircuitMover::notMeasured && mover.lastDistance < a) {
        const WaypointCircuit* route = mover.circuit.Get();
        const std::vector<float>* distances = route != nullptr ? &route->Distances() : nullptr;
        const int id = mover.nextPointId;
        if (distances != nullptr && id >= 0 && id < static_cast<int>(distances->size()) && mover.progressDistance > (*distances)[id]) {
            jeepSpeed -= 3.0f * dt;
            if (jeepSpeed < 0.1f) Stop();
            return;
        }
        a = mover.lastDistance;
    }
    if (a < jeepMaxSpeed) {
        // While the value keeps shrinking, it is the speed itself: at top speed 5 and 1 unit away,
        // 3 + 1 gives speed 4. This can't go below 0.6 of the top speed, so the last part, from 3
        // down to the halt, comes from the steady loss of 3 per second, in about a second.
        if (a < mover.slowDownDistance) {
            mover.slowDownDistance = a;
            jeepSpeed = a;
        } else {
            jeepSpeed -= 3.0f * dt;
        }
        if (jeepSpeed < 0.1f) Stop();
    } else {
        jeepSpeed = std::min(jeepSpeed + jeepAcceleration * dt, jeepMaxSpeed);
    }
    mover.lastDistance = std::min(mover.lastDistance, a);
}

void Jeep::FixedUpdate() {
    if (Frozen()) return;
    const float dt = engine::Time::fixedDeltaTime();
    engine::AudioSource* fast = engineFastSound.Get();
    engine::AudioSource* idle = engineIdleSound.Get();
    // Crossfades the two engine loops by one unit of volume per second: above speed 0.5 the fast
    // loop rises while the idle loop falls, and below it the reverse.
    const float rise = jeepSpeed > 0.5f ? dt : -dt;
    if (fast != nullptr) {
        fast->volume = engine::Mathf::Clamp(fast->volume + rise, 0.0f, engineFastMaxVolume);
        fast->pitch = pitch + pitchDelta * jeepSpeed;
    }
    if (idle != nullptr) idle->volume = engine::Mathf::Clamp(idle->volume - rise, 0.0f, engineIdleMaxVolume);

    if (jeepState == JeepStates::Idle) {
        if (idleLogic != JeepIdleLogic::IdleWayPoints) return;
        mover.circuit = circuitIdle;
        UpdateNextPointInfo();
        jeepState = JeepStates::IdleMoving;
    } else if (jeepState == JeepStates::Action) {
        // Without an attack circuit the alarmed jeep stays in Action and stands still.
        if (atackLogic != JeepAtackLogic::AtackWayPoints) return;
        jeepState = JeepStates::ActionMoving;
    }
    if (jeepState == JeepStates::IdleMoving || jeepState == JeepStates::ActionMoving || jeepState == JeepStates::Wait) {
        // Asked anew each time because UpdateNextPointInfo and Brake's caller depend on the latest
        // point type: a point that turns out to need a halt stops the acceleration and starts the
        // braking in the same step.
        const auto freeWay = [this] {
            return mover.nextPointType == CircuitMover::NextPointType::Move || mover.nextPointType == CircuitMover::NextPointType::Unknown;
        };
        if (freeWay()) {
            UpdateNextPointInfo();
            if (freeWay()) jeepSpeed = std::min(jeepSpeed + jeepAcceleration * dt, jeepMaxSpeed);
        }
        if (!freeWay() && !mover.isStoped) {
            // Set before Brake, which may change the state to Stop; the other way round Wait would
            // overwrite it and the jeep would not leave the point again.
            jeepState = JeepStates::Wait;
            Brake(dt);
        }
        // Checked again, since Brake may just have halted the jeep.
        if (!mover.isStoped) {
            engine::Transform* self = transform();
            const engine::Transform* aim = target.Get();
            engine::Vector3 d = aim != nullptr ? aim->position() - self->position() : engine::Vector3::zero;
            // A target practically on top of the jeep gives no direction; the turn is then skipped
            // and the jeep rolls straight on.
            d = d.magnitude() < 0.00001f ? engine::Vector3::zero : d.normalized();
            if (d.sqrMagnitude() > 0.0f) {
                self->SetRotation(engine::Quaternion::Slerp(self->rotation(), engine::Quaternion::LookRotation(d, engine::Vector3::up), jeepRotationSpeed * dt));
            }
            // Moves along its own forward axis, not straight at the target, so the jeep takes its
            // turns in a curve.
            self->SetPosition(self->position() + self->forward() * jeepSpeed * dt);
            const engine::Vector3 flat = engine::Vector3(d.x, 0.0f, d.z).normalized();
            if (engine::Transform* left = leftwheel.Get(); left != nullptr && flat.sqrMagnitude() > 0.0f) {
                const engine::Vector3 steer = engine::Vector3::Slerp(left->forward(), flat, 10.0f * dt);
                const engine::Quaternion look = engine::Quaternion::LookRotation(steer, engine::Vector3::up);
                left->SetRotation(look);
                // The right wheel copies the left one's rotation, which keeps the pair parallel.
                if (engine::Transform* right = rightwheel.Get()) right->SetRotation(look);
            }
        }
    }
    // A jeep halted at a point of another type than Wait stays there.
    if (jeepState == JeepStates::Stop && mover.nextPointType == CircuitMover::NextPointType::Wait) {
        const float now = engine::Time::time();
        const bool over = isAlarm ? now > mover.lastStopTime + waitOnPointTime : now > mover.lastStopTime + waitTime;
        if (over) {
            jeepState = isAlarm ? JeepStates::ActionMoving : JeepStates::IdleMoving;
            mover.nextPointType = CircuitMover::NextPointType::Unknown;
            UpdateNextPointInfo();
            mover.isStoped = false;
            // Both braking marks start afresh. With a lastDistance of 3 left over, a next halting
            // point 20 units off would measure 403 at top speed 5, look as if it were receding and
            // set off the braking at once.
            mover.slowDownDistance = 999.0f;
            mover.lastDistance = CircuitMover::notMeasured;
        }
    }
}

// ---- Hits and death ----

void Jeep::HitByBullet(const engine::RaycastHit& /*hit*/, int damage) {
    const float now = engine::Time::time();
    // Hits at the same engine time count once: two hits of 10 in one frame take 10 health, not 20.
    if (hitTime == now) return;
    hitTime = now;
    health -= damage;
    healthBar.Show(health, startHealth);
    if (health <= 0 && jeepState != JeepStates::Dead) Die();
}

void Jeep::Die() {
    LevelContainer* level = LevelContainer::Instance();
    if (level != nullptr) transform()->SetParent(level->transform(), true);
    jeepState = JeepStates::Dead;
    isDead = true;
    healthBar.Hide();
    // explosionParts is filled further down; the coroutine reads it after its wait for the physics
    // step, when the list is complete.
    StartCoroutine(KillSoldiers());
    if (engine::AudioSource* s = engineIdleSound.Get()) s->Stop();
    if (engine::AudioSource* s = engineFastSound.Get()) s->Stop();
    engine::Transform* body = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (body != nullptr) {
        Burn(*body->gameObject(), crashJeepMaterial.Get());
    }
    Boom(*transform());
    ExplosionHelper::ShakeTankExplosion(*transform());
    if (body != nullptr) {
        for (engine::Collider* collider : body->gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
            // Colliders on objects with these two names keep their shape; the other parts get a
            // box from PartBody.
            const std::string& name = collider->gameObject()->name();
            if (name != "body" && name != "saddle") engine::Object::Destroy(collider);
        }
        const float mass = PartMass(200.0f, 130.0f);
        for (engine::MeshRenderer* renderer : body->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (renderer->IsPendingDestroy()) continue;
            engine::GameObject* part = renderer->gameObject();
            engine::Rigidbody* rb = PartBody(*part, mass, 0.1f);
            LevelContainer::partsList.push_back({part, engine::Time::time()});
            // Under the parts container the debris outlives the jeep's object, which is destroyed
            // below.
            if (level != nullptr && level->partsContainer.Get() != nullptr) part->transform()->SetParent(level->partsContainer.Get()->transform(), true);
            explosionParts.emplace_back(rb);
        }
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        if (engine::AudioSource* sound = audio->GetAudioSourceByType(AudioManager::SoundTypes::TankExplosion, gameObject(), true)) sound->Play();
    }
    // The jeep stops counting at once, while its object stays for a few seconds so that the
    // coroutine can finish.
    EnemyRegistration::Leave(GameManager::jeeps(), gameObject());
    engine::Object::Destroy(gameObject(), kDestroySeconds);
}

// Poses a ragdoll on each rider before the rider is destroyed, as the pose is read from the
// rider's nodes. If the template can't be loaded, the riders still go, without ragdolls.
engine::Routine Jeep::KillSoldiers() {
    std::vector<engine::Ref<engine::Transform>> ragdolls;
    const auto* ragdoll = engine::Resources::Load<engine::Template>(ragdollPath);
    for (engine::GameObject* rider : {soldier.Get(), soldierSitting.Get()}) {
        if (rider == nullptr || ragdoll == nullptr) continue;
        if (engine::GameObject* made = engine::Instantiate(*ragdoll)) {
            CopyRagdoll(*rider->transform(), *made->transform());
            ragdolls.emplace_back(made->transform());
        }
    }
    if (engine::GameObject* gunner = soldier.Get()) {
        if (auto* rider = gunner->GetComponent<Soldier>()) rider->arrow.Hide();
        engine::Object::Destroy(gunner);
    }
    if (engine::GameObject* driver = soldierSitting.Get()) engine::Object::Destroy(driver);
    // The impulses wait for a physics step, after the new bodies were made. References are checked
    // again afterwards, because an object may be gone by then.
    co_await engine::WaitForFixedUpdate{};
    for (const auto& made : ragdolls) {
        if (engine::Transform* t = made.Get()) ExplosionEffect(*t);
    }
    const engine::Vector3 at = transform()->position();
    for (const auto& part : explosionParts) {
        if (engine::Rigidbody* rb = part.Get()) rb->AddExplosionForce(kPartsPower, at, 2.0f, 1.0f, engine::ForceMode::Impulse);
    }
}

void Jeep::CopyRagdoll(engine::Transform& from, engine::Transform& to) {
    to.SetPosition(from.position());
    to.SetRotation(from.rotation());
    std::vector<engine::Transform*> riderNodes;
    CollectNodes(from, riderNodes);
    std::vector<engine::Transform*> ragdollNodes;
    CollectNodes(to, ragdollNodes);
    // Parents come before their children here. Moving a parent carries its children along, so the
    // reverse order would shift nodes already placed.
    for (engine::Transform* node : ragdollNodes) {
        if (node == &to) continue;
        const std::string& name = node->gameObject()->name();
        // With duplicate names the first rider node in hierarchy order wins; a ragdoll node
        // without a match keeps its place relative to its parent.
        const auto match = std::find_if(riderNodes.begin(), riderNodes.end(), [&name](const engine::Transform* t) { return t->gameObject()->name() == name; });
        if (match == riderNodes.end()) continue;
        node->SetPosition((*match)->position());
        node->SetRotation((*match)->rotation());
    }
    engine::Transform* rig = to.childCount() > 0 ? to.GetChild(0) : nullptr;
    engine::Transform* bone = rig != nullptr && rig->childCount() > 0 ? rig->GetChild(0) : nullptr;
    if (bone != nullptr) LevelContainer::partsList.push_back({bone->gameObject(), engine::Time::time()});
}

void Jeep::ExplosionEffect(engine::Transform& soldier) {
    const engine::Vector3 d = ((soldier.position() + engine::Vector3::up) - soldier.position()).normalized();
    const int layer = engine::LayerMask::NameToLayer(Soldier::explosionLayer);
    for (engine::Rigidbody* body : soldier.gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        if (body->gameObject() == soldier.gameObject()) continue;
        // The direction is straight up, so a limb gets 50 + 30 = 80 units of upward impulse.
        body->AddForce(d * 50.0f + engine::Vector3(0.0f, 30.0f, 0.0f), engine::ForceMode::Impulse);
        // A layer name that isn't defined gives a negative index, and the limb then keeps its
        // layer.
        if (layer >= 0) body->gameObject()->SetLayer(layer);
    }
}

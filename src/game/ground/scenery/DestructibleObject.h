#pragma once
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "game/hero/contracts/IDestructibleObject.h"

// The breakable prop of the levels: fences, towers, sheds, poles. Hits lower its health; at 0
// or below the intact model (child 0) gives way to the pre-broken one (child 1), whose pieces
// become debris of the level container one physics step later, pushed away from the broken
// model's "Center" child when it has one. A prop with no children is its own only piece and is
// thrown hard. Props may lean on others listed in `parts`: when one of those is destroyed by a
// chain-enabled hit, this prop falls too, at once or only once it was the last of them; such a
// fall passes on no further. Towers show a world health bar while damaged. Props count for
// nothing in the level's win.
class DestructibleObject : public engine::Behaviour, public IDestructibleObject {
public:
    // One prop this prop leans on.
    struct ConnectedPart {
        engine::Ref<engine::GameObject> part; // carries a DestructibleObject
        bool waitOtherParts = false;          // false: fall with it; true: fall only when it was the last one left
        ENGINE_FIELDS(ConnectedPart, part, waitOtherParts)
    };

    static constexpr float noChildrenPower = 1000.0f; // the throw of a prop that is its own only piece
    static constexpr float pieceMass = 30.0f;
    static constexpr float spinSpeed = 10.0f;         // radians per second per axis, at most
    static constexpr int fallDamage = 1000;           // the hit a prop takes when what it leans on goes

    int health = 100;                        // may fall below 0
    bool isTower = false;                    // shows the world health bar
    engine::Ref<engine::GameObject> mainObj; // intact model, child 0
    engine::Ref<engine::GameObject> destrObj; // pre-broken model, child 1, hidden until destruction
    engine::Ref<engine::GameObject> center;   // "Center" under destrObj: the pieces are pushed from it
    std::vector<ConnectedPart> parts;
    bool isDestroyed = false;
    bool noChildren = false;  // the prop itself is its only piece
    float power = 200.0f;     // push of the pieces, set by the destroying hit
    float hitTime = -1.0f;    // game time of the last counted hit; -1: none yet, so a hit in the first frame counts
    engine::Ref<engine::GameObject> healthBar; // a tower's bar: child 1 orange, child 2 red
    ENGINE_COMPONENT(DestructibleObject, health, isTower, mainObj, destrObj, center, parts, isDestroyed, noChildren, power,
                     hitTime, healthBar)

    engine::Sequence healthSequence;
    engine::Ref<engine::Transform> _red;
    engine::Ref<engine::Transform> _orange;
    bool isHealthBarOn = false;
    int startHealth = 100;
    engine::Ref<engine::Camera> mainCamera;

    // Raised with this prop's object when a chain-enabled hit destroys it.
    engine::Event<DestructibleObject, engine::GameObject*> ObjectDestroyed;

    // Queries
    [[nodiscard]] bool IsDestroyed() const { return isDestroyed; }

    // Commands
    // At most one hit counts per frame, whatever its source; a destroyed prop still counts hits
    // (a tower's bar shows again) but never falls twice.
    void HitObject(int damage, bool chain, float _power) override;
    // A listed part was destroyed: fall now when that part did not wait for others, or when it
    // was the last part left.
    void ConnectedObjectDestroyed(engine::GameObject* sender);
    // One piece to the level container as debris tagged "BrknParts".
    static void AddPartToBrkPartList(engine::GameObject* part);

    // Lifecycle
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // Frees and pushes the pieces one physics step after destruction.
    engine::Routine HitCoroutine(engine::Ref<DestructibleObject> self);
    void ThrowSelf();
    void FreePieces();
    void Unsubscribe();

    struct Subscription {
        engine::Ref<DestructibleObject> part;
        engine::SubscriptionId id = 0;
    };
    std::vector<Subscription> subscriptions;
};

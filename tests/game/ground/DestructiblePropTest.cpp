#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/ground/scenery/DestructibleObject.h"
#include "PropsTestSupport.h"

using namespace propstest;
using engine::Vector3;

namespace {

class DestructibleProps : public PropScene {
protected:
    // A prop at `position`: child 0 the intact box, child 1 the inactive broken model with three
    // held pieces side by side (and its "Center" below them when `withCenter`).
    DestructibleObject* Prop(const std::string& name, Vector3 position, bool withCenter = true,
                             std::vector<DestructibleObject::ConnectedPart> leansOn = {}) {
        return Spawn<DestructibleObject>(name, [&](DestructibleObject& prop) {
            engine::Transform* root = prop.transform();
            root->SetPosition(position);
            Box("Intact", position, root);
            engine::GameObject* broken = engine::GameObject::Create("Broken", root);
            broken->SetActive(false);
            for (int i = 0; i < 3; ++i) Box("Piece " + std::to_string(i + 1), position + Vector3(i - 1.0f, 1.0f, 0.0f), broken->transform(), true);
            if (withCenter) engine::GameObject::Create("Center", broken->transform())->transform()->SetPosition(position);
            prop.parts = std::move(leansOn);
        });
    }

    static std::vector<engine::Rigidbody*> Pieces(const DestructibleObject& prop) {
        std::vector<engine::Rigidbody*> bodies;
        for (const char* name : {"Piece 1", "Piece 2", "Piece 3"}) {
            engine::GameObject* piece = engine::GameObject::Find(name);
            bodies.push_back(piece != nullptr ? piece->GetComponent<engine::Rigidbody>() : nullptr);
        }
        (void)prop;
        return bodies;
    }
};

} // namespace

// A prop leaning on two others falls with the first of them when it does not wait, with the
// last when it waits, and never on its own when one of them went by a hit that passes nothing
// on; its own fall never reaches the prop that leans on it.
TEST_F(DestructibleProps, LeaningPropFallsWithItsPartsOneStepFar) {
    struct Case {
        const char* name;
        bool waits;
        bool firstChain; // whether the hit that destroys the first part passes the break-up on
        bool fallsAfterFirst;
        bool fallsAfterSecond;
    };
    const Case cases[] = {
        {"no wait", false, true, true, true},
        {"waits for the last", true, true, false, true},
        {"first part went quietly", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DestructibleObject* a = Prop("A", Vector3(-4.0f, 0.0f, 0.0f));
        DestructibleObject* b = Prop("B", Vector3(4.0f, 0.0f, 0.0f));
        DestructibleObject* roof = Prop("Roof", Vector3(0.0f, 3.0f, 0.0f), true,
                                        {{a->gameObject(), c.waits}, {b->gameObject(), c.waits}});
        DestructibleObject* sign = Prop("Sign", Vector3(0.0f, 6.0f, 0.0f), true, {{roof->gameObject(), false}});
        Steps(1);

        a->HitObject(100, c.firstChain, 350.0f);
        Steps(1);
        EXPECT_EQ(roof->IsDestroyed(), c.fallsAfterFirst);
        if (c.fallsAfterFirst) EXPECT_EQ(roof->power, 350.0f) << "a fallen prop takes its part's push";
        b->HitObject(100, true, 450.0f);
        Steps(1);
        EXPECT_EQ(roof->IsDestroyed(), c.fallsAfterSecond);
        if (c.fallsAfterSecond && !c.fallsAfterFirst) EXPECT_EQ(roof->power, 450.0f);
        EXPECT_FALSE(sign->IsDestroyed()) << "a fall passes on nothing";
        for (auto* prop : {a, b, roof, sign}) engine::Object::Destroy(prop->gameObject());
        Steps(1);
    }
}

// A listed part that is not in play when the prop starts is dropped: the other, waited for, is
// then the last one.
TEST_F(DestructibleProps, InactivePartIsNeverWaitedFor) {
    DestructibleObject* a = Prop("A", Vector3(-4.0f, 0.0f, 0.0f));
    DestructibleObject* b = Prop("B", Vector3(4.0f, 0.0f, 0.0f));
    a->gameObject()->SetActive(false);
    DestructibleObject* roof = Prop("Roof", Vector3(0.0f, 3.0f, 0.0f), true, {{a->gameObject(), true}, {b->gameObject(), true}});
    Steps(1);
    ASSERT_EQ(roof->parts.size(), 1u);

    b->HitObject(100, true, 200.0f);
    Steps(1);
    EXPECT_TRUE(roof->IsDestroyed());
}

// Destruction swaps the models; one physics step later each piece is debris of the level
// container (tagged, mass 30, drag 0.5), pushed away from "Center" and spinning, or, without a
// centre, only falling.
TEST_F(DestructibleProps, PiecesComeLooseAStepAfterDestruction) {
    for (const bool withCenter : {true, false}) {
        SCOPED_TRACE(withCenter ? "with a centre" : "without a centre");
        DestructibleObject* prop = Prop("Shed", Vector3(0.0f, 0.0f, 10.0f), withCenter);
        Steps(1);
        prop->HitObject(60, true, 300.0f);
        Steps(1);
        EXPECT_FALSE(prop->IsDestroyed()) << "40 health left";
        prop->HitObject(60, true, 300.0f);
        EXPECT_TRUE(prop->IsDestroyed());
        EXPECT_EQ(prop->health, -20);
        EXPECT_FALSE(prop->mainObj->activeSelf());
        EXPECT_TRUE(prop->destrObj->activeSelf());
        const std::vector<engine::Rigidbody*> pieces = Pieces(*prop);
        EXPECT_TRUE(pieces[0]->isKinematic()) << "the pieces wait one physics step";

        Steps(1);
        for (engine::Rigidbody* body : pieces) {
            ASSERT_NE(body, nullptr);
            EXPECT_TRUE(IsDebris(body->gameObject()));
            EXPECT_FALSE(body->isKinematic());
            EXPECT_EQ(body->mass(), 30.0f);
            EXPECT_EQ(body->drag(), 0.5f);
        }
        Steps(1);
        const Vector3 side = pieces[0]->velocity();
        if (withCenter) {
            // 300 / 30 = 10 units per second along the unit vector from the centre.
            EXPECT_LT(side.x, -5.0f);
            EXPECT_GT(side.y, 3.0f);
            EXPECT_GT(pieces[0]->angularVelocity().magnitude(), 0.0f);
        } else {
            EXPECT_NEAR(side.x, 0.0f, 1e-3f);
            EXPECT_NEAR(side.z, 0.0f, 1e-3f);
            EXPECT_LE(side.y, 0.0f) << "it only falls";
            EXPECT_EQ(pieces[0]->angularVelocity(), Vector3::zero);
        }
        engine::Object::Destroy(prop->gameObject());
        for (engine::Rigidbody* body : pieces) engine::Object::Destroy(body->gameObject());
        Steps(1);
    }
}

// A prop with no children is its own only piece: thrown at 1000 whatever the hit's power, away
// from what it stands under; a prop at the root of the scene has nothing to be thrown from.
TEST_F(DestructibleProps, PropWithoutChildrenIsThrownWholeWithPowerThousand) {
    engine::GameObject* yard = engine::GameObject::Create("Yard");
    for (const bool underYard : {true, false}) {
        SCOPED_TRACE(underYard ? "under a parent" : "at the root");
        auto* pole = Spawn<DestructibleObject>("Pole", [&](DestructibleObject& prop) {
            prop.transform()->SetPosition(Vector3(0.0f, 2.0f, 0.0f));
            prop.gameObject()->AddComponent<engine::BoxCollider>();
            prop.gameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        }, underYard ? yard->transform() : nullptr);
        Steps(1);
        pole->HitObject(100, true, 200.0f);
        Steps(2);

        EXPECT_TRUE(pole->noChildren);
        EXPECT_EQ(pole->power, 1000.0f);
        EXPECT_TRUE(IsDebris(pole->gameObject()));
        const auto* body = pole->GetComponent<engine::Rigidbody>();
        EXPECT_FALSE(body->isKinematic());
        EXPECT_EQ(body->mass(), 30.0f);
        if (underYard) {
            EXPECT_GT(body->velocity().y, 30.0f) << "1000 / 30 straight up, away from the yard's origin";
        } else {
            EXPECT_LE(body->velocity().y, 0.0f);
        }
        EXPECT_GT(body->angularVelocity().magnitude(), 0.0f);
        engine::Object::Destroy(pole->gameObject());
        Steps(1);
    }
}

// At most one hit counts per frame (a shell and its blast); a tower's bar shows the clamped
// health left at every counted hit, hides at destruction and shows again on a later hit.
TEST_F(DestructibleProps, OneHitPerFrameAndTheTowerBar) {
    DestructibleObject* tower = Spawn<DestructibleObject>("Tower", [&](DestructibleObject& prop) {
        Box("Intact", Vector3(), prop.transform());
        engine::GameObject::Create("Broken", prop.transform())->SetActive(false);
        engine::GameObject* bar = engine::GameObject::Create("HealthBar", prop.transform());
        for (const char* part : {"Frame", "HP_O", "HP_R"}) engine::GameObject::Create(part, bar->transform());
        prop.healthBar = bar;
        prop.isTower = true;
        prop.health = 200;
    });
    Steps(1);
    engine::GameObject* bar = tower->healthBar.Get();
    EXPECT_FALSE(bar->activeSelf());

    tower->HitObject(50, true, 200.0f);
    tower->HitObject(50, true, 200.0f);
    EXPECT_EQ(tower->health, 150);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_TRUE(tower->isHealthBarOn);
    EXPECT_FLOAT_EQ(bar->transform()->GetChild(2)->localScale().x, 0.75f);

    Steps(1);
    tower->HitObject(250, true, 200.0f);
    EXPECT_TRUE(tower->IsDestroyed());
    EXPECT_FALSE(bar->activeSelf());
    Steps(1);
    tower->HitObject(10, true, 200.0f);
    EXPECT_EQ(tower->health, -110);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(bar->transform()->GetChild(2)->localScale().x, 0.0f);
}

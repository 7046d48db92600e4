/*
 * Checks which transforms a world reports as changed. Changes gather until TakeChangedTransforms
 * hands the list over and empties it, so each call to Reported also starts a new period. The order
 * of moves and takes is therefore what these tests are about.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreTestSupport.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// How often each transform was reported since the last take; every taken pose is read, as the
// physics world reads it.
int Reported(World& world, const Transform* transform, std::vector<Ref<Transform>>* rest = nullptr) {
    int count = 0;
    for (const Ref<Transform>& ref : world.TakeChangedTransforms()) {
        // The pose is read only for the effect of reading it, since a taken transform is expected
        // to have its world pose brought up to date. A transform destroyed since its change gives
        // null here and is skipped.
        if (Transform* t = ref.Get()) (void)t->position();
        if (ref == transform) ++count;
        else if (rest != nullptr) rest->push_back(ref);
    }
    return count;
}

} // namespace

TEST(TransformChangeTracking, ATrackedTransformReportsOnceUntilTaken) {
    World world;
    GameObject* hull = GameObject::Create("hull");
    GameObject* turret = GameObject::Create("turret", hull->transform());
    GameObject* barrel = GameObject::Create("barrel", turret->transform());
    Transform* tracked = barrel->transform();
    // The take that follows throws away whatever creation or switching on left in the list, so the
    // counts below start from zero.
    tracked->SetChangesTracked(true);
    (void)Reported(world, tracked);

    tracked->SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f));
    tracked->SetLocalPosition(Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(Reported(world, tracked), 1) << "two moves before a take are one report";
    EXPECT_EQ(Reported(world, tracked), 0);

    // Moves further up reach it, even when the barrel was already dirty from an earlier one.
    hull->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    // Two ancestors have now moved, one of them two levels up, but the barrel still appears once
    // in the list.
    turret->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(Reported(world, tracked), 1);
    turret->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
    EXPECT_EQ(Reported(world, tracked), 1) << "a change after the take is reported again";

    barrel->SetLayer(5);
    EXPECT_EQ(Reported(world, tracked), 1) << "so is a change of layer";
    barrel->SetLayer(5);
    EXPECT_EQ(Reported(world, tracked), 0) << "setting the same layer changes nothing";

    tracked->SetChangesTracked(false);
    hull->transform()->SetPosition(Vector3::zero);
    std::vector<Ref<Transform>> others;
    EXPECT_EQ(Reported(world, tracked, &others), 0);
    EXPECT_TRUE(others.empty()) << "untracked transforms never report";
}

TEST(TransformChangeTracking, ADestroyedTransformReadsNullInTheReport) {
    World world;
    GameObject* crate = GameObject::Create("crate");
    crate->transform()->SetChangesTracked(true);
    crate->transform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    Object::Destroy(crate);
    world.Step(0.0f);
    const std::vector<Ref<Transform>> taken = world.TakeChangedTransforms();
    // all_of also holds for an empty list, so the rule checked is that no live transform is left
    // in it.
    EXPECT_TRUE(std::all_of(taken.begin(), taken.end(), [](const Ref<Transform>& t) { return t.IsNull(); }));
}

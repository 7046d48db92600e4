/*
 * Checks that an animation clip drives UI properties through an animator, and that property paths
 * which don't fit their component are turned down with a reason. A test first puts curves on the
 * fixture's clip, then Play links clip, controller and a new Animator on the object. Time advances
 * by calling the animator directly, without stepping the world. The refusal test plays nothing and
 * takes each path through parsing and binding itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/BoundProperty.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"

using namespace engine;

namespace {

class UiClipAnimation : public uitest::UiWorld {
protected:
    // Plays `clip` on `object` from its start.
    Animator& Play(GameObject& object) {
        // The controller is given the clip's address and the animator the controller's, so both
        // are fixture members that outlive this call.
        controller.AddState("Show", &clip);
        Animator* animator = object.AddComponent<Animator>();
        animator->SetController(&controller);
        return *animator;
    }

    AnimationClip clip;
    AnimatorController controller;
};

TEST_F(UiClipAnimation, ClipDrivesAGraphicsColourAndARectsPositionAndSize) {
    Image* hint = MakeImage("Hint", canvas, {0, 0}, {100, 100});
    hint->color = Color(1.0f, 0.5f, 0.0f, 1.0f);
    RectTransform* rect = hint->rectTransform();
    clip.length = 1.0f;
    clip.SetCurve("", "Image", "color.a", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    clip.SetCurve("", "Image", "color.g", AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f));
    clip.SetCurve("", "RectTransform", "anchoredPosition.y", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 200.0f));
    clip.SetCurve("", "RectTransform", "sizeDelta.x", AnimationCurve::Linear(0.0f, 100.0f, 1.0f, 300.0f));
    Animator& animator = Play(*hint->gameObject());

    // Halfway through the one-second clip each linear track is at its midpoint: alpha 1 to 0 gives
    // 0.5, green 0.5 to 1 gives 0.75, y 0 to 200 gives 100, and width 100 to 300 gives 200.
    animator.Update(0.5f);
    EXPECT_FLOAT_EQ(hint->color.a, 0.5f);
    EXPECT_FLOAT_EQ(hint->color.g, 0.75f);
    EXPECT_FLOAT_EQ(hint->color.r, 1.0f) << "channels without a track stay";
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    // The rect lays itself out again at once, so its transform and size follow the clip.
    EXPECT_FLOAT_EQ(rect->rect().width, 200.0f);
    EXPECT_FLOAT_EQ(rect->transform()->localPosition().y, 100.0f);
}

TEST_F(UiClipAnimation, ChannelsAFieldDoesNotHaveAreRefused) {
    GameObject* object = MakeImage("Icon", canvas, {0, 0}, {10, 10})->gameObject();
    struct Case {
        const char* component;
        const char* property;
        const char* why;
    };
    const Case cases[] = {
        {"RectTransform", "pivot.z", "'pivot' has no channel 2"},
        {"Image", "color", "has no float, int or bool field 'color'"},
        {"Image", "raycastTarget.x", "has no colour or vector field 'raycastTarget'"},
        {"Image", "color.q", "names no channel"},
    };
    for (const Case& c : cases) {
        std::string why;
        const std::optional<AnimatedProperty> property = AnimatedProperty::Parse(c.component, c.property, &why);
        // Parse may have refused the path already and left its reason in the string. A path that
        // parses must be refused by Bind, which reports into the same string.
        if (property) {
            EXPECT_FALSE(BoundProperty::Bind(*object, *property, &why).has_value()) << c.property;
        }
        EXPECT_NE(why.find(c.why), std::string::npos) << c.property << ": " << why;
    }
}

} // namespace

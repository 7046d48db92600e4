/*
 * Checks how a camera maps between world, viewport and screen, what it considers visible, and in
 * which order cameras render during a frame. The conversions are tested three ways: as round
 * trips, against the camera's own matrices, and against positions worked out by hand for a 1080 x
 * 1920 screen. Visibility and main camera tests build small scenes, and the frame test replaces
 * the drawing step with a callback that records names. Cameras are objects in the current World,
 * so each test makes its World first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

// One camera setup for the table below. The viewport is x, y, width and height as fractions of the
// target, so {0, 0, 1, 1} fills it, and the name labels failures.
struct CameraCase {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Rect viewport;
};

// Creates the camera in the current World, which must already exist. The fixed field of view of 50
// degrees is why the tests work with a half angle of 25. Cameras made in a loop stay alive beside
// each other until the World goes, which does not matter there because each conversion is asked of
// one camera.
Camera* MakeCamera(const CameraCase& c) {
    GameObject* object = GameObject::Create(c.name);
    object->transform()->SetPosition(c.position);
    object->transform()->SetEulerAngles(c.euler);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = c.orthographic;
    camera->orthographicSize = 7.0f;
    camera->fieldOfView = 50.0f;
    camera->rect = c.viewport;
    return camera;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

const CameraCase kCameras[] = {
    {"perspective, full screen", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
    {"perspective, turned, offset viewport", false, {3, 12, -20}, {25, 40, 5}, {0.25f, 0.1f, 0.5f, 0.6f}},
    {"orthographic, top view", true, {0, 30, 0}, {90, 0, 0}, {0, 0, 1, 1}},
    {"orthographic, turned, offset viewport", true, {-4, 8, 2}, {35, -120, 0}, {0.5f, 0.5f, 0.5f, 0.5f}},
};

// The points need not be in view, since conversions do not clip. For the first camera (10, -5, 25)
// has x / z = 0.4, beyond the side edge at tan 25° * 1080 / 1920 = 0.26, and it must still convert
// both ways.
const Vector3 kWorldPoints[] = {{0, 0, 10}, {2.5f, -1, 14}, {-6, 3, 30}, {1, 1, 1}, {10, -5, 25}};

} // namespace

TEST(CameraProjection, WorldToScreenToWorldRoundTrips) {
    World world;
    for (const CameraCase& c : kCameras) {
        const Camera* camera = MakeCamera(c);
        for (const Vector3 p : kWorldPoints) {
            // The z of a screen point holds the distance in front of the camera. Without it the
            // way back would be ambiguous, since a whole line of world points shares one pixel.
            const Vector3 screen = camera->WorldToScreenPoint(p);
            ExpectNear(camera->ScreenToWorldPoint(screen), p, 2e-3f, c.name);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p, 2e-3f, c.name);
            // The ray through the point's pixel passes through the point.
            const Ray ray = camera->ScreenPointToRay(screen);
            const Vector3 toPoint = p - ray.origin;
            // With a unit direction the dot product is the distance along the ray to the spot
            // nearest p. That spot equals p only if the ray really passes through it.
            const float along = Vector3::Dot(toPoint, ray.direction);
            ExpectNear(ray.GetPoint(along), p, 2e-3f, std::string(c.name) + ", ray");
        }
    }
}

TEST(CameraProjection, ConversionsAgreeWithTheMatricesTheWindowDrawsWith) {
    World world;
    for (const CameraCase& c : kCameras) {
        const Camera* camera = MakeCamera(c);
        // The world-to-camera matrix stands on the right because it is applied to the column
        // vector first.
        const Matrix4x4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix();
        for (const Vector3 p : kWorldPoints) {
            const Vector4 h = clip * Vector4(p.x, p.y, p.z, 1.0f);
            const Vector3 viewport = camera->WorldToViewportPoint(p);
            // Dividing by w gives clip coordinates from -1 to 1 across the view; adding 1 and
            // halving maps them to the viewport's 0 to 1.
            EXPECT_NEAR(viewport.x, (h.x / h.w + 1.0f) * 0.5f, 1e-4f) << c.name;
            EXPECT_NEAR(viewport.y, (h.y / h.w + 1.0f) * 0.5f, 1e-4f) << c.name;
            // In camera space the view direction is -z, so the sign is flipped to get a positive
            // distance for points ahead.
            EXPECT_NEAR(viewport.z, -camera->worldToCameraMatrix().MultiplyPoint3x4(p).z, 1e-3f) << c.name;
        }
    }
}

TEST(CameraProjection, AxesAndViewportRectLandWhereExpected) {
    World world;
    Camera* camera = MakeCamera({"straight", false, {0, 0, 0}, {0, 0, 0}, {0.5f, 0.0f, 0.5f, 1.0f}});
    // Right half of a 1080 x 1920 portrait screen: its centre pixel is (810, 960).
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {810.0f, 960.0f, 10.0f}, 1e-3f, "centre");
    // Half the field of view is 25 degrees, so at distance 10 the view reaches tan 25° * 10 = 4.66
    // upward, and that height must land on viewport y = 1.
    const float topEdge = Mathf::Tan(25.0f * Mathf::Deg2Rad) * 10.0f;
    EXPECT_NEAR(camera->WorldToViewportPoint({0, topEdge, 10}).y, 1.0f, 1e-5f);
    EXPECT_GT(camera->WorldToViewportPoint({1, 0, 10}).x, 0.5f) << "+x is right on screen";
    // The aspect comes from the viewport's own pixels, 540 x 1920, and not from the whole screen.
    EXPECT_NEAR(camera->aspect(), 540.0f / 1920.0f, 1e-6f);

    Camera* top = MakeCamera({"top", true, {0, 10, 0}, {90, 0, 0}, {0, 0, 1, 1}});
    // The orthographic size is half the visible height, so 10 units fill the viewport and 3 up
    // gives 0.5 + 3 / 10 = 0.8. The width shown is 5.625 units, which puts 2 right at about 0.856.
    top->orthographicSize = 5.0f;
    // Looking down, the camera's up is world +z: (2, 0, 3) is 2 units right and 3 up of centre.
    const float halfWidth = 5.0f * 1080.0f / 1920.0f;
    ExpectNear(top->WorldToViewportPoint({2, 0, 3}), {0.5f + 2.0f / (2.0f * halfWidth), 0.8f, 10.0f}, 1e-5f, "top");
}

TEST(CameraProjection, TargetTextureSetsThePixelSize) {
    World world;
    Camera* camera = MakeCamera({"offscreen", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}});
    RenderTexture texture(540, 480, 24);
    camera->targetTexture = &texture;
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_EQ(camera->pixelHeight(), 480);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 5}), {270.0f, 240.0f, 5.0f}, 1e-3f, "texture centre");
}

TEST(CameraProjection, CullingMaskLayersAndFrustumDecideWhatIsSeen) {
    World world;
    Camera* camera = MakeCamera({"eye", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}});
    // Every layer except 9, the one given to the "hidden layer" cube, which otherwise stands in
    // plain view.
    camera->cullingMask = ~(1 << 9);
    const auto makeCube = [](const char* name, Vector3 position, int layer) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::SharedPrimitive(PrimitiveType::Cube));
        return object->AddComponent<MeshRenderer>();
    };
    MeshRenderer* ahead = makeCube("ahead", {0, 0, 5}, 0);
    MeshRenderer* hiddenLayer = makeCube("hidden layer", {0, 0, 5}, 9);
    MeshRenderer* behind = makeCube("behind", {0, 0, -5}, 0);
    MeshRenderer* beyondFar = makeCube("beyond far", {0, 0, 2000}, 0);
    MeshRenderer* offToTheSide = makeCube("side", {50, 0, 5}, 0);
    // At z = 5 the view ends at x = 1.31. The cube's centre lies 0.4 beyond that, but its half
    // width of 0.5 brings its near side 0.1 back inside. A test on centres alone would lose it.
    MeshRenderer* straddlingEdge = makeCube("edge", {Mathf::Tan(25.0f * Mathf::Deg2Rad) * 5.0f * 0.5625f + 0.4f, 0, 5}, 0);
    MeshRenderer* disabled = makeCube("disabled", {0, 0, 6}, 0);
    disabled->SetEnabled(false);

    EXPECT_TRUE(camera->CanSee(*ahead));
    EXPECT_FALSE(camera->CanSee(*hiddenLayer));
    EXPECT_FALSE(camera->CanSee(*behind));
    EXPECT_FALSE(camera->CanSee(*beyondFar));
    EXPECT_FALSE(camera->CanSee(*offToTheSide));
    EXPECT_TRUE(camera->CanSee(*straddlingEdge)) << "a box partly in view is seen";
    EXPECT_FALSE(camera->CanSee(*disabled));
    const std::vector<Renderer*> seen = camera->VisibleRenderers();
    ASSERT_EQ(seen.size(), 2u);
    // The two visible cubes are expected in the order they were created.
    EXPECT_EQ(seen[0], ahead);
    EXPECT_EQ(seen[1], straddlingEdge);
}

TEST(CameraProjection, MainCameraIsTheFirstEnabledTaggedOne) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    // Created before the tagged cameras, so a lookup that ignored the tag would return this one.
    auto* untagged = GameObject::Create("ui")->AddComponent<Camera>();
    GameObject* first = GameObject::Create("first");
    first->SetTag("MainCamera");
    auto* firstCamera = first->AddComponent<Camera>();
    GameObject* second = GameObject::Create("second");
    second->SetTag("MainCamera");
    auto* secondCamera = second->AddComponent<Camera>();

    EXPECT_EQ(Camera::main(), firstCamera);
    EXPECT_EQ(Camera::allCamerasCount(), 3);
    firstCamera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), secondCamera);
    // Switching off the object must count like disabling the camera itself: the camera drops out
    // of both main() and allCameras().
    second->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});
}

namespace {

// Renders another camera just before its own renders, as a presenting camera does for the
// camera whose picture it shows.
class RenderBefore : public Behaviour {
public:
    Ref<Camera> other;
    // Must be set before the first render, because the hooks use it without a null check. The
    // other camera may stay empty.
    std::vector<std::string>* journal = nullptr;
    // The hooks capture this and read the fields when they run, so a test can fill in the fields
    // after AddComponent.
    void Awake() override {
        RegisterOperation("OnPreRender", [this] {
            journal->push_back(name() + " pre");
            // Rendering from inside the hook nests the other camera's whole pass, with its own pre
            // and post, between this camera's pre and post.
            if (other) other->Render();
        });
        RegisterOperation("OnPostRender", [this] { journal->push_back(name() + " post"); });
    }
};

} // namespace

TEST(CameraProjection, FramePassRendersEachEnabledCameraAndOnDemandOnes) {
    World world;
    std::vector<std::string> journal;
    RenderTexture texture(256, 256, 24);

    GameObject* sourceObject = GameObject::Create("source");
    auto* source = sourceObject->AddComponent<Camera>();
    source->targetTexture = &texture;
    source->SetEnabled(false); // renders only when the presenter asks
    sourceObject->AddComponent<RenderBefore>()->journal = &journal;

    GameObject* presenterObject = GameObject::Create("presenter");
    auto* presenter = presenterObject->AddComponent<Camera>();
    presenter->depth = 1.0f;
    auto* hook = presenterObject->AddComponent<RenderBefore>();
    hook->journal = &journal;
    hook->other = source;

    GameObject* backObject = GameObject::Create("back");
    auto* back = backObject->AddComponent<Camera>();
    back->depth = -1.0f;

    std::vector<std::string> drawn;
    // The callback takes the place of real drawing and notes the name of each camera as its turn
    // comes.
    RenderSystem::Current()->SetCameraRenderer([&drawn](Camera& camera) { drawn.push_back(camera.name()); });
    world.Step(1.0f / 60.0f);

    // Lower depth goes first, so "back" at -1 leads. The presenter's pre hook then draws the
    // source before the presenter itself is drawn. "back" carries no hook and is therefore absent
    // from the journal.
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "source", "presenter"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"presenter pre", "source pre", "source post", "presenter post"}));
    // A count of 1 shows that the frame pass left the disabled source alone and that the one
    // render came from the hook.
    EXPECT_EQ(source->renderCount(), 1);
    EXPECT_EQ(presenter->renderCount(), 1);
    EXPECT_TRUE(texture.IsCreated());

    // With the source enabled too, texture cameras go first whatever their depth.
    source->depth = 5.0f;
    source->SetEnabled(true);
    // Without this the presenter would render the source again, and its name would appear twice in
    // the list.
    hook->other.Reset();
    drawn.clear();
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(drawn, (std::vector<std::string>{"source", "back", "presenter"}));
}

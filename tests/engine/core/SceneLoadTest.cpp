/*
 * Registers small scenes whose builders are lambdas, loads them through SceneManager and checks
 * what exists after each frame. A load request only queues the work; the builder runs during a
 * later Step, which is why the tests look at the state both before and after stepping. Failures
 * are checked through two channels, the captured log and the sceneLoadFailed event.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// The builders keep the raw pointer and write through it on each load, so the vector must live as
// long as loads can still run. The index 72 next to 0 shows that build indices are keys and need
// not be consecutive.
void RegisterTwoScenes(std::vector<std::string>* built) {
    SceneManager::RegisterScene({"Boot", 0, "", [built](Scene) {
                                     built->push_back("Boot");
                                     GameObject::Create("BootThing");
                                     return true;
                                 }});
    SceneManager::RegisterScene({"Base", 72, "", [built](Scene s) {
                                     built->push_back("Base:" + std::to_string(s.buildIndex()));
                                     GameObject::Create("Hangar");
                                     return true;
                                 }});
}

} // namespace

TEST(SceneLoad, PlainLoadReplacesAtEndOfFrame) {
    World world;
    std::vector<std::string> built;
    RegisterTwoScenes(&built);
    std::vector<std::pair<std::string, LoadSceneMode>> loaded;
    // The callback captures loaded by reference. Declared after it, the subscription is destroyed
    // first and cannot call into a dead vector.
    ScopedSubscription sub(SceneManager::sceneLoaded(),
                           [&](Scene s, LoadSceneMode m) { loaded.emplace_back(s.name(), m); });
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_TRUE(built.empty());
    world.Step(0.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    // A Ref turns false once its object is destroyed, so it can still be tested after the next
    // load, where a raw pointer would dangle.
    const Ref<GameObject> bootThing(GameObject::Find("BootThing"));
    ASSERT_TRUE(bootThing);

    ASSERT_TRUE(SceneManager::LoadScene("Base"));
    world.Step(0.0f);
    EXPECT_FALSE(bootThing) << "a single load ends the previous scene's objects";
    EXPECT_NE(GameObject::Find("Hangar"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 72);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].first, "Base");
}

TEST(SceneLoad, HeldAsyncLoadStaysBelowOneUntilReleased) {
    World world;
    std::vector<std::string> built;
    RegisterTwoScenes(&built);
    AsyncOperation op = SceneManager::LoadSceneAsync(72);
    ASSERT_TRUE(op.IsValid());
    op.SetAllowSceneActivation(false);
    bool completed = false;
    op.OnCompleted([&] { completed = true; });
    world.RunFrames(30);
    EXPECT_LT(op.progress(), 1.0f);
    // While activation is held back, progress rests in the range from 0.9 up to but not including
    // 1, however many frames pass, and the builder has not run.
    EXPECT_GE(op.progress(), 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_TRUE(built.empty());
    op.SetAllowSceneActivation(true);
    world.Step(0.0f);
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(built, (std::vector<std::string>{"Base:72"}));
}

TEST(SceneLoad, KeptObjectsSurviveLoads) {
    World world;
    std::vector<std::string> built;
    RegisterTwoScenes(&built);
    // The object is made before any load and then moved into a scene of its own, so neither of the
    // two replacing loads takes it along.
    GameObject* manager = GameObject::Create("GameManager");
    SceneManager::DontDestroyOnLoad(manager);
    const Ref<GameObject> ref(manager);
    SceneManager::LoadScene(0);
    world.Step(0.0f);
    SceneManager::LoadScene(72);
    world.Step(0.0f);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref->scene().name(), "DontDestroyOnLoad");
}

TEST(SceneLoad, AdditiveLoadBuildsIntoItsOwnScene) {
    World world;
    std::vector<std::string> built;
    RegisterTwoScenes(&built);
    SceneManager::LoadScene(0);
    world.Step(0.0f);
    SceneManager::LoadScene(72, LoadSceneMode::Additive);
    world.Step(0.0f);
    // An additive load leaves the active scene as it was, yet objects made by the builder belong
    // to the new scene, not to the active one.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_EQ(GameObject::Find("Hangar")->scene().name(), "Base");
    EXPECT_EQ(GameObject::Find("BootThing")->scene().name(), "Boot");
}

TEST(SceneLoad, UnknownOrFailingScenesAreReported) {
    World world;
    coretest::LogCapture log;
    std::vector<std::string> failures;
    ScopedSubscription sub(SceneManager::sceneLoadFailed(), [&](const std::string& error) { failures.push_back(error); });
    // An unknown index or name fails in the call itself, before any frame is stepped. A builder
    // that returns false is only noticed during the Step, so that error comes third in the list.
    EXPECT_FALSE(SceneManager::LoadScene(99));
    EXPECT_TRUE(log.Contains("no scene with build index 99"));
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Missing").IsValid());
    SceneManager::RegisterScene({"Broken", 5, "", [](Scene) { return false; }});
    SceneManager::LoadScene(5);
    world.Step(0.0f);
    EXPECT_TRUE(log.Contains("'Broken' could not be built"));
    EXPECT_FALSE(SceneManager::GetSceneByName("Broken").IsValid());
    EXPECT_EQ(failures, (std::vector<std::string>{"SceneManager: no scene with build index 99 in the build list",
                                                  "SceneManager: no scene named 'Missing' in the build list",
                                                  "SceneManager: scene 'Broken' could not be built and was not started"}));

    SceneManager::RegisterScene({"Fine", 6, "", [](Scene) { return true; }});
    SceneManager::LoadScene(6);
    world.Step(0.0f);
    EXPECT_EQ(failures.size(), 3u) << "a load that works raises nothing";
}

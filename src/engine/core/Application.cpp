/*
 * Forwards the static settings calls to the ApplicationState of the current world, looked up
 * afresh each time, so a caller need not hold a world. Quit requests and pause or focus changes go
 * on to the world itself, while the data path and links are left to the base helpers.
 */
#include "engine/core/Application.h"

#include "engine/base/DataFolder.h"
#include "engine/base/LinkOpener.h"
#include "engine/core/World.h"

namespace engine {
namespace {

ApplicationState& State() {
    static ApplicationState detached; // used only when no world exists
    World* world = World::Current();
    // Without a world, setters write to the one static record and getters read it back.
    return world != nullptr ? world->application() : detached;
}

} // namespace

void Application::Quit() {
    if (World* world = World::Current()) world->RequestQuit();
}

bool Application::isQuitting() {
    World* world = World::Current();
    return world != nullptr && world->quitRequested();
}

int Application::targetFrameRate() { return State().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

const std::string& Application::identifier() { return State().identifier; }

const std::string& Application::version() { return State().version; }

bool Application::isFocused() { return State().isFocused; }

void Application::SetPaused(bool paused) {
    ApplicationState& s = State();
    if (s.isPaused == paused) return;
    // Stored before the world is told: a callback that reads the state sees the new value, and one
    // that sets the same value again returns above without a second round.
    s.isPaused = paused;
    if (World* world = World::Current()) world->SendApplicationPause(paused);
}

void Application::SetFocused(bool focused) {
    ApplicationState& s = State();
    if (s.isFocused == focused) return;
    s.isFocused = focused;
    if (World* world = World::Current()) world->SendApplicationFocus(focused);
}

std::string Application::persistentDataPath() { return DataFolder::Root().string(); }

bool Application::OpenURL(std::string_view url) { return LinkOpener::OpenURL(url); }

ShadowQuality QualitySettings::shadows() { return State().shadows; }

void QualitySettings::SetShadows(ShadowQuality quality) { State().shadows = quality; }

} // namespace engine

#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/ground/scenery/WindowsConnections.h"
#include "game/hero/contracts/IHouse.h"

// The root of a house built from demolition wall pieces (WallPiece). It bursts a window as soon
// as any wall the window hangs on has moved or vanished (one window a frame), swells and fades
// the collapse sound while its walls are being cut, and gives its wall pieces the texture patch
// of their cut faces and their strength in the helicopter mode.
class House : public engine::Behaviour, public IHouse {
public:
    // One window and one wall it hangs on, with the wall's place when the window registered.
    struct WindowParts {
        engine::Ref<WindowsConnections> windowsConnections;
        engine::Ref<engine::GameObject> part;
        engine::Vector3 oldPosPart;
    };

    static constexpr float fallSoundSeconds = 4.0f;
    static constexpr float fallQuietVolume = 0.2f;    // the sound sinks to this while 3 s to 1.5 s are left
    static constexpr float windowPiecePush = 2.0f;    // impulse on each burst pane piece, away from the centre

    engine::Ref<engine::GameObject> center;           // burst window pieces fly away from it
    std::vector<engine::Ref<WindowsConnections>> windowsList; // kept for the scene; the watch uses partsList
    engine::Vector2 coordUV;                          // texture (u, v) of this house's cut faces
    float wallsHealth = 300.0f;                       // each wall piece's strength in the helicopter mode
    float updateTimeOut = 0.0f;                       // not used by any behaviour
    ENGINE_COMPONENT(House, center, windowsList, coordUV, wallsHealth, updateTimeOut)

    std::vector<WindowParts> partsList;               // the window-and-wall pairs still watched
    float houseFallSoundPlayTime = 0.0f;              // seconds left of the collapse sound
    engine::Ref<engine::AudioSource> houseFallSound;
    float houseFallMaxVloume = 1.0f;                  // the collapse sound's configured volume

    // Properties
    [[nodiscard]] const std::vector<engine::Ref<WindowsConnections>>& WindowsList() const { return windowsList; }
    void SetWindowsList(std::vector<engine::Ref<WindowsConnections>> list) { windowsList = std::move(list); }
    [[nodiscard]] engine::Vector2 CoordUV() const override { return coordUV; }
    [[nodiscard]] float PartsHealth() const { return wallsHealth; }

    // Queries
    // Whether the two agree in every coordinate rounded to one decimal (halves to even): a wall
    // that only trembles keeps its window.
    [[nodiscard]] static bool CompareVectors(engine::Vector3 vectorA, engine::Vector3 vectorB);

    // Commands
    // Watches each wall the window hangs on from its current place.
    void AddWindowsConnections(WindowsConnections* newWindowsConnections);
    // Restarts the 4-second collapse sound at full volume; called by every cut of this house's walls.
    void PlayHouseFall() override;
    // Bursts a window that is still in play: its pane goes and its pieces fly out a step later.
    void ExplodeWindow(WindowsConnections* window);
    engine::Routine LateAddVelocity(engine::Ref<engine::GameObject> windows);

    // Lifecycle
    void Start() override;
    void Update() override;

private:
    void WatchWindows();
    void FadeFallSound(float deltaTime);
};

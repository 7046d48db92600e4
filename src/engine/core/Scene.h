#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A value handle to a loaded (or once loaded) scene. It stays safe to hold after the scene
// is unloaded: it then reads as invalid.
class Scene {
public:
    Scene() = default;
    explicit Scene(int id) : id_(id) {}

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] std::string name() const;
    [[nodiscard]] std::string path() const;
    // -1 for scenes that are not in the build list (e.g. the kept-across-loads scene).
    [[nodiscard]] int buildIndex() const;
    [[nodiscard]] int rootCount() const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
    [[nodiscard]] int id() const { return id_; }

    friend bool operator==(Scene a, Scene b) { return a.id_ == b.id_; }

private:
    int id_ = 0;
};

} // namespace engine

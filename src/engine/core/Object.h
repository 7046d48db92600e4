#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A slot index plus the generation the slot had when the object was registered.
// The all-zero handle is null.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] bool IsNull() const { return index == 0; }
    // Index and generation in one number, unique for the life of the process: a key for maps.
    [[nodiscard]] std::uint64_t Packed() const { return (std::uint64_t{index} << 32) | generation; }
    friend bool operator==(ObjectHandle a, ObjectHandle b) = default;
};

// Base of everything a weak handle can point at: game objects, components and assets.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] ObjectHandle handle() const { return handle_; }
    // Unique for the life of the process; never reused.
    [[nodiscard]] std::uint64_t GetInstanceID() const { return instanceId_; }

    // Destroys a game object (with its subtree) or a component at the end of the frame,
    // or `delaySeconds` of game time from now. Null is ignored.
    static void Destroy(Object* object, float delaySeconds = 0.0f);

    // True once the object is queued for destruction; it is still alive until the frame ends.
    [[nodiscard]] bool IsPendingDestroy() const { return pendingDestroy_; }

protected:
    std::string name_;

private:
    friend class World;
    friend class GameObject;
    ObjectHandle handle_;
    std::uint64_t instanceId_;
    bool pendingDestroy_ = false;
};

namespace detail {
// Checks a handle against the live registry; returns the object or null.
[[nodiscard]] Object* ResolveHandle(ObjectHandle handle);
[[nodiscard]] std::size_t LiveObjectCount();
} // namespace detail

} // namespace engine

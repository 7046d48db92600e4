#pragma once
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// The only way to keep a reference to an engine object beyond one call. It reads as null
// once the target has been destroyed, so a stored enemy can never dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), handle_(object ? static_cast<const Object*>(object)->handle() : ObjectHandle{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    [[nodiscard]] T* Get() const {
        return detail::ResolveHandle(handle_) != nullptr ? object_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool IsNull() const { return Get() == nullptr; }
    [[nodiscard]] ObjectHandle handle() const { return handle_; }
    void Reset() { *this = Ref(); }

    // Two refs are equal when they point at the same live object or are both null.
    template <class U>
    bool operator==(const Ref<U>& other) const { return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get()); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* object_ = nullptr;
    ObjectHandle handle_;
};

} // namespace engine

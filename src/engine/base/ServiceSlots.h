#pragma once
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

// One owned service per interface, the shape of every registry of outside services: a lookup
// reads null while its kind is not installed, and installing a kind replaces what was there.
// Install takes a concrete service (a stand-in, a test double) and puts it in the one slot whose
// interface it implements, handing it back with its own type.
template <class... Interfaces> class ServiceSlots {
public:
    // The installed service of kind I, for one call only; null while none is installed.
    template <class I> [[nodiscard]] I* Get() const { return std::get<std::unique_ptr<I>>(slots_).get(); }

    // Replaces the service of kind I (null removes it); returns the one now installed.
    template <class I> I* Set(std::unique_ptr<I> service) {
        std::unique_ptr<I>& slot = std::get<std::unique_ptr<I>>(slots_);
        slot = std::move(service);
        return slot.get();
    }

    template <class T> T* Install(std::unique_ptr<T> service) {
        static_assert((static_cast<int>(std::is_base_of_v<Interfaces, T>) + ...) == 1,
                      "the service must implement exactly one kind of these slots");
        T* installed = service.get();
        (InstallAs<Interfaces>(service), ...);
        return installed;
    }

    // Removes every service.
    void Reset() { slots_ = {}; }

private:
    template <class I, class T> void InstallAs(std::unique_ptr<T>& service) {
        if constexpr (std::is_base_of_v<I, T>) Set<I>(std::move(service));
    }

    std::tuple<std::unique_ptr<Interfaces>...> slots_;
};

} // namespace engine

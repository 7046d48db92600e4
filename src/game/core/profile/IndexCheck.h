#pragma once
#include <cstddef>
#include <cstdint>

// Indices that come from the save file (current tank, tank man, merge slots, tank ids on the
// board) or from any other outside data must be checked before they index a container: an
// edited or damaged file may hold any number. These take the index as a wide signed value so
// that negative and huge ints are refused rather than converted.

template <class Container> [[nodiscard]] constexpr bool IsValidIndex(const Container& container, std::int64_t index) {
    return index >= 0 && static_cast<std::uint64_t>(index) < static_cast<std::uint64_t>(container.size());
}

// The element at `index`, or null when the index is out of range. The pointer is for this call
// only; never keep it.
template <class Container> [[nodiscard]] constexpr auto ElementOrNull(Container& container, std::int64_t index)
    -> decltype(&container[0]) {
    if (!IsValidIndex(container, index)) return nullptr;
    return &container[static_cast<std::size_t>(index)];
}

#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/gl/IDevGui.h"

namespace engine::gl {

// The hook between game code and the window's developer overlay: a component adds a draw
// function while it is enabled and removes it again; the overlay calls every one inside its
// frame, in the order they were added. Header-only, so the game reaches it without linking
// the window renderer; headless nobody draws and the panels simply keep their state.
// Process-wide, main thread only. A draw function keeps its component as a Ref, never as a
// raw pointer.
class DevPanels {
public:
    using DrawFunction = std::function<void(IDevGui& gui)>;

    // The returned id removes the panel again.
    [[nodiscard]] static std::uint64_t Add(DrawFunction draw);
    // Safe from inside a draw function; unknown ids are ignored.
    static void Remove(std::uint64_t id);
    // A panel added while drawing is drawn from the next frame; one removed is not drawn again.
    static void DrawAll(IDevGui& gui);
    [[nodiscard]] static std::size_t Count() { return Entries().size(); }

private:
    struct Entry {
        std::uint64_t id;
        DrawFunction draw;
    };
    [[nodiscard]] static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
    [[nodiscard]] static std::uint64_t NextId() {
        static std::uint64_t next = 0;
        return ++next;
    }
};

inline std::uint64_t DevPanels::Add(DrawFunction draw) {
    if (!draw) return 0;
    const std::uint64_t id = NextId();
    Entries().push_back({id, std::move(draw)});
    return id;
}

inline void DevPanels::Remove(std::uint64_t id) {
    std::vector<Entry>& entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }), entries.end());
}

inline void DevPanels::DrawAll(IDevGui& gui) {
    std::vector<std::uint64_t> ids;
    for (const Entry& entry : Entries()) ids.push_back(entry.id);
    for (const std::uint64_t id : ids) {
        const std::vector<Entry>& entries = Entries();
        const auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries.end()) continue;
        // A copy, so a panel that removes itself is not destroyed while it runs.
        const DrawFunction draw = it->draw;
        draw(gui);
    }
}

} // namespace engine::gl

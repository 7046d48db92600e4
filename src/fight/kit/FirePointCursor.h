#pragma once

// A shooter's current fire point among `count` muzzles: taking the next one advances by one and
// wraps to 0 at the count, so a tank with one muzzle fires every shot from point 0 and one with
// three goes 1, 2, 0, 1 …; bursts that start at point 0 make it the current one.
class FirePointCursor {
public:
    [[nodiscard]] int Current() const { return current_; }
    // Advances and returns the new current point; 0 when there are no points.
    int Next(int count) {
        current_ = count > 0 ? (current_ + 1) % count : 0;
        return current_;
    }
    // Point `id`, which becomes the current one when `set`.
    int Take(int id, bool set) {
        if (set) current_ = id;
        return id;
    }

private:
    int current_ = 0;
};

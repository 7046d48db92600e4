#pragma once

// The two currencies of the profile. Any other value has no balance: it reads as 0 and changes
// to it are ignored.
enum class Currency : int {
    Money = 0, // the profile's coins
    Oil = 1,   // the profile's oil barrels
};

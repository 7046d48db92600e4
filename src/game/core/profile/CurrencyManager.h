#pragma once
#include "game/core/profile/Currency.h"
#include "game/core/profile/CurrencyValue.h"

// Reads and changes the two balances of the loaded profile (MainValues::mv()) for the base and the
// world map. Nothing here saves: the caller saves when its change is complete. Without a loaded
// profile every balance reads 0 and changes are ignored. Sums saturate at INT_MAX instead of
// wrapping round to a negative balance.
class CurrencyManager {
public:
    [[nodiscard]] static int Get(Currency currency);
    // Adds `value` when it is above 0; 0 and negative amounts are ignored.
    static void Add(Currency currency, int value);
    static void Add(const CurrencyValue& value) { Add(value.currency, value.amount); }
    // Balance - value, floored at 0. A negative value raises the balance.
    static void Spend(Currency currency, int value);
    static void Spend(const CurrencyValue& value) { Spend(value.currency, value.amount); }
    // True for an amount of 0 or less, else whether the balance covers it.
    [[nodiscard]] static bool HasEnough(Currency currency, int requiredAmount);
    // A negative value sets 0.
    static void Set(Currency currency, int newValue);
    static void Set(const CurrencyValue& value) { Set(value.currency, value.amount); }
};

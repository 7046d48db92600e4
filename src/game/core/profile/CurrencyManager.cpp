/*
 * Routes each read and change of a balance through one lookup, BalanceOf, which points straight
 * into the loaded profile. Changes are computed in 64 bits, clamped to int and written through
 * that pointer.
 */
#include "game/core/profile/CurrencyManager.h"

#include <algorithm>
#include <cstdint>

#include "game/core/profile/CounterMath.h"
#include "game/core/profile/MainValues.h"

namespace {

// The profile's balance of a currency, or null for an unknown currency or no profile. For this
// call only.
int* BalanceOf(Currency currency) {
    MainValues* profile = MainValues::mv();
    if (profile == nullptr) return nullptr;
    switch (currency) {
    case Currency::Money: return &profile->coins;
    case Currency::Oil: return &profile->oilBarrels;
    }
    // Reached by a Currency value cast from some other integer.
    return nullptr;
}

} // namespace

int CurrencyManager::Get(Currency currency) {
    const int* balance = BalanceOf(currency);
    return balance != nullptr ? *balance : 0;
}

void CurrencyManager::Add(Currency currency, int value) {
    int* balance = BalanceOf(currency);
    if (balance == nullptr || value <= 0) return;
    *balance = SaturateToInt(static_cast<std::int64_t>(*balance) + value);
}

// Spending 50 from a balance of 30 leaves 0, not -20, and reports nothing; callers that must not
// underpay ask HasEnough first.
void CurrencyManager::Spend(Currency currency, int value) {
    int* balance = BalanceOf(currency);
    if (balance == nullptr) return;
    *balance = std::max(SaturateToInt(static_cast<std::int64_t>(*balance) - value), 0);
}

// A free item passes even with no profile loaded.
bool CurrencyManager::HasEnough(Currency currency, int requiredAmount) {
    if (requiredAmount <= 0) return true;
    return Get(currency) >= requiredAmount;
}

void CurrencyManager::Set(Currency currency, int newValue) {
    int* balance = BalanceOf(currency);
    if (balance == nullptr) return;
    *balance = std::max(newValue, 0);
}

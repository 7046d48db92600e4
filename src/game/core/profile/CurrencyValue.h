#pragma once
#include "game/core/profile/Currency.h"

// An amount of one currency, e.g. a building's price.
struct CurrencyValue {
    CurrencyValue(Currency currency, int amount) : currency(currency), amount(amount) {}

    Currency currency;
    int amount;
};

#pragma once
// Counters kept in the preference store ("Coin", "Gold") grow by host grants without limit:
// add in 64 bits and keep the result within a 32-bit int.
#include <string_view>

// Adds amount to the int under key (0 when absent), stores and returns the new value.
int AddToIntPref(std::string_view key, int amount);

#pragma once

#include "kernel/util/RandomService.h"

#include <vector>

/// The ticker's withdrawals, which are made up; its banner says so.
namespace sorrelwick::Ticker {

/// In yuan, for a roll from 1 to 100.
float AmountFor(int roll);
float RadomRMB();

/// Moves every element into a new list, in random order.
template <class T>
std::vector<T> RandomList(std::vector<T>& list) {
    std::vector<T> shuffled;
    while (!list.empty()) {
        const auto drawn = list.begin() + RandomService::GetRand(0, static_cast<int>(list.size()));
        shuffled.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return shuffled;
}

} // namespace sorrelwick::Ticker

#pragma once
// How a drawn total of attackers is shared among the nests of a level.

#include <vector>

namespace MyGame {

// For each weight, in order: (weight / sum of weights) * total in single precision, taken up to
// the next whole number, and at least 1. The shares can add up to more than the total.
std::vector<int> AttackerShares(int total, const std::vector<int>& weights);

}  // namespace MyGame

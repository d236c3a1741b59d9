/*
 * Turns a total and a list of weights into one share per weight, in the same order.
 */
#include "game/attacker_allocation.h"

#include <algorithm>
#include <cmath>

namespace MyGame {

std::vector<int> AttackerShares(int total, const std::vector<int>& weights) {
    float sum = 0.0f;
    for (int weight : weights) {
        sum += static_cast<float>(weight);
    }
    std::vector<int> shares;
    shares.reserve(weights.size());
    for (int weight : weights) {
        const float share = static_cast<float>(weight) / sum * static_cast<float>(total);
        // Total 10 with weights 1, 1, 1 gives 3.33 each, rounded up to 4, so 12 in all. A zero
        // weight beside positive ones still gets 1.
        shares.push_back(std::max(1, static_cast<int>(std::ceil(share))));
    }
    return shares;
}

}  // namespace MyGame

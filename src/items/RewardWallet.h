#pragma once

class Inventory;
class PlayerData;

// What a reward pays into: the wallet of the hero in play and the shared inventory. Either may be
// missing (no hub, or a test that set up only one); a reward to a missing one is not paid.
class RewardWallet {
public:
    virtual ~RewardWallet() = default;
    virtual PlayerData* wallet() const = 0;
    virtual Inventory* inventory() const = 0;
};

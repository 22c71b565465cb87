#pragma once
// The baby's wallet of birdlets, for the whole run (memory only, 1500 at its start). Jobs, the
// store, the match-3 game and the update reward pay in or out; the care mode's `Tamago` shows
// it as `money`.
#include "platform/core/application.h"

namespace tw {

struct BabyWallet {
    int money = 1500;
};

inline BabyWallet& BabyWalletOf(Application& app) { return app.State<BabyWallet>(); }

}  // namespace tw

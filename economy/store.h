#pragma once
// The power-ups the player owns. Each product's name is its settings key: 1 owned and not
// yet used, 0 or absent not owned. The two lists are the owned batting and bowling
// power-ups the match's power-up bar offers.
#include "framework/shared_instance.h"
#include "platform/scene/component.h"

#include <cstdint>
#include <vector>

enum class STORE : std::int32_t {
    SPRING_BAT = 0,
    VAMPIRE_BATSMAN = 1,
    BAT_MAD_UMPIRE = 2,
    JUMP_TO_SEMIFINAL = 3,
    FIRE_BALL = 4,
    SPEED_BALL = 5,
    BALL_MAD_UMPIRE = 6,
};

class Store : public engine::Component {
  public:
    static Store* SharedInstance() { return SharedInstanceCache<Store>::get(); }

    std::vector<STORE> StoreBattingUnLockList; // owned, values 0-2
    std::vector<STORE> StoreBowlingUnLockList; // owned, values 4-6

    // The product's settings key ("SPRING BAT" ...).
    static const char* productKey(STORE id);
    static bool isUnLock(STORE id);
    static void Lock(STORE id);

    // Fills the two lists from the store.
    void start() override;
};

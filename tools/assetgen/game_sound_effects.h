#pragma once
// Short synthesised effects: the menu click, the bat on the ball, the mini game's reel
// and its coins, the effect pictures' splash and rocket. Each comes back levelled to
// the game's one-shot peak (the reel, a loop, to the bed level).
#include "tools/assetgen/sound.h"

namespace assetgen {

Sound makeButtonClick();
Sound makeBallHit();      // a wooden knock with a little outdoor slap
Sound makeSplash();       // water thrown up, then droplets
Sound makeRocket();       // a whoosh that climbs, crackles and bursts
Sound makeCoinsCollect(); // a bright two-note ching and a sprinkle
Sound makeCoinsLost();    // coins tumbling down the scale
Sound makePowerUpLost();  // a falling, wobbling sweep
Sound makeReelLoop();     // the mini game's reel ticking over; loops seamlessly

} // namespace assetgen

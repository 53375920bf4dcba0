#pragma once
// The synthesised music: the main menu's loop, the mini game's loop, the stings for a
// won or lost match and the mini game's reel results.
#include "tools/assetgen/sound.h"

namespace assetgen {

Sound makeMenuMusic();  // eight bars at 120 bpm, loops seamlessly
Sound makeGachaMusic(); // four bars at 140 bpm, loops seamlessly
Sound makeWinSting();
Sound makeLoseSting();
Sound makeGachaFour(); // a bright little fanfare
Sound makeGachaSix();  // a bigger one, with a cymbal
Sound makeGachaOut();  // a falling two-note buzzer

} // namespace assetgen

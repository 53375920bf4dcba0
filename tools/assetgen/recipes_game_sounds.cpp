// One sound per SOUND_CLIP member: clicks, crowd, music, stings, reels, commentary.
#include "tools/assetgen/registry.h"

namespace assetgen {

void addGameSoundAssets(Registry& registry) {}

} // namespace assetgen

#pragma once
#include <filesystem>

namespace engine {

// Where the game keeps the player's files: $XDG_DATA_HOME/boundary, else
// $HOME/.local/share/boundary (the home folder comes from the password database if HOME is
// unset). Only an absolute XDG_DATA_HOME counts, as the XDG base directory rules say.
std::filesystem::path defaultDataDir();

} // namespace engine

#pragma once
// The files and folders a command line names, checked before the game starts: a run told
// to read assets that are not there, or to keep its settings, state log or picture where
// no file can be, ends at once instead of playing on without them.
#include "platform/app/command_line.h"

#include <string>

namespace engine {

// The first path option that cannot work, as one line ("--assets /x: no such folder"),
// or "" when every one named can. The script is read (and checked) by its own loader.
std::string problemWithPaths(const CommandLine& cl);

} // namespace engine

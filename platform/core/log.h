#pragma once
// Diagnostics only: nothing in the game depends on what is logged, and no secret or
// token is ever passed here. Arguments are streamed one after another:
//   log::warn("settings store moved aside: ", path);
#include <sstream>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level : int { Debug = 0, Info = 1, Warning = 2, Error = 3 };

void setMinimumLevel(Level level);
void write(Level level, std::string_view message);

template <class... Args> std::string concat(Args&&... args) {
    std::ostringstream out;
    (out << ... << std::forward<Args>(args));
    return out.str();
}

template <class... Args> void debug(Args&&... args) {
    write(Level::Debug, concat(std::forward<Args>(args)...));
}
template <class... Args> void info(Args&&... args) {
    write(Level::Info, concat(std::forward<Args>(args)...));
}
template <class... Args> void warn(Args&&... args) {
    write(Level::Warning, concat(std::forward<Args>(args)...));
}
template <class... Args> void error(Args&&... args) {
    write(Level::Error, concat(std::forward<Args>(args)...));
}

} // namespace engine::log

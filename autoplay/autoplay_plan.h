#pragma once
// What the autoplay driver is asked to play, from `--autoplay LEVEL[,key=value...]`:
//   LEVEL            0 poor, 1 club, 2 good: how close to the mark it bowls and how well it
//                    times its strokes and judges its runs
//   play=both        a quick match, then a tournament to its end (the default);
//        quick       quick matches only; tournament: a tournament only
//   matches=N        quick matches to play (default 1)
//   overs=N          the match length chosen at set-up: 3 (the default), 5, 10 or 20
//   difficulty=D     easy (the default), medium or hard, or 0-2
//   mode=M           the quick match's mode: batball (the default), bat or ball
//   control=C        the batting scheme chosen at set-up: swipe, tap or joystick (default:
//                    as the set-up shows it)
// When everything asked for has been played the driver quits the game at the main menu.
#include <optional>
#include <string>

namespace autoplay {

struct Plan {
    enum class Play : int { Both = 0, Quick = 1, Tournament = 2 };
    int level = 1;
    Play play = Play::Both;
    int quickMatches = 1;
    int oversChoice = 0;        // the set-up's over choices 3, 5, 10, 20, by index
    int difficulty = 0;         // 0-2
    int mode = 2;               // the set-up's modes: 0 bat only, 1 ball only, 2 bat and ball
    std::optional<int> control; // 0 swipe, 1 tap, 2 joystick
};

// The plan, or none with `error` set to a one-line reason.
std::optional<Plan> parsePlan(const std::string& text, std::string& error);

} // namespace autoplay

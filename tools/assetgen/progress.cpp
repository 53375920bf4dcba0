/*
 * Prints progress and messages that may come from several threads without mixing them up:
 * assetDone, message and finish each hold the mutex throughout. lineOpen_ records that an
 * unfinished line stands on the terminal, so message and finish wipe it before printing.
 */
#include "tools/assetgen/progress.h"

namespace assetgen {
namespace {
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kTerminalInterval = std::chrono::milliseconds(80);
constexpr auto kLogInterval = std::chrono::seconds(2);
} // namespace

Progress::Progress(int total, std::FILE* out, bool terminal)
    : out_(out), terminal_(terminal), total_(total) {}

void Progress::assetDone(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++done_;
    auto now = Clock::now();
    if (now - start_ < kQuietStart) return;
    // The last asset skips the interval, so the display can end on the full count; the quiet start
    // still applies to it.
    if (now - lastPrint_ < (terminal_ ? kTerminalInterval : kLogInterval) && done_ != total_)
        return;
    lastPrint_ = now;
    if (terminal_) {
        // There is no newline, so the next call overwrites the line; the closing escape code
        // clears what is left of a longer path.
        std::fprintf(out_, "\rassetgen: %d/%d %s\033[K", done_, total_, path.c_str());
        lineOpen_ = true;
    } else {
        std::fprintf(out_, "assetgen: %d/%d %s\n", done_, total_, path.c_str());
    }
    std::fflush(out_);
}

void Progress::message(const std::string& line) {
    std::lock_guard lock(mutex_);
    if (lineOpen_) std::fputs("\r\033[K", out_);
    lineOpen_ = false;
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
}

void Progress::finish(int generated, int upToDate, int failed) {
    std::lock_guard lock(mutex_);
    if (lineOpen_) std::fputs("\r\033[K", out_);
    lineOpen_ = false;
    if (generated == 0 && failed == 0) return; // all up to date: stay quiet
    if (failed)
        std::fprintf(out_, "assetgen: %d generated, %d up to date, %d failed\n", generated,
                     upToDate, failed);
    else
        std::fprintf(out_, "assetgen: %d generated, %d up to date\n", generated, upToDate);
    std::fflush(out_);
}

} // namespace assetgen

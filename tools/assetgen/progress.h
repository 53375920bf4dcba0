#pragma once
// Progress for long runs: nothing for the first second, then "assetgen: 120/989 PATH",
// redrawn in place on a terminal and as occasional plain lines in a build log.
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

namespace assetgen {

class Progress {
  public:
    Progress(int total, std::FILE* out, bool terminal);

    void assetDone(const std::string& path);
    // Clears the progress line and prints the closing summary (when anything happened).
    void finish(int generated, int upToDate, int failed);
    // Prints a line without tearing the progress line.
    void message(const std::string& line);

  private:
    using Clock = std::chrono::steady_clock;

    std::mutex mutex_;
    std::FILE* out_;
    bool terminal_;
    int total_;
    int done_ = 0;
    bool lineOpen_ = false;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastPrint_{};
};

} // namespace assetgen

#pragma once
// Runs the built game binary as a player would, for end-to-end tests.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// Runs BOUNDARY_BINARY with the arguments (no shell involved).
RunResult runBoundary(const std::vector<std::string>& args);

// A fresh empty folder under the system temp folder, removed by the destructor.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& text);

} // namespace testing_support

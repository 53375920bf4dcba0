#pragma once
// Named values game code publishes ("state": "MAIN_MENU", "runs": 42). When a log file
// is set, the loop writes one JSON line per frame on which any value changed:
//   {"frame":120,"time":2.0,"values":{"state":"MAIN_MENU","presses":1}}
// A value published for the scene (the match's score, its actors' states) belongs to the
// scene on show and is cleared when another scene is loaded.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace engine {

class StateLog {
  public:
    bool open(const std::filesystem::path& file);
    bool isOpen() const { return out_.is_open(); }

    void publish(const std::string& key, nlohmann::json value);
    void publishForScene(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    // Called by the world when the scene on show ends.
    void endScene();
    const nlohmann::json* value(const std::string& key) const;
    const std::map<std::string, nlohmann::json>& values() const { return values_; }

    // Called once per frame by the loop.
    void endFrame(std::int64_t frame, double time);
    void close();

  private:
    std::map<std::string, nlohmann::json> values_;
    std::set<std::string> sceneKeys_;
    std::ofstream out_;
    bool changed_ = false;
};

} // namespace engine

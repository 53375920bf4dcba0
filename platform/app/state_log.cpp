/*
 * Keeps the latest value under each key and, at the end of a frame in which something changed,
 * writes all of them as one JSON line. Publishing works with no file open; only the writing is
 * skipped.
 */
#include "platform/app/state_log.h"

#include "platform/core/log.h"

#include <cmath>

namespace engine {

bool StateLog::open(const std::filesystem::path& file) {
    out_.open(file, std::ios::out | std::ios::trunc);
    if (!out_) {
        log::error("cannot write the state log ", file.string());
        return false;
    }
    // Values published before the file was opened still get into its first line.
    changed_ = true;
    return true;
}

void StateLog::publish(const std::string& key, nlohmann::json value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    changed_ = true;
}

void StateLog::publishForScene(const std::string& key, nlohmann::json value) {
    sceneKeys_.insert(key);
    publish(key, std::move(value));
}

void StateLog::remove(const std::string& key) {
    sceneKeys_.erase(key);
    if (values_.erase(key)) changed_ = true;
}

void StateLog::endScene() {
    // A key stays listed here even if plain publish() set it last, so its value goes with the
    // scene.
    for (const std::string& key : sceneKeys_) {
        if (values_.erase(key)) changed_ = true;
    }
    sceneKeys_.clear();
}

const nlohmann::json* StateLog::value(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void StateLog::endFrame(std::int64_t frame, double time) {
    if (!changed_ || !out_.is_open()) return;
    changed_ = false;
    nlohmann::json line;
    line["frame"] = frame;
    // Rounds to milliseconds: 1.23456 becomes 1.235.
    line["time"] = std::round(time * 1000.0) / 1000.0;
    line["values"] = nlohmann::json(values_);
    out_ << line.dump() << '\n';
    out_.flush();
}

void StateLog::close() {
    if (out_.is_open()) out_.close();
}

} // namespace engine

#include "platform/prefs/prefs.h"

#include "platform/core/log.h"
#include "platform/prefs/settings_file.h"

#include <algorithm>
#include <cstring>

namespace engine {
using prefs_detail::Value;

namespace {

// Same type and same bits: setting -0.0f over 0.0f is a change, NaN over the same NaN is not.
bool sameValue(const Value& a, const Value& b) {
    // Differing types count as a change, so an int 1 replaced by a float 1.0 is saved.
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<float>(&a)) {
        float y = std::get<float>(b);
        return std::memcmp(x, &y, sizeof y) == 0;
    }
    return a == b;
}

// A frame waits this long for another program's lock; the last save before closing longer.
constexpr int frameBusyWaitMs = 5;
constexpr int finalBusyWaitMs = 250;
constexpr std::chrono::seconds firstRetryDelay{1};
constexpr std::chrono::seconds longestRetryDelay{60};

// Gives null for a missing key and for a value of another type, so the getters return the default
// in both cases.
template <class T> const T* lookup(const prefs_detail::ValueMap& values, std::string_view key) {
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {}
Prefs::Prefs(Prefs&&) noexcept = default;
Prefs& Prefs::operator=(Prefs&&) noexcept = default;
Prefs::~Prefs() = default;

Prefs Prefs::open(const std::filesystem::path& dataDir) {
    Prefs prefs(dataDir / "settings.db");
    prefs.diskLoaded_ = false;
    std::string problem;
    if (!prefs.connect(problem)) {
        // Said once here; saves retry quietly on the back-off until one works.
        log::warn("settings: ", problem, "; playing on with settings in memory");
        prefs.failedSaves_ = 1;
        prefs.retryDelay_ = firstRetryDelay;
        prefs.nextTry_ = prefs.clock_() + firstRetryDelay;
    } else if (!problem.empty()) {
        log::warn("settings: ", problem);
    }
    return prefs;
}

Prefs Prefs::inMemory() {
    Prefs prefs{std::filesystem::path{}};
    prefs.database_ = prefs_detail::SettingsFile::openInMemory();
    return prefs;
}

bool Prefs::connect(std::string& problem) {
    if (file_.empty()) return database_ != nullptr;
    prefs_detail::OpenedStore opened = prefs_detail::SettingsFile::open(file_);
    problem = std::move(opened.problem);

    if (opened.values && !diskLoaded_) {
        // Disk is the truth for every key not changed in memory since; after deleteAll()
        // nothing on disk survives.
        prefs_detail::ValueMap merged;
        if (!pending_.clearAll) merged = std::move(*opened.values);
        for (const std::string& key : pending_.keys) {
            auto mine = values_.find(key);
            if (mine == values_.end()) {
                if (auto stale = merged.find(key); stale != merged.end()) merged.erase(stale);
            } else {
                merged.insert_or_assign(key, mine->second);
            }
        }
        values_ = std::move(merged);
        diskLoaded_ = opened.complete;
    }
    if (opened.file && opened.fresh) {
        // A new file holds nothing yet, so everything in memory has to go into it.
        for (const auto& entry : values_)
            pending_.keys.insert(entry.first);
    }
    database_ = std::move(opened.file);
    return database_ != nullptr;
}

bool Prefs::flush(Retry retry) {
    if (pending_.empty()) return true;
    if (failedSaves_ > 0 && retry == Retry::WhenDue && clock_() < nextTry_) return false;

    std::string cause;
    using prefs_detail::CommitResult;
    CommitResult result = CommitResult::Failed;
    if (!database_) {
        std::string note;
        if (connect(note)) {
            if (!note.empty()) log::warn("settings: ", note); // moved aside, rows left out
        } else {
            cause = std::move(note);
        }
    }
    if (database_) {
        const int wait = retry == Retry::Now ? finalBusyWaitMs : frameBusyWaitMs;
        result = database_->commit(pending_, values_, wait, cause);
        // Reopen next time: a file that was read-only or full may be fine by then. A held
        // lock says nothing about the file, so that connection is kept.
        if (result == CommitResult::Failed && !file_.empty()) database_.reset();
    }
    if (result != CommitResult::Saved) {
        noteFailedSave(cause);
        return false;
    }
    if (failedSaves_ > 0) {
        log::info("settings: saved to ", prefs_detail::singleLine(file_.string()), " again after ",
                  failedSaves_, " failed attempt(s)");
    }
    failedSaves_ = 0;
    pending_ = {};
    return true;
}

void Prefs::noteFailedSave(const std::string& cause) {
    if (failedSaves_++ == 0) {
        log::warn("settings: could not save ", pending_.keys.size(), " changed setting(s) to ",
                  prefs_detail::singleLine(file_.string() + ": " + cause),
                  "; playing on with them in memory and retrying every few seconds");
        retryDelay_ = firstRetryDelay;
    } else {
        retryDelay_ =
            std::min<std::chrono::steady_clock::duration>(retryDelay_ * 2, longestRetryDelay);
    }
    nextTry_ = clock_() + retryDelay_;
}

std::int32_t Prefs::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = lookup<std::int32_t>(values_, key);
    return value ? *value : defaultValue;
}

float Prefs::getFloat(std::string_view key, float defaultValue) const {
    const auto* value = lookup<float>(values_, key);
    return value ? *value : defaultValue;
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = lookup<std::string>(values_, key);
    return value ? *value : std::string(defaultValue);
}

void Prefs::setInt(std::string_view key, std::int32_t value) {
    store(key, value);
}
void Prefs::setFloat(std::string_view key, float value) {
    store(key, value);
}
void Prefs::setString(std::string_view key, std::string_view value) {
    store(key, std::string(value));
}

void Prefs::store(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), std::move(value)).first;
    } else if (sameValue(found->second, value)) {
        // Setting the same value again leaves nothing pending, so flush() has nothing to write for
        // it.
        return;
    } else {
        found->second = std::move(value);
    }
    pending_.keys.insert(found->first);
}

bool Prefs::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::deleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        // Takes the entry out of the map and reuses its key string. Pending without a value is
        // what marks a deletion.
        pending_.keys.insert(std::move(values_.extract(found).key()));
    } else if (!diskLoaded_) {
        // It may still be on disk even though memory never saw it.
        pending_.keys.insert(std::string(key));
    }
}

void Prefs::deleteAll() {
    // Nothing in memory, on disk or waiting, so there is nothing to clear.
    if (diskLoaded_ && values_.empty() && pending_.empty()) return;
    values_.clear();
    // clearAll covers the earlier changes. Keys set afterwards are noted anew and survive the
    // clearing.
    pending_.keys.clear();
    pending_.clearAll = true;
}

} // namespace engine

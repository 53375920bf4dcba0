/*
 * Runs component routines and delayed calls. start runs a routine to its first wait and arms that
 * wait; each tick then checks the innermost awaited routine and resumes it when ready, until the
 * root is done and its frame is destroyed. running_ points to a copy of the entry being resumed,
 * which lets stop and stopAll flag it instead of destroying it mid-run, and holds back compact
 * meanwhile. Timed calls are a separate list with due times in scaled time.
 */
#include "platform/time/scheduler.h"

#include "platform/core/log.h"

#include <algorithm>
#include <exception>

namespace engine {

// Runs while the exception is still being handled, so the bare throw can raise it again to find
// its type. After logging, the program ends; no exception passes on to the scheduler.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error("routine threw: ", e.what());
    } catch (...) {
        log::error("routine threw an unknown exception");
    }
    std::terminate();
}

RoutineScheduler::~RoutineScheduler() {
    clear();
}

// A routine that awaits another is suspended until that one ends, so only the last in the child
// chain has a wait to check.
Routine::Handle RoutineScheduler::leafOf(Routine::Handle root) {
    Routine::Handle leaf = root;
    while (leaf.promise().child)
        leaf = leaf.promise().child;
    return leaf;
}

void RoutineScheduler::arm(Routine::Handle leaf, const Time& time) {
    WaitCondition& wait = leaf.promise().wait;
    // Arming happens once per wait, so the wake time cannot slide. At time 10.0, a wait of 0.5
    // gives 10.5.
    if (wait.armedFrame >= 0) return;
    wait.armedFrame = time.frameCount;
    if (wait.kind == WaitKind::ScaledTime) wait.until = time.time + wait.duration;
    if (wait.kind == WaitKind::RealTime) wait.until = time.realtimeSinceStartup + wait.duration;
}

bool RoutineScheduler::ready(const WaitCondition& wait, const Time& time) {
    // A wait armed in frame 7 is refused throughout frame 7; wait(0) is ready in frame 8.
    if (wait.armedFrame >= time.frameCount) return false; // never in the frame it waited
    switch (wait.kind) {
    case WaitKind::None:
    case WaitKind::Frame:
        return true;
    case WaitKind::ScaledTime:
        return time.time >= wait.until;
    case WaitKind::RealTime:
        return time.realtimeSinceStartup >= wait.until;
    case WaitKind::Until:
        return !wait.predicate || wait.predicate();
    }
    return true;
}

std::uint64_t RoutineScheduler::start(Owner owner, Routine routine, const Time& time) {
    // Ids start at 1, so 0 means nothing was started. release() below hands the frame to the
    // entry, which must then destroy it.
    if (!routine.valid()) return 0;
    const std::uint64_t id = nextId_++;
    entries_.push_back(Entry{id, owner, routine.release()});
    // The vector may grow while the routine runs (it can start others), so resume by id.
    Entry copy = entries_.back();
    // Kept because a running routine can start another; running_ must name the outer one again
    // afterwards.
    Entry* previous = running_;
    running_ = &copy;
    copy.root.resume();
    running_ = previous;
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return id;
    if (copy.cancelled) it->cancelled = true;
    if (it->cancelled || it->root.promise().done) {
        destroy(*it);
        compact();
        return id;
    }
    arm(leafOf(it->root), time);
    return id;
}

// Destroying the root is enough for a chain: the Routine a parent awaits as a temporary lives in
// the parent's frame and goes with it. A finished root needs this too, as it stays suspended at
// its end.
void RoutineScheduler::destroy(Entry& entry) {
    if (entry.root) entry.root.destroy();
    entry.root = {};
}

void RoutineScheduler::compact() {
    if (running_) return; // the tick compacts when it is done
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.root; }),
        entries_.end());
}

void RoutineScheduler::stop(std::uint64_t id) {
    for (auto& entry : entries_) {
        if (entry.id != id || !entry.root) continue;
        // A routine that stops itself runs on to its next wait; start or resume then sees the flag
        // and destroys it.
        if (running_ && running_->id == id) {
            running_->cancelled = true;
            entry.cancelled = true;
        } else {
            destroy(entry);
        }
    }
    compact();
}

void RoutineScheduler::stopAll(Owner owner) {
    for (auto& entry : entries_) {
        if (entry.owner != owner || !entry.root) continue;
        if (running_ && running_->id == entry.id) {
            running_->cancelled = true; // destroyed as soon as it suspends
            entry.cancelled = true;
        } else {
            destroy(entry);
        }
    }
    compact();
}

void RoutineScheduler::clear() {
    for (auto& entry : entries_) {
        if (running_ && running_->id == entry.id) {
            running_->cancelled = true;
            entry.cancelled = true;
            continue;
        }
        destroy(entry);
    }
    compact();
}

void RoutineScheduler::resume(Entry& entry, const Time& time) {
    Routine::Handle leaf = leafOf(entry.root);
    if (!ready(leaf.promise().wait, time)) return;
    // Drops the old condition, predicate included, so the next wait begins unarmed.
    leaf.promise().wait = WaitCondition{};
    Entry copy = entry;
    Entry* previous = running_;
    running_ = &copy;
    leaf.resume();
    running_ = previous;
    // Find it again: routines started meanwhile may have moved the vector.
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.id == copy.id; });
    if (it == entries_.end() || !it->root) return;
    if (copy.cancelled) it->cancelled = true;
    if (it->cancelled || it->root.promise().done) {
        destroy(*it);
        return;
    }
    arm(leafOf(it->root), time);
}

void RoutineScheduler::tick(const Time& time) {
    // Only routines that existed when the tick began; new ones wait for the next frame.
    std::vector<std::uint64_t> ids;
    ids.reserve(entries_.size());
    for (const auto& entry : entries_)
        if (entry.root) ids.push_back(entry.id);
    // Ids stay good when entries_ moves. A routine stopped by an earlier one in this loop has an
    // empty root and is skipped.
    for (std::uint64_t id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || !it->root) continue;
        resume(*it, time);
    }
    compact();
}

std::size_t RoutineScheduler::pendingCount(Owner owner) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](auto& e) {
        return e.root && e.owner == owner && !e.cancelled;
    }));
}

std::size_t RoutineScheduler::pendingCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](auto& e) { return e.root && !e.cancelled; }));
}

// ---------------------------------------------------------------------------------------

void TimedCalls::invoke(Owner owner, std::string name, float delay, std::function<void()> call,
                        const Time& time) {
    calls_.push_back(
        Call{owner, std::move(name), time.time + std::max(0.0f, delay), -1.0f, std::move(call)});
}

void TimedCalls::invokeRepeating(Owner owner, std::string name, float delay, float period,
                                 std::function<void()> call, const Time& time) {
    // Clamping the period to 0 keeps a negative one from being taken for the -1 that marks a
    // single call.
    calls_.push_back(Call{owner, std::move(name), time.time + std::max(0.0f, delay),
                          std::max(0.0f, period), std::move(call)});
}

// Marked, not erased, because a call run by tick may cancel others while tick is walking by index.
void TimedCalls::cancel(Owner owner, const std::string& name) {
    for (auto& call : calls_)
        if (call.owner == owner && call.name == name) call.dead = true;
}

void TimedCalls::cancelAll(Owner owner) {
    for (auto& call : calls_)
        if (call.owner == owner) call.dead = true;
}

// A single call is marked dead before it runs, so this is false inside it; a repeating call still
// counts.
bool TimedCalls::isInvoking(Owner owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.dead && c.owner == owner && c.name == name;
    });
}

bool TimedCalls::isInvoking(Owner owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.dead && c.owner == owner; });
}

void TimedCalls::tick(const Time& time) {
    const std::size_t count = calls_.size(); // calls added while ticking wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        // A repeating call catches up on every period it missed, up to a bound.
        for (int guard = 0; guard < 64; ++guard) {
            // With due 1.0, period 0.5 and time 2.2, the call runs for 1.0, 1.5 and 2.0, then
            // stops at 2.5. After 64 runs the rest wait for the next tick, since due has moved
            // only that far.
            if (calls_[i].dead || time.time < calls_[i].due) break;
            auto fn = calls_[i].fn; // the call may add to calls_ and move it
            // Settled before fn runs, so a cancel from inside the call holds. With period 0, due
            // lands just past now, so the call does not repeat while scaled time stands still.
            if (calls_[i].period < 0.0f)
                calls_[i].dead = true;
            else if (calls_[i].period == 0.0f)
                calls_[i].due = time.time + 1e-9;
            else
                calls_[i].due += calls_[i].period;
            fn();
            if (calls_[i].period == 0.0f) break;
        }
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.dead; }),
                 calls_.end());
}

} // namespace engine

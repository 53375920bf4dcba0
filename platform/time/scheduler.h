#pragma once
// Runs every component's routines and timed calls once per frame, after the frame update.
#include "platform/time/routine.h"
#include "platform/time/time.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class RoutineScheduler {
  public:
    using Owner = const void*;

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine now up to its first wait; returns an id for stop().
    std::uint64_t start(Owner owner, Routine routine, const Time& time);
    void stop(std::uint64_t id);
    void stopAll(Owner owner);
    void clear();

    void tick(const Time& time);
    std::size_t pendingCount(Owner owner) const;
    std::size_t pendingCount() const;

  private:
    struct Entry {
        std::uint64_t id;
        Owner owner;
        Routine::Handle root;
        bool cancelled = false;
    };
    void resume(Entry& entry, const Time& time);
    static void arm(Routine::Handle leaf, const Time& time);
    static bool ready(const WaitCondition& wait, const Time& time);
    static Routine::Handle leafOf(Routine::Handle root);
    void destroy(Entry& entry);
    void compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    Entry* running_ = nullptr;
};

// invoke / invokeRepeating / cancelInvoke, in scaled time.
class TimedCalls {
  public:
    using Owner = const void*;

    void invoke(Owner owner, std::string name, float delay, std::function<void()> call,
                const Time& time);
    // period <= 0 calls once per frame.
    void invokeRepeating(Owner owner, std::string name, float delay, float period,
                         std::function<void()> call, const Time& time);
    void cancel(Owner owner, const std::string& name);
    void cancelAll(Owner owner);
    bool isInvoking(Owner owner, const std::string& name) const;
    bool isInvoking(Owner owner) const;
    void clear() { calls_.clear(); }

    void tick(const Time& time);

  private:
    struct Call {
        Owner owner;
        std::string name;
        double due;
        float period; // < 0: once
        std::function<void()> fn;
        bool dead = false;
    };
    std::vector<Call> calls_;
};

} // namespace engine

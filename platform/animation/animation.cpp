/*
 * Blends the playing clips into one pose for the bones below the object, a frame at a time.
 * addClip turns a clip into a state whose curves are bound to bone indices; playing, fading and
 * queueing then change only the states' times, flags and weights, and the transforms move when a
 * pose is applied. A frame runs in a fixed order: times, queue, fade weights, pose, ended clips,
 * events. The fade and the queue keep raw pointers into the states that states_ owns, so both must
 * let go of a state before it is erased.
 */
#include "platform/animation/animation.h"

#include "platform/animation/animation_system.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// The sum is not normalised here; applyPose does that at the end. Without the flip, q and -q at
// weight 0.5 each would add up to a zero vector and lose a rotation both clips agree on.
void addRotation(glm::vec4& sum, float& sumWeight, const glm::quat& q, float weight) {
    glm::vec4 v(q.x, q.y, q.z, q.w);
    // q and -q are the same rotation; add on the side of what is already there.
    if (sumWeight > 0.0f && glm::dot(sum, v) < 0.0f) v = -v;
    sum += weight * v;
    sumWeight += weight;
}

// A speed of 0 counts as forwards. A clip running backwards ends at time 0, not at its length.
bool atEnd(const AnimationState& s) {
    return s.speed() >= 0.0f ? s.time() >= s.length() : s.time() <= 0.0f;
}

} // namespace

Animation::Animation() = default;

// onDisable clears system_, so this unregisters only a component destroyed while still registered
// and cannot remove it twice.
Animation::~Animation() {
    if (system_) system_->remove(*this);
}

// Clips -------------------------------------------------------------------------------

AnimationState& Animation::addClip(AnimationClipPtr clip, const std::string& name) {
    if (!clip) {
        // A clip that failed to load (already reported) plays as nothing.
        log::error("animation on ", gameObject().name, ": clip \"", name,
                   "\" is missing; it will play as an empty clip");
        // The name still gets a state, so later play or crossFade calls find it and the returned
        // reference is valid.
        clip = AnimationClip::Builder(name).build();
    }
    removeClip(name);
    auto s = std::make_unique<AnimationState>(std::move(clip), name);
    for (const TransformCurves& c : s->clip().curves())
        s->curveBones_.push_back(bones_.bind(c.path));
    // Both arrays are indexed by bone number and must cover every bone the new clip has just
    // bound. Growing them keeps held poses already captured; new entries of held_ begin as not
    // valid, so a running fade ignores them.
    sums_.resize(bones_.size());
    held_.resize(bones_.size());
    states_.push_back(std::move(s));
    return *states_.back();
}

AnimationState& Animation::addClip(AnimationClipPtr clip) {
    // Copied before the call, which moves the clip away. A null clip is filed under the empty
    // name.
    const std::string name = clip ? clip->name() : std::string();
    return addClip(std::move(clip), name);
}

bool Animation::removeClip(std::string_view name) {
    AnimationState* s = find(name);
    if (!s) return false;
    // The fade target, queue targets and waitOn are raw pointers to this state, so they are
    // cleared while it still exists. A queued entry whose waitOn becomes null starts at the next
    // runQueue.
    if (fade_.target == s) cancelFade();
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [s](const Queued& q) { return q.target == s; }),
                 queue_.end());
    for (Queued& q : queue_)
        if (q.waitOn == s) q.waitOn = nullptr; // its wait is over
    states_.erase(
        std::find_if(states_.begin(), states_.end(), [s](const auto& p) { return p.get() == s; }));
    return true;
}

AnimationState* Animation::find(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState* Animation::state(std::string_view name) {
    return find(name);
}
const AnimationState* Animation::state(std::string_view name) const {
    return find(name);
}

AnimationState& Animation::operator[](std::string_view name) {
    AnimationState* s = find(name);
    if (!s) throw std::out_of_range("no animation clip \"" + std::string(name) + "\"");
    return *s;
}

// Playing -----------------------------------------------------------------------------

bool Animation::play(std::string_view name) {
    AnimationState* s = find(name);
    // An unknown name returns before anything is touched, so what plays and what is queued carry
    // on.
    if (!s) return false;
    noteMissingSystem();
    queue_.clear();
    playNow(*s);
    return true;
}

bool Animation::play() {
    return !defaultClip.empty() && play(defaultClip);
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
    AnimationState* s = find(name);
    if (!s) return false;
    noteMissingSystem();
    queue_.clear();
    startCrossFade(*s, fadeLength);
    return true;
}

bool Animation::crossFadeQueued(std::string_view name, float fadeLength) {
    AnimationState* s = find(name);
    if (!s) return false;
    noteMissingSystem();
    Queued q;
    q.target = s;
    q.fadeLength = fadeLength;
    queue_.push_back(q);
    // The first entry waits on what plays now; with nothing playing it starts at once.
    runQueue();
    return true;
}

bool Animation::playQueued(std::string_view name) {
    return crossFadeQueued(name, 0.0f);
}

void Animation::stop() {
    queue_.clear();
    fade_ = {};
    holdWeight_ = 0.0f;
    for (auto& s : states_)
        stopState(*s);
}

bool Animation::stop(std::string_view name) {
    AnimationState* s = find(name);
    if (!s) return false;
    if (fade_.target == s) {
        // Stopped before cancelFade, which shares the weight out among the enabled states; in the
        // other order this one would still take a share.
        stopState(*s);
        cancelFade();
    } else {
        stopState(*s);
    }
    return true;
}

void Animation::rewind() {
    for (auto& s : states_)
        s->restart();
}

bool Animation::rewind(std::string_view name) {
    AnimationState* s = find(name);
    if (!s) return false;
    s->restart();
    return true;
}

bool Animation::isPlaying() const {
    // Counts enabled states whatever their weight. A Once clip held at its end by a fade still
    // counts, and so does a ClampForever clip at its end, since finishEnded stops only Once clips.
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = find(name);
    return s && s->enabled_;
}

AnimationState* Animation::current() const {
    if (fade_.target) return fade_.target;
    AnimationState* best = nullptr;
    // The comparison is strict, so of two equally heavy states the one added first wins.
    for (const auto& s : states_)
        if (s->enabled_ && (!best || s->weight_ > best->weight_)) best = s.get();
    return best;
}

void Animation::startState(AnimationState& s) {
    // A Once clip held at its end (fading out) starts over; anything else carries on.
    if (s.enabled_ && s.wrapMode_ == WrapMode::Once && atEnd(s)) s.restart();
    s.setEnabled(true);
    s.reachedEnd_ = false;
    // A state that was fading out may be the new target. Left set, the flag would make advanceFade
    // pull its weight down and stop it when the fade ends.
    s.fadingOut_ = false;
}

void Animation::stopState(AnimationState& s) {
    s.enabled_ = false;
    s.weight_ = 0.0f;
    s.fadingOut_ = false;
    // Rewound as it stops, so a later play starts from the beginning, while a state that is still
    // playing carries on.
    s.restart();
}

void Animation::cancelFade() {
    // Whatever still plays shares the whole weight again.
    fade_ = {};
    holdWeight_ = 0.0f;
    float total = 0.0f;
    for (auto& s : states_) {
        s->fadingOut_ = false;
        if (s->enabled_) total += s->weight_;
    }
    // Weights 0.3 and 0.5 become 0.375 and 0.625. With a total of 0 nothing is scaled, which also
    // avoids dividing by zero.
    if (total > 0.0f)
        for (auto& s : states_)
            if (s->enabled_) s->weight_ /= total;
}

// The one path that changes the pose without a blend; cross-fades with no length come here too.
// The target keeps its time if it was already playing, while the others are stopped and rewound.
void Animation::playNow(AnimationState& target) {
    fade_ = {};
    holdWeight_ = 0.0f;
    for (auto& s : states_)
        if (s.get() != &target && s->enabled_) stopState(*s);
    startState(target);
    target.weight_ = 1.0f;
}

void Animation::startCrossFade(AnimationState& target, float fadeLength) {
    if (fadeLength <= 0.0f) {
        playNow(target);
        return;
    }
    // A state that is not playing must rise from 0, whatever weight was left on it. One already
    // playing keeps its weight, so reversing a half-done fade does not jump.
    if (!target.enabled_) target.weight_ = 0.0f;
    startState(target);

    // Weights at the start of the fade, made to sum to 1; what is missing is held pose.
    float others = 0.0f;
    bool anyOther = false;
    for (auto& s : states_)
        if (s.get() != &target && s->enabled_) {
            others += s->weight_;
            anyOther = true;
        }
    // With A alone at 1 and B new, the total is 1 and nothing is scaled. With nothing playing the
    // total is 0, so the current pose is captured and holds the full weight of 1. If a fade from a
    // held pose is interrupted at target 0.25 and hold 0.75, both carry over as starting weights.
    const float total = target.weight_ + others + holdWeight_;
    if (total > 1.0f) {
        target.weight_ /= total;
        holdWeight_ /= total;
        for (auto& s : states_)
            if (s.get() != &target && s->enabled_) s->weight_ /= total;
    } else if (total < 1.0f) {
        // Captured only when no held pose is in use; otherwise the earlier one would be replaced
        // in the middle of its fade.
        if (holdWeight_ <= 0.0f) captureHeldPose();
        holdWeight_ += 1.0f - total;
    }
    if (!anyOther && holdWeight_ <= 0.0f) { // already the whole pose: nothing to fade from
        fade_ = {};
        target.weight_ = 1.0f;
        return;
    }
    for (auto& s : states_)
        if (s.get() != &target && s->enabled_) {
            s->fadingOut_ = true;
            // States left over from an interrupted fade get a new starting weight here, so they
            // fall from where they are now.
            s->fadeFromWeight_ = s->weight_;
        }
    fade_.target = &target;
    fade_.length = fadeLength;
    fade_.elapsed = 0.0f;
    fade_.targetFrom = target.weight_;
    fade_.holdFrom = holdWeight_;
}

void Animation::captureHeldPose() {
    bones_.refresh(transform());
    for (std::size_t b = 0; b < held_.size(); ++b) {
        const Transform* t = bones_.transform(static_cast<int>(b));
        // A bone with no transform is marked invalid, and applyPose then leaves it out of the held
        // share.
        held_[b].valid = t != nullptr;
        if (!t) continue;
        held_[b].position = t->localPosition();
        held_[b].rotation = t->localRotation();
        held_[b].scale = t->localScale();
    }
}

void Animation::noteMissingSystem() {
    // Warns once per component. An inactive one is skipped because it takes its system only in
    // onEnable.
    if (system_ || warnedNoSystem_ || !isActiveAndEnabled()) return;
    warnedNoSystem_ = true;
    log::warn("animation on ", gameObject().name,
              " plays, but the engine has no AnimationSystem to advance it");
}

// The frame -----------------------------------------------------------------------------

void Animation::advance(float dt) {
    // The order matters. The queue runs before finishEnded, so a Once clip that ended this frame
    // is still enabled and can fade out from its last pose. The pose is applied before ended clips
    // stop, so their final frame is shown. Events come last because handlers may change the
    // states.
    if (states_.empty()) return;
    for (auto& s : states_)
        if (s->enabled_) step(*s, dt);
    runQueue();
    advanceFade(dt);
    applyPose();
    finishEnded();
    deliverEvents();
}

void Animation::sample() {
    applyPose();
}

void Animation::step(AnimationState& s, float dt) {
    s.reachedEnd_ = false;
    // Events are searched from where the last search stopped. includeFrom lets an event exactly at
    // the starting time fire on the first step; later steps leave that point out, so it does not
    // fire twice.
    const double from = s.eventFrom_;
    const bool includeFrom = s.fromStart_;
    s.time_ += static_cast<double>(s.speed_) * dt;
    // Only Once is clamped: at length 1.0, a step from 0.9 to 1.1 stops at 1.0 and sets
    // reachedEnd_. In the other modes time_ runs on past the length, and arm counts passes from
    // it.
    if (s.wrapMode_ == WrapMode::Once) {
        const double length = s.length();
        if (s.speed_ >= 0.0f && s.time_ >= length) {
            s.time_ = length;
            s.reachedEnd_ = true;
        } else if (s.speed_ < 0.0f && s.time_ <= 0.0) {
            s.time_ = 0.0;
            s.reachedEnd_ = true;
        }
    }
    collectEvents(s, from, s.time_, includeFrom);
    s.eventFrom_ = s.time_;
    s.fromStart_ = false;
}

void Animation::collectEvents(AnimationState& s, double from, double to, bool includeFrom) {
    const auto& events = s.clip().events();
    if (events.empty()) return;
    // Only this state's new entries are sorted, so events of states stepped earlier stay in front.
    // Playing backwards, the later time comes first; events at the same time keep their order in
    // the clip.
    const std::size_t first = pending_.size();
    const bool backwards = to < from;
    for (std::size_t i = 0; i < events.size(); ++i) {
        // At most once per event per step, however far a jump went.
        if (auto at = eventCrossing(s.wrapMode_, s.length(), events[i].time, from, to, includeFrom))
            pending_.push_back({*at, i, backwards, s.clip_, &events[i]});
    }
    std::sort(pending_.begin() + static_cast<std::ptrdiff_t>(first), pending_.end(),
              [](const PendingEvent& a, const PendingEvent& b) {
                  if (a.at != b.at) return a.backwards ? a.at > b.at : a.at < b.at;
                  return a.order < b.order;
              });
}

// Fixes what the entry waits for, once, when it reaches the front of the queue. False means there
// is nothing to wait for, and the entry starts at once.
bool Animation::arm(Queued& q) {
    q.armed = true;
    q.waitOn = current();
    AnimationState* w = q.waitOn;
    if (!w) return false;
    const double length = w->length();
    const bool forward = w->speed_ >= 0.0f;
    if (w->wrapMode_ == WrapMode::Once || w->wrapMode_ == WrapMode::ClampForever) {
        q.waitUntil = forward ? length : 0.0;
    } else {
        if (length <= 0.0) return false;
        // With length 2 and time 5, forwards gives (2 + 1) * 2 = 6 and backwards (3 - 1) * 2 = 4.
        // Exactly on a boundary, at time 6, forwards waits for a whole further pass, until 8.
        q.waitUntil = forward ? (std::floor(w->time_ / length) + 1.0) * length
                              : (std::ceil(w->time_ / length) - 1.0) * length;
    }
    return true;
}

void Animation::runQueue() {
    while (!queue_.empty()) {
        Queued& q = queue_.front();
        // Only the front entry is armed. With A playing and B then C queued, B waits on A, and C
        // is armed after B has started and so waits on B.
        bool wait = q.armed || arm(q);
        if (wait) {
            const AnimationState* w = q.waitOn;
            // The wait also ends if the clip it depends on was stopped, so the queue cannot hang
            // on a state that no longer moves.
            wait = w && w->enabled_ && !w->reachedEnd_ &&
                   (w->speed_ >= 0.0f ? w->time_ < q.waitUntil : w->time_ > q.waitUntil);
        }
        if (wait) return;
        // Copied because erasing the entry invalidates q.
        const Queued next = q;
        queue_.erase(queue_.begin());
        startCrossFade(*next.target, next.fadeLength);
    }
}

void Animation::advanceFade(float dt) {
    if (!fade_.target) return;
    if (!fade_.target->enabled_) { // switched off by hand mid-fade
        cancelFade();
        return;
    }
    fade_.elapsed += dt;
    // The length is above 0 here, since startCrossFade sends anything else to playNow. Halfway
    // from a target weight of 0.25, the target is at 0.625 and the rest, from 0.75, at 0.375, so
    // the sum stays 1.
    const float s = std::min(1.0f, fade_.elapsed / fade_.length);
    fade_.target->weight_ = fade_.targetFrom + (1.0f - fade_.targetFrom) * s;
    for (auto& st : states_)
        if (st->fadingOut_) st->weight_ = st->fadeFromWeight_ * (1.0f - s);
    holdWeight_ = fade_.holdFrom * (1.0f - s);
    if (s < 1.0f) return;
    for (auto& st : states_)
        if (st->fadingOut_) stopState(*st);
    fade_.target->weight_ = 1.0f;
    holdWeight_ = 0.0f;
    // With the target cleared, finishEnded may stop it in this same frame if it is a Once clip
    // already at its end.
    fade_ = {};
}

void Animation::applyPose() {
    if (states_.empty()) return;
    bones_.refresh(transform());
    // Weights are summed per bone and per channel because clips need not animate the same ones. A
    // position driven only by a clip at weight 0.4 is divided by 0.4 again below and so applies in
    // full.
    std::fill(sums_.begin(), sums_.end(), BoneSum{});
    bool any = false;
    for (const auto& s : states_) {
        if (!s->enabled_ || s->weight_ <= 0.0f) continue;
        const float w = s->weight_;
        const float t = s->clipTime();
        const auto& curves = s->clip().curves();
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const int bone = s->curveBones_[i];
            if (!bones_.transform(bone)) continue;
            BoneSum& sum = sums_[static_cast<std::size_t>(bone)];
            const TransformCurves& c = curves[i];
            if (!c.position.empty()) {
                sum.position += w * c.position.sample(t);
                sum.positionWeight += w;
            }
            if (!c.rotation.empty())
                addRotation(sum.rotation, sum.rotationWeight, c.rotation.sample(t), w);
            if (!c.scale.empty()) {
                sum.scale += w * c.scale.sample(t);
                sum.scaleWeight += w;
            }
            any = true;
        }
    }
    // With nothing to blend the transforms are left alone, even while a held pose has weight.
    if (!any) return;
    if (holdWeight_ > 0.0f) {
        // The held pose only fills in channels some state animates.
        const float h = holdWeight_;
        for (std::size_t b = 0; b < sums_.size(); ++b) {
            BoneSum& sum = sums_[b];
            const BonePose& held = held_[b];
            if (!held.valid) continue;
            if (sum.positionWeight > 0.0f) {
                sum.position += h * held.position;
                sum.positionWeight += h;
            }
            if (sum.rotationWeight > 0.0f)
                addRotation(sum.rotation, sum.rotationWeight, held.rotation, h);
            if (sum.scaleWeight > 0.0f) {
                sum.scale += h * held.scale;
                sum.scaleWeight += h;
            }
        }
    }
    for (std::size_t b = 0; b < sums_.size(); ++b) {
        Transform* t = bones_.transform(static_cast<int>(b));
        const BoneSum& sum = sums_[b];
        if (!t) continue;
        if (sum.positionWeight > 0.0f) t->setLocalPosition(sum.position / sum.positionWeight);
        if (sum.rotationWeight > 0.0f) {
            const float len = glm::length(sum.rotation);
            // Opposed rotations can nearly cancel; the bone then keeps its rotation instead of
            // being divided by a length close to 0.
            if (len > 1e-6f) {
                const glm::vec4 q = sum.rotation / len;
                // The sum is stored as x, y, z, w, but the glm::quat constructor takes w first.
                t->setLocalRotation(glm::quat(q.w, q.x, q.y, q.z));
            }
        }
        if (sum.scaleWeight > 0.0f) t->setLocalScale(sum.scale / sum.scaleWeight);
    }
}

void Animation::finishEnded() {
    for (auto& s : states_) {
        // A Once clip in a cross-fade (either way) holds its last pose until the fade is
        // over, so a short clip never snaps back to the one it replaced.
        if (!s->enabled_ || !s->reachedEnd_ || s->wrapMode_ != WrapMode::Once || s->fadingOut_ ||
            fade_.target == s.get())
            continue;
        // After this isPlaying(name) is false, which is how a caller can tell that a Once clip is
        // over. Its last pose has already been applied this frame.
        stopState(*s);
    }
}

void Animation::deliverEvents() {
    // Handlers may play, stop, remove clips or destroy the object: nothing below holds
    // a reference into the states, and the clips are kept alive by pending_.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Checked before each event, since the previous handler may have disabled the component;
        // the remaining events are then dropped by the clear below.
        if (!isActiveAndEnabled()) break;
        const AnimationEvent& event = *pending_[i].event;
        if (onEvent) onEvent(event);
        const auto& components = gameObject().components();
        // Indexed, with the size read again each time, because a handler may add components and
        // invalidate iterators.
        for (std::size_t k = 0; k < components.size(); ++k) {
            Component* c = components[k].get();
            if (!c || !c->isActiveAndEnabled()) continue;
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c))
                receiver->onAnimationEvent(event);
        }
    }
    pending_.clear();
}

// Lifecycle ----------------------------------------------------------------------------

void Animation::start() {
    // A clip started by other code before start() wins over the default one.
    if (playAutomatically && !defaultClip.empty() && !isPlaying()) play(defaultClip);
}

void Animation::onEnable() {
    // Looked up again on every enable. Without a system the component still accepts play calls,
    // but nothing advances it, which noteMissingSystem reports.
    system_ = engine().system<AnimationSystem>();
    if (system_) system_->add(*this);
}

void Animation::onDisable() {
    if (system_) system_->remove(*this);
    // Cleared so that onDestroy and the destructor, which may follow, do not remove the component
    // again.
    system_ = nullptr;
}

void Animation::onDestroy() {
    onDisable();
}

} // namespace engine

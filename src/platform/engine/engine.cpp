/*
 * Runs the game's objects and components. Each Step advances a scaled and an unscaled clock, then
 * runs queued Starts, systems, Updates, LateUpdates and due timers, and last of all carries out
 * destruction, a pending scene change and a requested quit. Destroy only queues: FlushDestroys
 * runs the hooks and retires the slot, and Purge later frees the memory, so raw pointers stay
 * usable while hooks run. Objects and timers are named by slot and generation, which makes an old
 * reference fail instead of reaching the slot's next user.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cstdio>

namespace dawnforge {

namespace {

// Frame times are sums of 1/60 steps; a timer due "now" must not slip a frame on rounding.
constexpr double kTimeEpsilon = 1e-7;

// Orders the timer heaps earliest first; equal times fire in the order they were started.
constexpr auto kTimerLater = [](const auto& a, const auto& b) {
    // The standard heap functions keep the greatest element in front, so "later" as the ordering
    // puts the earliest timer there.
    return a.due > b.due || (a.due == b.due && a.seq > b.seq);
};

}  // namespace

GameObject* ObjectRef::get() const {
    return engine_ ? engine_->Resolve(*this) : nullptr;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
    // Slot 0 stays unused so that a default reference never resolves.
    slots_.push_back({});
    // Timer slot 0 is likewise reserved: CancelTimer and IsTimerPending turn it away, so a default
    // TimerId matches nothing.
    timer_slots_.emplace_back();
}

Engine::~Engine() {
    // The components' last hooks run while the systems still exist; clearing the systems first
    // would leave those hooks without them.
    Shutdown();
    systems_.clear();
}

void Engine::Log(std::string_view line) const {
    if (options_.log) {
        options_.log(line);
    } else {
        // The precision is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

// --- frame ---

bool Engine::Step(double dt) {
    if (shut_down_) return false;
    if (dt < 0.0) dt = 0.0;
    ++frame_count_;
    // Timers numbered from here on were started during this frame, and RunTimers holds them back.
    frame_first_seq_ = timer_seq_;
    unscaled_delta_time_ = dt;
    // With dt 0.02 and a time scale of 2, scaled time moves on by 0.04 and unscaled time by 0.02.
    delta_time_ = dt * time_scale_;
    unscaled_time_ += dt;
    time_ += delta_time_;

    RunStarts();
    for (auto& entry : systems_) entry.second->FixedUpdate(delta_time_);

    // By index and up to the count at the start: components made during Update wait for
    // their Start next frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // destroyed_ is set in FlushDestroys, not by Destroy, so an object destroyed during this
        // loop still gets its remaining calls this frame. Nothing leaves components_ before Purge,
        // which keeps `count` valid.
        if (c->updates_ && c->started_ && c->enabled_ && !c->destroyed_ &&
            c->object_->active_in_hierarchy_) {
            c->Update();
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->late_updates_ && c->started_ && c->enabled_ && !c->destroyed_ &&
            c->object_->active_in_hierarchy_) {
            c->LateUpdate();
        }
    }

    // Timers run before the flush, so an object whose delayed Destroy comes due now goes in this
    // same frame.
    RunTimers(scaled_timers_, time_);
    RunTimers(unscaled_timers_, unscaled_time_);

    FlushDestroys();
    Purge();
    // Comes after the purge, with the frame's hooks finished. Components of the new scene get
    // their Start in the next Step.
    if (scene_pending_) ApplySceneLoad();
    if (quit_requested_) {
        Shutdown();
        return false;
    }
    return true;
}

void Engine::RunStarts() {
    // New components queued by a Start are started in this same pass, before any Update.
    for (size_t i = 0; i < start_queue_.size(); ++i) {
        Component* c = start_queue_[i];
        // Cleared before the test so that a component skipped here can be queued again later.
        c->start_queued_ = false;
        if (c->destroyed_ || c->started_ || !c->enabled_ || !c->object_->active_in_hierarchy_) {
            continue;  // queued again when enabled or shown
        }
        // Set before the call: if Start disables and enables its own component, QueueStart sees
        // the flag and does not queue a second Start.
        c->started_ = true;
        c->Start();
    }
    start_queue_.clear();
}

// --- scenes ---

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    scenes_[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
    return scenes_.find(std::string(name)) != scenes_.end();
}

// Records the request and leaves the switch to the end of Step, so the caller's object lives on
// for the rest of the frame. A second call before then replaces the first. The observer is told
// even of a name that is not registered.
void Engine::LoadScene(std::string_view name) {
    if (shut_down_) return;
    if (scene_observer_) scene_observer_(name);
    if (!HasScene(name)) {
        Log("engine: no scene named \"" + std::string(name) + "\" is registered; staying in \"" +
            scene_name_ + "\"");
        return;
    }
    pending_scene_ = std::string(name);
    scene_pending_ = true;
}

void Engine::ApplySceneLoad() {
    // Cleared first, and the name moved to a local, so that a LoadScene called from a hook or the
    // builder below stays pending for the next Step.
    scene_pending_ = false;
    const std::string name = std::move(pending_scene_);
    pending_scene_.clear();
    for (const auto& object : objects_) {
        GameObject& o = *object;
        // Roots are enough, since DestroyNow takes the whole subtree. Without a delay Destroy only
        // queues, so objects_ does not change during the loop.
        if (!o.dead_ && !o.transform_.parent_ && !o.survives_loads_) Destroy(o);
    }
    FlushDestroys();
    // Old objects are deleted before the builder runs; otherwise their destructors could clear
    // singletons the new scene has just set.
    Purge();
    for (auto& entry : systems_) entry.second->OnSceneReplaced();
    previous_scene_name_ = std::move(scene_name_);
    scene_name_ = name;
    // Copy: a builder may register scenes.
    const SceneBuilder builder = scenes_.at(name);
    // Holds back each Awake until the builder has returned, so that components can find one
    // another whatever their order of creation.
    BeginBuild();
    builder(*this);
    EndBuild();
}

// --- objects ---

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    uint32_t slot;
    if (!free_slots_.empty()) {
        // The generation of a reused slot was advanced when its last object went, so references to
        // that object no longer match.
        slot = free_slots_.back();
        free_slots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    auto object = std::unique_ptr<GameObject>(
        new GameObject(*this, std::move(name), slot, slots_[slot].generation, next_serial_++));
    GameObject& o = *object;
    slots_[slot].object = &o;
    // objects_ owns the object through a pointer, so references to it survive growth of the
    // vector.
    objects_.push_back(std::move(object));
    ++live_objects_;
    // A dead parent is ignored and the object becomes a root.
    if (parent && !parent->dead_) {
        o.transform_.parent_ = parent;
        parent->transform_.children_.push_back(&o);
        // A child of a hidden parent starts hidden, which delays its Awake until it is shown.
        o.active_in_hierarchy_ = parent->active_in_hierarchy_;
    }
    return o;
}

void Engine::Build(const std::function<void()>& build) {
    BeginBuild();
    build();
    EndBuild();
}

void Engine::EndBuild() {
    // Builds nest, and the outermost one wakes the components.
    if (--build_depth_ > 0) return;
    // By index: an Awake may create further objects, which join this pass.
    for (size_t i = 0; i < pending_awake_.size(); ++i) {
        Component* c = pending_awake_[i];
        // An Awake that calls Instantiate ends a build of its own, which wakes the rest of this
        // list and clears it; the outer loop then finds it empty and stops. awoken_ prevents a
        // second Awake.
        if (!c->destroyed_ && !c->awoken_) AwakeAndEnable(*c);
    }
    pending_awake_.clear();
}

GameObject& Engine::Instantiate(const Template& tmpl, Vec3 position, float rotation,
                                GameObject* parent) {
    // The template runs inside a build, so the fields it sets are filled in before Awake. An empty
    // template gives a bare object.
    BeginBuild();
    GameObject& o = CreateObject("", nullptr);
    o.transform_.SetPosition(position);
    o.transform_.SetRotation(rotation);
    if (parent) o.transform_.SetParent(parent, true);
    if (tmpl) tmpl(o);
    EndBuild();
    return o;
}

void Engine::Destroy(GameObject& object, double delay) {
    // A repeated call is harmless: an object already queued or dead is left alone.
    if (object.dead_ || object.destroying_) return;
    if (delay > 0.0) {
        const ObjectRef ref = object.ref();
        // The timer keeps slot and generation, not a pointer, because the object may be gone when
        // it fires. It has no owner, so no component's end cancels it, and it runs on scaled time.
        StartTimer(nullptr, delay, true, [this, slot = ref.slot_, gen = ref.generation_] {
            if (GameObject* o = Resolve(ObjectRef(this, slot, gen))) Destroy(*o);
        });
        return;
    }
    object.destroying_ = true;
    destroy_queue_.push_back(object.ref());
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform_.parent_) root = root->transform_.parent_;
    // The mark goes on the root because ApplySceneLoad looks at roots.
    root->survives_loads_ = true;
}

GameObject* Engine::Resolve(const ObjectRef& ref) const {
    // A reference to slot 3, generation 5 stops resolving once that object is destroyed and the
    // slot moves to generation 6, even after another object takes the slot.
    if (ref.engine_ != this || ref.slot_ == 0 || ref.slot_ >= slots_.size()) return nullptr;
    const ObjectSlot& s = slots_[ref.slot_];
    return s.generation == ref.generation_ ? s.object : nullptr;
}

GameObject* Engine::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        // The search goes in order of creation, so the oldest of several namesakes wins. Hidden
        // objects are passed over; one merely queued for destruction is still found.
        if (!o->dead_ && o->active_in_hierarchy_ && o->name_ == name) return o.get();
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->dead_ && o->active_in_hierarchy_ && o->tag_ == tag) return o.get();
    }
    return nullptr;
}

// `parent` must lie outside the child's own subtree, or the walks down children_ would not end.
void Engine::Reparent(GameObject& child, GameObject* parent) {
    if (GameObject* old = child.transform_.parent_) {
        auto& siblings = old->transform_.children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &child), siblings.end());
    }
    child.transform_.parent_ = parent;
    child.transform_.Touch();
    if (parent) parent->transform_.children_.push_back(&child);
    // Having no parent counts as having an active one. Hooks run below only if the child's
    // effective state changes.
    const bool parent_active = parent ? parent->active_in_hierarchy_ : true;
    PropagateActive(child, parent_active && child.active_self_);
}

// --- lifecycle ---

void Engine::OnComponentAdded(Component& c) {
    components_.push_back(&c);
    if (build_depth_ > 0) {
        pending_awake_.push_back(&c);
    } else {
        AwakeAndEnable(c);
    }
}

void Engine::AwakeAndEnable(Component& c) {
    // A hidden component is left unawoken; PropagateActive brings it back here when its object is
    // shown.
    if (c.destroyed_ || c.awoken_ || !c.object_->active_in_hierarchy_) return;
    c.awoken_ = true;
    c.Awake();
    // Tested again because Awake may have disabled the component or hidden its object. OnEnable
    // and Start then wait for a later change.
    if (c.enabled_ && !c.destroyed_ && c.object_->active_in_hierarchy_) {
        c.OnEnable();
        QueueStart(c);
    }
}

void Engine::QueueStart(Component& c) {
    // The two flags keep a component from being queued twice or started twice, however often it is
    // enabled.
    if (c.started_ || c.start_queued_) return;
    c.start_queued_ = true;
    start_queue_.push_back(&c);
}

void Engine::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    // Before Awake, or while hidden, just the flag changes. AwakeAndEnable or PropagateActive
    // reads it when the object is shown.
    if (!c.awoken_ || c.destroyed_ || !c.object_->active_in_hierarchy_) return;
    if (enabled) {
        c.OnEnable();
        QueueStart(c);
    } else {
        c.OnDisable();
    }
}

void Engine::PropagateActive(GameObject& o, bool now_active) {
    // An object already in the wanted state ends the walk here, its subtree included.
    if (o.active_in_hierarchy_ == now_active || o.dead_) return;
    o.active_in_hierarchy_ = now_active;
    // By index, since a hook may add components to this object.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroyed_) continue;
        if (now_active) {
            if (!c.awoken_) {
                if (build_depth_ > 0) {
                    pending_awake_.push_back(&c);
                } else {
                    AwakeAndEnable(c);
                }
            } else if (c.enabled_) {
                c.OnEnable();
                QueueStart(c);
            }
        } else if (c.awoken_ && c.enabled_) {
            c.OnDisable();
        }
        // A hook may have flipped the object again; the children follow its final state.
        if (o.active_in_hierarchy_ != now_active) return;
    }
    for (size_t i = 0; i < o.transform_.children_.size(); ++i) {
        GameObject& child = *o.transform_.children_[i];
        // A child hidden by its own flag stays hidden when the parent is shown, and gets no hook.
        PropagateActive(child, now_active && child.active_self_);
    }
}

// --- destruction ---

void Engine::FlushDestroys() {
    // By index: an OnDestroy may destroy further objects.
    for (size_t i = 0; i < destroy_queue_.size(); ++i) {
        // An object that already went with its parent no longer resolves and is skipped.
        if (GameObject* o = Resolve(destroy_queue_[i])) DestroyNow(*o);
    }
    destroy_queue_.clear();
}

void Engine::DestroyNow(GameObject& root) {
    if (root.dead_) return;
    scratch_.clear();
    scratch_.push_back(&root);
    // The list grows while it is read, collecting the subtree level by level with parents ahead of
    // children.
    for (size_t i = 0; i < scratch_.size(); ++i) {
        for (GameObject* child : scratch_[i]->transform_.children_) scratch_.push_back(child);
    }
    // The hooks below may destroy more (queued) but never free anything, so the list holds.
    std::vector<GameObject*> doomed;
    doomed.swap(scratch_);
    for (GameObject* o : doomed) {
        o->destroying_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // OnDisable is called for components that were awake, enabled and shown; those hidden
            // or disabled already have had theirs.
            if (c.awoken_ && c.enabled_ && !c.destroyed_ && o->active_in_hierarchy_) {
                c.OnDisable();
            }
        }
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component that was never awoken gets no OnDestroy.
            if (c.awoken_ && !c.destroyed_) c.OnDestroy();
        }
    }
    if (GameObject* parent = root.transform_.parent_) {
        auto& siblings = parent->transform_.children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root), siblings.end());
        root.transform_.parent_ = nullptr;
        root.transform_.Touch();
    }
    // The whole list is marked before the next loop, which tells children made by a hook from
    // doomed ones by this flag.
    for (GameObject* o : doomed) o->dead_ = true;
    for (GameObject* o : doomed) {
        // A child made by one of the hooks above was not in the list: it goes next.
        for (GameObject* child : o->transform_.children_) {
            if (child->dead_) continue;
            child->transform_.parent_ = nullptr;
            child->transform_.Touch();
            // Without this reset Destroy would return early. The child joins destroy_queue_, which
            // FlushDestroys is still walking, so it goes in the same flush; a double entry is
            // harmless because the second no longer resolves.
            child->destroying_ = false;
            Destroy(*child);
        }
        for (const auto& c : o->components_) {
            if (c->live_timers_ > 0) CancelTimersOf(*c);
            c->destroyed_ = true;
        }
        ObjectSlot& s = slots_[o->slot_];
        s.object = nullptr;
        // On wrap-around the generation skips 0.
        if (++s.generation == 0) s.generation = 1;
        free_slots_.push_back(o->slot_);
        --live_objects_;
    }
    doomed.clear();
    // Keeps the larger of the two buffers for the next call, saving an allocation.
    if (scratch_.capacity() < doomed.capacity()) scratch_.swap(doomed);
    purge_needed_ = true;
}

void Engine::Purge() {
    if (!purge_needed_) return;
    purge_needed_ = false;
    auto dead_component = [](Component* c) { return c->destroyed_; };
    // The lists of raw pointers must be cleaned before objects_: the test reads each component,
    // which is freed with its object.
    components_.erase(std::remove_if(components_.begin(), components_.end(), dead_component),
                      components_.end());
    start_queue_.erase(std::remove_if(start_queue_.begin(), start_queue_.end(), dead_component),
                       start_queue_.end());
    pending_awake_.erase(
        std::remove_if(pending_awake_.begin(), pending_awake_.end(), dead_component),
        pending_awake_.end());
    // Deleting an object runs its components' destructors, which clear screen singletons.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->dead_; }),
                   objects_.end());
}

// --- application ---

void Engine::SetApplicationPaused(bool paused) {
    paused_ = paused;
    // Components added by one of these hooks are not told of this change.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && !c->destroyed_ && c->object_->active_in_hierarchy_) {
            c->OnApplicationPause(paused);
        }
    }
}

void Engine::Shutdown() {
    if (shut_down_) return;
    // Set first, so that a nested call returns at once and LoadScene and StartTimer refuse new
    // work from the hooks.
    shut_down_ = true;
    scene_pending_ = false;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && !c->destroyed_ && c->object_->active_in_hierarchy_) {
            c->OnApplicationQuit();
        }
    }
    // Destroy until nothing is left: an OnDestroy may still create objects.
    for (int round = 0; round < 8 && live_objects_ > 0; ++round) {
        for (const auto& object : objects_) {
            if (!object->dead_ && !object->transform_.parent_) Destroy(*object);
        }
        FlushDestroys();
        Purge();
    }
    // Drops the callbacks together with whatever they captured.
    for (TimerSlot& t : timer_slots_) t.fn = nullptr;
    scaled_timers_.clear();
    unscaled_timers_.clear();
    // Cleared last, after the destruction hooks have had their chance to use them.
    services_.clear();
}

void Engine::RegisterService(const std::type_info& type, void* service, GameObject& holder) {
    for (ServiceEntry& entry : services_) {
        // One entry per type: a later registration takes the place of the earlier one.
        if (*entry.type == type) {
            entry.service = service;
            entry.holder = holder.ref();
            return;
        }
    }
    services_.push_back({&type, service, holder.ref()});
}

void Engine::UnregisterService(const std::type_info& type, const void* service) {
    std::erase_if(services_, [&](const ServiceEntry& entry) {
        // The pointer must match too, so an old service that unregisters late does not remove its
        // replacement.
        return *entry.type == type && entry.service == service;
    });
}

void* Engine::FindService(const std::type_info& type) const {
    // The same type_info object first (the usual case, and no name compare); then by name,
    // for a type_info from another module.
    const ServiceEntry* match = nullptr;
    for (const ServiceEntry& entry : services_) {
        if (entry.type == &type) {
            match = &entry;
            break;
        }
    }
    if (match == nullptr) {
        for (const ServiceEntry& entry : services_) {
            if (*entry.type == type) {
                match = &entry;
                break;
            }
        }
    }
    // The holder is tested at each lookup, so a service whose object is gone gives nullptr even if
    // it never unregistered.
    return match != nullptr && match->holder ? match->service : nullptr;
}

// --- timers ---

TimerId Engine::StartTimer(Component* owner, double delay, bool scaled, std::function<void()> fn) {
    // Refusal gives an empty TimerId, which the caller can test as false.
    if (shut_down_ || !fn || (owner && owner->destroyed_)) return {};
    uint32_t slot;
    if (!free_timer_slots_.empty()) {
        slot = free_timer_slots_.back();
        free_timer_slots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(timer_slots_.size());
        timer_slots_.emplace_back();
    }
    TimerSlot& t = timer_slots_[slot];
    t.fn = std::move(fn);
    t.owner = owner;
    t.live = true;
    if (owner) ++owner->live_timers_;
    if (delay < 0.0) delay = 0.0;
    auto& heap = scaled ? scaled_timers_ : unscaled_timers_;
    // At scaled time 10 a delay of 0.5 is due at 10.5. The sequence number settles ties and tells
    // RunTimers in which frame the timer began.
    heap.push_back({(scaled ? time_ : unscaled_time_) + delay, timer_seq_++, slot, t.generation});
    std::push_heap(heap.begin(), heap.end(), kTimerLater);
    return {slot, t.generation};
}

void Engine::FreeTimer(uint32_t slot) {
    TimerSlot& t = timer_slots_[slot];
    if (t.owner) --t.owner->live_timers_;
    t.owner = nullptr;
    t.live = false;
    // The new generation invalidates both the caller's TimerId and an entry still in the heap, so
    // the heap need not be searched. 0 is skipped because it marks an empty TimerId.
    if (++t.generation == 0) t.generation = 1;
    free_timer_slots_.push_back(slot);
}

void Engine::CancelTimer(TimerId id) {
    if (id.slot == 0 || id.slot >= timer_slots_.size()) return;
    TimerSlot& t = timer_slots_[id.slot];
    // A timer that has fired or been cancelled no longer matches, so cancelling late cannot hit
    // the slot's next user.
    if (!t.live || t.generation != id.generation) return;
    t.fn = nullptr;
    FreeTimer(id.slot);
}

bool Engine::IsTimerPending(TimerId id) const {
    if (id.slot == 0 || id.slot >= timer_slots_.size()) return false;
    const TimerSlot& t = timer_slots_[id.slot];
    return t.live && t.generation == id.generation;
}

void Engine::CancelTimersOf(Component& c) {
    // The scan stops as soon as the component's count of live timers reaches 0.
    for (uint32_t slot = 1; slot < timer_slots_.size() && c.live_timers_ > 0; ++slot) {
        TimerSlot& t = timer_slots_[slot];
        if (t.live && t.owner == &c) {
            t.fn = nullptr;
            FreeTimer(slot);
        }
    }
}

void Engine::RunTimers(std::vector<TimerEntry>& heap, double now) {
    timer_holdback_.clear();
    while (!heap.empty() && heap.front().due <= now + kTimeEpsilon) {
        std::pop_heap(heap.begin(), heap.end(), kTimerLater);
        const TimerEntry e = heap.back();
        heap.pop_back();
        TimerSlot& t = timer_slots_[e.slot];
        if (!t.live || t.generation != e.generation) continue;  // cancelled
        if (e.seq >= frame_first_seq_) {
            timer_holdback_.push_back(e);  // started this frame: next frame at the earliest
            continue;
        }
        // The callback is moved out and the slot freed before the call, because the callback may
        // start timers: that can reuse this slot or grow timer_slots_, leaving `t` dangling.
        std::function<void()> fn = std::move(t.fn);
        t.fn = nullptr;
        FreeTimer(e.slot);
        fn();
    }
    // Put back after the loop, since an entry already due would otherwise be popped again without
    // end. A callback that restarts itself with delay 0 thus runs once per frame.
    for (const TimerEntry& e : timer_holdback_) {
        heap.push_back(e);
        std::push_heap(heap.begin(), heap.end(), kTimerLater);
    }
    timer_holdback_.clear();
}

}  // namespace dawnforge

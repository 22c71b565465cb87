/*
 * Owns the tree of objects and drives the life of their components, frame by frame. A component is
 * first woken, then enabled, which enters it in the live lists, and started at the next RunStarts;
 * ForEachLive passes over it until then. While buildQueue_ is set, new components are only queued,
 * and RunCreation wakes them once the whole group exists. Destroys and scene loads asked for
 * inside a frame wait for the end of Step, so hooks do not lose objects under their feet. Hooks
 * may change nearly everything here, which is why loops walk copies, weak references or indices.
 */
#include "platform/core/application.h"

#include <algorithm>

#include "platform/core/heap_memory.h"
#include "platform/core/object_cloner.h"

namespace tw {

Application::Application(AppOptions options)
    : options_(std::move(options)),
      writer_(std::make_unique<FileWriter>(options_.writeFilesOnThread)),
      prefs_(std::make_unique<Preferences>(options_.paths.config / "prefs.json", log_, writer_.get())),
      tasks_(clock_, log_) {
    SetUpHeapForPictures();
    if (options_.deterministic) {
        // Without options_.now the virtual clock starts at the system's present time, so a run
        // whose results depend on the date must set that option to be repeatable.
        const LocalTime start = options_.now.value_or(SystemLocalClock().Now());
        localClock_ = std::make_unique<VirtualLocalClock>(clock_, start);
    } else {
        localClock_ = std::make_unique<SystemLocalClock>();
    }
}

// The order matters: quit hooks run while the objects still exist, then the scene goes with its
// own disable and destroy hooks. Preferences are saved again after that, because those hooks may
// have changed them since NotifyQuit saved.
Application::~Application() {
    NotifyQuit();
    ClearScene();
    templates_.clear();
    tasks_.StopAll();
    prefs_->Save();
    // Quitting waits for the last write.
    writer_->Flush();
    // Systems may hold textures or devices that the objects used; they go last.
    systems_.clear();
}

// --- objects -------------------------------------------------------------------------

SceneObject& Application::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    if (parent) {
        object->parent_ = parent;
        object->isTemplate_ = parent->isTemplate_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    // Only the flag is derived here and no hook runs; ComponentAttached reads it later to decide
    // whether a new component wakes at once.
    ref.activeInHierarchy_ = !ref.isTemplate_ && (!parent || parent->activeInHierarchy_);
    return ref;
}

// Templates are kept apart from roots_, so Find, Roots and ObjectCount do not see them, and their
// components are not woken by ComponentAttached or ActivateSubtree.
SceneObject& Application::CreateTemplate(std::string name) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    object->isTemplate_ = true;
    SceneObject& ref = *object;
    templates_.push_back(std::move(object));
    return ref;
}

SceneObject& Application::Instantiate(const SceneObject& original, SceneObject* parent) {
    ObjectCloner cloner(*this);
    auto copy = cloner.Clone(original);
    SceneObject& ref = *copy;
    copy->parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(copy));
    else
        roots_.push_back(std::move(copy));
    // A copy placed under a template becomes part of it, so the whole subtree is marked before
    // activity is worked out below.
    if (parent && parent->isTemplate_) {
        std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
            o.isTemplate_ = true;
            for (auto& c : o.children_) mark(*c);
        };
        mark(ref);
    }
    // Operations are registered ahead of the activation below, so they are in place when the first
    // Awake of the copy runs.
    for (Component* c : cloner.copiedComponents()) c->RegisterOperationsOnce(operations_);
    if (buildQueue_) {
        for (Component* c : cloner.copiedComponents()) buildQueue_->push_back(Ref<Component>(c));
        // Each object reads its parent's flag, so the walk has to set the parent before its
        // children.
        std::function<void(SceneObject&)> settle = [&](SceneObject& o) {
            o.activeInHierarchy_ = !o.isTemplate_ && o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
            for (auto& c : o.children_) settle(*c);
        };
        settle(ref);
    } else if (!ref.isTemplate_ && ref.activeSelf_ && (!parent || parent->activeInHierarchy_)) {
        ActivateSubtree(ref);
    }
    return ref;
}

SceneObject& Application::Instantiate(const SceneObject& original, SceneObject* parent, Vec3 worldPosition,
                                      Vec3 eulerAngles) {
    // Place the copy before its creation hooks run, so they see where it was put: hold the
    // hooks back while copying, then run them (or leave them to the scene builder's queue).
    std::vector<Ref<Component>>* outerQueue = buildQueue_;
    std::vector<Ref<Component>> held;
    buildQueue_ = &held;
    SceneObject& copy = Instantiate(original, parent);
    // The outer queue has to be back before RunCreation: objects that the hooks create would
    // otherwise land in held, which nobody reads again.
    buildQueue_ = outerQueue;
    copy.transform.localEulerAngles = eulerAngles;
    copy.SetWorldPosition(worldPosition);
    if (buildQueue_)
        buildQueue_->insert(buildQueue_->end(), held.begin(), held.end());
    else
        RunCreation(std::move(held));
    return copy;
}

// Inside a frame the object stays in the tree, and its live hooks can still be called, until
// ProcessDestroys runs near the end of Step. Outside a frame it goes at once, so the caller's
// pointer may be dead on return. The flag makes a repeated request do nothing.
void Application::Destroy(SceneObject* object) {
    if (!object || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyObjects_.push_back(Ref<SceneObject>(object));
    if (!inFrame_) ProcessDestroys();
}

void Application::Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    destroyComponents_.push_back(Ref<Component>(component));
    if (!inFrame_) ProcessDestroys();
}

// One leading slash is optional: "/Menu/Play" and "Menu/Play" name the same object.
SceneObject* Application::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return FindAmong(roots_, path);
}

std::vector<SceneObject*> Application::Roots() const {
    std::vector<SceneObject*> out;
    for (auto& r : roots_)
        if (!r->destroyRequested_) out.push_back(r.get());
    return out;
}

// Counts inactive objects and those waiting to be destroyed, unlike Roots, which leaves out roots
// already marked for destruction.
std::size_t Application::ObjectCount() const {
    std::function<std::size_t(const SceneObject&)> count = [&](const SceneObject& o) {
        std::size_t n = 1;
        for (auto& c : o.children_) n += count(*c);
        return n;
    };
    std::size_t n = 0;
    for (auto& r : roots_) n += count(*r);
    return n;
}

// --- activity and creation -----------------------------------------------------------

void Application::ComponentAttached(Component& component) {
    SceneObject& object = component.object();
    if (object.isTemplate_) return;
    if (buildQueue_) {
        buildQueue_->push_back(Ref<Component>(&component));
        return;
    }
    if (!object.activeInHierarchy_) return;  // created when the object first becomes active
    component.awoken_ = true;
    component.Awake();
    // Checked after Awake because that hook may have switched off the component or its object.
    if (component.enabled_ && component.isActiveAndEnabled()) EnableComponent(component);
}

// An Awake here can destroy, deactivate or already wake components further down the list, so each
// one is checked again when its turn comes. Those on inactive objects are dropped from the queue
// and are woken by ActivateSubtree when their object first becomes active.
void Application::RunCreation(std::vector<Ref<Component>> components) {
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c || c->awoken_ || c->destroyRequested_ || !c->object().activeInHierarchy_) continue;
        c->awoken_ = true;
        c->Awake();
        if (c->isActiveAndEnabled() && c->liveIndex_ < 0) EnableComponent(*c);
    }
}

// liveIndex_ tells the state: below 0 is disabled, otherwise the component is enabled and the
// value is its slot in live_, or kLiveUnlisted if it has no frame hooks. Enabling twice is
// therefore harmless.
void Application::EnableComponent(Component& c) {
    if (c.liveIndex_ >= 0) return;
    if (const std::uint8_t hooks = c.Type().liveHooks) {
        c.liveIndex_ = static_cast<int>(live_.size());
        live_.push_back(&c);
        liveHooks_.push_back(hooks);
        // Each bit of hooks stands for one hook list: a value of 5 has bits 0 and 2 set, so the
        // slot goes into hookCallers_[0] and hookCallers_[2].
        for (int hook = 0; hook < kLiveHookCount; ++hook)
            if (hooks & (1u << hook)) hookCallers_[hook].push_back(c.liveIndex_);
    } else {
        c.liveIndex_ = Component::kLiveUnlisted;  // nothing for the frame loop to call
    }
    c.OnEnable();
    // startQueued_ keeps a component that is disabled and enabled again before its Start from
    // being queued twice.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(Ref<Component>(&c));
    }
}

void Application::DisableComponent(Component& c) {
    if (c.liveIndex_ < 0) return;
    if (c.liveIndex_ != Component::kLiveUnlisted) {
        // The slot is emptied, not erased, because ForEachLive may be walking these lists by
        // index; CompactLive closes the hole later.
        live_[static_cast<std::size_t>(c.liveIndex_)] = nullptr;
        liveHoles_ = true;
    }
    // Reset before the hook, so an OnDisable that disables the component again returns at the top.
    c.liveIndex_ = -1;
    c.OnDisable();
}

void Application::SetComponentEnabled(Component& c, bool enabled) {
    // Nothing to do yet for a component that is unwoken or on an inactive object: RunCreation and
    // ActivateSubtree ask isActiveAndEnabled when its time comes.
    if (!c.awoken_ || !c.object().activeInHierarchy_) return;
    if (enabled)
        EnableComponent(c);
    else
        DisableComponent(c);
}

void Application::ActiveChanged(SceneObject& object) {
    const bool parentActive = !object.parent_ || object.parent_->activeInHierarchy_;
    const bool now = !object.isTemplate_ && object.activeSelf_ && parentActive;
    if (buildQueue_) {
        // While a scene is built nothing runs yet; just keep the flags true.
        std::function<void(SceneObject&, bool)> settle = [&](SceneObject& o, bool p) {
            o.activeInHierarchy_ = !o.isTemplate_ && o.activeSelf_ && p;
            for (auto& c : o.children_) settle(*c, o.activeInHierarchy_);
        };
        settle(object, parentActive);
        return;
    }
    // Switching an object on under an inactive parent ends here: it is still inactive in the
    // hierarchy, so no hooks run until the parent is activated.
    if (now == object.activeInHierarchy_) return;
    if (now)
        ActivateSubtree(object);
    else
        DeactivateSubtree(object);
}

void Application::ActivateSubtree(SceneObject& object) {
    if (object.activeInHierarchy_ || !object.activeSelf_ || object.isTemplate_) return;
    if (object.parent_ && !object.parent_->activeInHierarchy_) return;
    // Set before the hooks, since they and the checks below must see the object as active. A hook
    // may also deactivate it again; the loops then stop enabling, and what was passed over waits
    // for the next activation.
    object.activeInHierarchy_ = true;
    // Hooks may add components or children; walk what was there when we arrived.
    std::vector<Ref<Component>> components;
    for (auto& c : object.components_) components.push_back(Ref<Component>(c.get()));
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c || c->destroyRequested_ || !object.activeInHierarchy_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->isActiveAndEnabled()) EnableComponent(*c);
    }
    std::vector<Ref<SceneObject>> kids;
    for (auto& k : object.children_) kids.push_back(Ref<SceneObject>(k.get()));
    for (auto& ref : kids)
        if (SceneObject* k = ref.get(); k && object.activeInHierarchy_) ActivateSubtree(*k);
}

void Application::DeactivateSubtree(SceneObject& object) {
    if (!object.activeInHierarchy_) return;
    // Lowering the flag first tells an ActivateSubtree still running further up the stack to leave
    // the rest alone, and makes a nested call for this object return at once.
    object.activeInHierarchy_ = false;
    if (object.taskCount_ > 0) tasks_.StopTasksOf(object);
    std::vector<Ref<Component>> components;
    for (auto& c : object.components_) components.push_back(Ref<Component>(c.get()));
    for (auto& ref : components)
        if (Component* c = ref.get()) DisableComponent(*c);
    std::vector<Ref<SceneObject>> kids;
    for (auto& k : object.children_) kids.push_back(Ref<SceneObject>(k.get()));
    for (auto& ref : kids)
        if (SceneObject* k = ref.get()) DeactivateSubtree(*k);
}

// --- destroys ------------------------------------------------------------------------

void Application::DestroyComponentNow(Component& c) {
    DisableComponent(c);
    // Tasks are stopped after OnDisable so that any started by that hook go too. OnDestroy is then
    // called only if Awake was, and c is gone once the owning list lets go of it.
    if (c.object().taskCount_ > 0) tasks_.StopTasksOf(c);
    if (c.awoken_) c.OnDestroy();
    c.EndLife();
    auto& list = c.object().components_;
    std::erase_if(list, [&](auto& p) { return p.get() == &c; });
}

// Disables the whole subtree first, then runs OnDestroy and EndLife from parent to children, and
// frees memory only when all of that is over, so destroy hooks can still reach relatives in the
// subtree.
void Application::DestroyNow(SceneObject& object) {
    DeactivateSubtree(object);
    std::function<void(SceneObject&)> finish = [&](SceneObject& o) {
        if (o.taskCount_ > 0) tasks_.StopTasksOf(o);
        for (auto& c : o.components_) {
            if (c->awoken_) c->OnDestroy();
            c->EndLife();
        }
        for (auto& k : o.children_) finish(*k);
        o.EndLife();
    };
    finish(object);
    auto& list = object.SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        // Taken out of the sibling list before it is freed, so the list holds no half-destroyed
        // entry while destructors run.
        std::unique_ptr<SceneObject> doomed = std::move(*it);
        list.erase(it);
    }
}

void Application::ProcessDestroys() {
    // Destroy hooks may ask for more destroys; they are served in the same pass.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // The requests are moved out because hooks append new ones during the walk. A child queued
        // along with its parent may already be gone when its turn comes; its reference then gives
        // null.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components)
            if (Component* c = ref.get()) DestroyComponentNow(*c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (SceneObject* o = ref.get()) DestroyNow(*o);
    }
    CompactLive();
}

// --- scenes --------------------------------------------------------------------------

void Application::ClearScene() {
    // Marking the roots makes a Destroy on them from a hook do nothing. The loops below take the
    // last entry afresh each time, so roots and templates that destroy hooks create are cleared as
    // well.
    for (auto& r : roots_) r->destroyRequested_ = true;
    while (!roots_.empty()) DestroyNow(*roots_.back());
    while (!templates_.empty()) DestroyNow(*templates_.back());
    destroyObjects_.clear();
    destroyComponents_.clear();
    startQueue_.clear();
    CompactLive();
}

void Application::SwitchScene(const std::string& name) {
    const SceneRegistry::Builder* builder = scenes_.Find(name);
    if (!builder) return;
    ClearScene();
    currentScene_ = name;
    std::vector<Ref<Component>> created;
    buildQueue_ = &created;
    (*builder)(*this);
    // Cleared before creation runs, so objects made by an Awake are woken directly and not added
    // to a finished list.
    buildQueue_ = nullptr;
    RunCreation(std::move(created));
}

bool Application::LoadScene(const std::string& name) {
    if (!scenes_.Has(name)) {
        log_.Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    // True means the scene is known, not that it is loaded: within a frame the switch waits for
    // the end of Step, and a later request in the same frame replaces this name.
    if (inFrame_)
        pendingScene_ = name;
    else
        SwitchScene(name);
    return true;
}

AsyncOperation Application::LoadSceneAsync(const std::string& name) {
    AsyncOperation op;
    if (!scenes_.Has(name)) {
        log_.Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        // Marked done even though nothing loads, so that code waiting on the operation does not
        // wait forever.
        op.state().done = true;
        return op;
    }
    // Even outside a frame the switch is left to the end of the next Step that allows it.
    pendingScene_ = name;
    pendingSceneOp_ = std::make_shared<AsyncOperation::State>();
    return AsyncOperation(pendingSceneOp_);
}

// --- the frame loop --------------------------------------------------------------------

template <class Hook>
void Application::ForEachLive(LiveHook which, Hook hook) {
    const std::vector<int>& callers = hookCallers_[static_cast<int>(which)];
    // The count is fixed at the start, so components enabled by a hook during this pass are not
    // visited in it. Slots are looked up by index each time because such an addition may
    // reallocate live_.
    const std::size_t count = callers.size();
    // Only started components get frame hooks: one made during Update waits for its Start.
    // (A quit asked for inside a hook compacts the lists under this loop.)
    for (std::size_t i = 0; i < count && i < callers.size(); ++i)
        if (Component* c = live_[static_cast<std::size_t>(callers[i])]; c && c->started_) hook(*c);
    CompactLive();
}

void Application::NotifyQuit() {
    if (quitNotified_) return;
    // Set before the hooks, so a quit requested from one of them does not start a second round.
    quitNotified_ = true;
    ForEachLive(LiveHook::Quit, [](Component& c) { c.OnApplicationQuit(); });
    prefs_->Save();
    writer_->Flush();
}

void Application::NotifyPause(bool paused) {
    ForEachLive(LiveHook::Pause, [paused](Component& c) { c.OnApplicationPause(paused); });
    if (!paused) return;
    prefs_->Save();
    writer_->Flush();  // the system may end a game in the background unasked
}

// Slides the remaining components down in order: [A, null, C] becomes [A, C] and C's liveIndex_
// goes from 2 to 1. The hook lists hold slot numbers, which are now stale, so they are rebuilt
// from liveHooks_, keeping the calling order.
void Application::CompactLive() {
    if (!liveHoles_) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (!live_[i]) continue;
        live_[kept] = live_[i];
        liveHooks_[kept] = liveHooks_[i];
        live_[kept]->liveIndex_ = static_cast<int>(kept);
        ++kept;
    }
    live_.resize(kept);
    liveHooks_.resize(kept);
    for (auto& callers : hookCallers_) callers.clear();
    for (std::size_t i = 0; i < kept; ++i)
        for (int hook = 0; hook < kLiveHookCount; ++hook)
            if (liveHooks_[i] & (1u << hook)) hookCallers_[hook].push_back(static_cast<int>(i));
    liveHoles_ = false;
}

void Application::RunStarts() {
    // Components enabled by a Start go into the emptied queue and get theirs in the next frame.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Component* c = ref.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->liveIndex_ < 0) continue;  // disabled again: starts when re-enabled
        c->started_ = true;
        c->Start();
    }
}

void Application::FixedStep() {
    // Time moves on before the hooks, so FixedUpdate sees the time at the end of its step.
    clock_.fixedTime += GameClock::kFixedDeltaTime;
    ++clock_.fixedStepCount;
    ForEachLive(LiveHook::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
    for (auto& s : systems_) s->AfterFixedStep();
    tasks_.AfterFixedStep();
}

void Application::Step(double realDelta) {
    inFrame_ = true;
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = realDelta;
    clock_.realtime += realDelta;
    // A long stall is capped before scaling, while realtime keeps the full length. With timeScale
    // 0 no game time passes and fixed steps stop, yet Update still runs.
    clock_.deltaTime = std::min(realDelta, GameClock::kMaximumDeltaTime) * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    for (auto& s : systems_) s->BeginFrame();

    fixedAccumulator_ += clock_.deltaTime;
    // Fixed steps catch up with game time; a tiny tolerance keeps 1/30 s frames exact.
    while (fixedAccumulator_ + 1e-9 >= GameClock::kFixedDeltaTime) {
        // The remainder carries over: a frame worth 2.5 fixed steps runs two and keeps half a step
        // for the next. The tolerance can leave it a hair below zero, which the next frame makes
        // up.
        fixedAccumulator_ -= GameClock::kFixedDeltaTime;
        FixedStep();
    }

    for (auto& s : systems_) s->RouteInput();
    RunStarts();
    ForEachLive(LiveHook::Update, [](Component& c) { c.Update(); });
    tasks_.ResumeFrameTasks();
    ForEachLive(LiveHook::LateUpdate, [](Component& c) { c.LateUpdate(); });
    for (auto& s : systems_) s->Render();
    ForEachLive(LiveHook::PostRender, [](Component& c) { c.OnPostRender(); });
    for (auto& s : systems_) s->AfterRender();
    // Runs while inFrame_ is still true, so a Destroy from a destroy hook joins the queue being
    // served and does not start a nested pass.
    ProcessDestroys();
    inFrame_ = false;

    if (!pendingScene_.empty()) {
        // A plain LoadScene may have no operation to consult. If the switch is held back,
        // pendingScene_ stays set and the question is asked again next frame, with progress
        // resting at 0.9.
        const bool allowed = (!pendingSceneOp_ || pendingSceneOp_->allowSceneActivation) &&
                             (!sceneFilesReady_ || sceneFilesReady_(pendingScene_));
        if (pendingSceneOp_) pendingSceneOp_->progress = allowed ? 1.0f : 0.9f;
        if (allowed) {
            // Name and operation are taken out first, because the new scene's hooks may request
            // another load, and clearing afterwards would lose it. The operation is marked done
            // only when those hooks have run.
            const std::string name = std::move(pendingScene_);
            pendingScene_.clear();
            auto op = std::move(pendingSceneOp_);
            SwitchScene(name);
            if (op) op->done = true;
        }
    }
    for (auto& s : systems_) s->EndFrame();
    prefs_->Save();
    writer_->Deliver();  // what the writes of earlier frames had to say
}

}  // namespace tw

#pragma once
// The Application owns everything process-wide: the scene tree, the clocks, the task
// scheduler, the preferences, the log, the frame systems and the game's shared state.
// A test can make a fresh one in the same process; there are no globals.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/app_options.h"
#include "platform/core/frame_system.h"
#include "platform/core/operations.h"
#include "platform/core/scene_object.h"
#include "platform/log/log.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/async_operation.h"
#include "platform/scene/scene_registry.h"
#include "platform/storage/file_writer.h"
#include "platform/tasks/task_scheduler.h"
#include "platform/time/game_clock.h"
#include "platform/time/local_clock.h"

namespace tw {

class Application {
public:
    explicit Application(AppOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const AppOptions& options() const { return options_; }
    Log& log() { return log_; }
    Preferences& prefs() { return *prefs_; }
    // The thread the saves are written on (see file_writer.h).
    FileWriter& writer() { return *writer_; }
    GameClock& clock() { return clock_; }
    const GameClock& clock() const { return clock_; }
    LocalClock& localClock() { return *localClock_; }
    void SetLocalClock(std::unique_ptr<LocalClock> clock) { localClock_ = std::move(clock); }
    SceneRegistry& scenes() { return scenes_; }
    OperationRegistry& operations() { return operations_; }
    TaskScheduler& tasks() { return tasks_; }

    // Process-wide state by type, made on first use (the game's statics live here).
    template <class T>
    T& State() {
        auto& slot = state_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *std::static_pointer_cast<T>(slot);
    }
    template <class T>
    T* FindState() {
        auto it = state_.find(std::type_index(typeid(T)));
        return it == state_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Frame systems, called in frame order; owned here, found by type.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // --- objects -----------------------------------------------------------
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // An object template: never active, never updated; copied with Instantiate.
    SceneObject& CreateTemplate(std::string name);
    // Deep-copies `original` (a template or a live object) under `parent` (null: a scene
    // root). References inside the copied subtree point at the copies.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, Vec3 worldPosition, Vec3 eulerAngles);
    // Takes effect at the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);

    // A path from a root ("Canvas/UI/Coins"); inactive objects too; templates never.
    SceneObject* Find(std::string_view path) const;
    std::vector<SceneObject*> Roots() const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& root : roots_)
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& root : roots_) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    std::size_t ObjectCount() const;

    // --- scenes ------------------------------------------------------------
    // Between frames the switch happens at once; during a frame, at its end. An unknown
    // name logs an error and keeps the current scene.
    bool LoadScene(const std::string& name);
    // Loads in the background; the switch waits until activation is allowed.
    AsyncOperation LoadSceneAsync(const std::string& name);
    const std::string& currentScene() const { return currentScene_; }
    // Whether the files a scene reads as it is built are at hand (the browser fetches the pack
    // as it goes): a switch asked for during a frame waits, frame after frame, until they are.
    void SetSceneFilesReady(std::function<bool(const std::string& scene)> ready) {
        sceneFilesReady_ = std::move(ready);
    }

    // --- the frame loop ----------------------------------------------------
    // One frame of `realDelta` seconds: fixed steps, input, Start, Update, tasks,
    // LateUpdate, render, OnPostRender, destroys, end-of-frame systems.
    void Step(double realDelta);
    void Step() { Step(GameClock::kDeterministicFrame); }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    bool inFrame() const { return inFrame_; }
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Every running component's OnApplicationQuit (once; the destructor calls it too), then
    // the preferences to disk.
    void NotifyQuit();
    // Every running component's OnApplicationPause; going to the background, the preferences
    // reach disk at once.
    void NotifyPause(bool paused);

    // --- used by the runtime itself ----------------------------------------
    void ComponentAttached(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void ActiveChanged(SceneObject& object);

private:
    void ActivateSubtree(SceneObject& object);
    void DeactivateSubtree(SceneObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RunCreation(std::vector<Ref<Component>> components);
    void RunStarts();
    template <class Hook>
    void ForEachLive(LiveHook which, Hook hook);
    void CompactLive();
    void ProcessDestroys();
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void SwitchScene(const std::string& name);
    void ClearScene();
    void FixedStep();

    AppOptions options_;
    Log log_;
    // Before the preferences, so it outlives them: their last write goes through it.
    std::unique_ptr<FileWriter> writer_;
    std::unique_ptr<Preferences> prefs_;
    GameClock clock_;
    std::unique_ptr<LocalClock> localClock_;
    SceneRegistry scenes_;
    OperationRegistry operations_;
    TaskScheduler tasks_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> state_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;

    friend class SceneObject;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> templates_;
    // Enabled components on active objects whose kinds have hooks, in enable order (null
    // where one stopped until the list is compacted), each one's hooks, and for each hook the
    // places in it of those that have it.
    std::vector<Component*> live_;
    std::vector<std::uint8_t> liveHooks_;
    std::array<std::vector<int>, kLiveHookCount> hookCallers_;
    bool liveHoles_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>>* buildQueue_ = nullptr;  // set while a scene builder runs
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
    std::string currentScene_;
    std::string pendingScene_;
    std::shared_ptr<AsyncOperation::State> pendingSceneOp_;
    std::function<bool(const std::string&)> sceneFilesReady_;
};

}  // namespace tw

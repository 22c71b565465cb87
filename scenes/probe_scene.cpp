/*
 * Registers a small object tree with a counter component whose state can be changed by named
 * operations and read through its fields. The root "Probe" carries one counter and holds an active
 * and an inactive child, so both states can be observed side by side.
 */
#include "scenes/probe_scene.h"

#include "platform/core/runtime.h"

namespace tw {

namespace {

// Counts, and remembers who it reports to: enough state for dumps, calls and expects.
class ProbeCounter : public ComponentOf<ProbeCounter> {
public:
    static constexpr const char* kTypeName = "ProbeCounter";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("Add", &ProbeCounter::Add);
        r.Add("SetLabel", &ProbeCounter::SetLabel);
        r.Add("Reset", &ProbeCounter::Reset);
    }

    void Start() override { started = true; }
    void Update() override { ++frames; }
    void Fields(FieldVisitor& f) override {
        TW_FIELDS(f, count, label, started, frames, partner);
    }
    void Add(int amount) { count += amount; }
    void SetLabel(std::string text) { label = std::move(text); }
    // Clears the count alone; the label, `started` and `frames` keep their values.
    void Reset() { count = 0; }

    int count = 0;
    std::string label = "probe";
    bool started = false;
    int frames = 0;
    Ref<SceneObject> partner;
};

}  // namespace

void RegisterProbeScene(Application& app) {
    app.scenes().Register("Probe", [](Application& a) {
        SceneObject& root = a.CreateObject("Probe");
        auto& counter = root.AddComponent<ProbeCounter>();
        SceneObject& shown = a.CreateObject("Shown", &root);
        SceneObject& hidden = a.CreateObject("Hidden", &root);
        // Switched off before its counter is added, so that component joins an object that is
        // already inactive.
        hidden.SetActive(false);
        hidden.AddComponent<ProbeCounter>();
        // The two children share a name, so the name alone does not tell them apart.
        a.CreateObject("Item", &shown);
        a.CreateObject("Item", &shown);
        counter.partner = &shown;
    });
}

}  // namespace tw

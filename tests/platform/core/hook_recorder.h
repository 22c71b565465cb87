/*
 * Records the lifecycle hooks of a component as "tag.hook" strings, so that tests can compare the
 * order of calls across several objects. Recorders given the same journal append to one list, and
 * the tag tells them apart. The hook methods all go through Note.
 */
#pragma once
// A component that writes every hook it receives into a shared journal.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/runtime.h"

namespace tw::testing {

using Journal = std::vector<std::string>;

class HookRecorder : public ComponentOf<HookRecorder> {
public:
    static constexpr const char* kTypeName = "HookRecorder";
    HookRecorder() = default;
    HookRecorder(std::shared_ptr<Journal> journal, std::string tag)
        : journal_(std::move(journal)), tag_(std::move(tag)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Off by default, so that stepping frames does not fill the journal with per-frame entries.
    bool recordUpdates = false;

private:
    void Note(const char* hook) {
        // A default-constructed recorder has no journal and stays silent. With tag "first", the
        // creation hook adds "first.Awake".
        if (journal_) journal_->push_back(tag_ + "." + hook);
    }
    std::shared_ptr<Journal> journal_;
    std::string tag_;
};

}  // namespace tw::testing

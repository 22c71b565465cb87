#pragma once
// Finds out at start whether this is a fresh installation or the first start after an update,
// and remembers the installed version.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

struct CheckIfIsUpdateShared {
    bool hasTheGameUpdated = false;  // set once per run, never cleared
    std::string currentVersion;
};

class CheckIfIsUpdate : public ComponentOf<CheckIfIsUpdate> {
public:
    static constexpr const char* kTypeName = "CheckIfIsUpdate";
    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    static bool hasTheGameUpdated(Application& app) { return app.State<CheckIfIsUpdateShared>().hasTheGameUpdated; }
    static const std::string& currentVersion(Application& app) {
        return app.State<CheckIfIsUpdateShared>().currentVersion;
    }
    // Stores the installed version as the one seen last.
    static void UpdateTheGameVersion(Application& app);
    void UpdateVersionPreference(const std::string& version);

    std::string playerPrefsSavedVersion;
};

}  // namespace tw

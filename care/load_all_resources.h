#pragma once
// The care mode's picture library: every picture of 55 labelled groups, listed at once when
// the component is enabled and kept for the rest of the run. 40 of the labels count towards
// `completion`; the care mode's loading screen follows the labels done.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/asset_load.h"
#include "platform/core/runtime.h"

namespace tw {

struct CareLabelList {
    const char* label;
    const char* list;
    int slots;
    bool counts;
};
inline constexpr int kCareLabelCount = 55;
inline constexpr int kCareCountedLabels = 40;
extern const std::array<CareLabelList, kCareLabelCount> kCareLabels;
// Loaded only on request, not among the loads started on enable.
inline constexpr CareLabelList kCoatsLabel{"Coats", "coatloa", 211, true};

// The library's lists for the whole run, by list name ("hairloa").
struct CareLibrary {
    struct List {
        std::vector<std::string> addresses;  // `slots` places, empty until filled
        int position = 0;
    };
    int completion = 0;
    int labelsDone = 0;  // every label asked for, loaded or not
    bool Ready() const { return labelsDone >= kCareLabelCount; }
    std::map<std::string, List> lists;
};

class LoadAllResources : public ComponentOf<LoadAllResources> {
public:
    static constexpr const char* kTypeName = "LoadAllResources";
    static void RegisterOperations(OperationRegistry& r) { r.Add("LoadCoats", &LoadAllResources::LoadCoats); }
    void OnEnable() override;
    void Fields(FieldVisitor& f) override;
    void LoadCoats();

private:
    Task LoadLabel(CareLabelList entry);
};

}  // namespace tw

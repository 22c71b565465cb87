#pragma once
// The share button of the viewer and the preview: hands one picture to the share sheet.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class ShareScreenShot : public ComponentOf<ShareScreenShot> {
public:
    static constexpr const char* kTypeName = "ShareScreenShot";
    static void RegisterOperations(OperationRegistry& registry) {
        registry.Add("ShareTheImage", &ShareScreenShot::ShareTheImage);
    }
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, imagePath); }

    void ShareTheImage();

    std::string imagePath;
};

}  // namespace tw

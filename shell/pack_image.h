#pragma once
// Fills its object's image with a picture of the pack, decoded on the catalogue's loader
// threads, so that a screen full of large pictures builds without waiting for them. The
// image is hidden until the picture arrives (behind the loading screen), and stays hidden
// when it cannot be loaded.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class PackImage : public ComponentOf<PackImage> {
public:
    static constexpr const char* kTypeName = "PackImage";

    void Awake() override { StartTask(Load()); }
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, address); }

    std::string address;

private:
    Task Load();
};

}  // namespace tw

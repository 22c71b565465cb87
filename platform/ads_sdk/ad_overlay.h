#pragma once
// The full-screen advert the simulated network shows: its countdown and its close button.
// TODO(presentation): draw a full-screen panel with the countdown text and a close button
// once platform/ui has Image, Text and Button; until then it is closed by its operation.
#include "platform/core/runtime.h"

namespace tw {

class AdOverlay : public ComponentOf<AdOverlay> {
public:
    static constexpr const char* kTypeName = "AdOverlay";
    static void RegisterOperations(OperationRegistry& registry) { registry.Add("Close", &AdOverlay::Close); }
    void Inspect(Json& state) const override;

    // The player's tap on the close button; nothing happens before it may be closed.
    void Close();
};

}  // namespace tw

/*
 * Compares one slot of the shared clothes map with this cell's number, on enabling and on each
 * update, and switches the mark to match.
 */
#include "care/worn_mark.h"

#include "carestate/care_state.h"
#include "platform/core/application.h"

namespace tw {

void WornMark::Fields(FieldVisitor& f) {
    f("slot", slot);
    f("number", number);
    f("mark", mark);
}

void WornMark::Update() {
    if (!mark) return;
    const auto& clothes = CareStateOf(app()).clothes;
    const auto worn = clothes.find(slot);
    const bool on = worn == clothes.end() ? number == 0 : worn->second == number;
    // Calls SetActive only when the state differs, not on every update.
    if (mark->activeSelf() != on) mark->SetActive(on);
}

}  // namespace tw

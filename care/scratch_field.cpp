/*
 * Passes a click to the introduction with this field's number.
 */
#include "care/scratch_field.h"

#include "care/introduction.h"

namespace tw {

void ScratchField::OnPointerClick(PointerEventData&) {
    if (introduction) introduction->TapField(field);
}

}  // namespace tw

/*
 * Late in each frame, copies the source's words if they differ.
 */
#include "shell/text_shadow.h"

#include "platform/ui/text.h"

namespace tw {

void TextShadow::LateUpdate() {
    Text* own = GetComponent<Text>();
    if (own && source && own->text != source->text) own->text = source->text;
}

}  // namespace tw

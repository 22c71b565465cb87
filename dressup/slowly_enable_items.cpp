/*
 * Walks the list by index, testing the reference and child count again after each wait.
 */
#include "dressup/slowly_enable_items.h"

namespace tw {

Task SlowlyEnableItems::EnableSlowly(Ref<SceneObject> t) {
    for (int i = 0; t && i < t->childCount(); ++i) {
        t->child(i)->SetActive(true);
        co_await WaitRealSeconds(1.0);
    }
}

}  // namespace tw

#include "studio/clear_preset_scene.h"

#include "ads/ad_initializer.h"
#include "ads/interstitial_ad.h"
#include "dressup/set_outfit.h"
#include "platform/core/application.h"
#include "platform/ui/image.h"
#include "studio/save_presets.h"

namespace tw {

void ClearPresetScene::ClearScene() {
    if (InterstitialAd* advert = ADInitializer::SharedInterstitialAd(app())) {
        // This break pays for nothing: a prop or background offered earlier whose advert never
        // ran must not be unlocked when this one closes.
        advert->isDraggable = false;
        advert->currentOutfitType.clear();
        advert->ShowAd();
    }
    if (savePresets) savePresets->SetCurrentClickedObject(nullptr);
    if (!setOutfit) return;
    if (setOutfit->spawnCopiesPlace)
        for (SceneObject* child : setOutfit->spawnCopiesPlace->children()) app().Destroy(child);
    for (const Ref<SceneObject>* place : {&setOutfit->backgroundPlace, &setOutfit->comicFramePlace})
        if (*place) setOutfit->LoadImage(0, (*place)->GetComponent<Image>(), "");
}

void ClearPresetScene::Fields(FieldVisitor& f) {
    TW_FIELDS(f, setOutfit, savePresets);
}

}  // namespace tw

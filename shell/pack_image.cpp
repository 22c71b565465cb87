#include "shell/pack_image.h"

#include "platform/assets/asset_catalogue.h"
#include "platform/ui/image.h"

namespace tw {

Task PackImage::Load() {
    // Hidden until then: an image without a picture would draw a plain box.
    if (Image* image = GetComponent<Image>()) image->SetEnabled(false);
    AssetCatalogue* assets = app().FindSystem<AssetCatalogue>();
    if (!assets) co_return;
    SpriteLoad load = assets->LoadSprite(address);
    co_await WaitFor(load);
    Image* image = GetComponent<Image>();
    if (!image || !load.Succeeded()) co_return;
    image->sprite = load.result();
    image->SetEnabled(true);
}

}  // namespace tw

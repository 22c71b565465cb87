/*
 * Builds the scene objects of the bottom banner: a root with its own canvas, a coloured strip
 * under it and a text label filling the strip.
 */
#include "platform/ads_sdk/ad_banner_strip.h"

#include "platform/render/screen_overlay.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tw {

SceneObject& BuildAdBannerStrip(Application& app, const char* name) {
    SceneObject& root = app.CreateObject(name);
    root.AddComponent<ScreenOverlay>();
    root.AddComponent<Canvas>().sortingOrder = AdBannerStrip::kSortingOrder;
    root.AddComponent<AdBannerStrip>();

    SceneObject& strip = app.CreateObject("Strip", &root);
    RectTransform& rect = strip.AddRect();
    // Anchors stretched across the bottom edge with a width delta of 0 keep the strip as wide as
    // its parent; the pivot at y 0 makes its 150 units grow upwards from the edge.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, AdBannerStrip::kHeight};
    strip.AddComponent<Image>().color = {0.98f, 0.93f, 0.72f, 1.0f};

    SceneObject& label = app.CreateObject("Label", &strip);
    RectTransform& labelRect = label.AddRect();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    labelRect.sizeDelta = {0, 0};
    auto& text = label.AddComponent<Text>();
    text.text = "Advert";
    text.fontSize = 54;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {0.45f, 0.35f, 0.2f, 1.0f};
    text.raycastTarget = false;
    return root;
}

}  // namespace tw

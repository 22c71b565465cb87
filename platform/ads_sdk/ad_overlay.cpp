/*
 * Builds the full-screen advert and redraws it from the simulated network's state. The network
 * owns the time left, the kind of advert and whether it may be closed; the overlay keeps only
 * handles to its label and button. Update reads that state, and a press on the button goes back to
 * the network through Close. Without a network, the overlay keeps its last look and Close does
 * nothing.
 */
#include "platform/ads_sdk/ad_overlay.h"

#include <cmath>

#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/render/screen_overlay.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tw {

namespace {

RectTransform& Stretch(SceneObject& object) {
    RectTransform& rect = object.AddRect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return rect;
}

Text& AddLabel(SceneObject& object, const std::string& text, float size) {
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = TextAnchor::MiddleCenter;
    // Labels let taps through, so a press on the "X" reaches the close button beneath it.
    label.raycastTarget = false;
    return label;
}

}  // namespace

SceneObject& BuildAdOverlay(Application& app, const char* name) {
    SceneObject& root = app.CreateObject(name);
    root.AddComponent<ScreenOverlay>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = AdOverlay::kSortingOrder;

    SceneObject& backdrop = app.CreateObject("Backdrop", &root);
    Stretch(backdrop);
    backdrop.AddComponent<Image>().color = {0.16f, 0.12f, 0.24f, 0.97f};

    SceneObject& title = app.CreateObject("Title", &root);
    title.AddRect().sizeDelta = {900, 200};
    title.rect()->anchoredPosition = {0, 200};
    AddLabel(title, "Advert", 96);

    SceneObject& countdown = app.CreateObject("Countdown", &root);
    countdown.AddRect().sizeDelta = {900, 120};
    countdown.rect()->anchoredPosition = {0, -40};
    Text& countdownText = AddLabel(countdown, "", 56);

    SceneObject& close = app.CreateObject("Close", &root);
    RectTransform& closeRect = close.AddRect();
    // Anchors and pivot share the top right corner, so the offset of -40, -40 leaves a margin of
    // 40 units from both edges on any screen size.
    closeRect.anchorMin = closeRect.anchorMax = {1, 1};
    closeRect.pivot = {1, 1};
    closeRect.anchoredPosition = {-40, -40};
    closeRect.sizeDelta = {150, 150};
    auto& closeImage = close.AddComponent<Image>();
    closeImage.color = {0.95f, 0.9f, 1.0f, 1.0f};
    auto& button = close.AddComponent<Button>();
    button.targetGraphic = &closeImage;
    SceneObject& cross = app.CreateObject("Label", &close);
    Stretch(cross);
    AddLabel(cross, "X", 80).color = {0.3f, 0.2f, 0.4f, 1.0f};
    // Hidden at first; Update shows it once the network allows closing.
    close.SetActive(false);

    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.countdown = &countdownText;
    overlay.closeButton = &close;
    button.onClick.AddPersistentCall(overlay, &AdOverlay::Close);
    // Called by hand so that the label and button are right before the first regular update. It
    // needs the two handles set above.
    overlay.Update();
    return root;
}

void AdOverlay::Update() {
    const auto* network = app().FindSystem<SimulatedAdNetwork>();
    if (!network) return;
    const bool closable = network->CanClose();
    // Switches the button only when the state changes, not on every update.
    if (closeButton && closeButton->activeSelf() != closable) closeButton->SetActive(closable);
    if (!countdown) return;
    // Rounded up, so 4.2 seconds reads as 5 and the last fraction still reads as 1, not 0.
    const int seconds = static_cast<int>(std::ceil(network->SecondsLeft()));
    // Once closable, a rewarded video announces its reward, while any other advert leaves the
    // label blank and relies on the button alone.
    if (closable)
        countdown->text = network->showing() == SimulatedAdNetwork::Showing::RewardedVideo ? "Reward earned" : "";
    else if (network->showing() == SimulatedAdNetwork::Showing::RewardedVideo)
        countdown->text = "Reward in " + std::to_string(seconds);
    else
        countdown->text = "Close in " + std::to_string(seconds);
}

// The computed values are given only to an inspecting visitor, and only if a network exists; the
// two handles are visited in either case.
void AdOverlay::Fields(FieldVisitor& f) {
    // The state shown is the network's: the overlay only draws it.
    if (const auto* network = f.inspecting() ? app().FindSystem<SimulatedAdNetwork>() : nullptr) {
        const auto showing = network->showing();
        f.Computed("kind", showing == SimulatedAdNetwork::Showing::RewardedVideo  ? "rewardedVideo"
                           : showing == SimulatedAdNetwork::Showing::Interstitial ? "interstitial"
                                                                                  : "none");
        f.Computed("secondsLeft", network->SecondsLeft());
        f.Computed("closable", network->CanClose());
    }
    TW_FIELDS(f, countdown, closeButton);
}

// Only asks the network to end the advert; the overlay doesn't destroy itself here.
void AdOverlay::Close() {
    if (auto* network = app().FindSystem<SimulatedAdNetwork>()) network->CloseAdvert();
}

}  // namespace tw

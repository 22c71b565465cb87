/*
 * Speaks by putting a line in message, clearing the label and starting TypeText, which adds a
 * character at a time. Start does this once for the welcome, at the slower starting pace; the
 * later lines go through Say, which refuses while isExecuting is set and otherwise switches to the
 * quick pace.
 */
#include "care/animate_text.h"

#include "platform/audio/audio_source.h"
#include "platform/storage/utf8.h"
#include "platform/ui/text.h"

namespace tw {

void AnimateText::RegisterOperations(OperationRegistry& r) {
    r.Add("BuyText", &AnimateText::BuyText);
    r.Add("BuyTextNoMoney", &AnimateText::BuyTextNoMoney);
    r.Add("MustacheText", &AnimateText::MustacheText);
}

// A copy starts quiet with a random generator of its own.

void AnimateText::Fields(FieldVisitor& f) {
    TW_FIELDS(f, happyPicture, letterPause, typeSound1, isExecuting, WelcomePhrases, BuyPhrases, NotEnoughMoneyPhrases,
              MustachePhrase, message, seed);
    f.Hidden(label_, random_);
}

// Seeded here because Start already draws a welcome from it.
void AnimateText::Awake() { random_.seed(seed ? seed : std::random_device{}()); }

void AnimateText::Start() {
    label_ = GetComponent<Text>();
    message = Pick(WelcomePhrases);
    if (label_) label_->text.clear();
    StartTask(TypeText());
}

// The store closed mid-line: its tasks end with it, so the grocer must not stay "busy" or
// keep his delighted face.
void AnimateText::OnDisable() {
    isExecuting = false;
    if (happyPicture) happyPicture->SetActive(false);
}

const std::string& AnimateText::Pick(const std::vector<std::string>& lines) {
    // Static, so the reference returned for an empty list stays valid after the call.
    static const std::string kNothing;
    if (lines.empty()) return kNothing;
    return lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random_)];
}

bool AnimateText::Say(const std::string& line) {
    if (isExecuting) return false;
    message = line;
    if (label_) label_->text.clear();
    // Stays in force for later lines: 17 characters need at least 3.4 seconds of pauses at 0.2,
    // but 0.34 at 0.02.
    letterPause = kQuickPause;
    return true;
}

void AnimateText::BuyText() {
    // A refused line shows no delighted face either.
    if (!Say(Pick(BuyPhrases))) return;
    StartTask(ShowHappy());
    StartTask(TypeText());
}

void AnimateText::BuyTextNoMoney() {
    if (Say(Pick(NotEnoughMoneyPhrases))) StartTask(TypeText());
}

void AnimateText::MustacheText() {
    if (Say(MustachePhrase)) StartTask(TypeText());
}

Task AnimateText::ShowHappy() {
    if (!happyPicture) co_return;
    happyPicture->SetActive(true);
    co_await WaitRealSeconds(kHappySeconds);
    happyPicture->SetActive(false);
}

Task AnimateText::TypeText() {
    const std::string line = message;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t from = at;
        DecodeNextUtf8(line, at);
        // Set inside the loop, so an empty line never marks him busy.
        isExecuting = true;
        if (label_) label_->text.append(line, from, at - from);
        if (typeSound1) typeSound1->Play();
        co_await WaitNextFrame();
        co_await WaitSeconds(letterPause);
    }
    isExecuting = false;
}

}  // namespace tw

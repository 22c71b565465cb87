#pragma once
// The grocer's speech: a welcome when the store first opens, a thank-you after a sale (with
// his delighted face for a moment), a no-money line, and his mustache. Lines are typed letter
// by letter; a line asked for while another is typing is dropped.
#include <random>
#include <string>
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class AudioSource;
class Text;

class AnimateText : public ComponentOf<AnimateText> {
public:
    static constexpr const char* kTypeName = "AnimateText";
    static constexpr float kStartPause = 0.2f, kQuickPause = 0.02f;
    static constexpr double kHappySeconds = 1;
    static void RegisterOperations(OperationRegistry& r);
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;

    void BuyText();
    void BuyTextNoMoney();
    void MustacheText();

    Ref<SceneObject> happyPicture;  // the grocer's delighted face, over his usual one
    float letterPause = kStartPause;
    Ref<AudioSource> typeSound1;
    Fresh<bool> isExecuting;
    std::vector<std::string> WelcomePhrases{"Welcome! Welcome!", "Nice to see you!", "Welcome to my grocery store!"};
    std::vector<std::string> BuyPhrases{"Thank You!", "Ho Ho Ho, nice choice!", "We have a extra one of those."};
    std::vector<std::string> NotEnoughMoneyPhrases{"I'm sorry, you dont have enought birdlets.", "Sorry, no birdlets.",
                                                   "Come back with more birdlets."};
    std::string MustachePhrase =
        "What? What do you mean, my mustache is fake? I'm not a famous idol *coff* Just buy something!";
    Fresh<std::string> message;
    unsigned seed = 0;  // 0: a fresh random seed

private:
    // A new line in a quick voice, unless one is being typed.
    bool Say(const std::string& line);
    const std::string& Pick(const std::vector<std::string>& lines);
    Task TypeText();
    Task ShowHappy();

    Fresh<Ref<Text>> label_;
    Fresh<std::mt19937> random_;
};

}  // namespace tw

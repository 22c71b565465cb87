#pragma once
// Buttons that open web pages: the studio's social pages and the privacy policy (a window on
// iOS, the web page elsewhere).
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class SocialMedia : public ComponentOf<SocialMedia> {
public:
    static constexpr const char* kTypeName = "SocialMedia";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("OpenWebsite", &SocialMedia::OpenWebsite);
        r.Add("OpenPolitics", &SocialMedia::OpenPolitics);
    }
    void OpenWebsite(std::string url);
    void OpenPolitics(std::string url);
};

class PrivacyPolicy : public ComponentOf<PrivacyPolicy> {
public:
    static constexpr const char* kTypeName = "PrivacyPolicy";
    static void RegisterOperations(OperationRegistry& r) { r.Add("ShowPrivacy", &PrivacyPolicy::ShowPrivacy); }
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, privacyPolicyWindow); }
    void ShowPrivacy();

    Ref<SceneObject> privacyPolicyWindow;  // shown instead of the web page on iOS
};

}  // namespace tw

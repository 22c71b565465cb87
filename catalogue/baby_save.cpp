/*
 * Turns the baby's record into indented JSON and back. Writing is forgiving: needs are clamped,
 * and negative money or pantry amounts become 0. Reading is strict: every member is checked, the
 * first problem is remembered, and a single problem refuses the whole record. Both directions
 * spell out the member names, so a new member has to be added to each of them under the same name.
 */
#include "catalogue/baby_save.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/storage/json.h"

namespace tw {

namespace {

constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxClothes = 64;
constexpr std::size_t kMaxPantry = 128, kMaxPantryName = 48;
constexpr int kMaxLevel = 1000;
constexpr float kMaxJobSeconds = 1e8f;

// Reads the members of one record, remembering the first problem; a missing member keeps
// its default, so files written before a member existed still read.
class Reader {
public:
    explicit Reader(const Json& object) : object_(object) {}

    // Both bounds are allowed values. The test is done on the double, before narrowing, so
    // 100.00000001 is refused for a limit of 100 although it would round to 100 as a float. On
    // failure the value keeps its default.
    void Number(const char* name, float& value, float low, float high) {
        const Json* member = Find(name);
        if (!member) return;
        if (!member->is_number()) return Fail(name, "is not a number");
        const double v = member->get<double>();
        if (!std::isfinite(v) || v < low || v > high) return Fail(name, "is out of range");
        value = static_cast<float>(v);
    }
    // Reads into a wider type first, so 3000000000 is reported as out of range instead of wrapping
    // into an int. A number written as 2.0 is not a whole number here.
    void Integer(const char* name, int& value, int low, int high) {
        const Json* member = Find(name);
        if (!member) return;
        if (!member->is_number_integer()) return Fail(name, "is not a whole number");
        const auto v = member->get<long long>();
        if (v < low || v > high) return Fail(name, "is out of range");
        value = static_cast<int>(v);
    }
    void Flag(const char* name, bool& value) {
        const Json* member = Find(name);
        if (!member) return;
        if (!member->is_boolean()) return Fail(name, "is not true or false");
        value = member->get<bool>();
    }
    // The limit counts bytes, not letters, and a letter outside ASCII takes two or more of them.
    void String(const char* name, std::string& value, std::size_t maxBytes) {
        const Json* member = Find(name);
        if (!member) return;
        if (!member->is_string()) return Fail(name, "is not a text");
        if (member->get_ref<const std::string&>().size() > maxBytes) return Fail(name, "is too long");
        value = member->get<std::string>();
    }
    // An explicit null counts as missing, so it keeps the default and is not a problem. The
    // pointer leads into the parsed document and is good only as long as that lives.
    const Json* Find(const char* name) const {
        auto it = object_.find(name);
        return it == object_.end() || it->is_null() ? nullptr : &*it;
    }
    void Fail(const std::string& name, const std::string& why) {
        // Later problems are dropped, so the reason given is the first one in reading order.
        if (problem_.empty()) problem_ = "\"" + name + "\" " + why;
    }
    const std::string& problem() const { return problem_; }

private:
    // Held by reference: the parsed JSON must outlive the reader.
    const Json& object_;
    std::string problem_;
};

// std::clamp would let NaN through, and JSON has no way to write it, so anything not finite
// becomes 0. 130 gives 100 and -5 gives 0, but infinity gives 0, not 100.
float Clamped(float need) { return std::isfinite(need) ? std::clamp(need, 0.0f, 100.0f) : 0.0f; }

}  // namespace

std::string BabySaveToText(const BabySave& save) {
    Json clothes = Json::object();
    for (const auto& [slot, number] : save.clothes) clothes[slot] = number;
    Json pantry = Json::object();
    // A negative count is written as 0 because the parser refuses the whole file for one amount
    // below zero.
    for (const auto& [item, amount] : save.pantry) pantry[item] = std::max(amount, 0);
    Json record = {
        {"tamagoName", save.tamagoName},
        {"cute", save.cute},
        {"shy", save.shy},
        {"funny", save.funny},
        {"happy", Clamped(save.happy)},
        {"hunger", Clamped(save.hunger)},
        {"energy", Clamped(save.energy)},
        {"hygiene", Clamped(save.hygiene)},
        {"isSleepTime", save.isSleepTime},
        {"money", std::max(save.money, 0)},
        {"MouthID", save.MouthID},
        {"EyesID", save.EyesID},
        {"BrownID", save.BrownID},
        {"clothes", clothes},
        {"actorLevel", save.actorLevel},
        {"singerLevel", save.singerLevel},
        {"modelLevel", save.modelLevel},
        {"actorTotalXp", save.actorTotalXp},
        {"singerTotalXp", save.singerTotalXp},
        {"modelTotalXp", save.modelTotalXp},
        {"isJobTime", save.isJobTime},
        {"jobTime", std::isfinite(save.jobTime) ? save.jobTime : 0.0f},
        {"timeToRemember", std::isfinite(save.timeToRemember) ? save.timeToRemember : 0.0f},
        {"sliderChanges", std::isfinite(save.sliderChanges) ? save.sliderChanges : 0.0f},
        {"wichJob", save.wichJob},
        {"pantry", pantry},
        {"savedAt", FormatClockText(save.savedAt)},
    };
    return ToIndentedJson(record);
}

std::optional<BabySave> ParseBabySave(std::string_view text, std::string* problem) {
    // The caller may pass no place for the reason, so it is written only when there is one.
    auto fail = [problem](std::string why) -> std::optional<BabySave> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    // Checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > kMaxBabySaveBytes) return fail("the file is too large");
    const auto json = ParseJson(text);
    if (!json) return fail("not JSON");
    if (!json->is_object()) return fail("not a JSON object");
    // Starts from the struct's defaults, which is what a missing member ends up with: a file
    // without "happy" reads as 50.
    BabySave save;
    Reader r(*json);
    constexpr int kIntMax = std::numeric_limits<int>::max();
    r.String("tamagoName", save.tamagoName, kMaxNameBytes);
    r.Flag("cute", save.cute);
    r.Flag("shy", save.shy);
    r.Flag("funny", save.funny);
    r.Number("happy", save.happy, 0, 100);
    r.Number("hunger", save.hunger, 0, 100);
    r.Number("energy", save.energy, 0, 100);
    r.Number("hygiene", save.hygiene, 0, 100);
    r.Flag("isSleepTime", save.isSleepTime);
    r.Integer("money", save.money, 0, kIntMax);
    r.Integer("MouthID", save.MouthID, 0, 32767);
    r.Integer("EyesID", save.EyesID, 0, 32767);
    r.Integer("BrownID", save.BrownID, 0, 32767);
    r.Integer("actorLevel", save.actorLevel, 1, kMaxLevel);
    r.Integer("singerLevel", save.singerLevel, 1, kMaxLevel);
    r.Integer("modelLevel", save.modelLevel, 1, kMaxLevel);
    r.Integer("actorTotalXp", save.actorTotalXp, 0, kIntMax);
    r.Integer("singerTotalXp", save.singerTotalXp, 0, kIntMax);
    r.Integer("modelTotalXp", save.modelTotalXp, 0, kIntMax);
    r.Flag("isJobTime", save.isJobTime);
    // These three may be negative, unlike the needs, so their range is symmetric around 0.
    r.Number("jobTime", save.jobTime, -kMaxJobSeconds, kMaxJobSeconds);
    r.Number("timeToRemember", save.timeToRemember, -kMaxJobSeconds, kMaxJobSeconds);
    r.Number("sliderChanges", save.sliderChanges, -kMaxJobSeconds, kMaxJobSeconds);
    r.String("wichJob", save.wichJob, 16);
    // An empty text means no job and is accepted. If the text was too long, the member is still
    // empty here and the length stays the reported problem.
    if (!save.wichJob.empty() && save.wichJob != "actor" && save.wichJob != "singer" && save.wichJob != "model")
        r.Fail("wichJob", "is not a job");
    if (const Json* clothes = r.Find("clothes")) {
        if (!clothes->is_object() || clothes->size() > kMaxClothes) {
            r.Fail("clothes", "is not a list of slots");
        } else {
            for (const auto& [slot, number] : clothes->items()) {
                // The order matters: the type is tested before get is called, because asking a
                // text or an object for a number throws. Picture 0 is accepted.
                if (slot.empty() || slot.size() > 32 || !number.is_number_integer() || number.get<long long>() < 0 ||
                    number.get<long long>() > 32767) {
                    r.Fail("clothes", "has a bad slot");
                    // The map may be half filled at this point, which does not matter because the
                    // noted problem discards the whole record below.
                    break;
                }
                save.clothes[slot] = number.get<int>();
            }
        }
    }
    if (const Json* pantry = r.Find("pantry")) {
        if (!pantry->is_object() || pantry->size() > kMaxPantry) {
            r.Fail("pantry", "is not a list of amounts");
        } else {
            for (const auto& [item, amount] : pantry->items()) {
                // Same order of tests as for the clothes, but a count may go up to the largest
                // int, where a picture number stops at 32767.
                if (item.empty() || item.size() > kMaxPantryName || !amount.is_number_integer() ||
                    amount.get<long long>() < 0 || amount.get<long long>() > kIntMax) {
                    r.Fail("pantry", "has a bad amount");
                    break;
                }
                save.pantry[item] = amount.get<int>();
            }
        }
    }
    // The time is taken as a short text first and parsed afterwards. A text over 32 bytes leaves
    // `when` empty, and the length is still what gets reported, since the first problem wins.
    std::string when;
    r.String("savedAt", when, 32);
    const auto savedAt = ParseClockText(when);
    if (!savedAt)
        r.Fail("savedAt", "is not a time");
    else
        save.savedAt = *savedAt;
    // Nothing of a record with a problem reaches the caller, so a partly read baby cannot be
    // mistaken for a whole one.
    if (!r.problem().empty()) return fail(r.problem());
    return save;
}

}  // namespace tw

/*
 * Turns the baby's record into JSON text and back. Writing tidies needs, money and times so that
 * the text holds usable numbers. Reading passes every member through one Reader, which starts from
 * the defaults of a new BabySave, corrects or refuses values one by one and collects a line for
 * each repair. Only a text that is not a baby at all fails as a whole. Member names must match in
 * both directions, because nothing else links the two functions.
 */
#include "gamefiles/baby_save.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/storage/json.h"

namespace tw {

namespace {

// Reading limits. A text over its limit is refused whole, not cut.
constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxClothes = 64;
constexpr std::size_t kMaxPantry = 128, kMaxPantryName = 48;
constexpr int kMaxLevel = 1000;
constexpr float kMaxJobSeconds = 1e8f;

// Reads the members of one record, each on its own: a missing member keeps its default, so
// files written before a member existed still read; a bad one keeps it too and says so.
class Reader {
public:
    // Keeps a reference only, so the JSON object must outlive the reader.
    explicit Reader(const Json& object) : object_(object) {}

    // A value of the wrong type leaves the default, while one out of range is pulled to the
    // nearest bound: happy 130 becomes 100, with a repair line.
    void Number(const char* name, float& value, float low, float high) {
        const Json* member = Find(name);
        if (!member) return;
        if (!member->is_number()) return Repair(name, "is not a number");
        const double v = member->get<double>();
        if (!std::isfinite(v)) return Repair(name, "is not a finite number");
        // Clamped and compared as double, so rounding to float is not reported as a repair.
        const double clamped = std::clamp(v, static_cast<double>(low), static_cast<double>(high));
        value = static_cast<float>(clamped);
        if (clamped != v) Repair(name, member->dump() + " is out of range; read as " + Json(value).dump(), false);
    }
    // Drops the fraction towards zero, then clamps: 12.7 is read as 12 and reported as not whole;
    // money of -5 becomes 0 and is reported as out of range.
    void Integer(const char* name, int& value, int low, int high) {
        const Json* member = Find(name);
        if (!member) return;
        if (!member->is_number()) return Repair(name, "is not a whole number");
        const double v = member->get<double>();
        if (!std::isfinite(v)) return Repair(name, "is not a finite number");
        // The clamp has to come before the cast, since converting a double outside the range of
        // int is undefined.
        const double whole = std::clamp(std::trunc(v), static_cast<double>(low), static_cast<double>(high));
        value = static_cast<int>(whole);
        if (whole != v)
            Repair(name,
                   member->dump() + (std::trunc(v) == v ? " is out of range" : " is not whole") + "; read as " +
                       std::to_string(value),
                   false);
    }
    void Flag(const char* name, bool& value) {
        const Json* member = Find(name);
        if (!member) return;
        if (!member->is_boolean()) return Repair(name, "is not true or false");
        value = member->get<bool>();
    }
    void String(const char* name, std::string& value, std::size_t maxBytes) {
        const Json* member = Find(name);
        if (!member) return;
        if (!member->is_string()) return Repair(name, "is not a text");
        if (member->get_ref<const std::string&>().size() > maxBytes) return Repair(name, "is too long");
        value = member->get<std::string>();
    }
    // A list of small whole numbers by name: entries that do not read are left out.
    void Counts(const char* name, std::map<std::string, int>& into, std::size_t most, std::size_t longestName,
                int high) {
        const Json* member = Find(name);
        if (!member) return;
        if (!member->is_object()) return Repair(name, "is not a list of names and numbers");
        for (const auto& [key, number] : member->items()) {
            // Tested before adding, so the map holds at most `most` entries; those already read
            // are kept.
            if (into.size() >= most) return Repair(name, "has too many entries; the rest left out", false);
            // The type is tested before the value is fetched. Unlike Integer, nothing is rounded
            // or clamped here: a count of 2.5 or -1 loses its entry.
            if (key.empty() || key.size() > longestName || !number.is_number_integer() || number.get<long long>() < 0 ||
                number.get<long long>() > high) {
                Repair(name, "has a bad entry \"" + key.substr(0, 32) + "\", left out", false);
                continue;
            }
            into[key] = number.get<int>();
        }
    }
    // A member set to null counts as known but reads as missing, so it keeps its default without a
    // repair line.
    const Json* Find(const char* name) {
        auto it = object_.find(name);
        if (it == object_.end()) return nullptr;
        ++known_;
        return it->is_null() ? nullptr : &*it;
    }
    // `keptDefault`: the member was not read at all and keeps its new-baby value.
    void Repair(const std::string& name, const std::string& what, bool keptDefault = true) {
        // Pass false for `keptDefault` when a value was still taken or only part of a list was
        // lost, so the line does not claim the default was kept.
        repairs_.push_back("\"" + name + "\" " + what + (keptDefault ? "; left as a new baby has it" : ""));
    }
    int known() const { return known_; }
    std::vector<std::string>& repairs() { return repairs_; }

private:
    const Json& object_;
    int known_ = 0;
    std::vector<std::string> repairs_;
};

// JSON has no form for NaN or infinity, so such a need is written as 0.
float Clamped(float need) { return std::isfinite(need) ? std::clamp(need, 0.0f, 100.0f) : 0.0f; }

}  // namespace

// Levels, experience and face numbers are written as they are; their ranges are applied on
// reading.
std::string BabySaveToText(const BabySave& save) {
    Json clothes = Json::object();
    for (const auto& [slot, number] : save.clothes) clothes[slot] = number;
    Json pantry = Json::object();
    for (const auto& [item, amount] : save.pantry) pantry[item] = std::max(amount, 0);
    // An unset savedAt becomes an empty text, which ParseBabySave reads as unset again without a
    // repair line.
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
        {"savedAt", save.savedAt ? FormatClockText(*save.savedAt) : std::string()},
    };
    return ToIndentedJson(record);
}

std::optional<BabySave> ParseBabySave(std::string_view text, std::string* problem, std::vector<std::string>* repairs) {
    auto fail = [problem](std::string why) -> std::optional<BabySave> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    // Checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > kMaxBabySaveBytes) return fail("the file is too large");
    const auto json = ParseJson(text);
    if (!json) return fail("not JSON");
    if (!json->is_object()) return fail("not a JSON object");
    BabySave save;
    // Each call below overwrites a default already in `save`, so a skipped member needs no further
    // handling.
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
    // Times may be negative here, unlike the needs; only their size is limited.
    r.Number("jobTime", save.jobTime, -kMaxJobSeconds, kMaxJobSeconds);
    r.Number("timeToRemember", save.timeToRemember, -kMaxJobSeconds, kMaxJobSeconds);
    r.Number("sliderChanges", save.sliderChanges, -kMaxJobSeconds, kMaxJobSeconds);
    r.String("wichJob", save.wichJob, 16);
    // A text can be short enough and still name no job. It is cleared to "", the value of a new
    // baby, which the repair line relies on.
    if (!save.wichJob.empty() && save.wichJob != "actor" && save.wichJob != "singer" && save.wichJob != "model") {
        r.Repair("wichJob", "is not a job");
        save.wichJob.clear();
    }
    r.Counts("clothes", save.clothes, kMaxClothes, 32, 32767);
    r.Counts("pantry", save.pantry, kMaxPantry, kMaxPantryName, kIntMax);
    std::string when;
    r.String("savedAt", when, 32);
    // A time that cannot be parsed leaves savedAt unset, and the rest of the baby is still read.
    if (!when.empty()) {
        save.savedAt = ParseClockText(when);
        if (!save.savedAt) r.Repair("savedAt", "is not a time; no time away is counted", false);
    }
    // Must come after all the reads, as each one that finds its member adds to the count. `{}` or
    // an unrelated object ends at 0 and is refused; one known name is enough to pass.
    if (r.known() == 0) return fail("none of the baby's members");
    // Handed over on success only; after a failure the caller's list is unchanged and the reason
    // is in `problem`.
    if (repairs) *repairs = std::move(r.repairs());
    return save;
}

}  // namespace tw

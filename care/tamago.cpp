/*
 * Runs the baby's needs from load to save. Awake reads the saved record, and the first
 * UpdateStatus applies it, or sets up a new baby, then charges the needs for the time away and
 * dresses the baby. From then on Update drains the needs, checks the face, moves the job clock and
 * saves periodically. Needs and name live in the component, while face, clothes, careers and job
 * clock live in the shared CareState and money in the wallet. Nothing is written on quitting or
 * leaving until that first catch-up has run.
 */
#include "care/tamago.h"

#include <algorithm>

#include "care/career_job.h"
#include "care/inventory.h"
#include "care/load_all_resources.h"
#include "care/mouth_collisor.h"
#include "care/set_outfit_on_load.h"
#include "care/wardrobe.h"
#include "carestate/baby_wallet.h"
#include "carestate/care_state.h"
#include "catalogue/save_script.h"
#include "gamefiles/baby_save_store.h"

namespace tw {

namespace {
constexpr const char* kTimeBefore = "timeBefore";
}

void Tamago::RegisterOperations(OperationRegistry& r) {
    r.Add("UpdateStatus", &Tamago::UpdateStatus);
    r.Add("UpdateDeviceTime", &Tamago::UpdateDeviceTime);
    r.Add("SaveGame", &Tamago::SaveGame);
    r.Add("SetIsSleepTime", &Tamago::SetIsSleepTime);
    r.Add("SetPersonality", &Tamago::SetPersonality);
    r.Add("EnablePersonalityScreen", &Tamago::EnablePersonalityScreen);
    r.Add("SetHappy", &Tamago::SetHappy);
    r.Add("SetHunger", &Tamago::SetHunger);
    r.Add("SetEnergy", &Tamago::SetEnergy);
    r.Add("SetHygiene", &Tamago::SetHygiene);
}

// A copy is a new baby object of the scene: it reads nothing and saves nothing of its own.
Tamago::Tamago(const Tamago& other)
    : ComponentOf<Tamago>(other),
      saveId(other.saveId),
      happy(other.happy),
      hunger(other.hunger),
      energy(other.energy),
      hygiene(other.hygiene),
      tamagoName(other.tamagoName),
      isSleepTime(other.isSleepTime),
      decaySpeed(other.decaySpeed),
      setOutfitOnLoad(other.setOutfitOnLoad),
      actorJob(other.actorJob),
      singerJob(other.singerJob),
      modelJob(other.modelJob),
      saveScript(other.saveScript),
      personalityScreen(other.personalityScreen),
      bubbleSpawn(other.bubbleSpawn),
      dirty(other.dirty),
      inventory(other.inventory),
      wardrobe(other.wardrobe),
      mouth(other.mouth),
      seed(other.seed) {}

void Tamago::Fields(FieldVisitor& f) {
    CareState& shared = CareStateOf(app());
    f("saveId", saveId);
    f("happy", happy);
    f("hunger", hunger);
    f("energy", energy);
    f("hygiene", hygiene);
    f("tamagoName", tamagoName);
    f("isSleepTime", isSleepTime);
    f("decaySpeed", decaySpeed);
    f("timeRemaining", timeRemaining);
    f("timeRemainingDone", timeRemainingDone);
    f("timeRemainingToSave", timeRemainingToSave);
    f("setOutfitOnLoad", setOutfitOnLoad);
    f("actorJob", actorJob);
    f("singerJob", singerJob);
    f("modelJob", modelJob);
    f("saveScript", saveScript);
    f("personalityScreen", personalityScreen);
    f("bubbleSpawn", bubbleSpawn);
    f("dirty", dirty);
    f("inventory", inventory);
    f.Hidden(wardrobe);
    f.Hidden(mouth);
    f("seed", seed);
    // The shared state this component owns.
    f.Computed("isCare", [&] { return CareStateOf(app()).isCare; });
    f.Computed("theGameIsLoaded", shared.theGameIsLoaded);
    f.Computed("alreadyLoadedTheGame", [&] { return CareStateOf(app()).alreadyLoadedTheGame; });
    f.Computed("itsReady", [&] { return CareStateOf(app()).itsReady; });
    f.Computed("isExecuteOnce", shared.isExecuteOnce);
    f.Computed("isJobTime", shared.isJobTime);
    f.Computed("timePassed", shared.timePassed);
    f.Computed("money", [&] { return Money(app()); });
    f.Computed("MouthID", shared.MouthID);
    f.Computed("EyesID", shared.EyesID);
    f.Computed("BrownID", shared.BrownID);
    f.Computed("BrownColor", shared.BrownColor);
    f.Computed("HairColor", shared.HairColor);
    f.Computed("jobTime", shared.jobTime);
    f.Computed("timeToRemember", shared.timeToRemember);
    f.Computed("sliderChanges", shared.sliderChanges);
    f.Computed("wichJob", shared.wichJob);
    f.Computed("actorLevel", shared.actorLevel);
    f.Computed("singerLevel", shared.singerLevel);
    f.Computed("modelLevel", shared.modelLevel);
    f.Computed("actorTotalXp", shared.actorTotalXp);
    f.Computed("singerTotalXp", shared.singerTotalXp);
    f.Computed("modelTotalXp", shared.modelTotalXp);
    f.Computed("cute", shared.cute);
    f.Computed("shy", shared.shy);
    f.Computed("funny", shared.funny);
}

std::array<CareerJob*, 3> Tamago::Careers() const { return {actorJob.get(), singerJob.get(), modelJob.get()}; }

int Tamago::Money(Application& app) { return BabyWalletOf(app).money; }
void Tamago::SetMoney(Application& app, int money) { BabyWalletOf(app).money = money; }

void Tamago::Awake() {
    // A seed other than 0 makes blinks and dirt repeatable; 0 draws a new one from the system.
    random_.seed(seed ? seed : std::random_device{}());
    CareStateOf(app()).isCare = true;
    tamagoName.clear();
    if (!app().prefs().HasKey(kTimeBefore)) UpdateDeviceTime();
    // Only read here. The record waits in record_ until UpdateStatus applies it, so until then the
    // needs still hold their starting values.
    record_ = BabySaveStoreOf(app()).Load();
    // With the library already loaded there is nothing to wait for, so the catch-up runs at once.
    // If Loading runs UpdateStatus again later, that call counts only the seconds since this one.
    if (CareStateOf(app()).alreadyLoadedTheGame) {
        app().State<CareLibrary>().completion = 100;
        UpdateStatus();
    }
}

void Tamago::OnDestroy() {
    // Leaving the scene or quitting: keep the baby, unless its state was never loaded.
    if (caughtUp_) BabySaveStoreOf(app()).Write(ToRecord());
    CareState& shared = CareStateOf(app());
    // With both flags cleared, the next scene's baby starts Loading again, and its periodic save
    // stays off until that load is over.
    shared.isExecuteOnce = false;
    shared.theGameIsLoaded = false;
}

void Tamago::OnApplicationQuit() {
    // Before the first catch-up the fields hold starting values, and saving them would overwrite
    // the real baby.
    if (!caughtUp_) return;
    SaveGame();
    UpdateDeviceTime();
}

void Tamago::OnApplicationPause(bool paused) {
    if (paused) OnApplicationQuit();
}

LocalTime Tamago::NowWholeSeconds() { return std::chrono::floor<std::chrono::seconds>(app().localClock().Now()); }

std::string Tamago::getStringTime() { return FormatClockText(app().localClock().Now()); }

void Tamago::UpdateDeviceTime() { app().prefs().SetString(kTimeBefore, getStringTime()); }

// Negative when the given time lies ahead of the clock; UpdateStatus relies on the sign to notice
// a clock set back.
std::chrono::seconds Tamago::SpanFrom(LocalTime then) {
    return std::chrono::duration_cast<std::chrono::seconds>(NowWholeSeconds() - then);
}

std::chrono::seconds Tamago::GetTimeSpan() {
    const std::string text = app().prefs().GetString(kTimeBefore);
    const auto then = ParseClockText(text);
    if (!then) {
        // An unreadable clock counts as no time away, and is written afresh.
        log().Warning("The stored time \"" + text + "\" does not read; no time has passed");
        UpdateDeviceTime();
        return std::chrono::seconds(0);
    }
    return SpanFrom(*then);
}

// May run more than once in a scene. The start of the span is chosen in order: the last catch-up
// here, then the saved record, then the stored clock text for a new baby. Testing lastCatchUp_
// first keeps the same hours from being charged twice.
void Tamago::UpdateStatus() {
    CareState& shared = CareStateOf(app());
    std::chrono::seconds span{0};
    if (lastCatchUp_) {
        span = SpanFrom(*lastCatchUp_);
    } else if (record_) {
        ApplyRecord(*record_);
        // A record without a save time counts as no time away.
        if (record_->savedAt) span = SpanFrom(*record_->savedAt);
    } else {
        // No "baby.save": a new baby, whether or not the studio has saved its own file.
        UpdateDeviceTime();
        saveId = app().prefs().GetInt("saveId", 0);
        happy = 50;
        hunger = 50;
        energy = 100;
        hygiene = 50;
        shared.MouthID = kNewMouth;
        shared.EyesID = kNewEyes;
        shared.BrownID = kNewBrows;
        SetMoney(app(), 1500);
        shared.actorLevel = shared.singerLevel = shared.modelLevel = 1;
        // The stored time was written at the top of this branch, so a new baby starts with a span
        // of about zero.
        span = GetTimeSpan();
    }
    // Applied once; a later catch-up must not put the old values back over the current ones.
    record_.reset();
    if (span.count() < 0) {
        // A clock set back is no time away: nothing changes, and the stored time moves to now
        // so that putting the clock right again does not count the difference twice.
        log().Warning("The device clock is " + std::to_string(-span.count()) +
                      " s behind the baby's last visit; no time away is counted");
        span = std::chrono::seconds(0);
        UpdateDeviceTime();
    }
    // Set only after the span has been measured, since it is the starting point of the next one.
    lastCatchUp_ = NowWholeSeconds();
    const std::array<std::pair<int, int>, 3> progress{{{shared.actorLevel, shared.actorTotalXp},
                                                       {shared.singerLevel, shared.singerTotalXp},
                                                       {shared.modelLevel, shared.modelTotalXp}}};
    const auto careers = Careers();
    // The career components get their level and experience from the shared state before the
    // finished-job check below, which would otherwise run on values from before the load.
    for (std::size_t i = 0; i < careers.size(); ++i)
        if (careers[i]) {
            careers[i]->level = progress[i].first;
            careers[i]->totalXp = progress[i].second;
        }
    // Only the first catch-up dresses the baby, once the shared state holds its face and clothes;
    // later ones leave the pictures alone.
    if (!caughtUp_) DressBaby();
    caughtUp_ = true;

    // Hours away, with fractions. At decay speed 1, two hours (7200 s) take hunger from 50 to 41
    // and an awake baby's energy from 100 to 92; asleep, energy rises by 4 an hour instead.
    const float h = static_cast<float>(span.count()) / 3600.0f;
    hunger += decaySpeed * -kHungerPerHour * h;
    energy += decaySpeed * (isSleepTime ? kEnergyPerHour : -kEnergyPerHour) * h;
    hygiene += decaySpeed * -kHygienePerHour * h;
    happy += decaySpeed * -kHappyPerHour * h;
    shared.timePassed = h;
    // The job clock moves only while a job runs, as it does during play.
    if (shared.isJobTime) {
        // The job clock counts real seconds and ignores decaySpeed.
        shared.jobTime -= h * 3600;
        shared.sliderChanges += h * 3600;
    }
    // A job whose time ran out meanwhile is paid now.
    for (CareerJob* career : careers)
        if (career && shared.wichJob == career->career().wichJob) career->CheckForFinishedJobTime();
    // A long absence overshoots: 20 hours take hunger from 50 to -40, which becomes 0 here. The
    // dirt is drawn afterwards, from the clamped hygiene.
    ClampNeeds();
    SpawnDirt();
}

void Tamago::ClampNeeds() {
    for (float* need : {&hunger, &energy, &hygiene, &happy}) *need = std::clamp(*need, 0.0f, 100.0f);
}

// Hygiene up to 10 gives an 80 in 100 chance of 0 to 19 spots, up to 50 a 20 in 100 chance of 0 to
// 9, and above 50 none. The count itself can be drawn as 0, so a successful chance may still leave
// the baby without spots.
void Tamago::SpawnDirt() {
    if (!dirty || !bubbleSpawn) return;
    auto draw = [this](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); };
    int count = 0;
    if (hygiene <= 10) {
        if (draw(100) >= 20) count = draw(20);
    } else if (hygiene <= 50) {
        if (draw(100) >= 80) count = draw(10);
    }
    std::uniform_real_distribution<float> dx(-0.1f, 0.1f), dy(-0.3f, 0.3f);
    const Vec3 origin = bubbleSpawn->WorldPosition();
    for (int i = 0; i < count; ++i)
        app().Instantiate(*dirty, bubbleSpawn.get(), {origin.x + dx(random_), origin.y + dy(random_), 0}, {0, 0, 0});
}

void Tamago::SaveGame() {
    BabySaveStoreOf(app()).Write(ToRecord());
    // The care scene's save game holds no wardrobe; it must not write one over the studio's.
    if (saveScript && saveScript->outfitsHandler && saveScript->playerCharacter) saveScript->SaveGameData();
}

void Tamago::SetIsSleepTime() {
    isSleepTime = !isSleepTime;
    // Judged at the moment of going to bed, because energy rises during sleep. Put to bed at 80 it
    // wakes by itself at 100; at 97 it sleeps until woken.
    if (isSleepTime) tiredAtBedtime_ = energy < kRestedEnergy;
    // Asleep, the eyes stay shut (the blink picture); awake, they are its own again.
    if (setOutfitOnLoad)
        setOutfitOnLoad->LoadEyesImage(std::to_string(isSleepTime ? kClosedEyes : CareStateOf(app()).EyesID), 0);
}

void Tamago::SetPersonality(std::string personality) {
    CareState& shared = CareStateOf(app());
    // An unknown name changes nothing; a known one sets its flag and clears the other two.
    if (personality != "cute" && personality != "shy" && personality != "funny") return;
    shared.cute = personality == "cute";
    shared.shy = personality == "shy";
    shared.funny = personality == "funny";
}

void Tamago::EnablePersonalityScreen() {
    if (personalityScreen) personalityScreen->SetActive(true);
}

void Tamago::ShowFace(int mouth, int eyes) {
    if (!setOutfitOnLoad) return;
    setOutfitOnLoad->LoadMouthImage(std::to_string(mouth), 0);
    setOutfitOnLoad->LoadEyesImage(std::to_string(eyes), 0);
}

void Tamago::CheckFaces() {
    const bool dressing = wardrobe && wardrobe->isDressUpTime, eating = mouth && mouth->isFoodTime;
    // While blocked, the finished timer stays finished, so the check runs on the first frame after
    // the block ends instead of waiting another ten seconds.
    if (!timeRemainingDone || isSleepTime || dressing || eating) return;
    const float lowest = std::min({happy, hunger, energy, hygiene});
    if (lowest <= 10) ShowFace(19, 83);
    // 26 of the 50 equally likely draws blink, about every second check. A lowest need between 10
    // and 11 gets neither the sad face nor a blink.
    if (lowest >= 11 && std::uniform_int_distribution<int>(0, 49)(random_) <= 25) StartTask(Blink());
    timeRemaining = kFaceCheckSeconds;
    timeRemainingDone = false;
}

// The renderer and the sleep flag are tested again after the wait, as either may have changed
// during that second: a baby put to bed meanwhile must keep its eyes shut. The eye number is also
// read late, so a new one is picked up.
Task Tamago::Blink() {
    if (!setOutfitOnLoad) co_return;
    setOutfitOnLoad->LoadEyesImage(std::to_string(kClosedEyes), 0);
    co_await WaitRealSeconds(1.0);
    if (setOutfitOnLoad && !isSleepTime) setOutfitOnLoad->LoadEyesImage(std::to_string(CareStateOf(app()).EyesID), 0);
}

Task Tamago::Loading() {
    // The catch-up and the dressing wait for the library, as the loading bar does.
    co_await WaitUntil([this] { return app().State<CareLibrary>().Ready(); });
    if (saveScript) saveScript->LoadGameData();
    UpdateStatus();
    CareStateOf(app()).isExecuteOnce = true;
    // The care scene's load is over: the periodic save may run.
    CareStateOf(app()).theGameIsLoaded = true;
    // Cleared only after isExecuteOnce is set. The two together keep Update from starting a second
    // load, both during the wait and after it.
    loading_ = false;
}

void Tamago::Update() {
    CareState& shared = CareStateOf(app());
    const float dt = static_cast<float>(app().clock().deltaTime);
    // The timer also runs while saving is not yet allowed, so the first save may come on the very
    // frame the load ends.
    timeRemainingToSave += dt;
    if (CareStateOf(app()).alreadyLoadedTheGame && shared.theGameIsLoaded && timeRemainingToSave >= kSaveSeconds) {
        SaveGame();
        UpdateDeviceTime();
        timeRemainingToSave = 0;
    }
    // Runs before the countdown, so a timer that runs out in this frame is acted on in the next.
    CheckFaces();
    if (timeRemaining > 0)
        timeRemaining -= dt;
    else
        timeRemainingDone = true;
    if (CareStateOf(app()).itsReady && !shared.isExecuteOnce && !loading_) {
        loading_ = true;
        StartTask(Loading());
    }
    // Play drains faster than absence and ignores decaySpeed: hunger loses 0.009 a second, or 32.4
    // an hour, against 4.5 an hour while closed.
    happy -= kHappyPerSecond * dt;
    hunger -= kHungerPerSecond * dt;
    hygiene -= kHygienePerSecond * dt;
    energy += (isSleepTime ? kEnergyPerSecond : -kEnergyPerSecond) * dt;
    ClampNeeds();
    // Rested, it wakes by itself (also when the time away has filled its energy).
    if (isSleepTime && tiredAtBedtime_ && energy >= 100) SetIsSleepTime();
    if (shared.isJobTime) {
        shared.jobTime -= dt;
        shared.sliderChanges += dt;
    }
}

// Must stay the mirror of ApplyRecord: a value added to only one of them is lost on the next
// start.
BabySave Tamago::ToRecord() {
    const CareState& shared = CareStateOf(app());
    BabySave r;
    r.tamagoName = tamagoName;
    r.cute = shared.cute;
    r.shy = shared.shy;
    r.funny = shared.funny;
    r.happy = happy;
    r.hunger = hunger;
    r.energy = energy;
    r.hygiene = hygiene;
    r.isSleepTime = isSleepTime;
    r.money = Money(app());
    r.MouthID = shared.MouthID;
    r.EyesID = shared.EyesID;
    r.BrownID = shared.BrownID;
    r.clothes = shared.clothes;
    r.actorLevel = shared.actorLevel;
    r.singerLevel = shared.singerLevel;
    r.modelLevel = shared.modelLevel;
    r.actorTotalXp = shared.actorTotalXp;
    r.singerTotalXp = shared.singerTotalXp;
    r.modelTotalXp = shared.modelTotalXp;
    r.isJobTime = shared.isJobTime;
    r.jobTime = shared.jobTime;
    r.timeToRemember = shared.timeToRemember;
    r.sliderChanges = shared.sliderChanges;
    r.wichJob = shared.wichJob;
    // Without an inventory the pantry stays empty, which ApplyRecord takes as nothing to restore.
    if (inventory) r.pantry = inventory->SavedAmounts();
    // The next start measures its time away from this moment.
    r.savedAt = NowWholeSeconds();
    return r;
}

void Tamago::DressBaby() {
    if (!setOutfitOnLoad) return;
    const CareState& shared = CareStateOf(app());
    setOutfitOnLoad->LoadMouthImage(std::to_string(shared.MouthID), 0);
    // A baby saved asleep comes back with its eyes shut, while EyesID keeps the open pair for
    // waking.
    setOutfitOnLoad->LoadEyesImage(std::to_string(isSleepTime ? kClosedEyes : shared.EyesID), 0);
    setOutfitOnLoad->LoadBrownImage(std::to_string(shared.BrownID), 0);
    // The face above is set at once; the clothes go through the slot loader by name, with its
    // fade.
    for (const auto& [slot, number] : shared.clothes) setOutfitOnLoad->LoadSlot(slot, std::to_string(number));
}

// Copies the values as stored. The needs are brought into 0 to 100 only at the end of
// UpdateStatus, after the time away is charged.
void Tamago::ApplyRecord(const BabySave& r) {
    CareState& shared = CareStateOf(app());
    tamagoName = r.tamagoName;
    shared.cute = r.cute;
    shared.shy = r.shy;
    shared.funny = r.funny;
    happy = r.happy;
    hunger = r.hunger;
    energy = r.energy;
    hygiene = r.hygiene;
    // tiredAtBedtime_ is not saved and starts true, so a baby restored asleep wakes by itself at
    // full energy.
    isSleepTime = r.isSleepTime;
    SetMoney(app(), r.money);
    // 0 is no picture: a baby saved without its face gets the new baby's.
    shared.MouthID = r.MouthID != 0 ? r.MouthID : kNewMouth;
    shared.EyesID = r.EyesID != 0 ? r.EyesID : kNewEyes;
    shared.BrownID = r.BrownID != 0 ? r.BrownID : kNewBrows;
    shared.clothes = r.clothes;
    shared.actorLevel = r.actorLevel;
    shared.singerLevel = r.singerLevel;
    shared.modelLevel = r.modelLevel;
    shared.actorTotalXp = r.actorTotalXp;
    shared.singerTotalXp = r.singerTotalXp;
    shared.modelTotalXp = r.modelTotalXp;
    shared.isJobTime = r.isJobTime;
    shared.jobTime = r.jobTime;
    shared.timeToRemember = r.timeToRemember;
    shared.sliderChanges = r.sliderChanges;
    shared.wichJob = r.wichJob;
    // A file from before the fridge keeps the new pantry.
    if (inventory && !r.pantry.empty()) inventory->RestoreAmounts(r.pantry);
}

}  // namespace tw

#pragma once
// The baby: its four needs, falling while the game runs and, by the catch-up, for the time it
// was closed; its faces driven by the needs; the periodic save; dirt spots after a long
// absence. It sits on the care scene's "TamagoHandler"; its shared state is `CareState`.
#include <array>
#include <optional>
#include <random>
#include <string>

#include "gamefiles/baby_save.h"
#include "platform/core/runtime.h"

namespace tw {

class CareerJob;
class Inventory;
class MouthCollisor;
class SaveScript;
class SetOutfitOnLoad;
class Wardrobe;

class Tamago : public ComponentOf<Tamago> {
public:
    static constexpr const char* kTypeName = "Tamago";
    static constexpr float kFaceCheckSeconds = 10;
    static constexpr float kSaveSeconds = 5;
    static constexpr int kClosedEyes = 22;                            // the blink's picture, also the sleeping face
    static constexpr int kNewMouth = 6, kNewEyes = 6, kNewBrows = 1;  // a new baby's face
    // Put to bed below this, it wakes by itself once its energy is full; from here up it was not
    // tired, and sleeps until woken (else a tap on the bed would end in a blink).
    static constexpr float kRestedEnergy = 95;
    // Per second while the game runs.
    static constexpr float kHappyPerSecond = 0.003f, kHungerPerSecond = 0.009f, kHygienePerSecond = 0.006f,
                           kEnergyPerSecond = 0.006f;
    // Per hour while the game is closed, times `decaySpeed`.
    static constexpr float kHappyPerHour = 3.6f, kHungerPerHour = 4.5f, kEnergyPerHour = 4, kHygienePerHour = 4;

    static void RegisterOperations(OperationRegistry& r);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Quitting or going to the background keeps the baby as it is now, not as it was at the
    // last periodic save.
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void Fields(FieldVisitor& f) override;

    float Happy() const { return happy; }
    void SetHappy(float v) { happy = v; }
    float Hunger() const { return hunger; }
    void SetHunger(float v) { hunger = v; }
    float Energy() const { return energy; }
    void SetEnergy(float v) { energy = v; }
    float Hygiene() const { return hygiene; }
    void SetHygiene(float v) { hygiene = v; }
    const std::string& TamagoName() const { return tamagoName; }
    void SetTamagoName(std::string name) { tamagoName = std::move(name); }
    static int Money(Application& app);
    static void SetMoney(Application& app, int money);

    void UpdateStatus();
    void UpdateDeviceTime();
    // Signed, from the stored "timeBefore" to now, in whole seconds.
    std::chrono::seconds GetTimeSpan();
    std::string getStringTime();
    void SaveGame();
    void SetIsSleepTime();
    // The remembered (or new) baby is in place: its first catch-up has run in this scene.
    bool CaughtUp() const { return caughtUp_; }
    void SetPersonality(std::string personality);
    void EnablePersonalityScreen();

    // The baby as "baby.save" holds it, and back.
    BabySave ToRecord();
    void ApplyRecord(const BabySave& record);

    int saveId = 0;
    float happy = 50, hunger = 50, energy = 100, hygiene = 50;
    std::string tamagoName;
    bool isSleepTime = false;
    float decaySpeed = 1;
    // (A start given by a function: the browser build's compiler takes no float template argument.)
    static float FaceCheckStart() { return kFaceCheckSeconds; }
    Fresh<float, &FaceCheckStart> timeRemaining;
    Fresh<bool> timeRemainingDone;
    Fresh<float> timeRemainingToSave;

    Ref<SetOutfitOnLoad> setOutfitOnLoad;
    Ref<CareerJob> actorJob, singerJob, modelJob;  // the careers, when the scene has them
    // The careers in the order actor, singer, model (null where the scene has none).
    std::array<CareerJob*, 3> Careers() const;
    Ref<SaveScript> saveScript;
    Ref<SceneObject> personalityScreen;
    Ref<SceneObject> bubbleSpawn;
    Ref<SceneObject> dirty;    // the template of one dirt spot
    Ref<Inventory> inventory;  // the fridge, remembered with the baby
    Ref<Wardrobe> wardrobe;    // open: no need faces
    Ref<MouthCollisor> mouth;  // a dish at it: no need faces
    unsigned seed = 0;         // 0: a fresh random seed

private:
    void ClampNeeds();
    void DressBaby();  // the face and clothes of the shared state, through the renderer
    void CheckFaces();
    void SpawnDirt();
    void ShowFace(int mouth, int eyes);
    Task Blink();
    Task Loading();
    std::chrono::seconds SpanFrom(LocalTime then);
    LocalTime NowWholeSeconds();

    // A copy is a new baby object of the scene: it reads nothing and saves nothing of its own.
    Fresh<std::optional<BabySave>> record_;        // read at creation; applied by the first catch-up
    Fresh<std::optional<LocalTime>> lastCatchUp_;  // later catch-ups in this scene run from here
    Fresh<bool> loading_;                          // the first catch-up waits for the library
    Fresh<bool> caughtUp_;                         // this baby's state is the real one, worth saving
    Fresh<bool, true> tiredAtBedtime_;             // below `kRestedEnergy` when put to bed
    Fresh<std::mt19937> random_;
};

}  // namespace tw

/*
 * Builds the care screen's fixed interface: need bars, name and wallet, bed view, wardrobe,
 * profile card with its naming and personality windows, and the map. The builders share one
 * CareParts: each reads objects placed there earlier and leaves its own windows and components for
 * others to use. Buttons are wired to persistent calls, many of them given by name, so play is
 * driven by the components and not by this code. The order of the calls in BuildCareInterface
 * matters twice over, since it decides both what is already set and what is drawn on top.
 */
#include <array>
#include <string>

#include "care/body_motion.h"
#include "care/food_store.h"
#include "care/introduction.h"
#include "care/layout/care_parts.h"
#include "care/layout/food_pieces.h"
#include "care/naming.h"
#include "care/open_map.h"
#include "care/profile_book.h"
#include "care/set_outfit_on_load.h"
#include "care/stroke_baby.h"
#include "care/tamago.h"
#include "care/tamago_manager.h"
#include "care/wardrobe.h"
#include "care/worn_mark.h"
#include "dressup/hide_body_stuff.h"
#include "localisation/scene_texts.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/layout/shell_objects.h"
#include "shell/pack_image.h"
#include "shell/shell_ui_kit.h"
#include "shell/shown_hidden_calls.h"

namespace tw {

namespace {

constexpr Color kBarBack{1, 1, 1, 0.75f};

// Makes one need's icon and gauge and returns the slider, which the caller hands to the manager.
// The slider stretches its fill over the track according to its value, and it is not interactable,
// so the player can't drag a need up.
Slider& NeedBar(SceneObject& bar, const char* name, const char* icon, float x, Color fill) {
    Application& app = bar.app();
    SceneObject& need = UiRect(bar, name, {x, 0}, {230, 90});
    Image& iconImage = AddImage(UiRect(need, "Icon", {-80, 0}, {80, 80}), PackSprite(app, icon));
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;
    SceneObject& track = UiRect(need, "Bar", {40, 0}, {140, 34});
    AddImage(track, SlicedPackSprite(app, "UI/Panel.png", {140, 34}, 40, 17), {0.85f, 0.8f, 0.9f, 1}).raycastTarget =
        false;
    SceneObject& fillObject = UiStretch(track, "Fill");
    AddImage(fillObject, SlicedPackSprite(app, "UI/Panel.png", {140, 34}, 40, 17), fill).raycastTarget = false;
    auto& slider = track.AddComponent<Slider>();
    // Values are expected on a scale of 0 to 100; a Slider clamps whatever lies outside its range.
    slider.minValue = 0;
    slider.maxValue = 100;
    slider.fillRect = &fillObject;
    slider.interactable = false;
    return slider;
}

// Lays out the bars, the name and the wallet and gives the manager references to them. Apart from
// the wallet's initial "0", no values are set here.
void BuildStatusBar(CareParts& parts, TamagoManager& manager) {
    Application& app = parts.ui->app();
    SceneObject& bar = UiRect(*parts.ui, "StatusBar", {60, CareLayout::kTopBarY}, {940, 110}, {0.5f, 1});
    AddImage(bar, SlicedPackSprite(app, "UI/Panel.png", {940, 110}, 40), kBarBack);
    // The bars are 230 wide and their centres 230 apart, from -345 to 345, so the four fill 920 of
    // the panel's 940 units.
    manager.happy = &NeedBar(bar, "Happy", "UI/Needs/Happiness.png", -345, {1, 0.62f, 0.75f, 1});
    manager.hunger = &NeedBar(bar, "Hunger", "UI/Needs/Hunger.png", -115, {1, 0.75f, 0.45f, 1});
    manager.energy = &NeedBar(bar, "Energy", "UI/Needs/Energy.png", 115, {1, 0.87f, 0.4f, 1});
    manager.hygiene = &NeedBar(bar, "Hygiene", "UI/Needs/Hygiene.png", 345, {0.5f, 0.8f, 1, 1});

    SceneObject& tag = UiRect(*parts.ui, "NameTag", {60, CareLayout::kTopBarY - 110}, {940, 90}, {0.5f, 1});
    AddImage(tag, SlicedPackSprite(app, "UI/Panel.png", {940, 90}, 40), kBarBack);
    manager.nameText = &MakeLabel(tag, "Name", "", {-150, 0}, {560, 80}, 50, TextAnchor::MiddleLeft,
                                  ShellColours::kTitle, FontStyle::Bold);
    // The wallet sits in a place of its own: the store borrows it while open.
    SceneObject& place = UiRect(tag, "WalletPlace", {310, 0}, {280, 80});
    // The wallet is centred in a holder of its own size, so putting it back under `place` at zero
    // restores its position.
    SceneObject& wallet = UiRect(place, "Wallet", {0, 0}, {280, 80});
    Image& bird = AddImage(UiRect(wallet, "BirdletIcon", {-60, 0}, {70, 70}), PackSprite(app, "UI/Birdlet.png"));
    bird.preserveAspect = true;
    manager.moneyText = &MakeLabel(wallet, "Birdlets", "0", {60, 0}, {160, 80}, 50, TextAnchor::MiddleLeft);
    parts.walletPlace = &place;
    parts.wallet = &wallet;
}

// Builds the map window with a card for each room and one for the store, plus the button that
// opens it. The room cards only call OpenMap, which makes the actual change of room.
void BuildMap(CareParts& parts) {
    Application& app = parts.ui->app();
    OpenMap& map = *parts.openMap;
    PopUpWindow window = BuildPopUpWindow(*parts.ui, "Map", {900, 1580}, SceneText(app, "care_map_TEXT"));
    map.map = window.window;
    struct Door {
        // One room card. `backdrop` is the number of the room's picture, the same one
        // BuildCareHouse uses, so card and room match. `operation` is looked up by its text, so
        // the compiler won't catch a misspelling or a renamed method.
        const char* name;
        const char* caption;
        int backdrop;
        const char* operation;
        Vec2 at;
    };
    for (const Door& door : std::array<Door, 4>{
             {{"LivingRoomButton", "care_livingRoom_TEXT", 1, "OpenMap.ChangeToLivingRoom", {-200, 330}},
              {"BathRoomButton", "care_bathRoom_TEXT", 2, "OpenMap.ChangeToBathRoom", {200, 330}},
              {"BedRoomButton", "care_bedRoom_TEXT", 3, "OpenMap.ChangeToBedRoom", {-200, -120}},
              {"KitchenButton", "care_kitchen_TEXT", 4, "OpenMap.ChangeToKitchen", {200, -120}}}}) {
        // Cards of 340 by 420 centred at x -200 and 200 leave 60 units between columns; rows at
        // 330 and -120 leave 30 between them.
        SceneObject& room = UiRect(*window.panel, door.name, door.at, {340, 420});
        AddImage(room, SlicedPackSprite(app, "UI/PanelLilac.png", {340, 420}, 40));
        SceneObject& picture = UiRect(room, "Picture", {0, 35}, {290, 300});
        AddImage(picture, nullptr).raycastTarget = false;
        picture.AddComponent<PackImage>().address =
            "Assets/Clothes/BackgroundAdressables/" + std::to_string(door.backdrop) + ".png";
        MakeLabel(room, "Text", SceneText(app, door.caption), {0, -165}, {320, 70}, 44, TextAnchor::MiddleCenter,
                  ShellColours::kInk, FontStyle::Bold);
        auto& button = room.AddComponent<Button>();
        AddClickSound(button);
        button.onClick.AddPersistentCall(map, door.operation);
    }
    // Down the road: the grocery store, which opens on its bakery.
    SceneObject& shop = UiRect(*window.panel, "StoreButton", {0, -520}, {740, 330});
    AddImage(shop, SlicedPackSprite(app, "UI/PanelSky.png", {740, 330}, 40));
    Image& front = AddImage(UiRect(shop, "Picture", {0, 30}, {690, 240}), PackSprite(app, "Care/StoreFront.png"));
    front.preserveAspect = true;
    front.raycastTarget = false;
    MakeLabel(shop, "Text", SceneText(app, "care_store_TEXT"), {0, -125}, {700, 70}, 44, TextAnchor::MiddleCenter,
              ShellColours::kInk, FontStyle::Bold);
    auto& toStore = shop.AddComponent<Button>();
    AddClickSound(toStore);
    // The store has to be in `parts` by now, which is why BuildMap runs after BuildCareStore. With
    // no store the card still closes the map but opens nothing.
    if (parts.foodStore) {
        // The calls run in the order they are added: the market opens first, then its bakery is
        // filled in.
        toStore.onClick.AddPersistentCall(*parts.foodStore, "FoodStore.OpenMarket");
        toStore.onClick.AddPersistentCall(*parts.foodStore, "FoodStore.InstantiatePadaria");
    }
    HideOnClick(toStore, *window.window);
    Button& open = MakeIconButton(*parts.ui, "MapButton", "UI/Icons/Map.png", {-420, -820}, 170);
    open.onClick.AddPersistentCall(map, "OpenMap.OpenMaps");
}

// Builds the pieces of the sleeping scene and hands them to OpenMap, which switches them. They
// have different parents because the baby must come between them: the close-up belongs to the
// house, the blanket and the darkness to the interface.
void BuildBedView(CareParts& parts) {
    Application& app = parts.ui->app();
    OpenMap& map = *parts.openMap;
    // The bed close-up sits behind the baby, the blanket over it, the dark room over both.
    SceneObject& zoom = UiStretch(*parts.house, "BedZoom");
    AddImage(zoom, nullptr, {0.33f, 0.3f, 0.55f, 1}).raycastTarget = false;
    SceneObject& bed = UiRect(zoom, "Bed", {0, -330}, {1100, 1100});
    AddImage(bed, nullptr).preserveAspect = true;
    bed.AddComponent<PackImage>().address = "Assets/Clothes/DraggableFurniture/1.png";
    map.bedZoom = &zoom;

    SceneObject& blanket = UiRect(*parts.ui, "Blanket", {0, -620}, {760, 440});
    AddImage(blanket, PackSprite(app, "Care/Blanket.png")).raycastTarget = false;
    map.blanket = &blanket;
    SceneObject& lights = UiStretch(*parts.ui, "Lights");
    // The darkness ignores touches; otherwise this full-screen image would block the buttons
    // beneath it.
    AddImage(lights, nullptr, {0.04f, 0.04f, 0.16f, 0.62f}).raycastTarget = false;
    map.lights = &lights;
    Button& switchLights = MakeIconButton(*parts.ui, "TurnLightsButton", "UI/Icons/Sleep.png", {420, -820}, 170);
    switchLights.onClick.AddPersistentCall(map, "OpenMap.SwitchLights");
    map.turnLightsButton = &switchLights.object();
    // The wake button is a child of the lights button, so the two appear and vanish together. Its
    // offset of -420 cancels the parent's 420 and puts it in the middle of the screen.
    Button& wake = MakePillButton(switchLights.object(), "WakeUpButton", SceneText(app, "care_wakeUp_TEXT"), {-420, 0},
                                  {320, 120}, "UI/ButtonSky.png");
    wake.onClick.AddPersistentCall(map, "OpenMap.LeaveBed");
    for (SceneObject* object : {&zoom, &blanket, &lights, &switchLights.object()}) object->SetActive(false);
}

// Builds the dressing window and its rows of pieces. The baby and the house must exist already,
// because the breath, the stroke and the bed button are taken from `parts`. The Wardrobe component
// sits on a holder that stays active, apart from the window that is shown and hidden.
void BuildWardrobe(CareParts& parts) {
    Application& app = parts.ui->app();
    OpenMap& map = *parts.openMap;
    SceneObject& holder = UiStretch(*parts.ui, "WardrobeHandler");
    auto& wardrobe = holder.AddComponent<Wardrobe>();
    parts.wardrobe = &wardrobe;
    // While it is open the baby shows no need faces, holds its breath and takes no strokes.
    parts.tamago->wardrobe = &wardrobe;
    parts.breath->wardrobe = &wardrobe;
    parts.stroke->wardrobe = &wardrobe;
    // This is the baby's body on the canvas, whereas the manager, the profile and the naming get
    // the handler object under the same field name.
    wardrobe.tamago = parts.body;
    wardrobe.setOutfitOnLoad = parts.renderer;
    wardrobe.bedSleepButton = map.bedButton;

    constexpr Vec2 kSize{520, 1180};
    SceneObject& window = UiRect(*parts.ui, "WardrobeUI", {250, -160}, kSize);
    AddImage(window, SlicedPackSprite(app, "UI/Panel.png", kSize, 60));
    MakeLabel(window, "Title", SceneText(app, "care_wardrobe_TEXT"), {0, 520}, {440, 90}, 56, TextAnchor::MiddleCenter,
              ShellColours::kTitle, FontStyle::Bold);
    wardrobe.wardrobe = &window;
    map.wardrobeUI = &window;
    // A row per slot: take it off, or one of its first pieces. A piece is drawn on the whole
    // baby's canvas, so its cell shows it enlarged round where that slot sits on the body
    // (`focus`: from the canvas's middle, in canvas heights, up positive), clipped to the cell.
    struct Row {
        const char* slot;
        const char* folder;
        float zoom, focus;
    };
    constexpr Vec2 kCell{112, 140};
    // Rows are 150 high and step down by 160, so the six centres run from 390 to -410 with 10
    // units between neighbours.
    float y = 390;
    for (const Row& row : std::array<Row, 6>{{{"Hat", "HatAdressables/", 2.2f, 0.3f},
                                              {"Hair", "HairAdressables/", 1.7f, 0.2f},
                                              {"Outfit", "OutfitAdressables/", 1.5f, -0.12f},
                                              {"Shirt", "ShirtAdressables/", 2.0f, -0.08f},
                                              {"Pants", "PantsAdressables/", 2.2f, -0.22f},
                                              {"Shoes", "ShoesAdressables/", 2.8f, -0.36f}}}) {
        SceneObject& line = UiRect(window, row.slot, {0, y}, {480, 150});
        // Cell 0 takes the slot's piece off and cells 1 to 3 wear the piece of that number. Their
        // centres are at -180, -60, 60 and 180, which leaves 8 units between cells 112 wide.
        for (int n = 0; n <= 3; ++n) {
            SceneObject& cell = UiRect(line, "Piece" + std::to_string(n), {-180.0f + 120 * n, 0}, kCell);
            AddImage(cell, SlicedPackSprite(app, "UI/PanelSky.png", kCell, 40));
            auto& button = cell.AddComponent<Button>();
            AddClickSound(button);
            // The slot's name and the number travel with the call, so a single method serves every
            // cell. The name is passed as a std::string, not as a bare character pointer.
            button.onClick.AddPersistentCall(wardrobe, "Wardrobe.WearPiece", {std::string(row.slot), n});
            if (n == 0) {
                SceneObject& picture = UiStretch(cell, "Picture", 4);
                AddImage(picture, PackSprite(app, "UI/RemoveItem.png")).preserveAspect = true;
                picture.GetComponent<Image>()->raycastTarget = false;
            } else {
                // Inside this branch `window` means the cell's clipping area, not the wardrobe
                // panel outside.
                SceneObject& window = UiStretch(cell, "Window", 4);
                window.AddComponent<RectMask2D>();
                // The picture is scaled to `zoom` cell heights and shifted so that the focus lands
                // in the cell's centre. For the hat, 140 * 2.2 gives a height of 308 and a width
                // of about 205; a focus of 0.3 moves it down by 92.4.
                const float height = kCell.y * row.zoom;
                SceneObject& picture = UiRect(window, "Picture", {0, -row.focus * height}, {height * 2 / 3, height});
                AddImage(picture, nullptr).preserveAspect = true;
                picture.GetComponent<Image>()->raycastTarget = false;
                picture.AddComponent<PackImage>().address =
                    std::string("Assets/Clothes/") + row.folder + std::to_string(n) + ".png";
            }
            // What the baby wears: a lemon frame round the cell and a tick in its corner.
            SceneObject& worn = UiStretch(cell, "Worn", -6);
            // The inset of -6 lets the frame stick out 6 units on each side, hence a sprite 12
            // units larger than the cell both ways.
            AddImage(worn, SlicedPackSprite(app, "UI/ButtonLemon.png", kCell + Vec2{12, 12}, 40), {1, 1, 1, 0.6f})
                .raycastTarget = false;
            // As first child the frame is drawn before the picture, so it tints the cell without
            // covering the piece.
            worn.SetAsFirstSibling();
            Image& tick = AddImage(UiRect(worn, "Tick", {kCell.x / 2 - 8, kCell.y / 2 - 8}, {44, 44}),
                                   PackSprite(app, "UI/Icons/Check.png"));
            tick.raycastTarget = false;
            // The take-off cell gets a mark as well, with number 0, so an empty slot can be shown
            // like a worn piece.
            auto& mark = cell.AddComponent<WornMark>();
            mark.slot = row.slot;
            mark.number = n;
            mark.mark = &worn;
        }
        y -= 160;
    }
    Button& done =
        MakePillButton(window, "Close", SceneText(app, "ok_TEXT"), {0, -520}, {300, 110}, "UI/ButtonMint.png");
    done.onClick.AddPersistentCall(wardrobe, "Wardrobe.DisableWardrobe");
    // While the baby is dressed, it takes no soap and no dishes; however the wardrobe goes
    // away (its button, bedtime, another room), they come back.
    auto& bodyStuff = holder.AddComponent<HideBodyStuff>();
    auto& shownHidden = window.AddComponent<ShownHiddenCalls>();
    shownHidden.onShown.AddPersistentCall(bodyStuff, "HideBodyStuff.Hide");
    shownHidden.onHidden.AddPersistentCall(bodyStuff, "HideBodyStuff.Show");
    window.SetActive(false);

    // The closet and its caption tag both open the wardrobe. They come from the map's references,
    // and one that is unset or has no button is passed over.
    for (SceneObject* closet : {map.wardrobe.get(), map.wardrobe2.get()})
        if (auto* button = closet ? closet->GetComponent<Button>() : nullptr)
            button->onClick.AddPersistentCall(wardrobe, "Wardrobe.EnableWardrobe");
}

// Builds the card that shows the baby's name, personality and description, with buttons to change
// the first two. The windows those buttons lead to are built afterwards, which works because they
// are needed only at the click.
void BuildProfile(CareParts& parts, SetTamagoName& naming) {
    Application& app = parts.ui->app();
    PopUpWindow window = BuildPopUpWindow(*parts.ui, "ProfileCard", {900, 1000}, SceneText(app, "care_profile_TEXT"));
    auto& book = window.panel->AddComponent<ProfileBook>();
    book.tamago = parts.handler;
    book.nameUItext = &MakeLabel(*window.panel, "Name", "", {0, 260}, {760, 90}, 60, TextAnchor::MiddleCenter,
                                 ShellColours::kTitle, FontStyle::Bold);
    book.personalityUItext = &MakeLabel(*window.panel, "Personality", "", {0, 160}, {760, 80}, 50);
    book.descriptionUI = &MakeLabel(*window.panel, "Description", "", {0, -40}, {760, 300}, 42);
    Button& rename = MakePillButton(*window.panel, "RenameButton", SceneText(app, "care_rename_TEXT"), {-210, -330},
                                    {380, 120}, "UI/ButtonLilac.png");
    rename.onClick.AddPersistentCall(naming, "SetTamagoName.ChooseCharacterName");
    Button& personality =
        MakePillButton(*window.panel, "PersonalityButton", SceneText(app, "care_personalityTitle_TEXT"), {210, -330},
                       {380, 120}, "UI/ButtonSky.png");
    personality.onClick.AddPersistentCall(*parts.tamago, "Tamago.EnablePersonalityScreen");
    Button& open = MakeIconButton(*parts.ui, "ProfileButton", "UI/Icons/Info.png", {-250, -820}, 140);
    OpenOnClick(open, *window.window);
}

// The personality chosen again, from the profile card; over the card, which shows the new one.
void BuildPersonalityWindow(CareParts& parts) {
    // The chooser sits on the window it is told to hide, so making a choice can close it. Tamago
    // receives the same window as its personality screen, which the profile card's button asks it
    // to enable.
    Application& app = parts.ui->app();
    PopUpWindow window =
        BuildPopUpWindow(*parts.ui, "PersonalityWindow", {900, 900}, SceneText(app, "care_personalityTitle_TEXT"));
    auto& chooser = window.window->AddComponent<CheckForPersonality>();
    chooser.hideThisUi = window.window;
    BuildPersonalityChoices(*window.panel, chooser);
    parts.tamago->personalityScreen = window.window;
}

// The naming window outside the introduction, opened from the profile card.
void BuildRename(CareParts& parts, SetTamagoName& naming) {
    // Completes the naming component that the profile card's rename button already calls: it
    // receives the window to close, the field to read and the button that confirms.
    Application& app = parts.ui->app();
    PopUpWindow window = BuildPopUpWindow(*parts.ui, "RenameWindow", {860, 620}, SceneText(app, "care_rename_TEXT"));
    naming.UIToClose = window.window;
    SceneObject& box = UiRect(*window.panel, "NameInput", {0, 40}, {640, 120});
    AddImage(box, SlicedPackSprite(app, "UI/PanelSky.png", {640, 120}, 40));
    auto& field = box.AddComponent<InputField>();
    // The field accepts no more than 20 characters.
    field.characterLimit = 20;
    field.textComponent = &AddLabel(UiStretch(box, "Text", 20), "", 52, TextAnchor::MiddleLeft);
    naming.nameInput = &field;
    Button& ok = MakePillButton(*window.panel, "OkButton", SceneText(app, "ok_TEXT"), {0, -190}, {320, 120},
                                "UI/ButtonMint.png");
    ok.onClick.AddPersistentCall(naming, "SetTamagoName.SetCharacterName");
    naming.confirm = &ok;
}

}  // namespace

// Builds the interface from back to front, as later children of `ui` are drawn over earlier ones.
// The canvas, house, baby and handler parts must be ready. Within it, the naming component comes
// before the profile and rename windows that use it, and the store before the map that links to
// it.
void BuildCareInterface(CareParts& parts) {
    SceneObject& status = UiStretch(*parts.ui, "StatusHandler");
    auto& manager = status.AddComponent<TamagoManager>();
    manager.tamago = parts.handler;
    BuildStatusBar(parts, manager);
    BuildBedView(parts);
    BuildWardrobe(parts);
    Button& back = MakeIconButton(*parts.ui, "BackButton", "UI/Icons/Back.png", {-470, 865}, CareLayout::kCornerButton);
    // The button has a ChangeScene of its own; the one on the handler is the one set up for the
    // back key.
    auto& change = back.object().AddComponent<ChangeScene>();
    back.onClick.AddPersistentCall(change, "ChangeScene.LeaveCareMode");
    SceneObject& holder = UiStretch(*parts.ui, "NameHandler");
    auto& naming = holder.AddComponent<SetTamagoName>();
    parts.naming = &naming;
    naming.tamago = parts.handler;
    naming.introduction = parts.introduction;
    BuildProfile(parts, naming);
    BuildRename(parts, naming);
    BuildPersonalityWindow(parts);
    BuildCareFridge(parts);
    BuildCareRecipeBook(parts);
    BuildCareStore(parts);
    BuildMap(parts);
    BuildCareJobs(parts);
    // The map, profile and jobs buttons sit over the bed's blanket and under the dark room and every
    // window, which must cover them while open.
    if (SceneObject* blanket = parts.ui->Find("Blanket")) {
        // The three buttons were created after the blanket, so moving them down doesn't shift its
        // index. Each is put in the same place and pushes the previous one up, so the final order
        // from the back is blanket, jobs, map, profile, then the lights.
        const int underWindows = blanket->siblingIndex() + 1;
        for (const char* name : {"ProfileButton", "MapButton", "JobsButton"})
            if (SceneObject* button = parts.ui->Find(name)) button->SetSiblingIndex(underWindows);
    }
}

}  // namespace tw

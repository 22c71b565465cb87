/*
 * Builds the minigame once as an inactive template and wires the care screen's button that opens
 * copies of it. BuildTemplate creates the root, board, labels, end panel, sounds and fader, and
 * passes one GUIManager and one InstantiateMinigame through the helpers, which fill in their
 * handles and button calls. The order matters: BuildHud makes the GUIManager that
 * BuildGameOverPanel completes, and the closer must exist before the buttons that call it.
 * BuildMatch3 then gives the same template to the opener and to the replay component, so first and
 * later games start alike.
 */
#include "match3/layout/match3_scene.h"

#include <string>

#include "localisation/scene_texts.h"
#include "match3/board_manager.h"
#include "match3/board_touch_area.h"
#include "match3/layout/match3_layout.h"
#include "match3/change_to_screen_size.h"
#include "match3/first_game_how_to.h"
#include "match3/game_manager.h"
#include "match3/gui_manager.h"
#include "match3/instantiate_minigame.h"
#include "match3/instantiate_minigame_again.h"
#include "match3/sfx_manager.h"
#include "match3/tile.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

using L = Match3Layout;

// The tile is a template of its own, kept inactive, which the board receives as the pattern for
// its cells.
SceneObject& MakeTileTemplate(Application& app) {
    SceneObject& tile = app.CreateTemplate("Tile");
    tile.SetActive(false);
    // The picture covers most of a cell; the collider the whole cell, so rays meet the next one.
    const float pictureUnits = L::kTilePixels / 100;
    // The picture is 128 / 100 = 1.28 units wide, and this scale shrinks it to 0.94 of a step,
    // leaving a thin gap between neighbours.
    const float scale = BoardManager::kTileStep * L::kTileFill / pictureUnits;
    tile.transform.localScale = {scale, scale, 1};
    tile.AddComponent<SpriteRenderer>().sortingOrder = BoardManager::kTileSortingOrder;
    // The collider's size is multiplied by the tile's scale, so the step is divided by it first.
    // That gives 1.28 / 0.94, about 1.36 local units, whatever the step is, and exactly one step
    // once scaled.
    const float cell = BoardManager::kTileStep / scale;
    tile.AddComponent<BoxCollider2D>().size = {cell, cell};
    tile.AddComponent<Tile>();
    return tile;
}

// Creates the GUIManager on the game's root and fills in the handles for the running labels; the
// end panel's handles are left for BuildGameOverPanel.
GUIManager& BuildHud(SceneObject& root, Application& app) {
    auto& gui = root.AddComponent<GUIManager>();
    SceneObject& bar = UiRect(root, "TopBar", {0, 720}, {900, 150});
    // Decoration only, so it is taken out of raycasts and can't catch a tap.
    AddImage(bar, PanelSprite(app, {900, 150}, 40), {1, 1, 1, 0.85f}).raycastTarget = false;
    MakeLabel(bar, "ScoreCaption", SceneText(app, "match3_score_TEXT"), {-300, 30}, {300, 60}, 40);
    gui.scoreTxt = &MakeLabel(bar, "Score", "0", {-300, -30}, {300, 70}, 60, TextAnchor::MiddleCenter,
                              ShellColours::kTitle, FontStyle::Bold);
    MakeLabel(bar, "MovesCaption", SceneText(app, "match3_moves_TEXT"), {300, 30}, {300, 60}, 40);
    // The text is only a starting value: GUIManager::Awake writes kStartMoves over it, so a change
    // to the number of moves belongs there.
    gui.moveCounterTxt = &MakeLabel(bar, "MoveCounter", "60", {300, -30}, {300, 70}, 60, TextAnchor::MiddleCenter,
                                    ShellColours::kTitle, FontStyle::Bold);
    // Between the bar and the board, the first time only: how to play, in one line.
    SceneObject& howTo = UiRect(root, "HowTo", {0, 560}, {940, 100});
    AddImage(howTo, PillSprite(app, "UI/ButtonLemon.png", {940, 100}), {1, 1, 1, 0.9f}).raycastTarget = false;
    MakeLabel(howTo, "Text", SceneText(app, "match3_howTo_TEXT"), {0, 2}, {880, 84}, 40, TextAnchor::MiddleCenter,
              ShellColours::kInk, FontStyle::Bold)
        .raycastTarget = false;
    howTo.AddComponent<FirstGameHowTo>();
    // GUIManager joins these captions straight to a number, so any space or colon between the two
    // has to be part of the localised text.
    gui.birdletsPrefix = SceneText(app, "match3_birdlets_TEXT");
    gui.bestPrefix = SceneText(app, "match3_best_TEXT");
    gui.newBestPrefix = SceneText(app, "match3_newBest_TEXT");
    return gui;
}

// Fills in the rest of the GUIManager's handles. The reward button calls the GUIManager, which
// knows the winnings, while replay and close go to the closer, which can reach the root above the
// game.
void BuildGameOverPanel(SceneObject& root, Application& app, GUIManager& gui, InstantiateMinigame& closer) {
    SceneObject& panel = UiRect(root, "GameOverPanel", {0, L::kBoardCentreY}, L::kPanelSize);
    AddImage(panel, PanelSprite(app, L::kPanelSize, 60));
    MakeLabel(panel, "Title", SceneText(app, "match3_gameOver_TEXT"), {0, 390}, {760, 110}, 72,
              TextAnchor::MiddleCenter, ShellColours::kTitle, FontStyle::Bold);
    MakeLabel(panel, "ScoreCaption", SceneText(app, "match3_yourScore_TEXT"), {0, 270}, {760, 70}, 44);
    gui.yourScoreTxt = &MakeLabel(panel, "YourScore", "0", {0, 190}, {760, 90}, 80, TextAnchor::MiddleCenter,
                                  ShellColours::kTitle, FontStyle::Bold);
    // Empty until GameOver writes the caption and number, as is the birdlets label below.
    gui.highScoreTxt = &MakeLabel(panel, "HighScore", "", {0, 90}, {760, 70}, 48);
    gui.coinAmmountWonTxt = &MakeLabel(panel, "Birdlets", "", {0, 0}, {760, 80}, 56, TextAnchor::MiddleCenter,
                                       ShellColours::kInk, FontStyle::Bold);
    Button& twice = MakePillButton(panel, "DoubleRewardButton", SceneText(app, "match3_doubleReward_TEXT"), {0, -130},
                                   L::kPanelButton, "UI/ButtonSky.png");
    twice.onClick.AddPersistentCall(gui, &GUIManager::DoubleReward);
    // The whole object is kept, not the Button, because GameOver shows or hides it according to
    // whether there is anything to double.
    gui.doubleRewardButton = &twice.object();
    Button& again = MakePillButton(panel, "PlayAgainButton", SceneText(app, "match3_playAgain_TEXT"), {0, -270},
                                   L::kPanelButton, "UI/ButtonMint.png");
    again.onClick.AddPersistentCall(closer, &InstantiateMinigame::PlayAgain);
    Button& close = MakePillButton(panel, "CloseButton", SceneText(app, "match3_close_TEXT"), {0, -400},
                                   L::kPanelButton, "UI/ButtonLilac.png");
    close.onClick.AddPersistentCall(closer, &InstantiateMinigame::DecideToDestroy);
    gui.gameOverPanel = &panel;
    // Hidden until GameOver switches it on; the handle stored above is how it gets there.
    panel.SetActive(false);
}

SceneObject& BuildTemplate(Application& app, SceneObject& eventHandler) {
    SceneObject& root = app.CreateTemplate("Match3");
    root.AddRect();
    RectTransform& rect = *root.rect();
    // Anchors on opposite corners with no extra size make the root fill its parent, whatever the
    // canvas measures.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    // Copies are switched on by whoever makes them, after naming them.
    root.SetActive(false);
    // Covers the care screen, so nothing under it takes a tap meant for the game.
    AddImage(UiStretch(root, "Background"), nullptr, {0.93f, 0.88f, 0.98f, 1});

    // The side is taken from the step, the scale and the column count alone, and also serves as
    // the height, which holds while kColumns and kRows are equal.
    const float boardSide = BoardManager::kTileStep * L::kBoardScale * L::kColumns;
    SceneObject& backdrop =
        UiRect(root, "BoardBackdrop", {0, L::kBoardCentreY}, Vec2{boardSide, boardSide} + L::kBackdropPadding);
    AddImage(backdrop, SlicedPackSprite(app, "UI/PanelSky.png", Vec2{boardSide, boardSide} + L::kBackdropPadding, 40));
    backdrop.AddComponent<BoardTouchArea>();

    SceneObject& board = app.CreateObject("Board", &root);
    const float cell = BoardManager::kTileStep * L::kBoardScale;
    // The board's origin is the centre of its lower left cell. With eight columns x is -4 + 0.5 =
    // -3.5 cells, so cells laid from there to the right end at +3.5 and the board is centred on
    // the backdrop.
    board.transform.localPosition = {-boardSide / 2 + cell / 2, L::kBoardCentreY - boardSide / 2 + cell / 2, 0};
    // Tiles keep working in small board units; this scale turns one step into the canvas size held
    // in cell above.
    board.transform.localScale = {L::kBoardScale, L::kBoardScale, 1};
    auto& manager = board.AddComponent<BoardManager>();
    manager.xSize = L::kColumns;
    manager.ySize = L::kRows;
    manager.tile = &MakeTileTemplate(app);
    // The picture files count from 1 but the list from 0, so "1.png" lands at index 0. Changing
    // kTileCount needs a matching set of pictures.
    for (int n = 1; n <= L::kTileCount; ++n)
        manager.characters.push_back(PackSprite(app, "Match3/Tiles/" + std::to_string(n) + ".png"));
    auto& placement = root.AddComponent<ChangeToScreenSize>();
    placement.boardManager = &board;

    // Its miniGame and placeToInstantiate stay unset: this one only closes and restarts, and finds
    // the root by climbing.
    auto& closer = root.AddComponent<InstantiateMinigame>();
    closer.audioSource = &eventHandler;
    GUIManager& gui = BuildHud(root, app);
    // GameOver destroys this object's children and leaves the board object itself in place.
    gui.tilesBoard = &board;
    Button& back = MakeIconButton(root, "CloseButton", "UI/Icons/Back.png", {-470, 865}, 130);
    // The same call as the panel's close button, so a player can leave in the middle of a game,
    // without the GameOver payment.
    back.onClick.AddPersistentCall(closer, &InstantiateMinigame::DecideToDestroy);
    BuildGameOverPanel(root, app, gui, closer);

    SceneObject& sounds = app.CreateObject("SFX", &root);
    // In the order of SFXManager::Clip.
    for (const char* clip : {"Sounds/Match3Select.wav", "Sounds/Match3Swap.wav", "Sounds/Match3Clear.wav"})
        AddPackSound(sounds, clip);
    sounds.AddComponent<SFXManager>();

    SceneObject& manager2 = UiStretch(root, "GameManager");
    auto& game = manager2.AddComponent<GameManager>();
    SceneObject& fader = UiStretch(manager2, "Fader");
    // The fader starts fully transparent, and its object is switched off below until something
    // needs it.
    game.faderImg = &AddImage(fader, nullptr, {0, 0, 0, 0});
    game.faderObj = &fader;
    fader.SetActive(false);
    return root;
}

}  // namespace

// The canvas has to be a root object: PlayAgain climbs to the topmost parent and looks for
// InstantiateMinigameAgain there.
Button& BuildMatch3(SceneObject& canvas, SceneObject& ui, SceneObject& eventHandler) {
    Application& app = canvas.app();
    SceneObject& miniGame = BuildTemplate(app, eventHandler);
    // Lives on the canvas, not in the template, because it must survive the destruction of the
    // copy it replaces.
    auto& again = canvas.AddComponent<InstantiateMinigameAgain>();
    again.miniGame = &miniGame;
    again.placeToInstantiate = &canvas;

    Button& open = MakeIconButton(ui, "Match3Button", "UI/Icons/Star.png", L::kOpenButton, L::kOpenButtonSize);
    // This opener sits on the care screen's button and has the template and place that the one
    // inside the game lacks.
    auto& opener = open.object().AddComponent<InstantiateMinigame>();
    opener.miniGame = &miniGame;
    opener.placeToInstantiate = &canvas;
    opener.audioSource = &eventHandler;
    open.onClick.AddPersistentCall(opener, &InstantiateMinigame::DecideToInstantiate);
    return open;
}

}  // namespace tw

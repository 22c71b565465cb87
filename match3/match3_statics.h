#pragma once
// The minigame's shared handles: the running game's board, score keeper, sounds and scene
// manager, and the tile waiting for its partner. Refs, so a closed game leaves them null.
#include "platform/core/ref.h"

namespace tw {

class BoardManager;
class GUIManager;
class SFXManager;
class GameManager;
class Tile;

struct Match3Statics {
    Ref<BoardManager> board;
    Ref<GUIManager> gui;
    Ref<SFXManager> sfx;
    Ref<GameManager> game;
    Ref<Tile> previousSelected;
};

}  // namespace tw

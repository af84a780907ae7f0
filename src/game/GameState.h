#pragma once

#include "game/DealFacts.h"
#include "game/Indexed.h"

#include <string>

namespace kebda {

class ComputerPlayer;

template <typename T>
using PerPlayer = Indexed<T, 1, 4>;
using HandRow = Indexed<int, 1, 8>;  // eight hand slots of card codes, 0 = played
using HandRows = PerPlayer<HandRow>;

struct PileRecord {
    int First = 0;  // card that opened the pile, 0 while empty
    int Count = 0;  // cards on the pile, 0..8
    int Next = 0;   // the one card the pile accepts next, 0 while empty
    int Spare = 0;  // unused, kept so the record has its full shape
    bool operator==(const PileRecord&) const = default;
};
using PileRecords = PerPlayer<PileRecord>;  // four piles, numbered like players

struct FanLayout {
    int Top, Left, Step;
    bool operator==(const FanLayout&) const = default;
};

struct TopLeft {
    int Top = 0;
    int Left = 0;
    bool operator==(const TopLeft&) const = default;
};

// Right and Bottom exclusive, client pixels.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const Rect&) const = default;
};

struct StartChoiceRecord {
    int Slot = 0;
    int MinTotal = 0;
    int TieKey = 0;
    bool operator==(const StartChoiceRecord&) const = default;
};

struct GoTableEntry {
    int Total = 0;
    int SuitScore = 0;
    int SuitHeld = 0;
    bool operator==(const GoTableEntry&) const = default;
};

// Where the picture frames stood at design time; they grow from these edges.
struct FrameGeometry {
    int Size = 0;       // width of PL1
    int Pl1Right = 0;   // Left + Width of PL1
    int Pl3Left = 0;
    int Pl2Bottom = 0;  // Top + Height of PL2
    int Pl2Left = 0;
    int Pl4Left = 0;
    bool operator==(const FrameGeometry&) const = default;
};

inline constexpr int NoStartCard = 128;        // StartCard before the deal's first card
inline constexpr int PaintOpeningPicture = 128;
inline constexpr int PaintTable = 1;
inline constexpr int PauseTurnOffset = 99;     // Turn 101..103: seat 2..4 moves after a pause

// Where each seat's hand fan is drawn; seat 1's cards are the hand images instead.
inline constexpr PerPlayer<FanLayout> HandLayout{{0, 0, 0}, {30, 578, 35}, {5, 135, 45}, {30, 12, 35}};

inline const std::string EmptyFrameHint = " Fénykép ";
inline const std::string NoPicture(50, ' ');  // a picture line meaning "no picture"

// All state of the running game. Value-initialised, every field is as at program start.
struct GameState {
    // The run.
    bool FirstDeal = true;
    int PaintMode = PaintOpeningPicture;
    std::string StartDir;
    std::string ScoreFileName;
    std::string HelpFileName;
    bool HelpFound = false;
    bool OpenCards = false;
    bool Flying = false;
    int DebugPlayer = 0;
    PerPlayer<std::string> PicturePaths;  // bytes as the score file holds them
    PerPlayer<bool> HasPicture;

    // Scores.
    PerPlayer<int> SavedScores;
    PerPlayer<int> Scores;
    PerPlayer<int> DealGains;

    // The deal.
    Indexed<int, 1, 32> Deck;
    HandRows Hands;
    PerPlayer<int> CardsLeft;
    HandRows PlayedCards;
    HandRows DealtHands;
    int StartCard = 0;
    int Starter = 0;
    int Turn = 0;
    bool GameOver = false;
    PileRecords Piles;
    int TargetPile = 0;
    bool HandsRevealed = false;
    Indexed<Rect, 2, 4> FanRects;
    DealFacts Deal;  // what the deal has come to so far, for the history

    // The auction and the computer players.
    PerPlayer<StartChoiceRecord> StartChoice;
    PerPlayer<int> StartPrice;
    int Buyer = 0;
    PerPlayer<Indexed<GoTableEntry, 1, 8>> GoTable;
    PileRecords TrialPiles;
    int ProbeCard = 0;
    int ProbeScore = 0;
    int ProbeHeld = 0;
    int LastMove = 0;
    // Who decides for each seat; whoever runs the table sets them before the first deal.
    PerPlayer<ComputerPlayer*> Players{};

    // Dragging.
    bool DragIdle = false;
    bool InDragOver = false;
    int PointerX = 0;
    int PointerY = 0;
    int DragOffsetX = 0;
    int DragOffsetY = 0;
    int DragLastX = 0;
    int DragLastY = 0;
    int DragSlot = 0;

    // Positions recorded at start-up.
    PerPlayer<TopLeft> PilePos;
    FrameGeometry Frames;
    bool operator==(const GameState&) const = default;
};

} // namespace kebda

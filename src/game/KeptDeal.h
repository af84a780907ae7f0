#pragma once

#include "game/GameState.h"
#include "game/WholeFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kebda {

// One thing that changed the deal: a tick of the turn timer, or what the human did.
struct KeptStep {
    enum class Kind : char {
        Tick = 'T',
        Pass = 'P',  // PASS or a computer's arrow: passes, declines or sells to the best bidder
        Buy = 'B',   // SL1
        Sell = 'S',  // an offer button: `a` is the buying seat
        Drop = 'D',  // the human's card of slot `b` dropped on pile `a`, taken or not
    };
    Kind What = Kind::Tick;
    int a = 0;
    int b = 0;
    bool operator==(const KeptStep&) const = default;
};

// A deal in progress as it can be played again exactly: how it was dealt, and every step
// since. The rules are deterministic, the computer players too, so replaying the steps on
// the same deal brings back the same table, auction, transfers and memo.
struct KeptDeal {
    // A scored deal is written in the first format, which every earlier version reads; only
    // a practice deal needs the second.
    static constexpr int Format = 2;
    // Only steps that change the table are kept, and a deal has few of those (a few dozen;
    // every four turns put a card down). A file with more was not written by a game.
    static constexpr std::size_t MaxSteps = 4000;
    // The most bytes a whole file can take: the steps, the fields and a score file's path.
    static constexpr std::size_t MaxBytes = MaxSteps * 5 + 8192;

    std::string ScoreFile;             // the score file it belongs to, by its absolute name
    PerPlayer<int> SavedScores{};      // that file's scores when the deal was dealt
    std::uint64_t Seed = 0;            // the shuffle's seed
    int StarterBefore = 0;             // Starter before the deal passed the start on
    std::string Level;                 // the computer players' level, as the history names it
    std::vector<KeptStep> Steps;
    bool Practice = false;             // played for practice: its settlement touches no scores
    bool operator==(const KeptDeal&) const = default;
};

std::string FormatKeptDeal(const KeptDeal& deal);

enum class KeptDealStatus { None, Read, Damaged, Newer, Unreadable };

struct KeptDealOutcome {
    KeptDealStatus Status = KeptDealStatus::None;
    KeptDeal Deal;  // when Read
    int Error = 0;  // the errno, when Unreadable
};

// What the file's bytes hold; Damaged for anything that is not a whole kept deal.
KeptDealOutcome ParseKeptDeal(std::string_view text);
// None when there is no file; Unreadable, with the reason, when it cannot be read as a plain
// file (no right to it, a folder, a pipe or a device, a loop of links); Damaged when it is
// bigger than any kept deal.
KeptDealOutcome ReadKeptDeal(const std::filesystem::path& path);
// Replaces the file whole, so a crash leaves the deal as it stood after a whole step.
WriteOutcome WriteKeptDeal(const std::filesystem::path& path, const KeptDeal& deal);

} // namespace kebda

#pragma once

#include "game/KeptDeal.h"

#include <filesystem>
#include <functional>
#include <optional>

// Keeps the deal in progress in a file of its own beside the score file, rewritten whole
// after every step, so that closing the window, a logout or a crash loses nothing: the next
// start plays the deal again up to where it stood. A settled or abandoned deal is no longer
// kept. A write that fails is reported (the deal goes on in memory) and tried again at the
// next step.
class DealKeeping {
public:
    using Failed = std::function<void(const kebda::WriteOutcome&)>;

    DealKeeping(std::filesystem::path file, Failed failed);

    const std::filesystem::path& File() const { return file_; }
    // The deal kept now, if any.
    const std::optional<kebda::KeptDeal>& Current() const { return deal_; }

    // A new deal, with no step yet.
    void Started(kebda::KeptDeal deal);
    // A deal brought back from the file goes on being kept.
    void Continued(kebda::KeptDeal deal) { deal_ = std::move(deal); }
    void Step(const kebda::KeptStep& step);
    // The deal is over (settled, or dropped for a new one): nothing is kept.
    void Ended();

    // Moves a kept deal that cannot be continued out of the way, beside it, under the first
    // free name of Kebda.deal.set-aside, Kebda.deal.set-aside-2, ...: an earlier one stays.
    struct SetAsideOutcome {
        std::filesystem::path Name;  // where it went; empty when it could not be moved
        int Error = 0;               // and then why
    };
    SetAsideOutcome SetAside();

    // Removes the temporary files that a stop while writing the kept deal or the scores left
    // in the folder: only the game's own names, and only files.
    static void RemoveStaleTemporaries(const std::filesystem::path& folder);

private:
    void Write();

    std::filesystem::path file_;
    Failed failed_;
    std::optional<kebda::KeptDeal> deal_;
};

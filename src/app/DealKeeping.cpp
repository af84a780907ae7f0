/*
 * Holds the deal in progress in memory and rewrites it whole to its file after each change through
 * WriteKeptDeal. Ended drops both the memory and the file. A failed write goes to the callback
 * while the memory copy stays, so the next Step writes everything again. SetAside and
 * RemoveStaleTemporaries only tidy the folder.
 */
#include "app/DealKeeping.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <regex>
#include <string>

DealKeeping::DealKeeping(std::filesystem::path file, Failed failed) : file_(std::move(file)), failed_(std::move(failed))
{
}

void DealKeeping::Started(kebda::KeptDeal deal)
{
    deal_ = std::move(deal);
    Write();
}

void DealKeeping::Step(const kebda::KeptStep& step)
{
    // Steps before a deal is started or continued are ignored.
    if (!deal_)
        return;
    deal_->Steps.push_back(step);
    Write();
}

void DealKeeping::Ended()
{
    deal_.reset();
    // A missing file is fine here, so errors are dropped.
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

DealKeeping::SetAsideOutcome DealKeeping::SetAside()
{
    constexpr int MostSetAside = 1000;
    for (int n = 1; n <= MostSetAside; ++n) {
        std::filesystem::path aside = file_;
        // With Kebda.deal, n = 1 gives Kebda.deal.set-aside and n = 2 Kebda.deal.set-aside-2.
        aside += n == 1 ? std::string(".set-aside") : ".set-aside-" + std::to_string(n);
        // RENAME_NOREPLACE fails with EEXIST instead of overwriting, so a taken name moves on to
        // the next n; any other error stops the search.
        if (renameat2(AT_FDCWD, file_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return {aside, 0};
        if (errno != EEXIST && errno != ENOTEMPTY)
            return {{}, errno};
    }
    // All 1000 names are taken.
    return {{}, EEXIST};
}

void DealKeeping::RemoveStaleTemporaries(const std::filesystem::path& folder)
{
    // As ReplaceWholeFile names them: the file's name, ".tmp-" and mkstemp's six characters.
    static const std::regex own(R"((Kebda\.deal|Kebda\.txt)\.tmp-[A-Za-z0-9]{6})");
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The whole name must match, and only regular files that are not links go.
        if (std::regex_match(name, own) && entry.is_regular_file(error) && !entry.is_symlink(error))
            std::filesystem::remove(entry.path(), error);
    }
}

void DealKeeping::Write()
{
    const kebda::WriteOutcome written = kebda::WriteKeptDeal(file_, *deal_);
    if (!written.Ok)
        failed_(written);
}

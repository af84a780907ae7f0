/*
 * Checks the kept-deal file: its text form through ParseKeptDeal and FormatKeptDeal, and the
 * version line that separates scored deals from practice ones. It also checks the caps on steps
 * and bytes, and how ReadKeptDeal and ReadScoreFile refuse paths that are not plain files.
 * KeptWithSteps builds a version 1 text holding a chosen number of tick steps.
 */
#include "game/KeptDeal.h"
#include "game/ScoreFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace kebda {
namespace {

namespace fs = std::filesystem;

std::string KeptWithSteps(std::size_t steps)
{
    // Each tick is appended as " T" after the word steps, and the end line closes the text.
    std::string text = "Kebda kept deal 1\nscore-file /s/Kebda.txt\nscores 100 100 100 100\nseed 7\nstarter 0\n"
                       "level klasszikus\nsteps";
    for (std::size_t i = 0; i < steps; ++i)
        text += " T";
    return text + "\nend\n";
}

TEST(KeptDealFile, ADealHoldsABoundedNumberOfSteps)
{
    // Exactly MaxSteps still reads; one step more makes the whole file Damaged.
    EXPECT_EQ(ParseKeptDeal(KeptWithSteps(KeptDeal::MaxSteps)).Status, KeptDealStatus::Read);
    EXPECT_EQ(ParseKeptDeal(KeptWithSteps(KeptDeal::MaxSteps + 1)).Status, KeptDealStatus::Damaged);
}

// A scored deal stays in the format every earlier version reads; a practice deal, which an
// earlier version would settle into the scores, is in one that it sets aside as newer.
TEST(KeptDealFile, OnlyAPracticeDealIsWrittenInTheNewerFormat)
{
    // A scored deal: score file, saved scores, seed 123, starter 2, level and one drop from slot 5
    // onto pile 3.
    KeptDeal deal{"/s/Kebda.txt", {100, 90, 80, 70}, 123, 2, "klasszikus", {{KeptStep::Kind::Drop, 3, 5}}};
    EXPECT_TRUE(FormatKeptDeal(deal).starts_with("Kebda kept deal 1\n"));
    EXPECT_EQ(ParseKeptDeal(FormatKeptDeal(deal)).Deal, deal);
    deal.Practice = true;
    const std::string practice = FormatKeptDeal(deal);
    EXPECT_TRUE(practice.starts_with("Kebda kept deal 2\n"));
    EXPECT_EQ(ParseKeptDeal(practice).Deal, deal);

    const struct {
        std::string text;
        KeptDealStatus status;
    } cases[] = {
        {"Kebda kept deal 1\n" + practice.substr(practice.find('\n') + 1), KeptDealStatus::Damaged},
        {"Kebda kept deal 2\n" + KeptWithSteps(1).substr(KeptWithSteps(1).find('\n') + 1), KeptDealStatus::Damaged},
        {"Kebda kept deal 3\n", KeptDealStatus::Newer},
        {"Kebda kept deal 0\n", KeptDealStatus::Damaged},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseKeptDeal(c.text).Status, c.status) << c.text;
}

// Names that are no plain file, or far too big, are refused at once, without waiting for a
// writer or reading without end: by the kept deal's reader and the score file's alike.
TEST(KeptDealFile, WhatIsNoPlainFileIsRefusedAtOnce)
{
    // Each process gets its own folder, removed first in case an earlier run left one behind.
    const fs::path folder = fs::temp_directory_path() / ("kebda-files-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const struct {
        const char* what;
        void (*make)(const fs::path&);
        KeptDealStatus kept;
        int error;
    } cases[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, KeptDealStatus::Unreadable,
         NotAPlainFile},
        {"a link to a device without end", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         KeptDealStatus::Unreadable, NotAPlainFile},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, KeptDealStatus::Unreadable, EISDIR},
        {"a loop of links",
         [](const fs::path& p) {
             // The relative targets resolve inside the folder: the name points at name.other, and
             // name.other points back at the name.
             fs::create_symlink(p.filename().string() + ".other", p);
             fs::create_symlink(p.filename(), p.string() + ".other");
         },
         KeptDealStatus::Unreadable, ELOOP},
        {"a file far too big",
         [](const fs::path& p) { std::ofstream(p) << std::string(KeptDeal::MaxBytes + 1, ' '); },
         KeptDealStatus::Damaged, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = folder / c.what;
        c.make(path);
        const KeptDealOutcome kept = ReadKeptDeal(path);
        EXPECT_EQ(kept.Status, c.kept);
        EXPECT_EQ(kept.Error, c.error);
        // The score file reader is tried only on paths the kept-deal reader could not open, and it
        // must give the same error code.
        if (c.kept == KeptDealStatus::Unreadable) {
            const ReadOutcome scores = ReadScoreFile(path);
            EXPECT_EQ(scores.Status, ReadStatus::Unreadable);
            EXPECT_EQ(scores.Code, c.error);
        }
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace kebda

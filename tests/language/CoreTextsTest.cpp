/*
 * Checks FromCore, which turns the Hungarian texts the game core builds into the current language.
 * In English each offer, result and fixed hint maps to its English form. In Hungarian every text
 * passes through unchanged. Any text not built exactly as the core builds it also passes
 * unchanged.
 */
#include "game/Auction.h"
#include "game/GameState.h"
#include "language/CoreTexts.h"
#include "language/Translation.h"

#include <gtest/gtest.h>

using language::FromCore;
using language::Language;

namespace {

class CoreTexts : public testing::Test {
protected:
    // The language is set globally, so each test ends back on Hungarian for the next one.
    void TearDown() override { language::Apply(Language::Hungarian); }
};

struct CoreCase {
    std::string hungarian;
    const char* english;
};

// The core's texts as it writes them, and what an English player reads instead.
const CoreCase Cases[] = {
    {" Megveszem a kezdést 7 pontért!", " I'll buy the start for 7 points!"},
    {" Megveszem a kezdést 1 pontért!", " I'll buy the start for 1 point!"},
    {" Eladom a kezdést 12 pontért!", " I'll sell the start for 12 points!"},
    {kebda::PassHint, " Pass..."},
    {" Gratulálok, nyertél 46 pontot!", " Congratulations, you won 46 points!"},
    {" Sajnálom, vesztettél 1 pontot!", " Sorry, you lost 1 point!"},
    {" Sajnálom, vesztettél 0 pontot!", " Sorry, you lost 0 points!"},
    {kebda::EmptyFrameHint, " Photo "},
};

} // namespace

TEST_F(CoreTexts, EnglishReplacesEveryFormOfTheCore)
{
    // English uses the singular for 1 and the plural for 0 and 12.
    language::Apply(Language::English);
    for (const CoreCase& c : Cases)
        EXPECT_EQ(FromCore(c.hungarian), QString::fromUtf8(c.english)) << c.hungarian;
}

TEST_F(CoreTexts, HungarianIsTheCoreTextItself)
{
    // Hungarian must hold both before English is ever applied and after switching back from it.
    for (const CoreCase& c : Cases)
        EXPECT_EQ(FromCore(c.hungarian), QString::fromStdString(c.hungarian));
    // Back from English, too.
    language::Apply(Language::English);
    language::Apply(Language::Hungarian);
    for (const CoreCase& c : Cases)
        EXPECT_EQ(FromCore(c.hungarian), QString::fromStdString(c.hungarian));
}

TEST_F(CoreTexts, TextNotMadeFromAFormPassesUnchanged)
{
    language::Apply(Language::English);
    // Each text here either differs from a core form, by how its number is written, a missing
    // number or an extra space, or comes from elsewhere.
    const std::string others[] = {
        "",
        "12 ",                                      // an offer's caption
        "/home/anna/Képek/nagymama.jpg",            // a picture's file name
        " Megveszem a kezdést  pontért!",           // no number
        " Megveszem a kezdést 07 pontért!",         // not as the core writes numbers
        " Megveszem a kezdést -3 pontért!",
        " Megveszem a kezdést 3 pontért! ",         // a space more
        " Passz... ",
        "Fénykép",
    };
    for (const std::string& text : others)
        EXPECT_EQ(FromCore(text), QString::fromStdString(text)) << text;
}

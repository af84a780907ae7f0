/*
 * Tests the score file code: ParseScoreLine's integer reading, and ReadScoreFile's split into four
 * score lines and four picture lines. It also checks how CreateScoreFile and WriteScoreFile write
 * CR LF lines, report failures and keep the old file, its mode and any symbolic links intact. File
 * tests run in a fresh temporary directory. Several finish by listing that directory to show no
 * temporary file was left behind.
 */
#include "game/ScoreFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace kebda {
namespace {

namespace fs = std::filesystem;

const std::string CrLf = "\r\n";

// Joins lines the way the score file stores them, each ending in CR LF.
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + CrLf;
    return text;
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file in binary mode, so line ends and 8-bit bytes come back unchanged.
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every byte a picture line can hold: all but CR, LF and the end-of-data mark 26.
std::string EveryLineByte()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n' && b != 26)
            bytes += static_cast<char>(b);
    return bytes;
}

// A scratch directory whose name holds a space, as user directories often do.
class ScoreFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the pattern's own buffer ends up
        // holding the new directory's name.
        std::string pattern = (fs::temp_directory_path() / "kebda score XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path File() const { return dir_ / "Kebda.txt"; }

    // Lists only the names directly inside the scratch directory, so an extra file left by a write
    // shows up.
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path dir_;
};

TEST(ParseScoreLineTest, ReadsDigitsUpToTheFirstInvalidCharacter)
{
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    // Only leading spaces are skipped. A sign may come before decimal digits, or a prefix of $, x,
    // X or 0x before hex digits, but not both. Reading stops at the first byte that is not a digit
    // or that would overflow int, and a number cut short this way loses its sign. So "2147483648"
    // reads 214748364, and "-2147483648x" also reads 214748364, because its unsigned value must
    // fit.
    const struct {
        const char* line;
        int value;
    } cases[] = {
        {"  100", 100},
        {"100", 100},
        {"+5", 5},
        {"  -12", -12},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {"12a", 12},
        {"-7x", 7},         // cut short: the sign is dropped
        {"-12 ", 12},       // a trailing space cuts it short too
        {"\t5", 0},         // only spaces are skipped
        {"1x2", 1},
        {"$1F", 31},
        {"x1f", 31},
        {"X10", 16},
        {"0x10", 16},
        {"0X7fffffff", Max},
        {"$FFFFFFFF", 0xFFFFFFF},  // the eighth digit would leave the range
        {"0x", 0},
        {"-$10", 0},        // a sign takes decimal digits only
        {"2147483647", Max},
        {"-2147483648", Min},
        {"2147483648", 214748364},
        {"-2147483649", 214748364},
        {"99999999999", 999999999},
        {"-2147483648x", 214748364},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseScoreLine(c.line), c.value) << '"' << c.line << '"';
}

TEST_F(ScoreFileTest, ReadsScoresAndPictureLines)
{
    // NoPicture is what a seat's picture takes when its line is absent.
    const std::string B = NoPicture;
    const std::string scores = Lines({"1", "2", "3", "4"});
    // Scores 1 to 4 followed by four picture lines, one of them NoPicture itself and one starting
    // with a space.
    const std::string eightLines = scores + Lines({"/a b.jpg", B, " C", "/d"});
    // CR, LF and CR LF each end a line, so LF followed by CR yields an empty line that scores 0.
    // Byte 26 ends the data wherever it falls. Missing lines leave score 0 and NoPicture, and
    // lines after the eighth are ignored.
    const struct {
        const char* name;
        std::string bytes;
        PerPlayer<int> scores;
        PerPlayer<std::string> pictures;
    } cases[] = {
        {"as created", Lines({"  100", "  100", "  100", "  100"}), {100, 100, 100, 100}, {B, B, B, B}},
        {"empty file", "", {0, 0, 0, 0}, {B, B, B, B}},
        {"two lines", Lines({"   50", "   60"}), {50, 60, 0, 0}, {B, B, B, B}},
        {"odd integers", Lines({"12a", "-7x", "$1F", ""}), {12, 7, 31, 0}, {B, B, B, B}},
        {"negative and long", Lines({"  -12", "123456", "1234567", "-1234567"}),
         {-12, 123456, 1234567, -1234567}, {B, B, B, B}},
        {"eight lines", eightLines, {1, 2, 3, 4}, {"/a b.jpg", B, " C", "/d"}},
        {"nine lines", eightLines + Lines({"/ninth"}), {1, 2, 3, 4}, {"/a b.jpg", B, " C", "/d"}},
        {"LF only", "1\n2\n3\n4\n/a\n/b\n", {1, 2, 3, 4}, {"/a", "/b", B, B}},
        {"CR only", "1\r2\r3\r4\r/a\r/b\r", {1, 2, 3, 4}, {"/a", "/b", B, B}},
        {"LF then CR ends two lines", "1\n\r2\r\n3\r\n", {1, 0, 2, 3}, {B, B, B, B}},
        {"byte 26 between lines", "1\r\n2\r\n\x1a" "3\r\n4\r\n/a\r\n", {1, 2, 0, 0}, {B, B, B, B}},
        {"byte 26 inside a line", scores + "/a\x1a/b\r\n/c\r\n", {1, 2, 3, 4}, {"/a", B, B, B}},
        {"no line end at the end", scores + "/a", {1, 2, 3, 4}, {"/a", B, B, B}},
        {"empty picture line", scores + Lines({"", "/b"}), {1, 2, 3, 4}, {"", "/b", B, B}},
        {"8-bit bytes", scores + Lines({"/k\xe9p.jpg"}), {1, 2, 3, 4}, {"/k\xe9p.jpg", B, B, B}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(File(), c.bytes);
        const ReadOutcome read = ReadScoreFile(File());
        ASSERT_EQ(read.Status, ReadStatus::Read) << read.Error;
        EXPECT_EQ(read.Contents.Scores, c.scores);
        EXPECT_EQ(read.Contents.PicturePaths, c.pictures);
    }
}

TEST_F(ScoreFileTest, TellsMissingFromUnreadable)
{
    // An absent file is Missing. A directory, or a path running through a regular file, is
    // Unreadable. Every status carries error text.
    fs::create_directory(dir_ / "a directory");
    WriteBytes(dir_ / "a file", "");
    const struct {
        fs::path path;
        ReadStatus status;
    } cases[] = {
        {File(), ReadStatus::Missing},
        {dir_ / "a directory", ReadStatus::Unreadable},
        {dir_ / "a file" / "Kebda.txt", ReadStatus::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ReadOutcome read = ReadScoreFile(c.path);
        EXPECT_EQ(read.Status, c.status);
        EXPECT_FALSE(read.Error.empty());
    }
}

TEST_F(ScoreFileTest, CreatesFourStartingScoresAndNothingElse)
{
    ASSERT_TRUE(CreateScoreFile(File()).Ok);
    // A new file holds only the four starting scores of 100, padded to five characters, with no
    // picture lines.
    EXPECT_EQ(ReadBytes(File()), Lines({"  100", "  100", "  100", "  100"}));
    EXPECT_EQ(Entries(), std::set<std::string>{"Kebda.txt"});
}

TEST_F(ScoreFileTest, WritesScoresRightAlignedAndPictureLinesByteForByte)
{
    const PerPlayer<std::string> pictures{NoPicture, (dir_ / "k\xe9p 1.jpg").string(), "", EveryLineByte()};
    // Scores are right-aligned in five characters, and wider ones such as 123456 or -99999 are
    // written whole. Picture lines follow byte for byte, including an empty one and every byte a
    // line may hold.
    const struct {
        PerPlayer<int> scores;
        std::string scoreLines;
    } cases[] = {
        {{100, 5, -12, 123456}, Lines({"  100", "    5", "  -12", "123456"})},
        {{1234567, -1234, -99999, 0}, Lines({"1234567", "-1234", "-99999", "    0"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scoreLines);
        ASSERT_TRUE(WriteScoreFile(File(), c.scores, pictures).Ok);
        EXPECT_EQ(ReadBytes(File()), c.scoreLines + Lines({pictures[1], pictures[2], pictures[3], pictures[4]}));

        const ReadOutcome read = ReadScoreFile(File());
        EXPECT_EQ(read.Contents.Scores, c.scores);
        EXPECT_EQ(read.Contents.PicturePaths, pictures);
    }
    EXPECT_EQ(Entries(), std::set<std::string>{"Kebda.txt"});
}

TEST_F(ScoreFileTest, RewriteDropsLinesAfterTheEighth)
{
    const std::string eightLines = Lines({"1", "2", "3", "4", "/a", "/b", "/c", "/d"});
    WriteBytes(File(), eightLines + Lines({"/ninth"}));
    const ScoreFileContents read = ReadScoreFile(File()).Contents;
    ASSERT_TRUE(WriteScoreFile(File(), read.Scores, read.PicturePaths).Ok);
    // Only eight lines are written back, and the scores are re-padded, so "1" becomes "    1".
    EXPECT_EQ(ReadBytes(File()), Lines({"    1", "    2", "    3", "    4", "/a", "/b", "/c", "/d"}));
}

TEST_F(ScoreFileTest, FailedWriteLeavesNoTemporaryFile)
{
    fs::create_directory(dir_ / "a directory");
    WriteBytes(dir_ / "a file", "kept");
    const PerPlayer<int> scores{1, 2, 3, 4};
    const PerPlayer<std::string> pictures{NoPicture, NoPicture, NoPicture, NoPicture};
    // The targets are a directory in place of the file, a missing parent and a regular file used
    // as a directory. Both calls must fail with error text and leave every entry, the directory's
    // emptiness and the file's bytes as they were.
    const fs::path targets[] = {
        dir_ / "a directory",
        dir_ / "no such directory" / "Kebda.txt",
        dir_ / "a file" / "Kebda.txt",
    };
    const std::set<std::string> before = Entries();
    for (const fs::path& target : targets) {
        SCOPED_TRACE(target);
        const WriteOutcome created = CreateScoreFile(target);
        const WriteOutcome written = WriteScoreFile(target, scores, pictures);
        EXPECT_FALSE(created.Ok);
        EXPECT_FALSE(created.Error.empty());
        EXPECT_FALSE(written.Ok);
        EXPECT_FALSE(written.Error.empty());
    }
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(fs::is_empty(dir_ / "a directory"));
    EXPECT_EQ(ReadBytes(dir_ / "a file"), "kept");
}

// A file-size limit makes writes fail as a full disk does, even for root.
TEST_F(ScoreFileTest, FullDiskKeepsTheOldFileWhole)
{
    const std::string old = Lines({"   42", "   43", "   44", "   45"});
    WriteBytes(File(), old);
    // The old file is 28 bytes, under the 64-byte limit set next. The new one would be over 600
    // bytes with these 300-byte picture lines, so the write must fail part way.
    const PerPlayer<std::string> longPictures{std::string(300, 'a'), std::string(300, 'b'), "", ""};

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64;
    // SIGXFSZ is ignored so that passing the limit makes the write call fail instead of ending the
    // test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const WriteOutcome written = WriteScoreFile(File(), {1, 2, 3, 4}, longPictures);
    // The limit and the handler are restored before the checks below run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written.Ok);
    EXPECT_FALSE(written.Error.empty());
    EXPECT_EQ(ReadBytes(File()), old);
    EXPECT_EQ(Entries(), std::set<std::string>{"Kebda.txt"});
}

TEST_F(ScoreFileTest, KeepsTheFileModeAcrossRewrites)
{
    // With umask 022 a new file must come out as 0644, and the old mask is restored straight
    // after.
    const mode_t savedMask = umask(022);
    ASSERT_TRUE(CreateScoreFile(File()).Ok);
    umask(savedMask);
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms(0644));

    // A mode the user changed must survive a rewrite.
    fs::permissions(File(), fs::perms(0640));
    ASSERT_TRUE(WriteScoreFile(File(), {1, 2, 3, 4}, {NoPicture, NoPicture, NoPicture, NoPicture}).Ok);
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms(0640));
}

TEST_F(ScoreFileTest, SavesThroughASymbolicLinkAndKeepsTheLink)
{
    const std::string saved = Lines({"    1", "    2", "    3", "    4", NoPicture, NoPicture, NoPicture, NoPicture});
    fs::create_directory(dir_ / "synced");
    const fs::path target = dir_ / "synced" / "scores.txt";
    const struct {
        const char* name;
        std::vector<std::pair<fs::path, fs::path>> links;  // link, what it points at
        bool targetExists;
    } cases[] = {
        {"absolute link", {{File(), target}}, true},
        {"relative link", {{File(), "synced/scores.txt"}}, true},
        {"chain of links", {{File(), "middle"}, {dir_ / "middle", target}}, true},
        {"dangling link", {{File(), target}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The target is removed before each case, so the dangling case starts with nothing there
        // and the other cases start from "old".
        fs::remove(target);
        if (c.targetExists)
            WriteBytes(target, "old");
        for (const auto& [link, pointsAt] : c.links)
            fs::create_symlink(pointsAt, link);

        // Writing through File() must land in the final target of the chain, even when that target
        // does not exist yet, and must leave each link a link.
        ASSERT_TRUE(WriteScoreFile(File(), {1, 2, 3, 4}, {NoPicture, NoPicture, NoPicture, NoPicture}).Ok);
        for (const auto& link : c.links)
            EXPECT_TRUE(fs::is_symlink(link.first));
        EXPECT_EQ(ReadBytes(target), saved);
        EXPECT_EQ(ReadScoreFile(File()).Contents.Scores, (PerPlayer<int>{1, 2, 3, 4}));
        // No temporary file is left beside the link or the target.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "synced"), {}), 1);
        // Removing the links lets the next case create them again and leaves only synced in the
        // directory.
        for (const auto& link : c.links)
            fs::remove(link.first);
        EXPECT_EQ(Entries(), std::set<std::string>{"synced"});
    }
}

TEST_F(ScoreFileTest, ALoopOfLinksIsReportedAndLeftAlone)
{
    // File() is made a link to its own name, a loop no path resolution can end. The write must
    // fail and leave the link in place with nothing beside it.
    fs::create_symlink("Kebda.txt", File());
    const WriteOutcome written = WriteScoreFile(File(), {1, 2, 3, 4}, {NoPicture, NoPicture, NoPicture, NoPicture});
    EXPECT_FALSE(written.Ok);
    EXPECT_FALSE(written.Error.empty());
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(Entries(), std::set<std::string>{"Kebda.txt"});
}

// A picture name is stored only when the file gives it back unchanged.
TEST_F(ScoreFileTest, PictureNamesThatFitReadBackUnchanged)
{
    // Names that fit include 8-bit bytes and a trailing space. Empty names, names with a leading
    // space, and names holding CR, LF, byte 26 or NUL do not fit.
    const struct {
        std::string name;
        bool fits;
    } cases[] = {
        {"/home/ana/k\xc3\xa9p.jpg", true},
        {"/home/ana/my pictures/a.jpg ", true},
        {"/tmp/\x7f\xff\x01.gif", true},
        {"", false},
        {" /home/ana/a.jpg", false},
        {"/home/ana/a\rb.jpg", false},
        {"/home/ana/a\nb.jpg", false},
        {"/home/ana/a\x1a" "b.jpg", false},
        {std::string("/home/ana/a\0b.jpg", 16), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        EXPECT_EQ(PictureNameFits(c.name), c.fits);
        const PerPlayer<std::string> pictures{c.name, "/b.jpg", "/c.jpg", "/d.jpg"};
        // Every name is written whether or not PictureNameFits accepts it, so the read-back shows
        // what happens to names that do not fit.
        ASSERT_TRUE(WriteScoreFile(File(), {1, 2, 3, 4}, pictures).Ok);
        const PerPlayer<std::string> read = ReadScoreFile(File()).Contents.PicturePaths;
        // A name that fits reads back whole and leaves the other seats alone.
        if (c.fits) {
            EXPECT_EQ(read, pictures);
        }
        // Byte 26 shows why the rest must be refused: it cuts the file short.
        if (c.name.find('\x1a') != std::string::npos) {
            EXPECT_NE(read, pictures);
        }
    }
}

} // namespace
} // namespace kebda

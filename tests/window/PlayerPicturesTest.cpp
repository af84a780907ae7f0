/*
 * Checks how player pictures are decoded, fitted to their seat frames and chosen, with every
 * picture made in memory by the helpers at the top: BMP through Qt, GIF by hand, JPEG through
 * libjpeg, some with headers rewritten to claim another size. Rules that need no window (frame
 * fitting, kind by extension, the JPEG decoder) are tested directly. The PicturesWindow fixture
 * then drives the loaders, view::LoadPicture and view::PictureClick on a started form, writing
 * files under the fixture's directory and reading the score file back. DialogCanceller lets tests
 * that open the picture dialog finish by rejecting it.
 */
#include "WindowFixture.h"

#include "game/ScoreFile.h"
#include "view/JpegDecoder.h"
#include "view/PictureFile.h"
#include "view/PictureWindow.h"
#include "view/PlayerPictures.h"
#include "view/TableColors.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

using view::Box;
using view::PictureKind;

namespace {

// ---- Pictures made on the spot -------------------------------------------------------------

std::string BmpBytes(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // Qt saves the BMP into memory through a QBuffer; the result starts with the 14-byte file
    // header, so BmpClaiming finds the width at offset 18 and the height at 22.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return data.toStdString();
}

// Writes value little-endian, as BMP header fields are stored; there is no bounds check, so at + 4
// must not pass the end of bytes.
void PutUint32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// A BMP whose header claims another size than its pixels have.
std::string BmpClaiming(int width, int height)
{
    // The pixel data stays that of a 4 × 4 picture and only the two header fields change, so a
    // claimed 60000 × 60000 has almost nothing behind it.
    std::string bytes = BmpBytes({4, 4}, Qt::red);
    PutUint32(bytes, 18, static_cast<std::uint32_t>(width));
    PutUint32(bytes, 22, static_cast<std::uint32_t>(height));
    return bytes;
}

// Qt reads GIF but does not write it. Every pixel has colour index 0; a clear code after each
// two pixels keeps the LZW codes three bits wide, so no real compressor is needed.
std::string GifBytes(int width, int height, QColor colour, bool transparent = false)
{
    std::string gif = "GIF89a";
    auto word = [&gif](int v) {
        gif += static_cast<char>(v & 0xff);
        gif += static_cast<char>(v >> 8);
    };
    // The logical screen size, two bytes each, low byte first.
    word(width);
    word(height);
    gif += "\xF1";  // a global table of four colours
    // Background colour index and pixel aspect ratio, both zero.
    gif += std::string(2, '\0');
    gif += static_cast<char>(colour.red());
    gif += static_cast<char>(colour.green());
    gif += static_cast<char>(colour.blue());
    // The other three table entries, three bytes each, stay black; only index 0 is ever used.
    gif += std::string(9, '\0');
    if (transparent)
        gif += std::string("\x21\xF9\x04\x01\x00\x00\x00\x00", 8);  // index 0 is see-through
    // Image descriptor: placed at 0,0 with the screen's size; the packed byte 0 after it means no
    // local colour table and no interlacing.
    gif += '\x2C';
    word(0);
    word(0);
    word(width);
    word(height);
    gif += '\0';
    gif += '\x02';  // LZW minimum code size

    std::string data;
    std::uint32_t bits = 0;
    int bitCount = 0;
    // Packs each three-bit code least significant bit first, as GIF's LZW stream is read, moving
    // every full byte into data.
    auto code = [&](std::uint32_t c) {
        bits |= c << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            data += static_cast<char>(bits & 0xff);
            bits >>= 8;
            bitCount -= 8;
        }
    };
    // With a minimum code size of 2, codes 0 to 3 are colours, 4 clears and 5 ends. For 30 × 20,
    // 600 pixels give 300 clears, 600 pixel codes and one end: 901 codes or 2703 bits, 338 bytes
    // once the last partial byte is added. With a height of 0 only the end code is written.
    constexpr std::uint32_t Clear = 4, End = 5;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (pixel % 2 == 0)
            code(Clear);
        code(0);
    }
    code(End);
    // Flushes the remaining bits, padded with zeros, as the final byte.
    if (bitCount > 0)
        data += static_cast<char>(bits & 0xff);
    // Data sub-blocks hold at most 255 bytes, each led by its length: the 338 bytes above become
    // blocks of 255 and 83.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::string block = data.substr(at, 255);
        gif += static_cast<char>(block.size());
        gif += block;
    }
    // A zero-length block closes the image data and 0x3B ends the file.
    gif += '\0';
    gif += '\x3B';
    return gif;
}

// Describes a flat JPEG for JpegBytes: every pixel repeats Pixel, whose length sets the number of
// input components.
struct JpegRecipe {
    int Width = 16;
    int Height = 16;
    J_COLOR_SPACE Input = JCS_RGB;
    std::vector<JSAMPLE> Pixel{255, 0, 0};  // every pixel alike, one sample per component
    J_COLOR_SPACE Stored = JCS_UNKNOWN;     // libjpeg's choice for Input
    bool Progressive = false;
    // When not empty, this script is given to libjpeg in place of any set by Progressive.
    std::vector<jpeg_scan_info> Scans;      // a scan script of one's own
};

std::string JpegBytes(const JpegRecipe& recipe)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(recipe.Width);
    info.image_height = static_cast<JDIMENSION>(recipe.Height);
    info.input_components = static_cast<int>(recipe.Pixel.size());
    // in_color_space and input_components must be set before jpeg_set_defaults, which picks the
    // stored colour space and tables from them; jpeg_set_colorspace and the scan settings come
    // after it, or the defaults would overwrite them.
    info.in_color_space = recipe.Input;
    jpeg_set_defaults(&info);
    if (recipe.Stored != JCS_UNKNOWN)
        jpeg_set_colorspace(&info, recipe.Stored);
    if (recipe.Progressive)
        jpeg_simple_progression(&info);
    if (!recipe.Scans.empty()) {
        // libjpeg keeps only this pointer, so the vector must not change until compression ends;
        // the recipe is held by reference for the whole call.
        info.scan_info = recipe.Scans.data();
        info.num_scans = static_cast<int>(recipe.Scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    // One row serves every scanline since all pixels are alike.
    std::vector<JSAMPLE> row;
    for (int x = 0; x < recipe.Width; ++x)
        row.insert(row.end(), recipe.Pixel.begin(), recipe.Pixel.end());
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the compressor is destroyed and the buffer that
    // jpeg_mem_dest allocated is freed.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

JpegRecipe Samples(J_COLOR_SPACE input, std::vector<JSAMPLE> pixel, J_COLOR_SPACE stored = JCS_UNKNOWN)
{
    JpegRecipe recipe;
    recipe.Input = input;
    recipe.Pixel = std::move(pixel);
    recipe.Stored = stored;
    return recipe;
}

std::string JpegBytes(int width, int height)
{
    // A red RGB baseline picture of the given size, from the recipe's defaults.
    JpegRecipe recipe;
    recipe.Width = width;
    recipe.Height = height;
    return JpegBytes(recipe);
}

// Where the entropy-coded data of the first scan begins.
std::size_t ScanDataStart(const std::string& jpeg)
{
    // Assumes the picture has a start-of-scan marker. Its length field is big-endian and counts
    // its own two bytes but not the marker, hence the extra 2.
    const std::size_t sos = jpeg.find("\xFF\xDA");
    const auto byte = [&jpeg](std::size_t at) { return static_cast<unsigned char>(jpeg[at]); };
    const std::size_t length = (byte(sos + 2) << 8) | byte(sos + 3);
    return sos + 2 + length;
}

std::string JpegClaiming(int width, int height)
{
    // Baseline compression from jpeg_set_defaults writes an SOF0 frame header: marker, two-byte
    // length, one-byte precision, then height and width, big-endian, at sof + 5 to sof + 8. The
    // scan data still holds a 16 × 16 picture.
    std::string bytes = JpegBytes(16, 16);
    const std::size_t sof = bytes.find("\xFF\xC0");
    bytes[sof + 5] = static_cast<char>(height >> 8);
    bytes[sof + 6] = static_cast<char>(height & 0xff);
    bytes[sof + 7] = static_cast<char>(width >> 8);
    bytes[sof + 8] = static_cast<char>(width & 0xff);
    return bytes;
}

void WriteBytes(const QString& name, const std::string& bytes)
{
    // Creates any parent folders first, since several tests use nested names.
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    // ASSERT_TRUE returns only from this function: the calling test keeps running after the
    // failure is recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

view::JpegPicture Decode(const std::string& bytes, int minSide = 200)
{
    // view::DecodeJpeg reads from a C FILE, so the bytes go through a real file in a temporary
    // directory, removed on return after the file is closed. minSide defaults to 200, the value
    // the frames ask for in the tests below.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("p.jpg"));
    WriteBytes(name, bytes);
    std::FILE* file = std::fopen(QFile::encodeName(name).constData(), "rb");
    view::JpegPicture picture = view::DecodeJpeg(file, minSide);
    std::fclose(file);
    return picture;
}

// A stored name as the dialog and the hints show it.
QString NameOf(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

int Distance(QColor a, QColor b)
{
    // The largest difference in any one channel; the tests accept up to 8 to allow for JPEG's
    // lossy coding.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

std::string Printed(QColor c)
{
    return "(" + std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue()) + ")";
}

// ---- Rules without a window ------------------------------------------------------------------

// The frames as they stand at design: PL1 245,261; PL2 524,118; PL3 344,76; PL4 66,118; 40 × 40.
constexpr kebda::FrameGeometry DesignFrames{40, 285, 344, 158, 524, 66};
// Index 0 is unused so a seat number indexes it directly, as the rect tables below do.
constexpr int DesignTop[] = {0, 261, 118, 76, 118};

TEST(PictureFitting, FrameFollowsThePictureFromItsSeatsFixedEdge)
{
    struct Case {
        int seat, pictureWidth, pictureHeight;
        int width, height, left, top;
    };
    // Seats 1 and 3 keep a height of 40 and scale the width: 300 × 200 gives 40 × 300 / 200 = 60.
    // Seat 1 keeps its right edge at 285 = 245 + 40, so its left becomes 225; seat 3 keeps its
    // left edge at 344. Seats 2 and 4 take a width of 50 and keep their bottom at 158 = 118 + 40:
    // a height of 50 × 200 / 300 = 33 puts the top at 125, and their left moves 4 to 520 and 62.
    const Case cases[] = {
        {1, 300, 200, 60, 40, 225, 261}, {3, 300, 200, 60, 40, 344, 76}, {2, 300, 200, 50, 33, 520, 125},
        {4, 300, 200, 50, 33, 62, 125},  {1, 123, 123, 40, 40, 245, 261},
        {1, 100, 300, 13, 40, 272, 261},  // divisions drop the remainder: 40 × 100 / 300
        {2, 200, 300, 50, 75, 520, 83},   // a tall picture grows upward from the bottom edge
    };
    for (const Case& c : cases) {
        Box box;
        box.Width = c.pictureWidth;
        box.Height = c.pictureHeight;
        // Each case starts from a fresh Box, so only the picture's own width and height go in.
        view::AdjustImage(box, c.seat, DesignFrames, DesignTop[c.seat]);
        const std::string where = "seat " + std::to_string(c.seat) + ", " + std::to_string(c.pictureWidth) + " x " +
                                  std::to_string(c.pictureHeight);
        EXPECT_EQ(box.Width, c.width) << where;
        EXPECT_EQ(box.Height, c.height) << where;
        EXPECT_EQ(box.Left, c.left) << where;
        EXPECT_EQ(box.Top, c.top) << where;
    }
}

TEST(PictureKindOf, ExtensionOfTheFileNameItselfInAnyCase)
{
    // The kind comes only from the extension of the last path component, in any letter case: dots
    // in folder names never count, and .jpg.txt, .jpgx, .png, no extension and the empty name give
    // None.
    const std::pair<const char*, PictureKind> cases[] = {
        {"/home/anna/Pics/photo.jpg", PictureKind::Jpeg},
        {"/home/anna/Pics/photo.Jpg", PictureKind::Jpeg},
        {"/home/anna/Pics/photo.JPG", PictureKind::Jpeg},
        {"/home/anna/Pics/photo.jpeg", PictureKind::Jpeg},
        {"/home/anna/Pics/photo.JPEG", PictureKind::Jpeg},
        {"/home/anna/Pics/photo.bmp", PictureKind::Bmp},
        {"/home/anna/Pics/photo.GIF", PictureKind::Gif},
        {"/home/john.smith/Pictures/a.jpg", PictureKind::Jpeg},
        {"/home/anna/.local/x.gif", PictureKind::Gif},
        {"/home/anna/My.Pics/photo.bmp", PictureKind::Bmp},
        {"/home/anna/Pics/photo.jpg.txt", PictureKind::None},
        {"/home/anna/Pics/photo", PictureKind::None},
        {"/home/anna/Pics.jpg/photo", PictureKind::None},
        {"/home/anna/Pics/photo.png", PictureKind::None},
        {"/home/anna/Pics/photo.jpgx", PictureKind::None},
        {"", PictureKind::None},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(view::PictureKindOf(name), kind) << name;
}

// ---- The JPEG decoder ------------------------------------------------------------------------

TEST(JpegDecoder, LargePhotoIsDecodedReducedButKeepsItsOwnSize)
{
    // At 1/8, 2400 × 1600 decodes to 300 × 200, whose smaller side equals minSide; FileSize still
    // reports the size in the header.
    const view::JpegPicture picture = Decode(JpegBytes(2400, 1600), 200);
    ASSERT_FALSE(picture.Image.isNull()) << picture.Error;
    EXPECT_EQ(picture.FileSize, QSize(2400, 1600));
    EXPECT_EQ(picture.Image.size(), QSize(300, 200));
}

TEST(JpegDecoder, SmallPictureIsNotReduced)
{
    // A smaller side of 100 is already under 200, so the picture is decoded at full size.
    const view::JpegPicture picture = Decode(JpegBytes(150, 100), 200);
    EXPECT_EQ(picture.Image.size(), QSize(150, 100));
}

TEST(JpegDecoder, ColourSpacesComeOutAsRgb)
{
    struct Case {
        const char* name;
        JpegRecipe recipe;
        QColor expected;
    };
    // The default red picture, written with libjpeg's simple progressive script.
    JpegRecipe progressive;
    progressive.Progressive = true;
    // Adobe's CMYK files, which libjpeg writes too, hold the inks inverted: this is pure cyan.
    const std::vector<JSAMPLE> cyan{0, 255, 255, 255};
    const Case cases[] = {
        {"grey", Samples(JCS_GRAYSCALE, {200}), QColor(200, 200, 200)},
        {"colour", JpegRecipe(), QColor(255, 0, 0)},
        {"progressive", progressive, QColor(255, 0, 0)},
        {"cmyk", Samples(JCS_CMYK, cyan), QColor(0, 255, 255)},
        {"ycck", Samples(JCS_CMYK, cyan, JCS_YCCK), QColor(0, 255, 255)},
    };
    for (const Case& c : cases) {
        const view::JpegPicture picture = Decode(JpegBytes(c.recipe));
        ASSERT_FALSE(picture.Image.isNull()) << c.name << ": " << picture.Error;
        // The picture is 16 × 16, so (8, 8) lies inside it; a flat colour survives JPEG within the
        // tolerance of 8.
        const QColor middle = picture.Image.pixelColor(8, 8);
        EXPECT_LE(Distance(middle, c.expected), 8) << c.name << " gave " << Printed(middle);
    }
}

// A file cut short shows the rows that arrived; libjpeg greys the rest.
TEST(JpegDecoder, TruncatedFileShowsWhatArrived)
{
    const std::string whole = JpegBytes(320, 320);
    const std::size_t data = ScanDataStart(whole);
    // Keeps every header and the first half of the entropy-coded data, so only the upper rows can
    // be decoded.
    const view::JpegPicture picture = Decode(whole.substr(0, data + (whole.size() - data) / 2));
    ASSERT_FALSE(picture.Image.isNull()) << picture.Error;
    EXPECT_EQ(picture.Image.size(), QSize(320, 320));
    EXPECT_LE(Distance(picture.Image.pixelColor(0, 0), Qt::red), 8);
    EXPECT_LE(Distance(picture.Image.pixelColor(0, 319), QColor(128, 128, 128)), 8);
}

TEST(JpegDecoder, FileEndingBeforeItsPictureDataIsRefused)
{
    const std::string whole = JpegBytes(320, 320);
    // Cut once where the scan data would begin and once before the start-of-scan marker: either
    // way no picture data arrives at all.
    EXPECT_TRUE(Decode(whole.substr(0, ScanDataStart(whole))).Image.isNull());
    EXPECT_TRUE(Decode(whole.substr(0, whole.find("\xFF\xDA"))).Image.isNull());
}

// A header claiming 3.6 gigapixels before a few hundred bytes of data: nothing worth showing,
// and no time spent greying 56 million pixels at 1/8.
TEST(JpegDecoder, HugeHeaderWithoutDataIsRefusedAtOnce)
{
    QElapsedTimer clock;
    clock.start();
    const view::JpegPicture picture = Decode(JpegClaiming(60000, 60000));
    EXPECT_TRUE(picture.Image.isNull());
    EXPECT_EQ(picture.FileSize, QSize(60000, 60000));
    EXPECT_NE(picture.Error.find("ends before"), std::string::npos) << picture.Error;
    // The refusal has to come before any pixel work, well under a second.
    EXPECT_LT(clock.elapsed(), 1000);
}

// A phone photo above the limit: cheap to make, since one flat grey compresses to little.
TEST(JpegDecoder, PhotoAboveTheLimitIsDecodedAtAScaleThatFits)
{
    JpegRecipe recipe = Samples(JCS_GRAYSCALE, {90});
    recipe.Width = 10240;
    recipe.Height = 9800;
    // Guards the case: 10240 × 9800 is 100,352,000 pixels, which must be above view::MaxJpegPixels
    // for the test to mean anything.
    ASSERT_GT(static_cast<long long>(recipe.Width) * recipe.Height, view::MaxJpegPixels);
    const std::string bytes = JpegBytes(recipe);
    const struct {
        int minSide;
        QSize decoded;
    } cases[] = {
        {200, QSize(1280, 1225)},   // as the frames ask: 1/8
        {9800, QSize(5120, 4900)},  // asking for full size still gets no more than the limit: 1/2
    };
    for (const auto& c : cases) {
        // At 1/8 the picture is 1280 × 1225; at 1/2 it is 5120 × 4900, a quarter of the full pixel
        // count.
        const view::JpegPicture picture = Decode(bytes, c.minSide);
        ASSERT_FALSE(picture.Image.isNull()) << c.minSide << ": " << picture.Error;
        EXPECT_EQ(picture.FileSize, QSize(10240, 9800));
        EXPECT_EQ(picture.Image.size(), c.decoded) << c.minSide;
        EXPECT_LE(Distance(picture.Image.pixelColor(100, 100), QColor(90, 90, 90)), 8);
    }
}

TEST(JpegDecoder, EndlessProgressiveScansAreRefused)
{
    // 127 valid scans of a grey picture: the DC, then each AC coefficient in two halves.
    JpegRecipe recipe = Samples(JCS_GRAYSCALE, {90});
    // One DC scan, then for each of the 63 AC coefficients a first pass at Al 1 and a refinement
    // at Ah 1 and Al 0: 1 + 63 + 63 = 127 scans, each one legal on its own.
    recipe.Scans.push_back({1, {0}, 0, 0, 0, 0});
    for (int ah = 0; ah <= 1; ++ah) {
        for (int k = 1; k <= 63; ++k)
            recipe.Scans.push_back({1, {0}, k, k, ah, 1 - ah});
    }
    const view::JpegPicture picture = Decode(JpegBytes(recipe));
    EXPECT_TRUE(picture.Image.isNull());
    EXPECT_NE(picture.Error.find("scans"), std::string::npos) << picture.Error;
}

// ---- Through the window ----------------------------------------------------------------------

const QRect DesignPlace[] = {{}, {245, 261, 40, 40}, {524, 118, 40, 40}, {344, 76, 40, 40}, {66, 118, 40, 40}};
// Where a 3:2 picture lands in each seat; any picture of that ratio, such as 30 × 20, gets the
// same place.
const QRect PlaceFor300x200[] = {{}, {225, 261, 60, 40}, {520, 125, 50, 33}, {344, 76, 60, 40}, {62, 125, 50, 33}};

// A started window whose pictures live in its own directory.
class PicturesWindow : public WindowFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first; Open then starts the form, and a form that did not
        // initialize stops the test.
        WindowFixture::SetUp();
        Open();
        ASSERT_TRUE(form->Initialized());
    }

    // Writes a file under the test's directory; returns its full name as the score file keeps it.
    std::string Make(const QString& name, const std::string& bytes)
    {
        const QString full = dir.filePath(name);
        WriteBytes(full, bytes);
        // The returned bytes are the name as QFile::encodeName gives it, the form the tests store
        // in PicturePaths.
        return QFile::encodeName(full).toStdString();
    }

    // The same encoded name for a file that is never written.
    std::string Missing(const QString& name) { return QFile::encodeName(dir.filePath(name)).toStdString(); }

    TForm1& Form() { return *form; }
    toolkit::ImageControl& Frame(int seat) { return *form->PictureFrame(seat); }
    // A seat shows the placeholder when its frame holds the same picture as UresKep.
    bool ShowsPlaceholder(int seat) { return Frame(seat).Picture() == form->UresKep->Picture(); }

    kebda::PerPlayer<std::string> SavedPicturePaths()
    {
        // Reads the score file back from disk, so a test sees what was saved rather than what the
        // form holds.
        return kebda::ReadScoreFile(ScoreFile()).Contents.PicturePaths;
    }
};

// The picture-open dialog cannot be clicked here: this turns it down as soon as it is up.
class DialogCanceller {
public:
    // A modal dialog runs its own event loop, so this timer still fires while PictureClick waits;
    // every 20 ms it rejects whatever modal dialog is active and counts it. The canceller must
    // exist before the click and outlive it.
    DialogCanceller()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++Cancelled;
                dialog->reject();
            }
        });
        timer_.start(20);
    }
    int Cancelled = 0;

private:
    QTimer timer_;
};

using Loader = bool (*)(view::PictureWindow&, toolkit::ImageControl&, const std::string&, int);

TEST_F(PicturesWindow, LoadersShowDecodablePicturesOnly)
{
    struct Case {
        const char* name;
        std::string bytes;
        Loader load;
        bool shown;
        QColor colour;  // in the middle of the frame's picture, when shown
    };
    // One 30 × 20 JPEG serves both the good case and the cut one, which stops where its scan data
    // would begin.
    const std::string jpeg = JpegBytes(30, 20);
    // By the fitting rule above, too-tall.bmp would give seat 1 a frame width of 40 × 244 / 247296
    // = 0.
    const Case cases[] = {
        {"a.bmp", BmpBytes({30, 20}, Qt::red), view::LoadBMP, true, Qt::red},
        {"a.jpg", jpeg, view::LoadJpg, true, Qt::red},
        {"a.gif", GifBytes(30, 20, Qt::red), view::LoadGif, true, Qt::red},
        {"clear.gif", GifBytes(30, 20, Qt::red, true), view::LoadGif, true, view::Teal},
        {"large.jpg", JpegBytes(2400, 1600), view::LoadJpg, true, Qt::red},
        {"large.bmp", BmpBytes({1200, 800}, Qt::red), view::LoadBMP, true, Qt::red},
        {"empty.bmp", "", view::LoadBMP, false, {}},
        {"empty.jpg", "", view::LoadJpg, false, {}},
        {"empty.gif", "", view::LoadGif, false, {}},
        {"garbage.bmp", std::string(500, '\x5A'), view::LoadBMP, false, {}},
        {"garbage.jpg", std::string(500, '\x5A'), view::LoadJpg, false, {}},
        {"garbage.gif", std::string(500, '\x5A'), view::LoadGif, false, {}},
        {"cut.jpg", jpeg.substr(0, ScanDataStart(jpeg)), view::LoadJpg, false, {}},
        {"no-width.bmp", BmpClaiming(0, 4), view::LoadBMP, false, {}},
        {"no-height.gif", GifBytes(30, 0, Qt::red), view::LoadGif, false, {}},
        {"huge.bmp", BmpClaiming(60000, 60000), view::LoadBMP, false, {}},
        {"too-tall.bmp", BmpClaiming(244, 247296), view::LoadBMP, false, {}},  // few pixels, too tall a frame
        {"huge.jpg", JpegClaiming(60000, 60000), view::LoadJpg, false, {}},
        {"really-a.jpg.bmp", jpeg, view::LoadBMP, false, {}},
    };
    for (const Case& c : cases) {
        // Each case starts from seat 1's design place and an empty picture, so no case inherits
        // the frame of the one before.
        toolkit::ImageControl& frame = Frame(1);
        frame.SetBounds(DesignPlace[1]);
        frame.SetPicture(QImage());
        const bool shown = c.load(Form(), frame, Make(c.name, c.bytes), 1);
        EXPECT_EQ(shown, c.shown) << c.name;
        if (c.shown) {
            // Every shown picture is 3:2, so the frame takes the 300 × 200 place.
            EXPECT_EQ(frame.Bounds(), PlaceFor300x200[1]) << c.name;
            const QImage& picture = frame.Picture();
            const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
            EXPECT_LE(Distance(middle, c.colour), 8) << c.name << " shows " << Printed(middle);
            // Large files must not be kept at full size: the smaller side of what the frame holds
            // stays within 200.
            EXPECT_LE(std::min(picture.width(), picture.height()), 200) << c.name << ": kept reduced";
        } else {
            EXPECT_TRUE(ShowsPlaceholder(1)) << c.name;
            EXPECT_EQ(frame.Bounds(), DesignPlace[1]) << c.name;
        }
    }
    // A picture that fails to load shows the placeholder without reporting a problem.
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(PicturesWindow, MissingFileOrFolderShowsThePlaceholder)
{
    // A folder with a picture's extension must be refused like a missing file.
    QDir(dir.path()).mkdir(QStringLiteral("folder.jpg"));
    for (const std::string& name : {Missing(QStringLiteral("gone.jpg")), Missing(QStringLiteral("folder.jpg"))}) {
        EXPECT_FALSE(view::LoadJpg(Form(), Frame(2), name, 2)) << name;
        EXPECT_TRUE(ShowsPlaceholder(2)) << name;
        EXPECT_EQ(Frame(2).Bounds(), DesignPlace[2]) << name;
    }
}

TEST_F(PicturesWindow, SeatsWithoutPicturesShowThePlaceholderAtTheirDesignPlaces)
{
    // An empty stored name must count as no picture at all.
    Form().S.PicturePaths[2] = "";  // an empty picture line
    view::LoadPicture(Form());
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_TRUE(Frame(seat).Visible()) << seat;
        EXPECT_TRUE(ShowsPlaceholder(seat)) << seat;
        EXPECT_EQ(Frame(seat).Bounds(), DesignPlace[seat]) << seat;
        EXPECT_EQ(Frame(seat).Hint(), QStringLiteral(" Fénykép ")) << seat;
        EXPECT_FALSE(Form().S.HasPicture[seat]) << seat;
    }
}

TEST_F(PicturesWindow, PicturesOfEveryKindFillTheirFrames)
{
    kebda::GameState& s = Form().S;
    // The names vary the extension's case and put hidden, dotted and non-ASCII folders in the
    // path; seats 3 and 4 are 3:2 too, so all four land in PlaceFor300x200.
    s.PicturePaths[1] = Make(QStringLiteral("john.smith/Képek/me.BMP"), BmpBytes({300, 200}, Qt::blue));
    s.PicturePaths[2] = Make(QStringLiteral(".local/share/two.jpeg"), JpegBytes(300, 200));
    s.PicturePaths[3] = Make(QStringLiteral("three.Gif"), GifBytes(30, 20, Qt::green));
    s.PicturePaths[4] = Make(QStringLiteral("four.JPG"), JpegBytes(3000, 2000));
    view::LoadPicture(Form());
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_TRUE(s.HasPicture[seat]) << seat;
        EXPECT_TRUE(Frame(seat).Visible()) << seat;
        EXPECT_EQ(Frame(seat).Bounds(), PlaceFor300x200[seat]) << seat;
        EXPECT_EQ(Frame(seat).Hint(), NameOf(s.PicturePaths[seat])) << seat;
    }
}

TEST_F(PicturesWindow, PicturesThatCannotBeShownKeepTheirNames)
{
    kebda::GameState& s = Form().S;
    // Four ways to fail: a missing folder, bytes that are not a GIF, an extension no loader takes
    // even over BMP content, and an empty file.
    s.PicturePaths[1] = Missing(QStringLiteral("gone/me.jpg"));
    s.PicturePaths[2] = Make(QStringLiteral("two.gif"), std::string(100, '\x01'));
    s.PicturePaths[3] = Make(QStringLiteral("three.png"), BmpBytes({30, 20}, Qt::red));
    s.PicturePaths[4] = Make(QStringLiteral("four.bmp"), "");
    // Copied before loading to prove a failure leaves every stored name as it was.
    const kebda::PerPlayer<std::string> names = s.PicturePaths;
    view::LoadPicture(Form());
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_FALSE(s.HasPicture[seat]) << seat;
        EXPECT_TRUE(ShowsPlaceholder(seat)) << seat;
        EXPECT_TRUE(Frame(seat).Visible()) << seat;
        EXPECT_EQ(Frame(seat).Bounds(), DesignPlace[seat]) << seat;
        EXPECT_EQ(Frame(seat).Hint(), NameOf(names[seat])) << seat;
    }
    EXPECT_EQ(s.PicturePaths, names);
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(PicturesWindow, ChoosingAGifChangesOnlyItsSeat)
{
    view::LoadPicture(Form());
    const std::string gif = Make(QStringLiteral("Pics/three.gif"), GifBytes(30, 20, Qt::green));
    // Given a name, PictureClick takes it as the chosen file for seat 3.
    view::PictureClick(Form(), 3, NameOf(gif));

    kebda::GameState& s = Form().S;
    EXPECT_EQ(Frame(3).Bounds(), PlaceFor300x200[3]);
    EXPECT_TRUE(s.HasPicture[3]);
    EXPECT_EQ(s.PicturePaths[3], gif);
    EXPECT_EQ(Frame(3).Hint(), NameOf(gif));
    for (int seat : {1, 2, 4}) {
        EXPECT_EQ(Frame(seat).Bounds(), DesignPlace[seat]) << seat;
        EXPECT_TRUE(ShowsPlaceholder(seat)) << seat;
        EXPECT_FALSE(s.HasPicture[seat]) << seat;
    }
    // The choice is saved at once: the score file on disk already holds the new name.
    EXPECT_EQ(SavedPicturePaths(), s.PicturePaths);
}

TEST_F(PicturesWindow, ANameOfNoFileRemovesThePictureButNotTheFramesSize)
{
    view::LoadPicture(Form());
    view::PictureClick(Form(), 2, NameOf(Make("two.jpg", JpegBytes(300, 200))));
    ASSERT_EQ(Frame(2).Bounds(), PlaceFor300x200[2]);

    // A name with no file behind it clears the seat: the stored name becomes 50 spaces, in memory
    // and on disk, while the frame keeps the size of the picture before it.
    view::PictureClick(Form(), 2, dir.filePath(QStringLiteral("nothing here.jpg")));
    kebda::GameState& s = Form().S;
    EXPECT_EQ(s.PicturePaths[2], std::string(50, ' '));
    EXPECT_FALSE(s.HasPicture[2]);
    EXPECT_TRUE(ShowsPlaceholder(2));
    EXPECT_EQ(Frame(2).Hint(), QStringLiteral(" Fénykép "));
    EXPECT_EQ(Frame(2).Bounds(), PlaceFor300x200[2]);
    EXPECT_EQ(SavedPicturePaths()[2], std::string(50, ' '));
}

TEST_F(PicturesWindow, AChosenFileThatCannotBeDecodedIsKeptAndSaved)
{
    view::LoadPicture(Form());
    view::PictureClick(Form(), 1, NameOf(Make("one.bmp", BmpBytes({30, 20}, Qt::red))));
    // The broken file exists, so its name is kept and saved though nothing can be shown; the frame
    // keeps the 300 × 200 place of the earlier 30 × 20 bitmap.
    const QString broken = NameOf(Make("broken.jpg", "not a picture"));
    view::PictureClick(Form(), 1, broken);

    kebda::GameState& s = Form().S;
    EXPECT_FALSE(s.HasPicture[1]);
    EXPECT_TRUE(ShowsPlaceholder(1));
    EXPECT_EQ(Frame(1).Hint(), broken);
    EXPECT_EQ(Frame(1).Bounds(), PlaceFor300x200[1]);
    EXPECT_EQ(SavedPicturePaths()[1], QFile::encodeName(broken).toStdString());
    EXPECT_TRUE(problems.isEmpty());
}

// The score file holds one name a line, in bytes that must read back as the same name.
TEST_F(PicturesWindow, ANameTheScoreFileCannotHoldIsNotTaken)
{
    // A name with half a character: its bytes name a file, but read back as another name.
    const auto HalfACharacter = [this] {
        // U+D800 alone is half a character, so encoding and decoding the name gives another one;
        // the file is made under that round-tripped name, while the case clicks the original.
        const QString name = dir.filePath(QStringLiteral("half") + QChar(0xD800) + QStringLiteral(".bmp"));
        // Make wants a name relative to the test's directory, so the directory and its separator
        // are cut off.
        Make(QFile::decodeName(QFile::encodeName(name)).mid(dir.path().size() + 1), BmpBytes({30, 20}, Qt::red));
        return name;
    };
    view::LoadPicture(Form());
    const std::string kept = Make(QStringLiteral("kept.bmp"), BmpBytes({30, 20}, Qt::red));
    // A good name is stored first so each refused case can be checked against it.
    view::PictureClick(Form(), 1, NameOf(kept));
    const struct {
        const char* what;
        QString name;
    } cases[] = {
        {"line feed", NameOf(Make(QStringLiteral("one\nline.bmp"), BmpBytes({30, 20}, Qt::red)))},
        {"carriage return", NameOf(Make(QStringLiteral("one\rline.bmp"), BmpBytes({30, 20}, Qt::red)))},
        {"end-of-data mark", NameOf(Make(QStringLiteral("cut\x1ashort.bmp"), BmpBytes({30, 20}, Qt::red)))},
        {"lone surrogate", HalfACharacter()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so each refusal must add exactly one problem.
        problems.clear();
        view::PictureClick(Form(), 1, c.name);
        EXPECT_EQ(Form().S.PicturePaths[1], kept);
        EXPECT_TRUE(Form().S.HasPicture[1]);
        EXPECT_EQ(SavedPicturePaths()[1], kept);
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].contains(QStringLiteral("nem tárolható")));
    }
}

TEST_F(PicturesWindow, TheDialogOpensInTheFolderOfTheSeatsFileAndCancelChangesNothing)
{
    kebda::GameState& s = Form().S;
    s.PicturePaths[1] = Make(QStringLiteral("john.smith/Pictures/me.bmp"), BmpBytes({30, 20}, Qt::red));
    s.PicturePaths[2] = Missing(QStringLiteral("gone/two.jpg"));
    view::LoadPicture(Form());
    const kebda::PerPlayer<std::string> names = s.PicturePaths;

    DialogCanceller canceller;
    // Seats whose picture folder is gone, or that have no picture, start the dialog in StartDir.
    const QString startDir = NameOf(s.StartDir);
    const std::pair<int, QString> cases[] = {
        {1, dir.filePath(QStringLiteral("john.smith/Pictures"))},
        {2, startDir},  // its folder is gone
        {3, startDir},  // no picture
    };
    for (const auto& [seat, folder] : cases) {
        view::PictureClick(Form(), seat);
        // Compared as QDir objects so that two spellings of the same folder count as equal.
        EXPECT_EQ(QDir(Form().OpenPicture.InitialDir), QDir(folder)) << seat;
    }
    EXPECT_EQ(canceller.Cancelled, 3);
    // Three cancels leave every name, and seat 1's fitted frame and picture, untouched.
    EXPECT_EQ(s.PicturePaths, names);
    EXPECT_EQ(Frame(1).Bounds(), PlaceFor300x200[1]);
    EXPECT_TRUE(s.HasPicture[1]);
}

TEST_F(PicturesWindow, ClickingAFrameRunsTheDialog)
{
    view::LoadPicture(Form());
    DialogCanceller canceller;
    // Calls the frame's click handler directly, as a mouse click would; the canceller ends the
    // dialog it opens.
    Frame(4).OnClick(Frame(4));
    EXPECT_EQ(canceller.Cancelled, 1);
}

} // namespace

TEST_F(PicturesWindow, ABmpWhosePixelsOutrunItsPaletteDoesNotCrash)
{
    // Found by fuzzing: an RLE8 bitmap with a one-colour palette whose pixels use other
    // indices; Qt's conversion read past the palette.
    const std::string bytes(
        "\x42\x4d\x24\x09\x00\x00\x00\x00\x00\x00\x36\x04\x00\x00\x28\x00\x00\x00\x00\x01\x00\x00\xd2\x00"
        "\x00\x00\x01\x00\x08\x00\x01\x00\x00\x00\xee\xff\xc8\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x63\x6c\x61\x73\x73\x5f\x74\x79\x70\x65\x5f\x69\x6e\x66\x6f\x45\x00\x01\x03\x00"
        "\x00\x00\x00\x28\x00\x00\x00\x01\x00\x00\x00\xff\x00\x01\x00\x4e\x00\xff\x00\x01\x00\x00\x00\xff"
        "\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\x00\xff"
        "\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
        "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
        "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x00\xff"
        "\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\x00\xff"
        "\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\x10\x01"
        "\x00\x00\x00\x1a\x00\x00\x42\x4d\x00\x00\x00\x6f\x6f\x6f\x6f\x6f\x6f\x6f\x6f\x00\x00\xff\x00\x01"
        "\x00\x00\x00\xff\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\x00\xff\x00\x01\x00\x00\x8e\x6f\x6f\x00"
        "\xff\x00\x01\x00\x00\x00\x00",
        367);
    // The length is given because the bytes hold zeros that would end a plain C string. Loading
    // must not crash and, as expected here, reports the picture as shown.
    EXPECT_TRUE(view::LoadBMP(Form(), Frame(1), Make("short-palette.bmp", bytes), 1));
}

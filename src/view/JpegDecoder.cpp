#include "view/JpegDecoder.h"

#include <algorithm>
#include <csetjmp>

// jpeglib.h needs FILE and size_t declared first; JpegDecoder.h brings <cstdio>.
#include <jpeglib.h>
#include <jerror.h>

namespace view {

namespace {

constexpr long MaxJpegMemory = 256L * 1024 * 1024;
// Real progressive files have about ten scans; thousands of tiny ones would each pass over
// the whole picture.
constexpr int MaxScans = 100;
// libjpeg reduces while decoding by 1/2 down to 1/8.
constexpr unsigned int MaxDenominator = 8;

// libjpeg's error manager, extended. Everything here is plain data: a longjmp may pass over it.
struct ErrorManager {
    jpeg_error_mgr pub;  // first, so libjpeg's pointer to it points at the whole
    std::jmp_buf jump;
    const char* reason;
    char message[JMSG_LENGTH_MAX];
};

struct Job {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    std::FILE* file = nullptr;
    int minSide = 1;
    QImage image;
    QSize fileSize;
};

ErrorManager& ErrorsOf(j_common_ptr info)
{
    return *reinterpret_cast<ErrorManager*>(info->err);
}

[[noreturn]] void Fail(j_common_ptr info)
{
    ErrorManager& errors = ErrorsOf(info);
    if (!errors.reason) {
        (*info->err->format_message)(info, errors.message);
        errors.reason = errors.message;
    }
    std::longjmp(errors.jump, 1);
}

// Counts warnings without printing them. Data that ends (at the end of the file or at a
// marker) before the first row of blocks leaves nothing to show: decoding stops there, rather
// than greying a picture the size its header claims.
void NoteMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    ++info->err->num_warnings;
    const int code = info->err->msg_code;
    if (code != JWRN_JPEG_EOF && code != JWRN_HIT_MARKER)
        return;
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number <= 1 && decompress->input_iMCU_row == 0) {
        ErrorsOf(info).reason = "the file ends before its picture data";
        Fail(info);
    }
}

void LimitScans(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxScans) {
        ErrorsOf(info).reason = "too many progressive scans";
        Fail(info);
    }
}

// The largest reduction 1/d (d up to 8) that keeps the shorter side at minSide or more;
// libjpeg rounds 1/d up to the next factor it supports, so the result is never smaller.
unsigned int ScaleDenominator(unsigned int shorterSide, int minSide)
{
    unsigned int denominator = MaxDenominator;
    while (denominator > 1 && shorterSide < static_cast<unsigned int>(minSide) * denominator)
        --denominator;
    return denominator;
}

// In place: four CMYK bytes become one RGB32 pixel. Adobe's files store the inks inverted.
void CmykRowToRgb(JSAMPROW row, JDIMENSION width, bool inverted)
{
    auto* pixels = reinterpret_cast<QRgb*>(row);
    for (JDIMENSION x = 0; x < width; ++x) {
        const JSAMPLE* ink = row + 4 * x;
        int c = ink[0], m = ink[1], y = ink[2], k = ink[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        pixels[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// All libjpeg calls live here, with only plain locals, so a longjmp back to the setjmp skips
// no destructor. Returns false after an error; the caller destroys the decompressor.
bool Decompress(Job* job)
{
    jpeg_decompress_struct* info = &job->info;
    if (setjmp(job->errors.jump))
        return false;
    jpeg_create_decompress(info);
    info->mem->max_memory_to_use = MaxJpegMemory;
    info->progress = &job->progress;
    jpeg_stdio_src(info, job->file);
    jpeg_read_header(info, TRUE);

    job->fileSize = QSize(static_cast<int>(info->image_width), static_cast<int>(info->image_height));
    // A big photo is reduced further until what is decoded stays within the limit.
    info->scale_num = 1;
    info->scale_denom = ScaleDenominator(std::min(info->image_width, info->image_height), job->minSide);
    for (;;) {
        jpeg_calc_output_dimensions(info);
        if (static_cast<long long>(info->output_width) * info->output_height <= MaxJpegPixels)
            break;
        if (info->scale_denom >= MaxDenominator) {
            job->errors.reason = "picture too large";
            return false;
        }
        ++info->scale_denom;
    }
    const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
    info->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(info);

    job->image = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                        cmyk ? QImage::Format_RGB32 : QImage::Format_RGB888);
    if (job->image.isNull()) {
        job->errors.reason = "out of memory";
        return false;
    }
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = job->image.scanLine(static_cast<int>(info->output_scanline));
        jpeg_read_scanlines(info, &row, 1);
        if (cmyk)
            CmykRowToRgb(row, info->output_width, info->saw_Adobe_marker);
    }
    jpeg_finish_decompress(info);
    return true;
}

} // namespace

JpegPicture DecodeJpeg(std::FILE* file, int minSide)
{
    Job job;
    job.file = file;
    job.minSide = std::max(minSide, 1);
    job.info.err = jpeg_std_error(&job.errors.pub);
    job.errors.pub.error_exit = Fail;
    job.errors.pub.emit_message = NoteMessage;
    job.progress.progress_monitor = LimitScans;

    const bool decoded = Decompress(&job);
    jpeg_destroy_decompress(&job.info);

    JpegPicture result;
    result.FileSize = job.fileSize;
    if (!decoded)
        result.Error = job.errors.reason ? job.errors.reason : "cannot decode";
    else
        result.Image = std::move(job.image);
    return result;
}

} // namespace view

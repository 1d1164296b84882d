// libpng reports errors by longjmp, so the part that runs under setjmp holds only plain data: the
// output vector and the message live with the caller, outside the jump.
#include "engine/render/sdl/PngEncoder.h"

#include <png.h>

#include <csetjmp>
#include <string>

namespace engine {
namespace {

// Turns raw RGBA pixels into a PNG held in memory. EncodePng checks the size, creates libpng's
// structs and has WriteRows feed them, while AppendBytes collects the output. An error leaves
// through OnError, which stores the message and jumps back into WriteRows, so EncodePng can free
// the structs either way.
constexpr int kBytesPerPixel = 4;

// Handed to libpng as both its error and its I/O pointer, so it must outlive the png struct.
struct WriteTarget {
    ImageBytes* bytes;
    std::string* error;
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* target = static_cast<WriteTarget*>(png_get_io_ptr(png));
    target->bytes->insert(target->bytes->end(), data, data + length);
}

// Passing null instead would select libpng's default flush, which expects a FILE.
void FlushNothing(png_structp) {}

void OnError(png_structp png, png_const_charp message) {
    auto* target = static_cast<WriteTarget*>(png_get_error_ptr(png));
    *target->error = message;
    // An error handler must not return to libpng. The message is copied first because nothing
    // after the jump runs.
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// False when libpng gave up; its reason is then in target.error.
bool WriteRows(png_structp png, png_infop info, const RgbaPixels& image, WriteTarget& target) {
    // Zero on the direct call; an error comes back here with 1. Setup that can fail therefore
    // follows this line.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, &target, AppendBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(image.width) * kBytesPerPixel;
    for (int row = 0; row < image.height; ++row) {
        // Rows are packed without padding: at width 3, row 2 starts at byte 24.
        png_write_row(png, image.bytes.data() + stride * static_cast<size_t>(row));
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

IoResult<ImageBytes> EncodePng(const RgbaPixels& image) {
    if (image.width <= 0 || image.height <= 0) {
        return IoStatus::Failure("PNG encoding: the image is empty");
    }
    const size_t expected =
        static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * kBytesPerPixel;
    // The rows are read through bare pointers, so a short buffer would be read past its end. A 2x3
    // image needs exactly 24 bytes.
    if (image.bytes.size() != expected) {
        return IoStatus::Failure("PNG encoding: " + std::to_string(image.bytes.size()) + " bytes for a " +
                                 std::to_string(image.width) + "x" + std::to_string(image.height) + " image");
    }
    ImageBytes encoded;
    std::string error;
    WriteTarget target{&encoded, &error};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &target, OnError, IgnoreWarning);
    // Null if either struct could not be made, so one check covers both.
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return IoStatus::Failure("PNG encoding: libpng could not start");
    }
    const bool written = WriteRows(png, info, image, target);
    // Freed before the result is looked at, so success and failure both release the structs.
    png_destroy_write_struct(&png, &info);
    if (!written) {
        return IoStatus::Failure("PNG encoding: " + error);
    }
    return encoded;
}

}  // namespace engine

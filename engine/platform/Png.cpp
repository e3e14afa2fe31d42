/*
 * Converts between RGBA pixels in memory and PNG bytes, and adds the disk step for both
 * directions. libpng pulls its input through ReadBytes and pushes its output through WriteBytes.
 * Its errors arrive in OnError, which jumps back to the setjmp in Encode or Decode; there the
 * libpng structs are destroyed and the stored message becomes a Failure.
 */
#include "engine/platform/Png.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include <png.h>

namespace eng {

namespace {

// libpng reports errors through a callback that must not return; it leaves
// the message here and jumps back to the setjmp in the caller.
struct ErrorSink {
    char message[256] = {};
};

// The message is cut to 255 characters and a terminator to fit the sink, then control continues in
// the setjmp branch of Encode or Decode.
void OnError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", message);
    png_longjmp(png, 1);
}

// Drops warnings; with a null callback libpng would print them to stderr.
void OnWarning(png_structp, png_const_charp) {}

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    // The offset never passes the size, so this subtraction cannot wrap, whereas offset + length
    // could for a huge length.
    if (reader->size - reader->offset < length) png_error(png, "file ends early");
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A vector needs no flushing, but given a null flush function libpng would use its default, which
// treats the io pointer as a FILE.
void Flush(png_structp) {}

}  // namespace

Outcome<std::vector<std::uint8_t>> Png::Encode(const PixelImage& image) {
    if (image.width < 1 || image.height < 1 || image.width > MAX_SIDE || image.height > MAX_SIDE) {
        return Outcome<std::vector<std::uint8_t>>::Failure(
            "PNG: cannot encode an image of " + std::to_string(image.width) + " x " + std::to_string(image.height));
    }
    // Four bytes a pixel: a 100 x 50 image has a stride of 400 and must hold exactly 20000 bytes.
    // A shorter buffer would let the row pointers below run past its end.
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    if (image.rgba.size() != stride * static_cast<std::size_t>(image.height)) {
        return Outcome<std::vector<std::uint8_t>>::Failure("PNG: pixel data does not match the image size");
    }

    // The objects with destructors are declared before setjmp, because jumping back over the
    // construction of one would be undefined behaviour.
    ErrorSink sink;
    std::vector<std::uint8_t> out;
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(image.height));
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = image.rgba.data() + y * stride;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // One test covers both failures, since info is also null when png could not be created; the
    // destroy call accepts a null png.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return Outcome<std::vector<std::uint8_t>>::Failure("PNG: out of memory");
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return Outcome<std::vector<std::uint8_t>>::Failure(std::string("PNG: cannot encode: ") + sink.message);
    }
    png_set_write_fn(png, &out, WriteBytes, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The cast only satisfies libpng's signature; writing does not change the rows.
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return Outcome<std::vector<std::uint8_t>>::Success(std::move(out));
}

Outcome<PixelImage> Png::Decode(const std::vector<std::uint8_t>& bytes) {
    // The length is tested first so that the signature check has its eight bytes to read.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        return Outcome<PixelImage>::Failure("PNG: not a PNG file");
    }
    ErrorSink sink;
    Reader reader{bytes.data(), bytes.size(), 0};
    PixelImage image;
    std::vector<png_bytep> rows;

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &sink, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Outcome<PixelImage>::Failure("PNG: out of memory");
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Outcome<PixelImage>::Failure(std::string("PNG: corrupt file: ") + sink.message);
    }
    png_set_read_fn(png, &reader, ReadBytes);
    // Must come before png_read_info, which checks the header's size against these limits, so an
    // oversized image fails before any pixel memory is reserved.
    png_set_user_limits(png, MAX_SIDE, MAX_SIDE);
    png_read_info(png, info);

    // Whatever the stored format, hand back 8-bit RGBA.
    const png_byte colorType = png_get_color_type(png, info);
    // Expanding turns palette entries into RGB, widens gray below 8 bits to 8 and turns a
    // transparency chunk into an alpha channel; the next call cuts 16-bit samples to 8.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte after the blue one only where the image has no alpha; existing
    // alpha stays as it is.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // From here on info describes the rows after the conversions, so the stride read below is that
    // of the output and not of the stored format.
    png_read_update_info(png, info);

    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    const std::size_t stride = png_get_rowbytes(png, info);
    // A 10 pixel wide image must give 40 bytes a row; any other layout would not fit PixelImage.
    // png_error jumps to the setjmp branch above, which cleans up.
    if (stride != static_cast<std::size_t>(image.width) * 4) png_error(png, "unexpected row layout");
    image.rgba.resize(stride * static_cast<std::size_t>(image.height));
    rows.resize(static_cast<std::size_t>(image.height));
    // Row pointers are taken only after the resize, which allocates the buffer they point into.
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = image.rgba.data() + y * stride;
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels is reported as corrupt as
    // well.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return Outcome<PixelImage>::Success(std::move(image));
}

Status Png::WriteFile(const std::filesystem::path& file, const PixelImage& image) {
    auto encoded = Encode(image);
    if (!encoded) return Status::Failure(encoded.error);
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(encoded.value->data()),
                  static_cast<std::streamsize>(encoded.value->size()));
        // Closing before the test catches a failure in the last buffered write; a file that never
        // opened also fails here.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return Status::Failure("PNG: cannot write " + file.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
        return Status::Failure("PNG: cannot write " + file.string());
    }
    return Status::Success();
}

Outcome<PixelImage> Png::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Outcome<PixelImage>::Failure("PNG: cannot read " + file.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto decoded = Decode(bytes);
    // Decode sees only bytes, so the file's name is added to its message here.
    if (!decoded) decoded.error += " (" + file.string() + ")";
    return decoded;
}

}  // namespace eng

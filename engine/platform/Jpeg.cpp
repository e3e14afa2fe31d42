#include "engine/platform/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace eng {

namespace {

// libjpeg reports errors through a callback that must not return; it leaves
// the message here and jumps back to the setjmp in the caller.
struct ErrorSink {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
};

void OnError(j_common_ptr info) {
    auto* sink = reinterpret_cast<ErrorSink*>(info->err);
    (*info->err->format_message)(info, sink->message);
    std::longjmp(sink->jump, 1);
}

// Warnings (a damaged but still readable picture) are not printed: the
// decoder's caller reports what it could not read.
void OnMessage(j_common_ptr) {}

}  // namespace

bool Jpeg::LooksLikeJpeg(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

Outcome<PixelImage> Jpeg::Decode(const std::vector<std::uint8_t>& bytes) {
    if (!LooksLikeJpeg(bytes)) return Outcome<PixelImage>::Failure("JPEG: not a JPEG file");
    jpeg_decompress_struct info{};
    ErrorSink sink{};
    info.err = jpeg_std_error(&sink.manager);
    sink.manager.error_exit = OnError;
    sink.manager.output_message = OnMessage;
    // Everything the jump may skip over is set up before it, so nothing leaks.
    PixelImage image;
    std::vector<std::uint8_t> row;
    if (setjmp(sink.jump)) {
        jpeg_destroy_decompress(&info);
        return Outcome<PixelImage>::Failure(std::string("JPEG: corrupt file: ") + sink.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width < 1 || info.image_height < 1 || info.image_width > MAX_SIDE || info.image_height > MAX_SIDE) {
        jpeg_destroy_decompress(&info);
        return Outcome<PixelImage>::Failure("JPEG: cannot decode an image of " + std::to_string(info.image_width) +
                                            " x " + std::to_string(info.image_height));
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    row.resize(static_cast<std::size_t>(image.width) * 3);
    while (info.output_scanline < info.output_height) {
        const std::size_t y = info.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        std::uint8_t* out = image.rgba.data() + y * static_cast<std::size_t>(image.width) * 4;
        for (int x = 0; x < image.width; ++x) {
            out[x * 4 + 0] = row[static_cast<std::size_t>(x) * 3 + 0];
            out[x * 4 + 1] = row[static_cast<std::size_t>(x) * 3 + 1];
            out[x * 4 + 2] = row[static_cast<std::size_t>(x) * 3 + 2];
            out[x * 4 + 3] = 0xFF;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Outcome<PixelImage>::Success(std::move(image));
}

}  // namespace eng

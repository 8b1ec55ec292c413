/*
 * Copies a premultiplied RGBA picture into a cairo surface, pixel by pixel, and has cairo encode
 * that as a PNG. Rows keep their order, so the image's first row becomes the top of the file.
 */
#include <cairo.h>

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

bool SavePng(const Image& image, const std::string& path) {
    // The width is widened before the multiplication, so a large picture cannot overflow int and
    // pass the test.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        log::Error("cannot save an empty picture to {}", path);
        return false;
    }
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Cairo keeps premultiplied ARGB in native 32-bit words; ours is premultiplied RGBA bytes.
    for (int y = 0; y < image.height; ++y) {
        // Bytes 10 20 30 FF become the word FF102030, whatever the machine's byte order.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        const uint8_t* source = image.rgba.data() + static_cast<size_t>(y) * image.width * 4;
        for (int x = 0; x < image.width; ++x, source += 4)
            row[x] = uint32_t{source[3]} << 24 | uint32_t{source[0]} << 16 |
                     uint32_t{source[1]} << 8 | source[2];
    }
    // Cairo must be told that its pixels were written directly.
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        log::Error("cannot write {}: {}", path, cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace engine

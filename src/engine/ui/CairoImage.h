#pragma once
/// Copies a finished Cairo image surface (A8 or ARGB32) into the renderer's premultiplied RGBA
/// image, and destroys the surface. Used inside the toolkit only: Cairo stays in this folder.

#include <cairo.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "engine/render/DrawList2D.h"

namespace engine {

inline std::shared_ptr<Image> TakeCairoImage(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    auto image = std::make_shared<Image>();
    image->width = cairo_image_surface_get_width(surface);
    image->height = cairo_image_surface_get_height(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    bool alphaOnly = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8;
    image->rgba.resize(size_t(image->width) * image->height * 4);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            uint8_t* p = &image->rgba[(size_t(y) * image->width + x) * 4];
            if (alphaOnly) {
                p[0] = p[1] = p[2] = p[3] = data[y * stride + x];  // white, premultiplied
                continue;
            }
            // Premultiplied ARGB in native order: B, G, R, A bytes on this machine's order.
            uint32_t argb;
            std::memcpy(&argb, data + ptrdiff_t(y) * stride + ptrdiff_t(x) * 4, 4);
            p[0] = uint8_t(argb >> 16);
            p[1] = uint8_t(argb >> 8);
            p[2] = uint8_t(argb);
            p[3] = uint8_t(argb >> 24);
        }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace engine

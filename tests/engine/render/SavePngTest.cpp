/*
 * Writes a 7 by 3 picture to a temporary PNG, reads the file back as raw bytes to check its
 * signature and size, then makes two calls that must report failure.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// PNG keeps its integers most significant byte first, so the bytes 0, 0, 0, 7 give 7. The caller
// must make sure that at + 3 lies inside the vector.
uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
           uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

TEST(SavePngTest, WritesAPngOfTheImagesSizeAndRefusesWhatItCannot) {
    Image image;
    image.width = 7;  // odd, so that rows are not padded alike
    image.height = 3;
    image.rgba.assign(size_t{7} * 3 * 4, 200);
    const auto path = std::filesystem::temp_directory_path() /
                      ("render-test-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(SavePng(image, path.string()));
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    std::filesystem::remove(path);
    // The checks below read up to index 23, so a shorter file has to end the test here.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(bytes[2], 'N');
    EXPECT_EQ(BigEndian(bytes, 16), 7u);  // the header chunk's width and height
    EXPECT_EQ(BigEndian(bytes, 20), 3u);

    EXPECT_FALSE(SavePng(image, "/nonexistent-folder/picture.png"));
    EXPECT_FALSE(SavePng(Image{}, path.string()));
}

}  // namespace
}  // namespace engine

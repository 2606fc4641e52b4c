/*
 * Checks the PNG writer against libpng as an independent reader, and the sprite command by running
 * the game's program. Images are encoded in memory, decoded again and compared pixel by pixel, and
 * the encoded size is held against a computed uncompressed size. The command test writes into a
 * temporary directory, reads the files back through the same decoder and then tries calls that
 * must fail.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/art/canvas.h"
#include "platform/art/palette.h"
#include "platform/art/png_writer.h"
#include "platform/art/sprite_factory.h"
#include "support/run_binary.h"

namespace dawnforge {
namespace {

// Reads a PNG with libpng into straight RGBA; empty when libpng refuses it.
Image Decode(const std::vector<std::uint8_t>& bytes) {
    png_image png{};
    // libpng checks this field before anything else, so it has to be set before the read begins.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    // Beginning the read fills in the file's own format; overwriting it here makes the finishing
    // call convert to four bytes per pixel, which is what the image buffer holds.
    png.format = PNG_FORMAT_RGBA;
    Image out(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, out.pixels().data(), 0, nullptr)) {
        png_image_free(&png);
        return {};
    }
    return out;
}

// The size of the same picture in stored (uncompressed) deflate blocks, as the game wrote
// them before: signature, IHDR, one IDAT of zlib header + blocks + Adler-32, IEND.
std::size_t StoredSize(const Image& img) {
    // Each row carries one extra filter byte. For 540 by 960 that is 960 * 2161 = 2074560 bytes.
    const std::size_t raw = static_cast<std::size_t>(img.height()) * (img.width() * 4 + 1);
    // Rounds up, since a stored block holds at most 65535 bytes; 2074560 bytes need 32 blocks.
    const std::size_t blocks = (raw + 65534) / 65535;
    // A chunk costs 12 bytes for length, type and CRC, so IHDR with its 13 data bytes takes 25 and
    // the empty IEND 12. Each stored block adds a 5-byte header. The 540 by 960 screen comes to
    // 2074783 bytes.
    return 8 + 25 + (12 + 2 + raw + 5 * blocks + 4) + 12;
}

// A screen of the game's kind: its background, panels and sprites.
Image Screen(int w, int h) {
    SpriteFactory factory;
    Canvas bg(w, h, static_cast<float>(w));
    bg.Fill(Shape::RoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), 0),
            Paint::Vertical(0, palette::kBackgroundTop, static_cast<float>(h),
                            palette::kBackgroundBottom));
    for (int i = 0; i < 6; ++i) {
        bg.Fill(Shape::RoundRect(20, 40.0f + 150.0f * i, static_cast<float>(w - 40), 120, 12),
                palette::kPanel);
    }
    Image img = bg.ToImage();
    for (int i = 0; i < 6; ++i)
        img.Blit(factory.Get("WS00" + std::to_string(i + 1), 96), 40, 52 + 150 * i);
    // The sprites sit 12 pixels below the top of their panels, and 12 + 96 + 12 fills the panel
    // height of 120.
    return img;
}

TEST(Png, DecodesToTheSamePixels) {
    // Every byte value in every channel, alpha included, and a size that is not a multiple of
    // anything.
    Image img(203, 91);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            img.Set(x, y,
                    {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                     static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x)});
        }
    }
    for (const Image& original : {img, Screen(540, 960), Image(1, 1)}) {
        SCOPED_TRACE(original.width());
        const Image back = Decode(EncodePng(original));
        // A refused file decodes to an empty image, so the size checks stop the test before the
        // pixels are compared.
        ASSERT_EQ(back.width(), original.width());
        ASSERT_EQ(back.height(), original.height());
        EXPECT_TRUE(back == original);
    }
    EXPECT_TRUE(EncodePng(Image()).empty());
    EXPECT_FALSE(WritePng(Image(), "/tmp/never-written.png"));
}

TEST(Png, AScreenIsCompressed) {
    const Image screen = Screen(540, 960);
    const std::size_t size = EncodePng(screen).size();
    // With a stored size of 2074783 bytes, the encoded screen may take at most 207478.
    EXPECT_LT(size * 10, StoredSize(screen)) << size << " bytes of " << StoredSize(screen);
}

// A file that cannot be opened gives an empty vector, which the decoder then refuses, so the
// comparison in the caller fails.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

TEST(SpriteCommand, WritesAPngAndRefusesUnknownNames) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("dawnforge_sprite_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string out = (dir / "ws.png").string();
    auto r = test::RunDawnforge({"sprite", "WS001", "--size", "48", "--out", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("width: 48"), std::string::npos) << r.out;
    EXPECT_TRUE(Decode(ReadFile(out)) == SpriteFactory().Get("WS001", 48));

    const std::string sheet = (dir / "sheet.png").string();
    r = test::RunDawnforge(
        {"sprite", "AR{1..8}", "star_full", "--size", "32", "--columns", "3", "--out", sheet});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("sprites: 9"), std::string::npos) << r.out;
    // Three cells of 32 pixels, each with a gap of 4, and one closing gap: 112 pixels.
    EXPECT_EQ(Decode(ReadFile(sheet)).width(), 3 * (32 + 4) + 4);

    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"sprite", "NoSuchSprite", "--out", (dir / "x.png").string()},
             {"sprite"},
             {"sprite", "WS001", "--size", "0"},
             {"sprite", "WS{5..1}"},
             {"sprite", "WS001", "--out", (dir / "missing-dir" / "x.png").string()}}) {
        r = test::RunDawnforge(bad);
        EXPECT_EQ(r.status, 1) << bad.back();
        // A refusal must print exactly one line on the error stream, besides returning status 1.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dawnforge

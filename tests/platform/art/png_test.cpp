#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "platform/art/png_writer.h"
#include "support/run_binary.h"

namespace dawnforge {
namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

TEST(Png, Checksums) {
    const std::string check = "123456789";
    const auto* p = reinterpret_cast<const std::uint8_t*>(check.data());
    EXPECT_EQ(Crc32(p, check.size()), 0xcbf43926u);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(Adler32(reinterpret_cast<const std::uint8_t*>(wiki.data()), wiki.size()), 0x11e60398u);
}

// Walks the chunks, checks every CRC, and undoes the stored deflate blocks.
struct Decoded {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> raw;
    bool ok = false;
};

Decoded Decode(const std::vector<std::uint8_t>& png) {
    Decoded d;
    const std::uint8_t sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 8 || !std::equal(sig, sig + 8, png.begin())) return d;
    std::vector<std::uint8_t> z;
    std::size_t at = 8;
    bool end = false;
    while (at + 12 <= png.size()) {
        const std::uint32_t len = U32(png, at);
        const std::string type(png.begin() + static_cast<long>(at) + 4,
                               png.begin() + static_cast<long>(at) + 8);
        if (Crc32(png.data() + at + 4, len + 4) != U32(png, at + 8 + len)) return d;
        if (type == "IHDR") {
            d.width = U32(png, at + 8);
            d.height = U32(png, at + 12);
        } else if (type == "IDAT") {
            z.insert(z.end(), png.begin() + static_cast<long>(at) + 8,
                     png.begin() + static_cast<long>(at + 8 + len));
        } else if (type == "IEND") {
            end = true;
        }
        at += 12 + len;
    }
    if (!end || z.size() < 6) return d;
    std::size_t i = 2;
    for (;;) {
        const bool last = z[i] & 1;
        const std::size_t len = z[i + 1] | (z[i + 2] << 8);
        if (static_cast<std::size_t>((z[i + 3] | (z[i + 4] << 8)) ^ 0xffff) != len) return d;
        d.raw.insert(d.raw.end(), z.begin() + static_cast<long>(i) + 5,
                     z.begin() + static_cast<long>(i + 5 + len));
        i += 5 + len;
        if (last) break;
    }
    d.ok = Adler32(d.raw.data(), d.raw.size()) == U32(z, i);
    return d;
}

TEST(Png, RoundTripsThePixels) {
    // 200 x 90 is more than one stored block (65535 bytes).
    Image img(200, 90);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            img.Set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                           static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x)});
        }
    }
    const Decoded d = Decode(EncodePng(img));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.width, 200u);
    EXPECT_EQ(d.height, 90u);
    ASSERT_EQ(d.raw.size(), 90u * (200 * 4 + 1));
    for (int y = 0; y < 90; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * (200 * 4 + 1);
        EXPECT_EQ(d.raw[row], 0);  // filter: none
        for (int x = 0; x < 200; ++x) {
            const Rgba8 p = img.At(x, y);
            const std::size_t o = row + 1 + static_cast<std::size_t>(x) * 4;
            ASSERT_TRUE(d.raw[o] == p.r && d.raw[o + 1] == p.g && d.raw[o + 2] == p.b &&
                        d.raw[o + 3] == p.a);
        }
    }
    EXPECT_TRUE(Decode(EncodePng(Image(1, 1))).ok);
}

TEST(SpriteCommand, WritesAPngAndRefusesUnknownNames) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("dawnforge_sprite_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string out = (dir / "ws.png").string();
    auto r = test::RunDawnforge({"sprite", "WS001", "--size", "48", "--out", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("width: 48"), std::string::npos) << r.out;
    std::ifstream f(out, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
    const Decoded d = Decode(bytes);
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.width, 48u);

    const std::string sheet = (dir / "sheet.png").string();
    r = test::RunDawnforge({"sprite", "AR{1..8}", "star_full", "--size", "32", "--columns", "3",
                            "--out", sheet});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("sprites: 9"), std::string::npos) << r.out;

    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"sprite", "NoSuchSprite", "--out", (dir / "x.png").string()},
             {"sprite"},
             {"sprite", "WS001", "--size", "0"},
             {"sprite", "WS{5..1}"},
             {"sprite", "WS001", "--out", (dir / "missing-dir" / "x.png").string()}}) {
        r = test::RunDawnforge(bad);
        EXPECT_EQ(r.status, 1) << bad.back();
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dawnforge

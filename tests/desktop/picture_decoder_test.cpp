/*
 * Encodes a small image to PNG in memory and expects the decoder to return the same pixels, then
 * feeds it input it has to refuse. A second test passes an image through the sprite factory and
 * probes single pixels for the fit.
 */
#include "platform/render/picture_decoder.h"

#include <gtest/gtest.h>

#include "platform/art/png_writer.h"
#include "platform/art/sprite_factory.h"

namespace dawnforge {
namespace {

// Half-clear blue alternates with solid red, so a lost alpha channel or a shifted pixel breaks the
// equality check.
Image Checker(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            img.Set(x, y, (x + y) % 2 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 128});
        }
    }
    return img;
}

std::string Bytes(const std::vector<uint8_t>& v) {
    return std::string(v.begin(), v.end());
}

TEST(PictureDecoder, DecodesPicturesAndRefusesTheRest) {
    const Image original = Checker(6, 4);
    const std::string png = Bytes(EncodePng(original));
    auto decoded = DecodePicture(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, original);

    EXPECT_FALSE(DecodePicture(""));
    EXPECT_FALSE(DecodePicture("<html>not found</html>"));
    EXPECT_FALSE(DecodePicture(png.substr(0, png.size() / 2)));  // cut off mid-download
    EXPECT_FALSE(DecodePicture(png, /*max_side=*/5));            // bigger than allowed
}

TEST(PictureDecoder, APictureShownThroughTheSpriteFactoryKeepsItsAspect) {
    SpriteFactory sprites;
    sprites.SetPicture("promotion_picture_1", Checker(40, 20));
    // 40 by 20 scaled to 32 wide is 16 high; centred, that leaves rows 0 to 7 clear.
    const Image& fitted = sprites.Get("promotion_picture_1", 32);
    EXPECT_EQ(fitted.width(), 32);
    EXPECT_EQ(fitted.At(16, 2).a, 0);   // above the picture: transparent
    EXPECT_GT(fitted.At(16, 16).a, 0);  // inside it
    EXPECT_TRUE(sprites.UnknownNames().empty());
}

}  // namespace
}  // namespace dawnforge

#include "platform/art/png_writer.h"

#include <dlfcn.h>
#include <png.h>

#include <fstream>
#include <mutex>

namespace dawnforge {

namespace {

// libpng, opened the first time a picture is written: the headless commands that write
// none (simulate, stats, save, ...) then start without it and zlib.
struct PngApi {
    decltype(&png_image_write_to_memory) write_to_memory = nullptr;
    decltype(&png_image_free) free = nullptr;
};

const PngApi* LoadPng() {
    static std::once_flag once;
    static PngApi api;
    static bool ok = false;
    std::call_once(once, [] {
        void* library = dlopen("libpng16.so.16", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return;  // kept for the life of the process
        api.write_to_memory = reinterpret_cast<decltype(api.write_to_memory)>(
            dlsym(library, "png_image_write_to_memory"));
        api.free = reinterpret_cast<decltype(api.free)>(dlsym(library, "png_image_free"));
        ok = api.write_to_memory != nullptr && api.free != nullptr;
    });
    return ok ? &api : nullptr;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    const PngApi* lib = LoadPng();
    if (lib == nullptr) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    const png_int_32 stride = static_cast<png_int_32>(image.width()) * 4;

    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    if (image.empty() ||
        !lib->write_to_memory(&png, nullptr, &size, 0, image.bytes(), stride, nullptr)) {
        lib->free(&png);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!lib->write_to_memory(&png, out.data(), &size, 0, image.bytes(), stride, nullptr)) {
        lib->free(&png);
        return {};
    }
    out.resize(size);
    return out;
}

bool WritePng(const Image& image, const std::string& path) {
    const auto bytes = EncodePng(image);
    if (bytes.empty()) return false;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace dawnforge

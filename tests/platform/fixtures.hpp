/*
 * Gives the platform tests a throwaway directory tree and one-colour PNG files, and reads single
 * pixels back in a form that compares and prints. The folder lives as long as its TempFolder,
 * which must therefore outlive whatever still uses its paths.
 */
#pragma once

#include "platform/file_storage.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace vesk::testing {

// A fresh folder of resources and documents, removed afterwards.
struct TempFolder
{
    std::filesystem::path path;
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vesk-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs this writable string.
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        // With an error code, a failed removal is dropped instead of thrown out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path resources() const { return path / "res"; }
    std::filesystem::path documents() const { return path / "docs"; }
};

// Writes a picture of one colour as PNG among the resources.
inline void writePicture(const std::filesystem::path& file, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

struct Rgb
{
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline Rgb pixelAt(SDL_Surface* s, int x, int y)
{
    // pitch counts bytes, so the row is found before the cast to 32-bit pixels; the surface must
    // have four bytes a pixel.
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
}

inline std::ostream& operator<<(std::ostream& o, const Rgb& c)
{
    return o << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

} // namespace vesk::testing

#pragma once

#include "engine/core/Geometry.h"

#include <SDL.h>

#include <array>
#include <span>
#include <vector>

namespace desktop {

struct Holes {
    std::span<const engine::Circle> circles;
    engine::Transform toPixels;
};

/// The vertex with the smallest texture coordinates. The software renderer multiplies a triangle's
/// last texture coordinates, in texels, by eight times its area in pixels, in 32 bits; a triangle
/// that ends at this vertex keeps the product small, and for a whole picture zero.
std::size_t nearestTextureOrigin(std::span<const SDL_Vertex> polygon);

/// The triangles, three vertices each, that cover what the holes leave of a quad within `bounds`.
/// Cutting the shape needs no stencil, render target or special blending, which renderers may lack.
std::vector<SDL_Vertex> cutAround(std::span<const Holes> holes,
                                  const std::array<SDL_Vertex, 4>& quad, const SDL_Rect& bounds);

} // namespace desktop

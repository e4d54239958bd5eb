/*
 * Paints quads through an SDL renderer, into the window or into an off-screen texture. A frame or
 * a capture sets up a canvas with the target's size, the mapping from points to pixels and the
 * holes in force, then calls the painter, whose quads are placed by that canvas. Canvases nest,
 * the outer one coming back when the inner painter returns. Pictures from files are decoded by
 * worker threads, but reach the renderer only when a quad first needs them.
 */
#include "desktop/graphics/SdlGraphics.h"

#include "desktop/graphics/SdlTexture.h"

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

using engine::Point;
using engine::Quad;
using engine::Size;
using Vertices = std::array<SDL_Vertex, 4>;

constexpr float longestCaptureSide = 8192;

/// The pixels of the canvas that the vertices can touch, if any.
std::optional<SDL_Rect> boundsOf(const Vertices& vertices, Size canvas) {
    // Starts inside out, so that the first vertex sets both. A quad wholly off one side has its
    // vertices clamped to the same edge, which leaves high equal to low and so no bounds.
    Point low{canvas.width, canvas.height};
    Point high{};
    for (const SDL_Vertex& vertex : vertices) {
        const SDL_FPoint at = vertex.position;
        // The comparisons in min and max would silently pass over a NaN, and the bounds would then
        // leave out a corner.
        if (!std::isfinite(at.x) || !std::isfinite(at.y))
            return std::nullopt;
        low = {std::min(low.x, std::max(at.x, 0.0F)), std::min(low.y, std::max(at.y, 0.0F))};
        high = {std::max(high.x, std::min(at.x, canvas.width)),
                std::max(high.y, std::min(at.y, canvas.height))};
    }
    if (high.x <= low.x || high.y <= low.y)
        return std::nullopt;
    // Rounded outwards, to take in pixels that are partly covered: from 10.3 to 20.1 gives left 10
    // and width 21 - 10 = 11.
    const int left = static_cast<int>(low.x);
    const int top = static_cast<int>(low.y);
    return SDL_Rect{left, top, static_cast<int>(std::ceil(high.x)) - left,
                    static_cast<int>(std::ceil(high.y)) - top};
}

/// How many of the picture's pixels fall across one of the canvas's, averaged over both axes.
float shrinkageOf(const Vertices& vertices, Size picture, Size share) {
    const auto sideTo = [&](int corner) {
        return std::hypot(vertices[corner].position.x - vertices[0].position.x,
                          vertices[corner].position.y - vertices[0].position.y);
    };
    // The source's size may be negative, for a mirrored picture, hence the absolute value. A whole
    // picture of 400 by 400 shown at 100 by 100 gives the root of 160000 / 10000, which is 4. The
    // lower limit of one pixel keeps a quad without area from dividing by zero.
    const float shown = std::abs(picture.width * share.width * picture.height * share.height);
    return std::sqrt(shown / std::max(sideTo(1) * sideTo(3), 1.0F));
}

/// Gives the vertices their places in the copy of the picture that suits their size.
SDL_Texture* mapOnto(SDL_Renderer* renderer, Vertices& vertices, const SdlTexture& picture,
                     const Quad& quad) {
    const auto* level =
        picture.levelFor(renderer, shrinkageOf(vertices, picture.pixelSize(), quad.source.size));
    if (!level)
        return nullptr;
    const auto sources = Quad::of(quad.source, {}).corners;
    // Sources count y upwards and SDL counts it downwards. The extent then keeps the coordinates
    // off the strip that a halved odd size has left over.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].tex_coord = {std::clamp(sources[i].x, 0.0F, 1.0F) * level->extent.x,
                                 std::clamp(1 - sources[i].y, 0.0F, 1.0F) * level->extent.y};
    // Asked only after levelFor, which builds the pyramid that this answer comes from. The mode is
    // set for each quad, since the same texture may be drawn next with another opacity.
    const bool covers = picture.isOpaque() && quad.tint.opacity == engine::opaque;
    SDL_SetTextureBlendMode(level->texture.get(),
                            covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return level->texture.get();
}

} // namespace

void SdlGraphics::loadFonts() {
    if (!fonts.valid())
        fonts = std::async(std::launch::async, [] { return std::make_unique<Typesetter>(); });
}

// Waits if the loading is still under way. A shared future can be asked again and again, and
// passes on whatever the constructor threw.
Typesetter& SdlGraphics::typesetter() {
    loadFonts();
    return *fonts.get();
}

// The header is read here, so the size is known at once and an unreadable file gives null. Damage
// further into the file shows only when the picture is first drawn.
engine::TexturePtr SdlGraphics::loadTexture(const std::filesystem::path& file) {
    const auto pixels = Image::sizeOfPng(file);
    if (!pixels)
        return nullptr;
    auto pyramid = std::make_shared<Pyramid>([file] { return Image::readPng(file); });
    // The workers take turns. The job holds no share in the pyramid, so a texture dropped before
    // its turn is not decoded. One drawn before its turn is decoded by the drawing thread instead,
    // and the job then finds the work done.
    decoders[picturesLoaded++ % decoders.size()].post([wanted = std::weak_ptr(pyramid)] {
        if (const auto stillWanted = wanted.lock())
            stillWanted->build();
    });
    return std::make_shared<SdlTexture>(file.filename(), *pixels, std::move(pyramid));
}

Size SdlGraphics::measureText(const std::string& text, const engine::Font& font) {
    return typesetter().measure(text, font);
}

engine::TexturePtr SdlGraphics::renderText(const std::string& text, const engine::Font& font,
                                           float pixelsPerPoint) {
    return SdlTexture::of(text, typesetter().render(text, font, pixelsPerPoint));
}

void SdlGraphics::drawFrame(Size points, const Painter& paint) {
    const Size pixels = window.pixels();
    displayDensity = std::max(pixels.width / points.width, pixels.height / points.height);
    paintTarget(points, pixels, paint);
    SDL_RenderPresent(window.renderer());
}

engine::TexturePtr SdlGraphics::capture(Size points, Size pixels, const Painter& paint) {
    // A NaN fails both comparisons, so it is turned away too, before the conversion to int.
    const auto fits = [](float side) { return side >= 1 && side <= longestCaptureSide; };
    if (!fits(pixels.width) || !fits(pixels.height))
        return nullptr;
    SDL_Renderer* renderer = window.renderer();
    Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const Handle<SDL_Texture, SDL_DestroyTexture> target{SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, image.width, image.height)};
    // A capture may be taken while another target is being painted, which must go on afterwards.
    SDL_Texture* outer = SDL_GetRenderTarget(renderer);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0)
        return nullptr;

    paintTarget(points, pixels, paint);
    // Read back at once, since a driver may lose a render target at any time.
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                           image.pixels.data(), image.bytesPerRow()) == 0;
    // Put back before the result is looked at, so that a failed read leaves the renderer on its
    // former target too.
    SDL_SetRenderTarget(renderer, outer);
    if (!read)
        return nullptr;
    // Blending rounds a little off the black backing's alpha.
    for (Pixel& pixel : image.pixels)
        pixel.alpha = engine::opaque;
    // Copied, because the upload takes its pixels away and saving needs them later.
    auto captured = SdlTexture::of("a capture", image);
    captured->saved = std::move(image);
    return captured;
}

// The texture must be one that this class made, as the cast does not check. One that is not a
// capture has no saved pixels and gives false.
bool SdlGraphics::savePng(const engine::Texture& captured, const std::filesystem::path& file,
                          engine::PngAlpha alpha) {
    const auto& image = static_cast<const SdlTexture&>(captured).saved;
    return image && image->writePng(file, alpha);
}

void SdlGraphics::drawQuad(const engine::Texture* texture, const Quad& quad) {
    const engine::Colour colour = quad.tint.colour;
    Vertices vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point at = canvas.toPixels(quad.corners[i]);
        vertices[i].position = {at.x, at.y};
        vertices[i].color = {colour.red, colour.green, colour.blue, quad.tint.opacity};
    }
    // Tested before the picture is looked up, so that a quad that would not show causes no
    // decoding or upload.
    const auto bounds = boundsOf(vertices, canvas.pixels);
    if (!bounds || quad.tint.opacity == 0)
        return;

    SDL_Texture* picture = texture ? mapOnto(window.renderer(), vertices,
                                             static_cast<const SdlTexture&>(*texture), quad)
                                   : nullptr;
    // A broken picture is left out; going on would draw a plain rectangle in the tint's colour.
    if (texture && !picture)
        return;
    const auto draw = [&](std::span<const SDL_Vertex> triangles) {
        SDL_RenderGeometry(window.renderer(), picture, triangles.data(),
                           static_cast<int>(triangles.size()), nullptr, 0);
    };
    if (canvas.holes.empty()) {
        // Both triangles end at this vertex. If it is 3, they are 0, 1, 3 and 1, 2, 3, which still
        // make up the whole quad.
        const std::size_t last = nearestTextureOrigin(vertices);
        const auto corner = [&](std::size_t i) { return vertices[(last + i) % vertices.size()]; };
        draw(std::array{corner(1), corner(2), corner(0), corner(2), corner(3), corner(0)});
    } else {
        draw(cutAround(canvas.holes, vertices, *bounds));
    }
}

void SdlGraphics::drawWithHoles(std::span<const engine::Circle> holes,
                                const engine::Transform& holesToWindow, const Painter& paint) {
    // Added to the holes already in force, so that nested calls cut all of them. The span only
    // refers to the circles, which must stay in place until the painter returns.
    canvas.holes.push_back({holes, canvas.toPixels * holesToWindow});
    paint();
    canvas.holes.pop_back();
}

void SdlGraphics::paintTarget(Size points, Size pixels, const Painter& paint) {
    // Points count up from the lower left and pixels down from the upper left. With 100 points on
    // 200 pixels, a height of 0 lands on row 200 and a height of 100 on 200 - 2 * 100 = 0.
    const engine::Transform toPixels{.across = {pixels.width / points.width, 0},
                                     .up = {0, -pixels.height / points.height},
                                     .origin = {0, pixels.height}};
    // The new canvas starts without holes, so a capture made while holes are in force is not cut
    // by them.
    Canvas outer = std::exchange(canvas, {pixels, toPixels});
    SDL_SetRenderDrawBlendMode(window.renderer(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, engine::opaque);
    SDL_RenderClear(window.renderer());
    paint();
    canvas = std::move(outer);
}

} // namespace desktop

/*
 * Cuts circular holes out of a textured quad and returns what is left as triangles. cutAround()
 * marks the holes in a mask with one cell per pixel, has the unmarked cells gathered into boxes,
 * clips the quad to each box and splits every piece into a fan. Positions are in target pixels,
 * and a pixel counts as inside a hole by its centre, half a pixel in from its corner.
 */
#include "desktop/graphics/Holes.h"

#include <algorithm>
#include <cstring>

namespace desktop {
namespace {

using engine::Point;

float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

/// The first of `count` pixels whose centre is not before `edge`, or `count`.
int pixelFrom(float edge, int count) {
    // An edge at 2.3 gives pixel 2, whose centre is 2.5, and one at 2.7 gives pixel 3. Limiting
    // comes before the cast, as a float too large for an int must not be converted.
    return edge > 0 ? static_cast<int>(std::min(edge + 0.5F, static_cast<float>(count))) : 0;
}

/// Which pixels of a box lie in a hole.
class Mask {
public:
    explicit Mask(const SDL_Rect& bounds)
        : box(bounds), cells(static_cast<std::size_t>(box.w) * box.h) {}

    void punch(const Holes& holes) {
        engine::Transform toMask = holes.toPixels;
        // Moves the origin to the corner of the box, so that positions match the mask's rows and
        // columns.
        toMask.origin += -Point{static_cast<float>(box.x), static_cast<float>(box.y)};
        const auto toHoles = toMask.inverse();
        // A transform without an inverse flattens the circles to a line or a point, which covers
        // no area.
        if (!toHoles)
            return;
        // On the target a circle is an ellipse, whose rows shift by `lean` from one to the next.
        const float across = dot(toHoles->across, toHoles->across);
        // A step of (x, y) pixels moves x * across + y * up in the holes' space. For a given y
        // that is shortest at x = lean * y, which is therefore the middle of the ellipse's row.
        const float lean = -dot(toHoles->across, toHoles->up) / across;
        const float widthPerUnit = 1 / std::sqrt(across);
        const float heightPerUnit = std::hypot(toMask.across.y, toMask.up.y);
        const float aspect = widthPerUnit / heightPerUnit;

        for (const engine::Circle& circle : holes.circles) {
            const Point centre = toMask(circle.centre);
            const float reach = circle.radius * heightPerUnit;
            const int end = pixelFrom(centre.y + reach, box.h);
            for (int y = pixelFrom(centre.y - reach, box.h); y < end; ++y) {
                const float down = static_cast<float>(y) + 0.5F - centre.y;
                const float middle = centre.x + lean * down;
                // With a reach of 5 and an aspect of 1, the row 3 pixels below the centre extends
                // 4 to each side. The maximum guards the outermost rows, where rounding could make
                // the difference negative and the root not a number.
                const float half = aspect * std::sqrt(std::max(reach * reach - down * down, 0.0F));
                std::fill(row(y) + pixelFrom(middle - half, box.w),
                          row(y) + pixelFrom(middle + half, box.w), hole);
            }
        }
    }

    /// Boxes that together cover all the other pixels.
    std::vector<SDL_Rect> remainder() {
        std::vector<SDL_Rect> boxes;
        for (int y = 0, rows = 1; y < box.h; y += rows) {
            // Equal rows are joined into one band, which keeps the boxes few. If rows 3 to 5 of a
            // mask 10 wide have a hole in columns 4 to 6, that band gives two boxes, columns 0 to
            // 3 and 7 to 9, each 3 rows high.
            for (rows = 1; y + rows < box.h && std::memcmp(row(y), row(y + rows), box.w) == 0;)
                ++rows;
            char* const end = row(y) + box.w;
            for (char* from = std::find(row(y), end, kept); from != end;) {
                char* const to = std::find(from, end, hole);
                boxes.push_back({box.x + static_cast<int>(from - row(y)), box.y + y,
                                 static_cast<int>(to - from), rows});
                from = std::find(to, end, kept);
            }
        }
        return boxes;
    }

private:
    // Has to be zero, as the vector fills new cells with zeros and the mask starts without holes.
    static constexpr char kept = 0;
    static constexpr char hole = 1;

    char* row(int y) { return cells.data() + static_cast<std::ptrdiff_t>(y) * box.w; }

    SDL_Rect box;
    std::vector<char> cells;
};

using Polygon = std::vector<SDL_Vertex>;

SDL_FPoint between(SDL_FPoint from, SDL_FPoint to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

/// Keeps the part of a convex polygon on one side, +1 or -1, of a line along an axis.
void cut(Polygon& polygon, float SDL_FPoint::*axis, int line, float side) {
    const auto depth = [&](const SDL_Vertex& vertex) {
        return (vertex.position.*axis - static_cast<float>(line)) * side;
    };
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copies, because adding a vertex may move the polygon's storage. The result grows behind
        // the old vertices, which are erased at the end.
        const SDL_Vertex from = polygon[i];
        const SDL_Vertex to = polygon[(i + 1) % count];
        if (depth(from) >= 0)
            polygon.push_back(from);
        if (depth(from) * depth(to) < 0) {
            // For a line at 10 and side +1, an edge from 6 to 14 has depths of -4 and 4, so the
            // share is -4 / -8, or half way.
            const float share = depth(from) / (depth(from) - depth(to));
            polygon.push_back({between(from.position, to.position, share), from.color,
                               between(from.tex_coord, to.tex_coord, share)});
            // Exactly on the line, or rounding would open seams between neighbours.
            polygon.back().position.*axis = static_cast<float>(line);
        }
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace

// The first vertex wins a tie, and an empty polygon gives 0.
std::size_t nearestTextureOrigin(std::span<const SDL_Vertex> polygon) {
    const auto sum = [](const SDL_Vertex& vertex) {
        return vertex.tex_coord.x + vertex.tex_coord.y;
    };
    return static_cast<std::size_t>(std::ranges::min_element(polygon, {}, sum) - polygon.begin());
}

// The quad must be convex with its corners in order around it, as the clipping relies on that.
// Parts of it outside the bounds are left out, because the boxes reach no further.
std::vector<SDL_Vertex> cutAround(std::span<const Holes> holes,
                                  const std::array<SDL_Vertex, 4>& quad, const SDL_Rect& bounds) {
    // All holes go into the same mask, so overlapping ones need no special care.
    Mask mask(bounds);
    for (const Holes& some : holes)
        mask.punch(some);

    std::vector<SDL_Vertex> triangles;
    Polygon piece;
    for (const SDL_Rect& box : mask.remainder()) {
        piece.assign(quad.begin(), quad.end());
        cut(piece, &SDL_FPoint::y, box.y, +1);
        cut(piece, &SDL_FPoint::y, box.y + box.h, -1);
        cut(piece, &SDL_FPoint::x, box.x, +1);
        cut(piece, &SDL_FPoint::x, box.x + box.w, -1);
        const auto first = piece.begin() + static_cast<std::ptrdiff_t>(nearestTextureOrigin(piece));
        std::rotate(piece.begin(), first, piece.end());
        // Each triangle ends at the vertex nearest the texture's origin. Four vertices give 1-2-0
        // and 2-3-0, and a piece that was clipped away entirely gives none.
        for (std::size_t i = 2; i < piece.size(); ++i)
            triangles.insert(triangles.end(), {piece[i - 1], piece[i], piece[0]});
    }
    return triangles;
}

} // namespace desktop

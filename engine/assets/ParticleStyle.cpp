/*
 * Turns a particle file's property list into typed values. A missing key reads as an empty
 * property, so each field falls back to its default: 1 for life, 32 for startSize, white for the
 * colours and 0 for the other numbers.
 */
#include "engine/assets/ParticleStyle.h"

#include <charconv>

namespace engine {
namespace {

ParticleStyle::Range rangeOf(const Property& property, float otherwise = 0) {
    if (property.items.empty())
        return {property.number(otherwise), property.number(otherwise)};
    // An array with one item gives both ends the same value. Items that are not numbers count as
    // 0, not as `otherwise`.
    return {property.items.front().number(), property.items.back().number()};
}

Colour colourOf(const std::string& text) {
    // Stays white if the "#" or the digits are missing, since from_chars leaves the value alone on
    // failure. "#ff8000" gives 255, 128 and 0.
    unsigned rgb = 0xffffff;
    if (text.starts_with('#'))
        std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    const auto channel = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    return {channel(16), channel(8), channel(0)};
}

} // namespace

ParticleStyle::ParticleStyle(const Property& file)
    : burst(file["burst"].number()), rate(file["rate"].number()),
      duration(file["duration"].number()), life(rangeOf(file["life"], 1)),
      spreadX(rangeOf(file["spreadX"])), spreadY(rangeOf(file["spreadY"])),
      direction(rangeOf(file["direction"])),
      speed(rangeOf(file["speed"])), gravity{file["gravityX"].number(), file["gravityY"].number()},
      drag(file["drag"].number()), sway(file["sway"].number()),
      startSize(rangeOf(file["startSize"], 32)), angle(rangeOf(file["angle"])),
      spin(rangeOf(file["spin"])), fadeIn(file["fadeIn"].number()),
      fadeOut(file["fadeOut"].number()) {
    // Set only when given, because an end size of 0 differs from having none.
    if (!file["endSize"].empty())
        endSize = rangeOf(file["endSize"]);
    for (const Property& picture : file["pictures"].items)
        pictures.push_back(picture.text);
    for (const Property& colour : file["colours"].items)
        colours.push_back(colourOf(colour.text));
    // Leaves at least one colour to draw from.
    if (colours.empty())
        colours.push_back(white);
}

} // namespace engine

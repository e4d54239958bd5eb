/*
 * Draws small scenes with each renderer and compares pixels of the result with the colours
 * expected. Pictures are painted in code, written as PNG files into the scratch folder and loaded
 * from there as sprites. After the scene is built, look() saves it and reads it back into seen,
 * which at() then samples in design points; a scene changed later needs another look(). The
 * capture test fills seen itself from a saved texture.
 */
#include "tests/desktop/DesktopTest.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

#include <fstream>

namespace desktop {
namespace {

using namespace engine;

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel bright{255, 255, 255, 255};

// Allows each channel to be off by 8 of 255, since renderers round and blend a little differently.
// Alpha is not compared.
MATCHER_P(Is, wanted, engine::format("is near %d,%d,%d", wanted.red, wanted.green, wanted.blue)) {
    *result_listener << format("%d,%d,%d", arg.red, arg.green, arg.blue);
    return std::max({std::abs(arg.red - wanted.red), std::abs(arg.green - wanted.green),
                     std::abs(arg.blue - wanted.blue)}) <= 8;
}

/// Real pixels, from each of the renderers that a player may end up with.
class Drawing : public DesktopTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        launch({.renderer = GetParam()});
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(desktop->window.renderer(), &info);
        // SDL may fall back to another driver when the wanted one is not to be had, and the tests
        // would then pass without having tried it.
        ASSERT_STREQ(info.name, GetParam());
    }

    /// A sprite of 100 by 100 points, from a picture of 200 by 200 pixels, unless it is the
    /// width of the screen, when it has a pixel for each point.
    std::shared_ptr<Sprite> sprite(Point at, const std::function<Pixel(int x, int y)>& pixelAt,
                                   int width = 200, int height = 200) {
        Image image(width, height);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.at(x, y) = pixelAt(x, y);
        // Numbering gives each picture a file of its own, so that one never overwrites another.
        // The first is 1.png, which the test of broken pictures relies on.
        const std::string name = std::to_string(++pictures) + ".png";
        image.writePng(folder / name, PngAlpha::Keep);
        auto made = Sprite::create(name);
        made->setPosition(at);
        return made;
    }

    std::shared_ptr<Sprite> square(Point at, Pixel colour) {
        return sprite(at, [=](int, int) { return colour; });
    }

    /// Red and green above, blue and white below.
    std::shared_ptr<Sprite> quarters(Point at) {
        return sprite(at, [](int x, int y) {
            // Rows count from the top: pixel 150,50 gives index 1, green, and 50,150 gives index
            // 2, blue.
            return std::array{red, green, blue, bright}[x / 100 + y / 100 * 2];
        });
    }

    void look(Size pixels = {1024, 768}) {
        ASSERT_TRUE(scene->savePicture(folder / "seen.png", pixels, PngAlpha::Drop));
        seen = Image::readPng(folder / "seen.png").value();
    }

    Pixel at(Point point) const {
        // Design points count upwards and rows downwards. In a picture of 512 by 576, the point
        // 500,400 is column 250 and row 576 - 1 - 300 = 275.
        return seen.at(static_cast<int>(point.x) * seen.width / 1024,
                       seen.height - 1 - static_cast<int>(point.y) * seen.height / 768);
    }

    Image seen{0, 0};
    int pictures = 0;
};

INSTANTIATE_TEST_SUITE_P(Renderers, Drawing, testing::Values("opengl", "software"),
                         [](const auto& renderer) { return renderer.param; });

TEST_P(Drawing, OrderFollowsLocalThenGlobalZ) {
    // Blue spans 330 to 430 and overlaps the bright square, which spans 270 to 370. Its global 1
    // puts it on top in spite of its local -5.
    scene->add(square({380, 100}, blue), -5)->setGlobalZ(1);
    scene->add(square({320, 100}, bright), 2);
    auto* parent = scene->add(square({200, 100}, red), 1);
    // Children are placed from the parent's lower left corner, here 150,50, so the two greens span
    // 90 to 190 and 210 to 310. The first goes behind its parent, the second in front.
    parent->add(square({-10, 50}, green), -1);
    parent->add(square({110, 50}, green), 9);
    look();
    // At 290 the second green meets the bright square and loses: its 9 counts only among its
    // parent's children, and the parent's own 1 is below 2.
    for (const auto& [x, colour] : {std::pair{120.0F, green},
                                    {170, red},
                                    {230, green},
                                    {290, bright},
                                    {350, blue},
                                    {500, black}})
        EXPECT_THAT(at({x, 100}), Is(colour)) << "at " << x;
}

TEST_P(Drawing, TransformsMoveThePicturesCorners) {
    // The points are offsets from the centre of the sprite's place, with y upwards. One lies in
    // the red quarter, one in the green, and one just outside the picture.
    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        Point redAt;
        Point greenAt;
        Point nothingAt;
    };
    const std::vector<Case> cases{
        {"upright", [](Sprite&) {}, {-45, 45}, {45, 45}, {55, 0}},
        {"turned", [](Sprite& s) { s.setRotation(45); }, {0, 60}, {60, 0}, {45, 45}},
        {"stretched",
         [](Sprite& s) {
             // The picture becomes 200 by 50, so its top is at 25 and the point at 30 is clear of
             // it.
             s.setScale({2, 0.5});
         },
         {-90, 20},
         {90, 20},
         {0, 30}},
        {"mirrored",
         [](Sprite& s) {
             s.setScale({-1, 1});
         },
         {45, 45},
         {-45, 45},
         {55, 0}},
        {"flipped x", [](Sprite& s) { s.setFlippedX(true); }, {45, 45}, {-45, 45}, {55, 0}},
        {"flipped y", [](Sprite& s) { s.setFlippedY(true); }, {-45, -45}, {45, -45}, {55, 0}},
        {"anchored",
         [](Sprite& s) {
             // With its upper left corner on the spot, the picture reaches 100 to the right and
             // 100 down.
             s.setAnchor({0, 1});
         },
         {5, -5},
         {95, -5},
         {-5, -5}},
        {"skewed",
         [](Sprite& s) {
             // At 45 degrees each point moves right by its height. At height 45 the picture spans
             // -5 to 95, with the change from red to green at 45.
             s.setSkew({45, 0});
         },
         {20, 45},
         {85, 45},
         {-20, 45}},
    };
    const Point centre{500, 400};
    for (const Case& one : cases) {
        Sprite* shown = scene->add(quarters(centre));
        one.change(*shown);
        // Half the width but three quarters of the height, so that a mix-up of the two scales
        // would show.
        look({512, 576});
        EXPECT_THAT(at(centre + one.redAt), Is(red)) << one.name;
        EXPECT_THAT(at(centre + one.greenAt), Is(green)) << one.name;
        EXPECT_THAT(at(centre + one.nothingAt), Is(black)) << one.name;
        shown->removeFromParent();
    }
}

TEST_P(Drawing, ColourAndOpacityApplyToOpaquePicturesToo) {
    scene->add(square({100, 100}, blue));
    Sprite* top = scene->add(square({100, 100}, bright));
    // The colour multiplies the white and the opacity then mixes it half and half with the blue:
    // 255,128,0 over 0,0,255 gives 128,64,127.
    top->setColour({255, 128, 0});
    top->setOpacity(128);
    look();
    EXPECT_THAT(at({100, 100}), Is(Pixel{128, 64, 127}));
}

TEST_P(Drawing, ScaledPicturesAreSmoothAndHaveNoDarkFringe) {
    // A white ground of 400 by 400 lies under the white disc, so a rim blended with the black of
    // the clear pixels would show as a dark spot along the sampled row.
    scene->add(square({200, 200}, bright))->setScale(4);
    Sprite* disc = scene->add(sprite({200.3, 200.3}, [](int x, int y) {
        return std::hypot(x - 100, y - 100) < 70 ? bright : Pixel{};
    }));
    Sprite* stripes =
        scene->add(sprite({600, 200}, [](int x, int) { return x % 2 ? bright : black; }));
    // Five picture pixels now share each point. Picking one of them would give black or white;
    // only averaging gives the grey expected below.
    stripes->setScale(0.4);
    for (const float scale : {0.4F, 1.4F, 3.0F}) {
        disc->setScale(scale);
        look();
        for (int x = 50; x < 350; ++x)
            ASSERT_THAT(at({static_cast<float>(x), 210}), Is(bright)) << "at scale " << scale;
    }
    for (int x = 585; x < 615; ++x)
        ASSERT_THAT(at({static_cast<float>(x), 200}), Is(Pixel{128, 128, 128}));
}

TEST_P(Drawing, WindowSizedPicturesAreWholeHoweverTheyAreTurned) {
    constexpr std::array columns{red, green, blue};
    auto* clipper = scene->add(std::make_shared<ClippingNode>());
    // This hole lies above the highest row sampled, so it makes the clipper cut without changing
    // what is compared.
    clipper->stencil().drawDot({512, 750}, 8);
    for (Node* parent : {static_cast<Node*>(scene), static_cast<Node*>(clipper)}) {
        Sprite* backdrop = parent->add(sprite(
            {512, 384}, [&](int x, int) { return columns.at(x * 3 / 1024); }, 1024, 768));
        for (const auto& [across, up] :
             {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
            backdrop->setFlippedX(across);
            backdrop->setFlippedY(up);
            // Turned a little, and grown to fill the window still.
            backdrop->setRotation(across == up ? 0 : 3);
            backdrop->setScale(across == up ? 1 : 1.1);
            look();
            const Transform toPicture = backdrop->toWindow().inverse().value();
            for (int y = 10; y < 700; y += 60) {
                for (int x = 10; x < 1024; x += 50) {
                    const Point point{static_cast<float>(x), static_cast<float>(y)};
                    // Flipping is not part of the node's transform, so it is undone here: in a
                    // flipped picture, 100 shows pixel 923. A column is about 341 wide, and points
                    // more than 150 from its middle are skipped, as smoothing mixes the colours
                    // there.
                    const float texel = across ? 1023 - toPicture(point).x : toPicture(point).x;
                    // Away from the edges of the columns.
                    if (std::abs(std::fmod(texel, 1024.0F / 3) - 512.0F / 3) > 150)
                        continue;
                    ASSERT_THAT(at(point), Is(columns.at(static_cast<int>(texel * 3 / 1024))))
                        << "at " << x << "," << y << (across ? ", flipped across" : "")
                        << (up ? ", flipped up" : "") << (parent == clipper ? ", with holes" : "");
                }
            }
        }
        backdrop->removeFromParent();
    }
}

TEST_P(Drawing, HolesShowWhatIsBehindAndLeaveTheRestSeamless) {
    scene->add(square({500, 400}, blue))->setScale(7);
    auto* clipper = scene->add(std::make_shared<ClippingNode>());
    clipper->setPosition({500, 400});
    clipper->setScale({3, 2});
    clipper->setRotation(30);
    // Half transparent halves reveal faults at the joins: an area painted twice would come out too
    // strong, and a gap would show the plain blue behind.
    clipper->add(sprite({0, 0}, [](int x, int) {
        return x < 100 ? Pixel{255, 0, 0, 128} : Pixel{0, 255, 0, 128};
    }));
    // The first two holes overlap, and the third is centred on the picture's right edge, so half
    // of it lies outside.
    const std::array holes{Circle{{-20, 10}, 15}, Circle{{-8, 0}, 15}, Circle{{50, -30}, 15}};
    for (const Circle& hole : holes)
        clipper->stencil().drawDot(hole.centre, hole.radius);
    // Drawn later, over a hole, and not to be cut.
    scene->add(square(clipper->toWindow()(Point{50, -30}), bright))->setScale(0.1);
    look();

    EXPECT_THAT(at(clipper->toWindow()(Point{50, -30})), Is(bright));
    for (int y = -46; y <= 46; ++y) {
        for (int x = -46; x <= 46; ++x) {
            const Point point{static_cast<float>(x), static_cast<float>(y)};
            // Becomes the distance to the nearest rim, negative inside a hole.
            float clearance = 100;
            for (const Circle& hole : holes)
                clearance = std::min(clearance, (point - hole.centre).length() - hole.radius);
            // Leaves out the rims, the join of red and green at 0, and the surroundings of the
            // bright square, where smoothing or that square decides the colour.
            if (std::abs(clearance) < 1 || std::abs(x) < 2 || (x > 44 && std::abs(y + 30) < 6))
                continue;
            const Pixel veiled = x < 0 ? Pixel{128, 0, 127} : Pixel{0, 128, 127};
            ASSERT_THAT(at(clipper->toWindow()(point)), Is(clearance < 0 ? blue : veiled))
                << "at " << x << "," << y;
        }
    }
}

TEST_P(Drawing, CaptureWhilePaintingLeavesTheOuterPictureIntact) {
    const Size window{1024, 768};
    const auto fill = [](const Rect& box, Colour colour) {
        graphics().drawQuad(nullptr, Quad::of(box, {}, {colour}));
    };
    const TexturePtr outer = graphics().capture(window, window, [&] {
        fill({{0, 0}, {100, 100}}, {255, 0, 0});
        // The inner capture starts while the outer is half painted. The red from before it must
        // survive, and the quad after it must land in the outer picture again.
        const TexturePtr inner = graphics().capture({10, 10}, {64, 64}, [&] {
            fill({{0, 5}, {10, 5}}, {0, 255, 0});
        });
        graphics().drawQuad(inner.get(), Quad::of({{200, 0}, {100, 100}}, {}));
    });
    ASSERT_TRUE(graphics().savePng(*outer, folder / "outer.png", PngAlpha::Keep));
    seen = Image::readPng(folder / "outer.png").value();
    EXPECT_THAT(at({50, 50}), Is(red));
    EXPECT_THAT(at({250, 75}), Is(green));
    EXPECT_THAT(at({250, 25}), Is(black));
    // The lower half of the inner picture was never painted and still has to come out as opaque
    // black.
    EXPECT_TRUE(seen.isOpaque());
    EXPECT_FALSE(graphics().savePng(*outer, folder / "nowhere/outer.png", PngAlpha::Keep));
    EXPECT_EQ(graphics().capture(window, {0, 10}, [] {}), nullptr);
}

TEST_P(Drawing, LabelsAppearInTheirColourAndBrokenPicturesNotAtAll) {
    // Called only to write 1.png, which is then copied and cut to its first 100 bytes; the sprite
    // itself is dropped.
    square({}, red);
    std::filesystem::copy(folder / "1.png", folder / "cut short.png");
    std::filesystem::resize_file(folder / "cut short.png", 100);
    scene->add(Sprite::create("cut short.png"));
    scene->add(Label::create("", {"Impact", 100}));
    scene->add(Label::create("H", {"Impact", 300}, {0, 255, 0}))->setPosition({500, 400});
    look();
    EXPECT_THAT(at({500, 400}), Is(green));
    // Just above the crossbar, between the legs of the H. The point 5,5 below is where the broken
    // picture would be, had it been drawn.
    EXPECT_THAT(at({500, 470}), Is(black));
    EXPECT_THAT(at({5, 5}), Is(black));
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("cut short.png")));
}

} // namespace
} // namespace desktop

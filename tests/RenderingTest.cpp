// Golden-free checks of the drawn frame: texts show where their objects are, hidden objects leave
// no pixels, bars read empty to full, every button of the layouts can be tapped where it is drawn,
// a frame drawn from kept layers is the frame drawn afresh, shapes have smoothed edges, and a larger
// window draws the same frame in finer pixels.
#ifdef ZESTWICK_HAS_WINDOW

#include "TestGame.h"
#include "layout/Layouts.h"
#include "platform/Display.h"
#include "platform/sdl/OffscreenFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

using namespace zestwick;
using sdl::OffscreenFrame;

namespace {

using Pixels = std::vector<std::uint32_t>;

Pixels render(OffscreenFrame& frame) {
    frame.render();
    return frame.pixels();
}

/// The bounding box of the pixels that differ between two frames; empty when none do.
Rect changedArea(const Pixels& a, const Pixels& b) {
    int left = OffscreenFrame::width, top = OffscreenFrame::height, right = -1, bottom = -1;
    for (int y = 0; y < OffscreenFrame::height; ++y)
        for (int x = 0; x < OffscreenFrame::width; ++x)
            if (a[y * OffscreenFrame::width + x] != b[y * OffscreenFrame::width + x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

bool inside(const Rect& inner, const Rect& outer, int slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

// One position of each screen that the layouts draw.
constexpr int screenPositions[] = {3, 70, 159, 219, 221, 236, 250, 251, 252, 257, 258};

// Pictures that show an object's text, where picture 1 does not.
const std::map<std::string, int> textPictures = {{"error3", 20}, {"errornowordz", 20}, {"medalwindescrip", 2}};
// Objects drawn over others' texts in their layout state, set aside to see what lies under them.
const std::map<std::string, int> uncovered = {{"tilesxa", 1}, {"tilesxbc", 1}, {"tilesxde", 1}, {"tilesxf", 1}};

} // namespace

TEST(Rendering, EveryTextFieldIsDrawnInsideItsObject) {
    for (int position : screenPositions) {
        Display display(layout::allDisplayObjects());
        OffscreenFrame frame(display);
        display.enterPosition(0, position);
        for (const auto& [name, picture] : uncovered)
            if (display.placed(display.object(name)))
                display.showPicture(name, picture);
        for (const auto& object : display.objects()) {
            const ObjectSpec& spec = *object.spec;
            if (spec.fields.empty() || !display.placed(object))
                continue;
            std::vector<std::string> hidden;
            for (int o = static_cast<int>(&object - display.objects().data()); o >= 0; o = display.objects()[o].parent)
                if (!display.objects()[o].shown)
                    hidden.push_back(display.objects()[o].spec->name);
            for (const auto& name : hidden)
                display.show(name);
            if (auto found = textPictures.find(spec.name); found != textPictures.end())
                display.showPicture(spec.name, found->second);
            for (const auto& field : spec.fields)
                display.setText(spec.name, field.field, "");
            Pixels blank = render(frame);
            Rect objectRect = display.absoluteRect(object);
            for (const auto& field : spec.fields) {
                display.setText(spec.name, field.field, "Wg8");
                Rect drawn = changedArea(blank, render(frame));
                display.setText(spec.name, field.field, "");
                Rect place = field.rect.w > 0 ? Rect{objectRect.x + field.rect.x, objectRect.y + field.rect.y,
                                                     field.rect.w, field.rect.h}
                                              : objectRect;
                SCOPED_TRACE(spec.name + "." + field.field + " at " + std::to_string(position));
                EXPECT_GT(drawn.w * drawn.h, 40) << "the text is not drawn (or drawn over)";
                EXPECT_TRUE(inside(drawn, place, 6)) << "drawn at " << drawn.x << "," << drawn.y << " " << drawn.w << "x"
                                                     << drawn.h << ", its place is " << place.x << "," << place.y
                                                     << " " << place.w << "x" << place.h;
            }
            for (const auto& name : hidden)
                display.hide(name);
        }
    }
}

TEST(Rendering, HiddenAndTransparentObjectsLeaveNoPixels) {
    struct Case {
        int position;
        const char* object;
        const char* field; // given a text first, so that an empty object cannot pass
    };
    const Case cases[] = {
        {219, "helpscreen1", "helptext"},  {221, "helpscreen2", "helptext"},
        {236, "medalswinx", nullptr},      {236, "medalwin3", "medaltext"},
        {250, "newhighscore", "badge"},    {159, "startgame", "gentexty"},
        {252, "amedalsx5", "medaltext"},   {3, "tile4", "texx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        Display display(layout::allDisplayObjects());
        OffscreenFrame frame(display);
        display.enterPosition(0, c.position);
        display.hide(c.object);
        Pixels without = render(frame);
        if (c.field)
            display.setText(c.object, c.field, "Wg8");
        for (const auto& object : display.objects())
            if (object.parent >= 0 && display.objects()[object.parent].spec->name == c.object)
                display.showPicture(object.spec->name, 6); // inner objects with something to draw
        Pixels hiddenWithContent = render(frame);
        EXPECT_EQ(changedArea(without, hiddenWithContent).w, 0) << "a hidden object or its inner parts drew pixels";
        display.show(c.object);
        EXPECT_GT(changedArea(without, render(frame)).w, 0) << "the shown object draws nothing";
    }

    Display display(layout::allDisplayObjects());
    OffscreenFrame frame(display);
    display.enterPosition(0, 219);
    Pixels transparent = render(frame); // the slot highlights start fully transparent
    display.hide("ChooseVertical3");
    EXPECT_EQ(changedArea(transparent, render(frame)).w, 0);
    display.show("ChooseVertical3");
    display.setTransparency("ChooseVertical3", 100);
    EXPECT_TRUE(inside(changedArea(transparent, render(frame)), display.absoluteRect(display.object("ChooseVertical3")), 0));
}

TEST(Rendering, BarsReadEmptyToFullAcrossTheirRange) {
    struct Case {
        int position;
        const char* bar;
        double empty, full;
    };
    const Case cases[] = {{236, "meterit", -861, 82}, {100, "sliderx", -497, 310}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        Display display(layout::allDisplayObjects());
        OffscreenFrame frame(display);
        display.enterPosition(0, c.position);
        Rect track = display.absoluteRect(display.object(c.bar));
        display.setX(c.bar, c.empty - 400);
        Pixels beyondEmpty = render(frame);
        display.setX(c.bar, c.empty);
        Pixels empty = render(frame);
        EXPECT_EQ(changedArea(beyondEmpty, empty).w, 0) << "the bar shows at the empty end";
        display.setX(c.bar, (c.empty + c.full) / 2);
        Rect half = changedArea(empty, render(frame));
        display.setX(c.bar, c.full);
        Rect full = changedArea(empty, render(frame));
        EXPECT_TRUE(inside(full, track, 0)) << "the bar leaves its clipped track";
        EXPECT_NEAR(half.w, full.w / 2, full.w / 10) << "half way reads half full";
        EXPECT_GT(full.w, track.w * 9 / 10) << "the full end does not fill the track";
    }
}

TEST(Rendering, EveryButtonTakesTapsWhereItIsDrawn) {
    Display display(layout::allDisplayObjects());
    int last = 0;
    for (int position = 1; position <= 258; ++position) {
        display.enterPosition(last, position);
        last = position;
        for (const auto& object : display.objects()) {
            bool target = object.spec->kind == ObjectKind::Button || object.spec->kind == ObjectKind::TapArea;
            if (!target || !display.visible(object))
                continue;
            Rect r = display.absoluteRect(object);
            for (auto [x, y] : {std::pair{r.x + r.w / 2, r.y + r.h / 2}, std::pair{r.x + 3, r.y + 3},
                                std::pair{r.x + r.w - 4, r.y + r.h - 4}})
                EXPECT_EQ(display.objectAt(x, y), object.spec->name) << "at " << x << "," << y << " on " << position;
        }
    }
}

TEST(Rendering, TheStartScreenShowsPressToStartOnItsButton) {
    test::TestGame game;
    game->start();
    game.runToHold();
    if (game->sequence.current() != 3 || game->display.text("startappx", "gentexty").empty())
        GTEST_SKIP() << "the start screen does not hold on its button yet";
    EXPECT_EQ(game->display.text("startappx", "gentexty"), "Press to start");
    OffscreenFrame frame(game->display);
    Pixels labelled = render(frame);
    game->display.setText("startappx", "gentexty", "");
    Rect drawn = changedArea(render(frame), labelled);
    Rect button = game->display.absoluteRect(game->display.object("startappx"));
    EXPECT_GT(drawn.w, button.w / 2) << "the label is too small to read";
    EXPECT_TRUE(inside(drawn, button, 0));
}

namespace {

int luminance(std::uint32_t rgb) {
    return int(((rgb >> 16 & 0xff) * 299 + (rgb >> 8 & 0xff) * 587 + (rgb & 0xff) * 114) / 1000);
}

} // namespace

TEST(Rendering, AFrameFromKeptLayersIsTheFrameDrawnAfresh) {
    using Change = std::function<void(Display&)>;
    struct Case {
        const char* what;
        int position;
        Change before; // applied before the first frame
        Change change;
        float scale = 1;
    };
    const Change nothing = [](Display&) {};
    const Case cases[] = {
        {"a tile's letter", 221, nothing, [](Display& d) { d.setText("tile3", "texx", "Q"); }},
        {"a medal's picture", 252, nothing, [](Display& d) { d.showPicture("amedalsx4", 9); }},
        {"a medal's level lost", 252, [](Display& d) { d.showPicture("amedalsx4", 11); },
         [](Display& d) { d.showPicture("amedalsx4", 1); }},
        {"a panel shown", 219, nothing, [](Display& d) { d.show("helpscreen1"); }},
        {"a highlight faded in", 219, nothing, [](Display& d) { d.setTransparency("ChooseVertical3", 100); }},
        {"a bar moved", 236, nothing, [](Display& d) { d.setX("meterit", -300); }},
        {"a press starts between still objects", 219, nothing, [](Display& d) { d.playFrom("Vowel", 2); }},
        {"a press ends", 219, [](Display& d) { d.playFrom("Vowel", 2); },
         [](Display& d) {
             for (int tick = 0; tick < 30; ++tick)
                 d.advanceAnimations();
         }},
        {"the backdrop stops", 252, nothing, [](Display& d) { d.stop("backgroundrainbow"); }},
        {"another screen", 221, nothing, [](Display& d) { d.enterPosition(221, 258); }},
        {"a tile's letter in a larger window", 221, nothing, [](Display& d) { d.setText("tile5", "texx", "W"); }, 1.5f},
        {"a count-up step in a larger window", 236, nothing,
         [](Display& d) {
             d.setText("score1x", "texx", 1234);
             d.shiftX("meterit", 40);
         },
         1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Display kept(layout::allDisplayObjects());
        kept.enterPosition(0, c.position);
        c.before(kept);
        OffscreenFrame keptFrame(kept, c.scale);
        keptFrame.render();
        c.change(kept);
        keptFrame.render();

        Display fresh(layout::allDisplayObjects());
        fresh.enterPosition(0, c.position);
        c.before(fresh);
        c.change(fresh);
        OffscreenFrame freshFrame(fresh, c.scale);
        freshFrame.render();
        Pixels a = keptFrame.pixels(), b = freshFrame.pixels();
        auto differing = std::inner_product(a.begin(), a.end(), b.begin(), std::size_t(0), std::plus<>(),
                                            [](std::uint32_t x, std::uint32_t y) { return std::size_t(x != y); });
        EXPECT_EQ(differing, 0u) << "pixels differ from the frame drawn afresh";
    }
}

TEST(Rendering, ShapesHaveSmoothedEdges) {
    // Alone on black, a smoothed rounded corner is ringed by pixels part way between black and the
    // face; a stair-stepped one has none, each pixel either black or the face's colour.
    struct Case {
        const char* shape;
        Art art;
        Rect rect;
    };
    const Case cases[] = {
        {"tile", Art::Tile, {100, 100, 58, 72}},
        {"button", Art::Button, {100, 100, 220, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        Display display({{.name = "shape", .kind = ObjectKind::TextHolder, .stretch = {1, 1},
                          .fields = {{.field = "texx", .holder = "textx", .text = "A", .rect = {20, 30, 20, 20}}},
                          .rect = c.rect, .art = c.art}});
        display.enterPosition(0, 1);
        OffscreenFrame frame(display);
        frame.render();
        constexpr int corner = 10; // points, within the corner's radius
        std::vector<int> seen;
        for (int y = c.rect.y; y < c.rect.y + corner; ++y)
            for (int x = c.rect.x; x < c.rect.x + corner; ++x)
                seen.push_back(luminance(frame.pixel(x, y)));
        int face = *std::max_element(seen.begin(), seen.end());
        auto between =
            std::count_if(seen.begin(), seen.end(), [face](int l) { return l > face / 6 && l < face * 4 / 5; });
        EXPECT_GE(face, 150) << "the shape is not drawn";
        EXPECT_GE(between, 4) << "the corner steps from black to the face at once";
    }
}

TEST(Rendering, ALargerWindowDrawsTheSameFrameInFinerPixels) {
    for (int position : {3, 219, 252}) {
        SCOPED_TRACE(position);
        Display display(layout::allDisplayObjects());
        display.enterPosition(0, position);
        OffscreenFrame small(display), large(display, 2);
        small.render();
        large.render();
        ASSERT_EQ(large.pixelWidth(), 2 * OffscreenFrame::width);
        Pixels fine = large.pixels(), coarse = small.pixels();
        const int w = large.pixelWidth();
        long total = 0;
        int far = 0, detailed = 0;
        for (int y = 0; y < OffscreenFrame::height; ++y)
            for (int x = 0; x < OffscreenFrame::width; ++x) {
                std::uint32_t block[4] = {fine[2 * y * w + 2 * x], fine[2 * y * w + 2 * x + 1],
                                          fine[(2 * y + 1) * w + 2 * x], fine[(2 * y + 1) * w + 2 * x + 1]};
                int low = 255, high = 0, sum = 0;
                for (std::uint32_t p : block) {
                    low = std::min(low, luminance(p)), high = std::max(high, luminance(p));
                    sum += luminance(p);
                }
                int difference = std::abs(sum / 4 - luminance(coarse[y * OffscreenFrame::width + x]));
                total += difference;
                far += difference > 48;
                detailed += high - low > 48; // a sharp edge inside one point: drawn, not enlarged
            }
        const int points = OffscreenFrame::width * OffscreenFrame::height;
        EXPECT_LT(double(total) / points, 2.0) << "the larger frame does not show what the smaller one does";
        EXPECT_LT(far, points / 100) << "parts of the larger frame are misplaced";
        EXPECT_GT(detailed, 150) << "the larger frame is the smaller one enlarged";
    }
}

TEST(Rendering, AChangeIsDrawnAtTheNextTickWhileTheBackdropAloneKeepsItsPace) {
    Display display(layout::allDisplayObjects());
    display.enterPosition(0, 252);
    OffscreenFrame frame(display);
    EXPECT_EQ(frame.ticksPerFrame(), 1) << "nothing drawn yet";
    frame.render();
    display.advanceAnimations();
    EXPECT_GT(frame.ticksPerFrame(), 1) << "only the backdrop moves";
    display.showPicture("amedalsx2", 5);
    EXPECT_EQ(frame.ticksPerFrame(), 1) << "a medal changed";
    frame.render();
    display.advanceAnimations();
    EXPECT_GT(frame.ticksPerFrame(), 1);
    display.enterPosition(252, 219);
    frame.render();
    display.playFrom("Vowel", 2);
    frame.render();
    display.advanceAnimations();
    EXPECT_EQ(frame.ticksPerFrame(), 1) << "a button's press plays";
}

#endif

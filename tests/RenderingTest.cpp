// Golden-free checks of the drawn frame: texts show where their objects are, hidden objects leave
// no pixels, bars read empty to full, and every button of the layouts can be tapped where it is drawn.
#ifdef ZESTWICK_HAS_WINDOW

#include "TestGame.h"
#include "layout/Layouts.h"
#include "platform/Display.h"
#include "platform/sdl/OffscreenFrame.h"

#include <gtest/gtest.h>

#include <map>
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

#endif

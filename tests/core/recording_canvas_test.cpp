// The recording canvas and print job that tests of drawing code use.
#include <gtest/gtest.h>

#include "core/canvas/canvas.h"

namespace rk {
namespace {

using Op = RecordingCanvas::Op;

// Each recorded call keeps the pen, brush and font as they stood when it was made, so changing the
// canvas afterwards leaves earlier records as they were.
TEST(RecordingCanvasTest, KeepsEveryCallWithTheStateItWasMadeIn) {
    RecordingCanvas c;
    c.pen = Pen{clBlue, 2, PenStyle::Solid, PenMode::Copy};
    // moveTo is recorded as a call too, so these seven drawing calls give exactly seven records.
    c.moveTo(72, 1260);
    c.lineTo(756, 1260);
    c.pen.mode = PenMode::Xor;
    // The line starts at the pen position the previous lineTo left, (756,1260).
    c.lineTo(756, 36);
    c.brush = Brush{clSilver, BrushStyle::Clear};
    c.rectangle(10, 20, 30, 40);
    c.polygon({{0, 0}, {4, 0}, {0, 4}});
    c.font = Font{"MS Pゴシック", 10, FontBold, clRed};
    c.textOut(15, 84, "Ly･X");
    c.setPixel(3, 4, clTeal);

    const auto& calls = c.calls();
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].op, Op::MoveTo);
    EXPECT_EQ(calls[1].op, Op::LineTo);
    EXPECT_EQ(calls[1].points, (std::vector<Point>{{72, 1260}, {756, 1260}}));
    EXPECT_EQ(calls[1].pen.mode, PenMode::Copy);
    EXPECT_EQ(calls[2].points, (std::vector<Point>{{756, 1260}, {756, 36}}));  // from the pen position
    EXPECT_EQ(calls[2].pen.mode, PenMode::Xor);
    EXPECT_EQ(calls[3].op, Op::Rectangle);
    EXPECT_EQ(calls[3].brush.style, BrushStyle::Clear);
    EXPECT_EQ(calls[4].points.size(), 3u);
    EXPECT_EQ(calls[5].op, Op::Text);
    EXPECT_EQ(calls[5].text, "Ly･X");
    EXPECT_EQ(calls[5].font.size, 10);
    EXPECT_EQ(calls[5].font.color, clRed);
    EXPECT_EQ(calls[6].color, clTeal);
    EXPECT_EQ(c.pixel(3, 4), clTeal);
    // A pixel that was never set reads as white.
    EXPECT_EQ(c.pixel(4, 4), clWhite);
    EXPECT_EQ(c.penPos(), (Point{756, 36}));
}

TEST(RecordingCanvasTest, MeasuresHalfWidthAndFullWidthCharacters) {
    RecordingCanvas c;
    // At 96 dpi one point is 96/72 px, so size 9 gives 12 px; a half-width character is half that,
    // 6 px.
    c.font.size = 9;  // 12 px at 96 dpi
    EXPECT_EQ(c.textWidth(""), 0);
    EXPECT_EQ(c.textWidth("AB"), 12);
    EXPECT_EQ(c.textWidth("評点"), 24);
    EXPECT_EQ(c.textWidth("Xｱ壁"), 6 + 6 + 12);  // half-width katakana is half
    EXPECT_EQ(c.textHeight("評点"), 12);
    // 10 pt gives 13.33 px, which textHeight truncates to 13.
    c.font.size = 10;  // 13.33 px
    EXPECT_EQ(c.textHeight("x"), 13);
}

TEST(RecordingCanvasTest, ColourComponents) {
    EXPECT_EQ(RedOf(clRed), 255);
    EXPECT_EQ(BlueOf(clRed), 0);
    EXPECT_EQ(BlueOf(clNavy), 128);
    // Red goes in the low byte and blue in the high byte: 0x12, 0x34, 0x56 packs to 0x563412.
    EXPECT_EQ(RGBColor(0x12, 0x34, 0x56), 0x563412u);
}

TEST(RecordingPrintJobTest, PagesAndPageSize) {
    RecordingPrintJob job;
    // Portrait width is 4758; landscape swaps width and height.
    EXPECT_EQ(job.pageWidth(), 4758);
    job.setOrientation(Orientation::Landscape);
    EXPECT_EQ(job.pageWidth(), 6817);
    EXPECT_EQ(job.pageHeight(), 4758);
    // Starting a new page before beginDoc throws.
    EXPECT_THROW(job.newPage(), std::logic_error);
    job.beginDoc();
    job.canvas().textOut(190, 20, "1");
    job.newPage();
    job.canvas().textOut(190, 20, "2");
    job.canvas().textOut(190, 80, "3");
    job.endDoc();
    EXPECT_TRUE(job.ended());
    // Each entry is the index of a page's first call: page 2 starts at call 1, after the one text
    // of page 1.
    EXPECT_EQ(job.pageStarts(), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(job.recording().calls().size(), 3u);
}

}  // namespace
}  // namespace rk

// The Canvas on QPainter, fonts, the paint box and the print job.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>

#include "gui/platform/fonts.h"
#include "gui/platform/form.h"
#include "gui/platform/paint_box.h"
#include "gui/platform/qt_canvas.h"

namespace rk::gui {
namespace {

// A white image with a canvas on it.
struct ImageCanvas {
    explicit ImageCanvas(int w = 40, int h = 30, int dpi = kLayoutDpi) : image(w, h, QImage::Format_RGB32) {
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        canvas = std::make_unique<QtCanvas>(painter.get(), dpi, &image);
    }
    // The pixels that are not white, as a picture of '#' and '.'.
    std::string ink(int x0, int y0, int x1, int y1) const {
        std::string s;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) s += image.pixel(x, y) == qRgb(255, 255, 255) ? '.' : '#';
            s += '\n';
        }
        return s;
    }
    QImage image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<QtCanvas> canvas;
};

TEST(QtCanvasTest, XorFiguresDrawnTwiceLeaveTheImageUnchanged) {
    ImageCanvas ic(60, 50);
    Canvas& c = *ic.canvas;
    c.pen = Pen{clBlue, 1, PenStyle::Solid, PenMode::Copy};
    c.brush = Brush{clSilver, BrushStyle::Solid};
    c.rectangle(5, 5, 40, 30);
    c.moveTo(0, 45);
    c.lineTo(59, 0);
    QImage before = ic.image.copy();

    struct Band {
        int width;
        PenStyle style;
        bool rect;
    };
    for (Band band : {Band{1, PenStyle::Solid, false}, Band{2, PenStyle::Solid, false},
                      Band{3, PenStyle::InsideFrame, true}, Band{1, PenStyle::Solid, true}}) {
        c.pen = Pen{clAqua, band.width, band.style, PenMode::Xor};
        c.brush.style = BrushStyle::Clear;
        for (int k = 0; k < 2; ++k) {
            if (band.rect) {
                c.rectangle(3, 8, 50, 44);
            } else {
                c.moveTo(2, 3);
                c.lineTo(55, 40);
            }
            if (k == 0) {
                EXPECT_NE(ic.image, before) << band.width;
            }
        }
        EXPECT_EQ(ic.image, before) << band.width;
    }
    // XOR combines the colour bits: aqua over white gives red.
    c.pen = Pen{clAqua, 1, PenStyle::Solid, PenMode::Xor};
    c.moveTo(50, 48);
    c.lineTo(55, 48);
    EXPECT_EQ(c.pixel(50, 48), clRed);
}

TEST(QtCanvasTest, LinesLeaveOutTheEndPointAndFiguresStayInTheirBounds) {
    ImageCanvas ic(12, 10);
    Canvas& c = *ic.canvas;
    c.moveTo(1, 1);
    c.lineTo(5, 1);
    c.lineTo(5, 3);
    c.brush.style = BrushStyle::Clear;
    c.rectangle(7, 1, 11, 5);
    c.pen.width = 2;
    c.pen.style = PenStyle::InsideFrame;
    c.rectangle(1, 5, 6, 10);
    EXPECT_EQ(ic.ink(0, 0, 11, 9),
              "............\n"
              ".#####.####.\n"
              ".....#.#..#.\n"
              ".......#..#.\n"
              ".......####.\n"
              ".#####......\n"
              ".#####......\n"
              ".##.##......\n"
              ".#####......\n"
              ".#####......\n");
}

// Positions at the 32-bit limits are kept far outside the image: a figure
// that spans the image still covers it, one that lies far outside draws
// nothing, and no width or pen added to a position overflows.
TEST(QtCanvasTest, FiguresAtThe32BitLimitsAreKeptFarOutside) {
    constexpr int kMin = -2147483647 - 1, kMax = 2147483647;
    ImageCanvas ic(12, 10);
    Canvas& c = *ic.canvas;
    c.brush = Brush{clBlack, BrushStyle::Solid};
    c.pen = Pen{clBlack, 1, PenStyle::Clear, PenMode::Copy};
    c.rectangle(kMin, 2, kMax, 4);  // the fill: rows 2 and 3 across
    c.pen.style = PenStyle::Solid;
    c.line(kMin, 7, kMax, 7);  // row 7 across
    c.line(5, kMin, 5, kMax);  // column 5 down
    // Far outside: nothing on the image.
    c.pen.width = 4;
    c.rectangle(20, 20, kMax, kMax);
    c.ellipse(kMax - 10, kMax - 10, kMax, kMax);
    c.polygon({{kMax, kMax}, {kMin, kMax}, {kMax, kMax - 1}});
    c.fillRect(kMin, kMin, kMin + 5, kMin + 5);
    c.textOut(kMax, 0, "評点");
    c.textOut(0, kMin, "評点");
    c.setPixel(kMax, kMax, clBlack);
    EXPECT_EQ(ic.ink(0, 0, 11, 9),
              ".....#......\n"
              ".....#......\n"
              "############\n"
              "############\n"
              ".....#......\n"
              ".....#......\n"
              ".....#......\n"
              "############\n"
              ".....#......\n"
              ".....#......\n");
}

// The runs of ink along row y from x0 to x1: their lengths, ink and gap
// alternating, starting with ink.
std::vector<int> Runs(const ImageCanvas& ic, int y, int x0, int x1) {
    std::vector<int> runs;
    bool inked = true;
    int n = 0;
    for (int x = x0; x <= x1; ++x) {
        bool here = ic.image.pixel(x, y) != qRgb(255, 255, 255);
        if (here != inked) {
            runs.push_back(n);
            inked = here;
            n = 0;
        }
        ++n;
    }
    runs.push_back(n);
    return runs;
}

TEST(QtCanvasTest, DottedPensDrawVisibleDotsWhenThinAndSolidWhenWide) {
    for (int dpi : {kLayoutDpi, 600}) {
        ImageCanvas ic(200, 20, dpi);
        Canvas& c = *ic.canvas;
        c.pen = Pen{clBlack, 2, PenStyle::Dot, PenMode::Copy};
        c.moveTo(10, 5);
        c.lineTo(190, 5);
        c.pen.width = 1;
        c.moveTo(10, 10);
        c.lineTo(191, 10);
        // Wide: unbroken on both rows it covers.
        EXPECT_EQ(Runs(ic, 4, 10, 189), std::vector<int>{180}) << dpi;
        EXPECT_EQ(Runs(ic, 5, 10, 189), std::vector<int>{180}) << dpi;
        // Thin: dots and gaps of about 0.2 mm (one pixel on the screen).
        const int dot = dpi == 600 ? 5 : 1;
        std::vector<int> runs = Runs(ic, 10, 10, 189);
        ASSERT_GE(runs.size(), 10u) << dpi;
        for (size_t i = 0; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], dot) << dpi << " run " << i;
    }
}

TEST(QtCanvasTest, AWideInsideFrameOutlineStaysInsideItsBounds) {
    ImageCanvas ic(60, 50, 600);
    Canvas& c = *ic.canvas;
    c.pen = Pen{clBlack, 8, PenStyle::InsideFrame, PenMode::Copy};
    c.brush.style = BrushStyle::Clear;
    c.rectangle(10, 10, 50, 40);
    EXPECT_EQ(Runs(ic, 20, 0, 59), (std::vector<int>{0, 10, 8, 24, 8, 10}));
    EXPECT_EQ(Runs(ic, 9, 0, 59), (std::vector<int>{0, 60}));
    EXPECT_EQ(Runs(ic, 10, 0, 59), (std::vector<int>{0, 10, 40, 10}));
    EXPECT_EQ(Runs(ic, 39, 0, 59), (std::vector<int>{0, 10, 40, 10}));
    EXPECT_EQ(Runs(ic, 40, 0, 59), (std::vector<int>{0, 60}));
}

TEST(QtCanvasTest, LinesWrittenIntoTheImageMatchThePainters) {
    // A clip rectangle over the whole image leaves every pixel to the
    // painter; without it, axis lines and pixels go straight into the image.
    ImageCanvas direct(80, 70), painted(80, 70);
    painted.painter->setClipRect(painted.image.rect());
    for (ImageCanvas* ic : {&direct, &painted}) {
        Canvas& c = *ic->canvas;
        int y = 2;
        for (PenMode mode : {PenMode::Copy, PenMode::Xor})
            for (int w : {1, 2, 3, 4, 6}) {
                c.pen = Pen{mode == PenMode::Copy ? clNavy : clAqua, w, PenStyle::Solid, mode};
                c.moveTo(3, y);
                c.lineTo(20, y);  // rightward
                c.moveTo(40, y);
                c.lineTo(25, y);  // leftward, over the one before in XOR
                c.moveTo(45 + w * 3, 2);
                c.lineTo(45 + w * 3, 30);  // downward
                c.lineTo(45 + w * 3, 12);  // back up
                c.moveTo(-5, 66);
                c.lineTo(90, 66);  // beyond both sides of the image
                y += 6;
            }
        c.pen = Pen{clMaroon, 2, PenStyle::InsideFrame, PenMode::Copy};
        c.moveTo(70, 68);
        c.lineTo(70, 40);
        // Wide lines down and up past the image's edges, XOR over the others.
        for (int x : {1, 64, 78}) {
            c.pen = Pen{clFuchsia, 7, PenStyle::Solid, PenMode::Copy};
            c.moveTo(x, -6);
            c.lineTo(x, 30);
            c.pen = Pen{clLime, 5, PenStyle::Solid, PenMode::Xor};
            c.moveTo(x - 1, 75);
            c.lineTo(x - 1, 20);
        }
        c.setPixel(1, 1, clGreen);
        c.setPixel(80, 1, clGreen);  // outside: nothing
        // Rectangles and fills, opaque and XOR, partly outside the image.
        for (PenMode mode : {PenMode::Copy, PenMode::Xor}) {
            c.pen = Pen{clTeal, 4, PenStyle::InsideFrame, mode};
            c.brush = Brush{clYellow, BrushStyle::Solid};
            c.rectangle(2, 40, 30, 60);
            c.pen = Pen{clPurple, 2, PenStyle::Solid, mode};
            c.rectangle(20, 50, 50, 75);
            c.pen.style = PenStyle::Clear;
            c.rectangle(60, 45, 66, 50);
            c.fillRect(70, 20, 85, 25);
        }
    }
    EXPECT_EQ(direct.image, painted.image);
}

TEST(QtCanvasTest, TextsDrawnOnTheImageMatchThePainters) {
    // With the painter clipped every text is laid out and drawn by it; on the
    // unclipped image the canvas draws the glyphs it laid out once per text
    // and font, and keeps the widths.
    ImageCanvas direct(400, 300), painted(400, 300);
    painted.painter->setClipRect(painted.image.rect());
    const std::vector<std::string> texts{"X19", "Y0", "居間", "ダイニング", "ＬＤＫ", "告", "3+15", "(2)", "4)", "ｶﾅ abc 和４５"};
    const std::vector<Font> fonts{{"ＭＳ Ｐゴシック", 8, 0, clFuchsia},
                                  {"ＭＳ Ｐゴシック", 10, 0, clBlue},
                                  {"ＭＳ Ｐゴシック", 11, FontBold, clNavy},
                                  {"MS Ｐ明朝", 9, FontItalic, clBlack},
                                  {"MS Pゴシック", 9, FontUnderline | FontStrikeOut, clRed}};
    for (ImageCanvas* ic : {&direct, &painted}) {
        Canvas& c = *ic->canvas;
        c.brush = Brush{clYellow, BrushStyle::Solid};
        c.pen.style = PenStyle::Clear;
        c.rectangle(0, 150, 400, 300);
        int y = -4;
        for (const Font& f : fonts) {
            c.font = f;
            int x = -3;
            for (const std::string& t : texts) {
                // Opaque, then transparent and again (the kept layout) over the yellow.
                c.brush = Brush{clSilver, BrushStyle::Solid};
                c.textOut(x, y, t);
                c.brush.style = BrushStyle::Clear;
                c.textOut(x + 1, y + 150, t);
                c.textOut(x + 5, y + 157, t);
                x += c.textWidth(t) + 3;
            }
            y += 28;
        }
    }
    EXPECT_EQ(direct.image, painted.image);
    // The kept width is the font's.
    direct.canvas->font = fonts[1];
    QFontMetrics fm(direct.canvas->qfont(), &direct.image);
    for (const std::string& t : texts)
        EXPECT_EQ(direct.canvas->textWidth(t), fm.horizontalAdvance(QString::fromStdString(t))) << t;
}

TEST(QtCanvasTest, PixelsGoIntoTheImageThePainterHoldsNow) {
    // The image is given new data of another size under the same painter:
    // pixels and lines go into the new lines, not the old ones.
    ImageCanvas ic(10, 8);
    Canvas& c = *ic.canvas;
    c.setPixel(2, 2, clRed);
    ic.painter->end();
    ic.image = QImage(300, 200, QImage::Format_RGB32);
    ic.image.fill(Qt::white);
    ic.painter->begin(&ic.image);
    c.setPixel(250, 150, clRed);
    c.pen = Pen{clBlue, 3, PenStyle::Solid, PenMode::Copy};
    c.moveTo(280, 10);
    c.lineTo(280, 190);
    EXPECT_EQ(c.pixel(250, 150), clRed);
    EXPECT_EQ(c.pixel(279, 100), clBlue);
    EXPECT_EQ(c.pixel(2, 2), clWhite);
}

TEST(QtCanvasTest, ColoursAreBlueGreenRed) {
    ImageCanvas ic;
    Canvas& c = *ic.canvas;
    c.setPixel(1, 1, 0x0000FF);
    c.setPixel(2, 1, 0xFF0000);
    c.setPixel(3, 1, RGBColor(1, 2, 3));
    EXPECT_EQ(ic.image.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(ic.image.pixel(2, 1), qRgb(0, 0, 255));
    EXPECT_EQ(ic.image.pixel(3, 1), qRgb(1, 2, 3));
    EXPECT_EQ(c.pixel(3, 1), RGBColor(1, 2, 3));
}

TEST(QtCanvasTest, TextStandsBelowAndRightOfItsCornerOnTheBrushBackground) {
    ImageCanvas ic(120, 40);
    Canvas& c = *ic.canvas;
    c.font = Font{"MS Pゴシック", 9, 0, clBlack};
    c.brush = Brush{clSilver, BrushStyle::Solid};
    c.textOut(20, 10, "評点");
    int w = c.textWidth("評点"), h = c.textHeight("評点");
    EXPECT_GT(w, 18);
    EXPECT_GE(h, 12);
    // Opaque: the box of the text is silver where no glyph is; nothing lies outside it.
    EXPECT_EQ(c.pixel(20, 10), clSilver);
    EXPECT_EQ(c.pixel(20 + w - 1, 10 + h - 1), clSilver);
    EXPECT_EQ(c.pixel(19, 10), clWhite);
    EXPECT_EQ(c.pixel(20, 9), clWhite);
    EXPECT_EQ(c.pixel(20 + w, 10), clWhite);
    // Transparent: only the glyphs.
    c.brush.style = BrushStyle::Clear;
    c.textOut(70, 10, "評点");
    EXPECT_EQ(c.pixel(70, 10), clWhite);
    EXPECT_NE(ic.ink(70, 10, 70 + w, 10 + h), ic.ink(0, 0, w, h));
}

TEST(QtCanvasTest, ANarrowedFontDrawsAndMeasuresItsLettersNarrower) {
    ImageCanvas ic(300, 40);
    Canvas& c = *ic.canvas;
    c.font = Font{"MS Pゴシック", 12, 0, clBlack};
    c.brush.style = BrushStyle::Clear;
    const std::string text = "壁表検証邸壁表検証";
    const int full = c.textWidth(text);
    c.font.stretch = 50;
    const int half = c.textWidth(text);
    EXPECT_NEAR(half, full / 2, 2);
    c.textOut(10, 10, text);
    // Ink only up to the narrowed width.
    EXPECT_NE(ic.ink(10, 10, 10 + half, 10 + c.textHeight(text)).find('#'), std::string::npos);
    EXPECT_EQ(ic.ink(10 + half + 2, 0, 299, 39).find('#'), std::string::npos);
}

TEST(FontTest, WindowsFaceNamesMapToTheIpaFonts) {
    struct Case {
        const char* face;
        const char* family;
    };
    for (Case k : {Case{"MS Pゴシック", "IPAPGothic"}, Case{"ＭＳ Ｐゴシック", "IPAPGothic"},
                   Case{"MS Ｐ明朝", "IPAPMincho"}}) {
        EXPECT_EQ(MapFontFamily(k.face).toStdString(), k.family) << k.face;
        QFont f = MakeFont(k.face, 9);
        EXPECT_EQ(QFontInfo(f).family().toStdString(), k.family) << k.face;
    }
    EXPECT_EQ(MapFontFamily("IPAGothic").toStdString(), "IPAGothic");
    // 96 dpi: 9 pt is 12 px, 10 pt 13 px, 8 pt 11 px; at 600 dpi 9 pt is 75 px.
    EXPECT_EQ(MakeFont("MS Pゴシック", 9).pixelSize(), 12);
    EXPECT_EQ(PointsToPixels(10), 13);
    EXPECT_EQ(PointsToPixels(8), 11);
    EXPECT_EQ(PointsToPixels(9, 600), 75);

    // Text drawn on a canvas in "MS Pゴシック" resolves to IPAPGothic.
    ImageCanvas ic;
    ic.canvas->font.name = "MS Pゴシック";
    EXPECT_EQ(QFontInfo(ic.canvas->qfont()).family().toStdString(), "IPAPGothic");
}

TEST(PaintBoxTest, InvalidateClearsTheImageAndRunsThePaintHandler) {
    Form form(FormKind::Normal, "test", 200, 100);
    form.show();
    PaintBox* box = new PaintBox(&form);
    int paints = 0;
    box->OnPaint = [&] {
        ++paints;
        box->canvas().pen = Pen{clBlack, 1, PenStyle::Solid, PenMode::Copy};
        box->canvas().moveTo(0, 0);
        box->canvas().lineTo(10, 0);
    };
    box->setBounds(0, 0, 50, 40);  // a new size paints
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(box->image().size(), QSize(50, 40));
    EXPECT_EQ(box->canvas().pixel(5, 0), clBlack);
    EXPECT_EQ(box->canvas().pixel(5, 20), clSilver);

    // Drawing outside a paint stays until the next invalidate; the canvas
    // keeps its pen mode from one paint to the next.
    box->canvas().pen = Pen{clAqua, 1, PenStyle::Solid, PenMode::Xor};
    box->canvas().moveTo(0, 20);
    box->canvas().lineTo(30, 20);
    EXPECT_NE(box->canvas().pixel(5, 20), clSilver);
    box->OnPaint = [&] { ++paints; };
    box->invalidate();
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(box->canvas().pixel(5, 20), clSilver);
    EXPECT_EQ(box->canvas().pen.mode, PenMode::Xor);

    // A hidden box's image follows its size too.
    box->hide();
    box->setBounds(0, 0, 80, 60);
    box->invalidate();
    EXPECT_EQ(box->image().size(), QSize(80, 60));
}

}  // namespace
}  // namespace rk::gui

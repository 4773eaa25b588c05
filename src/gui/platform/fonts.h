#pragma once
// Fonts and colours as the windows and drawing code name them.
//
// The layouts assume a logical resolution of 96 dpi, so point sizes are
// turned into pixel sizes here (9 pt gives 12 px) and never left to the
// screen's own resolution.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "core/canvas/canvas.h"

namespace rk::gui {

inline constexpr int kLayoutDpi = 96;

// The family a face name stands for: "MS Pゴシック" and "ＭＳ Ｐゴシック"
// give IPAPGothic, "MS Ｐ明朝" gives IPAPMincho (the fixed-pitch faces
// likewise give IPAGothic and IPAMincho); any other name is used as it is.
QString MapFontFamily(const std::string& faceName);

// Pixel height of a size in points at dpi, rounded half up.
int PointsToPixels(int sizePt, int dpi = kLayoutDpi);

// A font of the mapped family, sized in pixels for dpi, with FontStyleBits.
QFont MakeFont(const std::string& faceName, int sizePt, int style = 0, int dpi = kLayoutDpi);
QFont MakeFontPx(const std::string& faceName, int pixelHeight, int style = 0);

inline QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
// The opaque pixel value of a colour, as ToQColor(c).rgb() gives it.
inline QRgb ToQRgb(Color c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
inline Color FromQColor(const QColor& q) { return RGBColor(q.red(), q.green(), q.blue()); }

}  // namespace rk::gui

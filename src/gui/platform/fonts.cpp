/*
 * Maps Windows-style face names to installed IPA families and builds QFonts from point or pixel
 * sizes and style bits. Lookup folds full-width forms and case, so spellings that differ only in
 * those ways find the same family. MakeFont converts points to pixels at the layout dpi, then
 * MakeFontPx does the rest.
 */
#include "gui/platform/fonts.h"

#include <QHash>

namespace rk::gui {

namespace {

// The face names are compared after folding full-width Latin letters and the
// ideographic space to ASCII, so "ＭＳ Ｐゴシック" matches "MS Pゴシック".
QString Fold(const QString& s) {
    QString out;
    for (QChar ch : s) {
        ushort u = ch.unicode();
        // The range 0xFF01–0xFF5E lies exactly 0xFEE0 above ASCII 0x21–0x7E, so one subtraction
        // maps each full-width character to its ASCII counterpart.
        if (u >= 0xFF01 && u <= 0xFF5E) ch = QChar(static_cast<ushort>(u - 0xFEE0));
        else if (u == 0x3000) ch = QChar(' ');
        out += ch;
    }
    return out.simplified().toUpper();
}

}  // namespace

QString MapFontFamily(const std::string& faceName) {
    static const QHash<QString, QString> map = {
        {Fold(QStringLiteral("MS Pゴシック")), QStringLiteral("IPAPGothic")},
        {Fold(QStringLiteral("MS P明朝")), QStringLiteral("IPAPMincho")},
        {Fold(QStringLiteral("MS ゴシック")), QStringLiteral("IPAGothic")},
        {Fold(QStringLiteral("MS 明朝")), QStringLiteral("IPAMincho")},
    };
    QString name = QString::fromStdString(faceName);
    // A name with no entry comes back unchanged, without folding.
    return map.value(Fold(name), name);
}

// Rounds to the nearest pixel: 9 pt at 96 dpi gives (864+36)/72 = 12, and 10 pt gives 996/72 = 13.
int PointsToPixels(int sizePt, int dpi) { return (sizePt * dpi + 36) / 72; }

QFont MakeFontPx(const std::string& faceName, int pixelHeight, int style) {
    QFont f(MapFontFamily(faceName));
    // A zero or negative height becomes 1 px.
    f.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    f.setBold(style & FontBold);
    f.setItalic(style & FontItalic);
    f.setUnderline(style & FontUnderline);
    f.setStrikeOut(style & FontStrikeOut);
    return f;
}

QFont MakeFont(const std::string& faceName, int sizePt, int style, int dpi) {
    return MakeFontPx(faceName, PointsToPixels(sizePt, dpi), style);
}

}  // namespace rk::gui

#include "gui/platform/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>
#include <exception>

#include "gui/platform/dialogs.h"
#include "gui/platform/fonts.h"

namespace rk::gui {

namespace {
std::string g_title;
int g_handlerDepth = 0;  // handlers running on the current event-loop level

const QColor kDisabledIndicatorFace(0xE8, 0xE8, 0xE8);
const QColor kDisabledIndicatorMark(0x20, 0x20, 0x20);

// Fusion, with maximised MDI children that keep their own title bar: the
// frame's title stays the program's own and never takes a child's caption.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_Workspace_FillSpaceOnMaximize) return 1;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

    // A greyed check box keeps its tick readable: the box is drawn light
    // and the tick dark, whatever background the window gave the control.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == PE_IndicatorCheckBox && box && !(option->state & State_Enabled)) {
            QStyleOptionButton greyed(*box);
            greyed.palette.setColor(QPalette::Disabled, QPalette::Base, kDisabledIndicatorFace);
            greyed.palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledIndicatorMark);
            greyed.palette.setColor(QPalette::Disabled, QPalette::Window, kDisabledIndicatorFace);
            QProxyStyle::drawPrimitive(element, &greyed, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// Qt's own texts (dialog buttons, file and print dialogs) in Japanese. Without
// the translation file the program runs with Qt's English texts.
void InstallQtTranslation(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

// Qt's locale is Japanese, as its texts are, whatever the desktop's: the
// file dialogs name the file types in Japanese. Only QLocale's default
// changes; the C library's locale stays as it is, and no number of the
// program goes through QLocale (the core reads and writes its numbers in the
// C locale itself).
void UseJapaneseLocale() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }

}  // namespace

void InitApplication(QApplication& app, const std::string& title) {
    g_title = title;
    InstallQtTranslation(app);
    UseJapaneseLocale();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/rokusamu/rokusamu.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("rokusamu"));
    app.setStyle(new ProgramStyle(QStyleFactory::create("Fusion")));
    // Greyed captions in the system's grey, which stays readable on the
    // silver window backgrounds (Fusion's own is too close to silver).
    QPalette pal = app.palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    app.setPalette(pal);
    app.setFont(MakeFont("ＭＳ Ｐゴシック", 9));
}

const std::string& ApplicationTitle() { return g_title; }

bool Guard(const std::function<void()>& fn) {
    if (g_handlerDepth > 0) {
        fn();
        return true;
    }
    struct Depth {
        Depth() { ++g_handlerDepth; }
        ~Depth() { --g_handlerDepth; }
    };
    std::string message;
    try {
        Depth d;
        fn();
        return true;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "原因不明のエラーが発生しました";
    }
    Dialogs::error(message);
    return false;
}

ModalScope::ModalScope() : savedDepth_(g_handlerDepth) { g_handlerDepth = 0; }
ModalScope::~ModalScope() { g_handlerDepth = savedDepth_; }

}  // namespace rk::gui

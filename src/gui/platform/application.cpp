#include "gui/platform/application.h"

#include <QPalette>

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <exception>

#include "gui/platform/dialogs.h"
#include "gui/platform/fonts.h"

namespace rk::gui {

namespace {
std::string g_title;
int g_handlerDepth = 0;  // handlers running on the current event-loop level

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
};

}  // namespace

void InitApplication(QApplication& app, const std::string& title) {
    g_title = title;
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

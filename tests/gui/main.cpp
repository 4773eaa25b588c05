// GUI tests run under Qt's offscreen platform in the C locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "gui/platform/application.h"

namespace {

// The offscreen platform reports each window operation it leaves out.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (msg.startsWith("This plugin does not support")) return;
    if (type != QtDebugMsg) fprintf(stderr, "%s\n", qPrintable(msg));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietHandler);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    rk::gui::InitApplication(app, "ロクサム");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

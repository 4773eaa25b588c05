// Start-up of the program.
#include <QApplication>
#include <clocale>

#include "gui/app/app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // This comes after QApplication, which can adopt the system locale, so that C numeric
    // conversions use a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    return rk::gui::RunProgram(app);
}

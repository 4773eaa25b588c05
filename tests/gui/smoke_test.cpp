/*
 * Checks only that a QApplication instance exists while the GUI tests run.
 */
#include <gtest/gtest.h>
#include <QApplication>
TEST(GuiSmoke, ApplicationExists) { EXPECT_NE(QApplication::instance(), nullptr); }

// Desktop conventions: Qt's own texts in Japanese, the file dialogs' filters,
// the printer set-up dialog and the places of restored child windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPushButton>
#include <QAbstractProxyModel>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <fstream>
#include <clocale>

#include "gui/platform/controls.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/fonts.h"
#include "gui/results/form_fes.h"
#include "gui/plan/form_fusezu.h"
#include "gui/results/form_nchi.h"
#include "gui/app/app.h"
#include "gui/project/form_ippan.h"
#include "gui/app/main_form.h"

namespace rk::gui {
namespace {

QString ButtonText(QDialogButtonBox* box, QDialogButtonBox::StandardButton which) {
    QPushButton* b = box ? box->button(which) : nullptr;
    return b ? b->text() : QString();
}

TEST(QtTranslation, StandardButtonsOfDialogsAndMessageBoxesSpeakJapanese) {
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm";
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString()
                                         << " is missing: scripts/setup.sh installs qt6-translations-l10n";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");

    QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "キャンセル");
    EXPECT_NE(box.button(QMessageBox::Yes)->text(), "&Yes");

    QFileDialog dlg;
    ConfigureFileDialog(dlg, true, TMain_Form::kFilterV5, "山田邸.rk5");
    auto* buttons = dlg.findChild<QDialogButtonBox*>();
    EXPECT_EQ(ButtonText(buttons, QDialogButtonBox::Cancel).toStdString(), "キャンセル");
    EXPECT_NE(ButtonText(buttons, QDialogButtonBox::Save), "&Save");
    // A save dialog replaces a file without a question unless asked to confirm
    // it; the question is Qt's own, in Japanese.
    EXPECT_TRUE(dlg.testOption(QFileDialog::DontConfirmOverwrite));
    QFileDialog confirming;
    ConfigureFileDialog(confirming, true, "PDF (*.pdf)|*.pdf", "山田邸.pdf", true);
    EXPECT_FALSE(confirming.testOption(QFileDialog::DontConfirmOverwrite));
    const QString replace = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    EXPECT_TRUE(replace.contains(QStringLiteral("%1")));
    EXPECT_NE(replace.toStdString(), "%1 already exists.\nDo you want to replace it?");
}

// Qt's locale is Japanese as its texts are, whatever the desktop's (the tests
// run in the C locale): the file dialogs name the file types in Japanese.
// The C library's locale stays as it was, and Qt's locale-free number texts
// are unchanged.
TEST(QtLocale, IsJapaneseAndLeavesNumbersAlone) {
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    EXPECT_EQ(QLocale().territory(), QLocale::Japan);
    EXPECT_NE(QMimeDatabase().mimeTypeForName(QStringLiteral("application/pdf")).comment().toStdString(),
              "PDF document");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_EQ(QString::number(1234.5).toStdString(), "1234.5");
    EXPECT_EQ(QString::number(-0.25, 'f', 3).toStdString(), "-0.250");
}

// The file dialog lists sizes, dates and a folder's type as the program's
// locale writes them, not the system's (here the C locale, as in every test).
TEST(QtLocale, TheFileDialogListsSizesAndDatesInJapanese) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::ofstream(dir.filePath(QStringLiteral("plan.rk5")).toStdString()) << "12345";
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("old")));
    QFileDialog dlg;
    ConfigureFileDialog(dlg, false, "ロクサム(*.rk5)|*.rk5", {}, false, dir.path().toStdString());
    QAbstractProxyModel* list = dlg.proxyModel();
    ASSERT_NE(list, nullptr);
    auto* files = qobject_cast<QFileSystemModel*>(list->sourceModel());
    ASSERT_NE(files, nullptr);
    const QModelIndex source = files->index(dir.filePath(QStringLiteral("plan.rk5")));
    QElapsedTimer waited;
    waited.start();
    while (files->lastModified(source).isNull() && waited.elapsed() < 5000) QApplication::processEvents();
    const QModelIndex row = list->mapFromSource(source);
    const QDateTime modified = files->lastModified(source);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    EXPECT_EQ(list->index(row.row(), 3, row.parent()).data().toString(), japanese.toString(modified, QLocale::ShortFormat));
    EXPECT_NE(japanese.toString(modified, QLocale::ShortFormat), QLocale::system().toString(modified, QLocale::ShortFormat));
    EXPECT_EQ(list->index(row.row(), 1, row.parent()).data().toString(), japanese.formattedDataSize(5));
    const QModelIndex folder = list->mapFromSource(files->index(dir.filePath(QStringLiteral("old"))));
    EXPECT_EQ(list->index(folder.row(), 2, folder.parent()).data().toString(), QStringLiteral("フォルダー"));
    EXPECT_EQ(list->index(folder.row(), 1, folder.parent()).data().toString(), QString());
}

// The Yes / No / Cancel box: Japanese buttons, Escape cancels, and Enter
// presses the default the question gives (No where Yes would replace a file).
TEST(QuestionBox, EnterPressesTheDefaultAnswerAndEscapeCancels) {
    for (Answer a : {Answer::Yes, Answer::No}) {
        QMessageBox box;
        ConfigureQuestionBox(box, a);
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.defaultButton()->text().toStdString(), a == Answer::No ? "いいえ(&N)" : "はい(&Y)");
        ASSERT_NE(box.button(QMessageBox::Cancel), nullptr);
        EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::Cancel));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "キャンセル");
    }
}

TEST(FileDialogFilter, ShowsTheDescriptionOnceAndFiltersByThePattern) {
    EXPECT_EQ(QtNameFilters("ロクサム(*.rk5)|*.rk5").toStdString(), "ロクサム(*.rk5)");
    EXPECT_EQ(QtNameFilters("ロクサム(*.rk4)|*.rk4").toStdString(), "ロクサム(*.rk4)");
    EXPECT_EQ(QtNameFilters("表|*.csv;*.txt|全て|*").toStdString(), "表 (*.csv *.txt);;全て (*)");

    QFileDialog dlg;
    ConfigureFileDialog(dlg, false, TMain_Form::kFilterV4, {});
    EXPECT_EQ(dlg.nameFilters(), QStringList{"ロクサム(*.rk4)"});
    auto* model = dlg.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->nameFilters(), QStringList{"*.rk4"});
}

TEST(PrinterSetupDialog, IsTitledAsTheCommandAndConfirmsWithOk) {
    QPrintDialog dlg(&ThePrinter());
    ConfigurePrinterSetupDialog(dlg, TMain_Form::kPrinterSetupCaption);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle().toStdString(), "プリンタの設定");
    auto* buttons = dlg.findChild<QDialogButtonBox*>();
    EXPECT_EQ(ButtonText(buttons, QDialogButtonBox::Ok).toStdString(), "OK");
    EXPECT_FALSE(dlg.testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_TRUE(dlg.testOption(QAbstractPrintDialog::PrintToFile));
    dlg.reject();
}

// Dark pixels of a check box drawn greyed on the grey that the general-items
// window gives the boxes of the column not being worked on.
int DarkPixelsOfGreyedBox(bool ticked) {
    CheckBox box(nullptr);
    box.resize(20, 20);
    QPalette pal = box.palette();
    pal.setColor(QPalette::Window, ToQColor(clGray));
    pal.setColor(QPalette::Base, ToQColor(clGray));
    box.setPalette(pal);
    box.setAutoFillBackground(true);
    box.setChecked(ticked);
    box.setEnabled(false);
    const QImage img = box.grab().toImage();
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 0x50) ++dark;
    return dark;
}

TEST(GreyedCheckBox, ShowsADarkTickOnALightBox) {
    EXPECT_EQ(DarkPixelsOfGreyedBox(false), 0);
    EXPECT_GE(DarkPixelsOfGreyedBox(true), 10);
}

class ChildPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        // A client area that holds the largest child window.
        Main_Form()->showNormal();
        Main_Form()->resize(1600, 1000);
        QApplication::processEvents();
    }
    void TearDown() override { EndProgram(); }
};

TEST_F(ChildPlacementTest, RestoredChildrenOfAMaximisedWindowLieInsideTheClientArea) {
    QMdiArea* area = Main_Form()->mdiArea();
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    Form* children[] = {Form_Fes(), Form_Fusezu(), Form_Nchi(), Form_Ippan()};
    // Children once placed out of the way, then maximised and restored.
    int k = 0;
    for (Form* f : children) {
        f->frame()->move(900 + 100 * k, 700 + 50 * k);
        ++k;
    }
    Form_Ippan()->maximize();
    QApplication::processEvents();
    for (Form* f : children) {
        f->restore();
        QApplication::processEvents();
    }
    const QRect client = area->viewport()->rect();
    for (Form* f : children) {
        EXPECT_TRUE(f->visible()) << f->caption();
        EXPECT_FALSE(f->maximized()) << f->caption();
        EXPECT_TRUE(client.contains(f->frame()->geometry()))
            << f->caption() << " at " << f->frame()->x() << "," << f->frame()->y() << " size "
            << f->frame()->width() << "x" << f->frame()->height() << " in " << client.width() << "x"
            << client.height();
    }
}

}  // namespace
}  // namespace rk::gui

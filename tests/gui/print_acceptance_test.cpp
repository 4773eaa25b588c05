// Printing as a user does it, on the calculated two-storey fixture: Printer
// set-up with print-to-file chosen, the Print menu, "全て Check On" and
// "印   刷" on the first tab, then on the second; each press asks for its
// file and makes one PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "gui/calc/form_nyuu_che.h"
#include "gui/platform/application.h"
#include "gui/platform/controls.h"
#include "gui/platform/dialogs.h"
#include "gui/print/form_prn.h"
#include "gui/app/app.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"

#include "pdf_tools.h"
#include "test_support.h"

namespace rk::gui {
namespace {

int Pages(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral("Pages: +(\\d+)"));
    const auto m = pages.match(test::ToolOutput("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The page's text with every ASCII and ideographic space left out.
std::string PageText(const QString& pdf, int page) {
    const QString n = QString::number(page);
    QString text = test::ToolOutput("pdftotext", {"-layout", "-enc", "UTF-8", "-f", n, "-l", n, pdf, "-"});
    static const QRegularExpression spaces(QStringLiteral("[\\s\\x{3000}]+"));
    return text.remove(spaces).toStdString();
}

class PrintAcceptanceTest : public ::testing::Test {
protected:
    void SetUp() override { StartProgram(); }
    void TearDown() override {
        Dialogs::setResponder(nullptr);
        ThePrinter().setOutputFileName(QString());
        ThePrinter().setOutputFormat(QPrinter::NativeFormat);
        EndProgram();
    }
};

TEST_F(PrintAcceptanceTest, EachTabsPrintButtonMakesOnePdfOfEveryEntry) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("壁表検証邸.pdf");
    const QString nvalues = dir.filePath("壁表検証邸_N値.pdf");
    std::vector<std::string> messages, proposed;
    int presses = 0;
    TForm_Prn* w = Form_Prn();
    Dialogs::setResponder([&](const DialogRequest& r) -> DialogReply {
        switch (r.kind) {
            case DialogKind::OpenFile:
                return {Answer::Ok, test::GoldenCopy("two_storey_finished.rk5")};
            case DialogKind::PrinterSetup:
                // The user ticks print-to-file and names the file.
                ThePrinter().setOutputFormat(QPrinter::PdfFormat);
                ThePrinter().setOutputFileName(pdf);
                return {Answer::Ok, {}};
            case DialogKind::SaveFile:
                // The name proposed, in the folder of the set-up's file.
                proposed.push_back(QFileInfo(QString::fromStdString(r.fileName)).fileName().toStdString());
                return {Answer::Ok, QDir(dir.path()).filePath(QString::fromStdString(proposed.back())).toStdString()};
            case DialogKind::ModalWindow: {
                if (r.caption != w->caption()) return {Answer::Cancel, {}};
                ModalScope modal;
                w->Button1->click();
                w->Button4->click();
                ++presses;
                w->PageControl1->setActivePage(w->TabSheet2);
                w->Button6->click();
                w->Button9->click();
                ++presses;
                return {Answer::Cancel, {}};
            }
            default:
                messages.push_back(r.text);
                return {Answer::Ok, {}};
        }
    });
    TMain_Form* m = Main_Form();
    m->N82->action()->trigger();
    TForm_nyuu_che* check = Form_nyuu_che();
    for (RadioButton* item : {check->RadioButton3, check->RadioButton5}) {
        m->N5->action()->trigger();
        check->RadioButton1->click();
        item->click();
        check->Button1->click();
    }
    m->N13->action()->trigger();
    m->N12->action()->trigger();

    ASSERT_EQ(presses, 2);
    EXPECT_EQ(proposed, (std::vector<std::string>{"壁表検証邸.pdf", "壁表検証邸_N値.pdf"}));
    // List 1: 26 entries, the general items on three pages.
    ASSERT_EQ(Pages(pdf), 28);
    EXPECT_NE(PageText(pdf, 1).find("一般事項・補強方針"), std::string::npos) << PageText(pdf, 1);
    EXPECT_NE(PageText(pdf, 28).find("耐震診断補強判定書（令88条法・雪なし)"), std::string::npos) << PageText(pdf, 28);
    // List 2: both hardware plans and the six frame lines.
    EXPECT_EQ(Pages(nvalues), 8);
    EXPECT_NE(PageText(nvalues, 1).find("1階告示金物伏図(雪なし)"), std::string::npos);
    EXPECT_NE(PageText(nvalues, 8).find("診断用N値計算シート(雪なしX6.00通軸組)"), std::string::npos);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"壁表検証邸.pdf", "壁表検証邸_N値.pdf"}));
    // No message box on the whole way.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
}  // namespace rk::gui

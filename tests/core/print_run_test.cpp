// The recording print run and the printing of a press's sheets.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/draw/print_run.h"
#include "checked.h"
#include "temp_folder.h"

namespace rk {
namespace {

// A sheet of `pages` pages that writes its name on each.
SheetPrinter Sheet(std::string name, int pages, Orientation o = Orientation::Portrait) {
    return [=](PrintJob& job) {
        job.setOrientation(o);
        job.beginDoc();
        for (int i = 0; i < pages; ++i) {
            if (i > 0) job.newPage();
            job.canvas().textOut(0, 0, name);
        }
        job.endDoc();
    };
}

TEST(RecordingPrintRunTest, JobsInOrderWithTheirPagesAndTheGivenPageSize) {
    RecordingPrintRun run(3360, 4752);
    PrintSheets(run, {Sheet("a", 2), Sheet("b", 1, Orientation::Landscape), Sheet("c", 3)});
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(run.discarded());
    ASSERT_EQ(run.jobs().size(), 3u);
    EXPECT_EQ(run.jobs()[0]->pageStarts(), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(run.jobs()[1]->pageStarts(), (std::vector<size_t>{0}));
    EXPECT_EQ(run.jobs()[2]->pageStarts(), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(test::Nth(run.jobs()[1]->recording().calls(), 0).text, "b");
    for (const auto& job : run.jobs()) EXPECT_TRUE(job->ended() && !job->aborted());
    // The page is measured after the orientation is set.
    EXPECT_EQ(run.jobs()[0]->pageWidth(), 3360);
    EXPECT_EQ(run.jobs()[1]->pageWidth(), 4752);
    EXPECT_EQ(run.jobs()[1]->pageHeight(), 3360);
    EXPECT_THROW(run.nextJob(), std::logic_error);
}

TEST(RecordingPrintRunTest, AnErrorAbortsItsJobAndDiscardsTheRun) {
    RecordingPrintRun run;
    run.failInJob(1, "書けません");
    try {
        PrintSheets(run, {Sheet("a", 1), Sheet("b", 2), Sheet("c", 1)});
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "書けません");
    }
    EXPECT_TRUE(run.discarded());
    EXPECT_FALSE(run.finished());
    ASSERT_EQ(run.jobs().size(), 2u);  // the third is never begun
    EXPECT_TRUE(run.jobs()[0]->ended());
    EXPECT_FALSE(run.jobs()[0]->aborted());
    EXPECT_TRUE(run.jobs()[1]->begun());
    EXPECT_TRUE(run.jobs()[1]->aborted());
    EXPECT_FALSE(run.jobs()[1]->ended());
}

// A run refused part-way says what went out: on a printer, after the
// error's first line, how many of the sheets were handed over and the first
// that was not; into a PDF file (which the error leaves unwritten) and
// before the first sheet went out the message stays as it was.
TEST(RecordingPrintRunTest, AnErrorAfterSheetsWentOutNamesThemOnAPrinter) {
    const std::string notReady = std::string(kPrinterNotReady) + "\n用紙切れ";
    struct Case {
        const char* what;
        bool intoFile;
        size_t failAt;
        std::string error, message;
    };
    const Case cases[] = {
        {"first sheet refused", false, 0, notReady, notReady},
        {"third sheet refused", false, 2, notReady,
         std::string(kPrinterNotReady) + "\n4枚のシートのうち2枚をプリンターに渡しました。3枚目の「c」から後は印刷されていません。\n用紙切れ"},
        {"a one-line error", false, 1, "書けません",
         "書けません\n4枚のシートのうち1枚をプリンターに渡しました。2枚目の「b」から後は印刷されていません。"},
        {"into a PDF file", true, 2, notReady, notReady},
    };
    const test::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingPrintRun run;
        if (c.intoFile) {
            run.setHasPrinter(false);
            run.printToFile(folder / "x.pdf");
        }
        run.failInJob(c.failAt, c.error);
        std::string message;
        try {
            PrintSheets(run, {Sheet("a", 1), Sheet("b", 2), Sheet("c", 1), Sheet("d", 1)}, {"a", "b", "c", "d"});
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(run.discarded());
        EXPECT_EQ(run.jobs().size(), c.failAt + 1);
    }
}

TEST(RecordingPrintRunTest, AnOpenJobBlocksTheNextAndTheEnd) {
    RecordingPrintRun run;
    PrintJob& job = run.nextJob();
    job.beginDoc();
    EXPECT_THROW(run.nextJob(), std::logic_error);
    EXPECT_THROW(run.finish(), std::logic_error);
    run.discard();
    ASSERT_EQ(run.jobs().size(), 1u);
    EXPECT_TRUE(run.jobs()[0]->aborted());
    EXPECT_THROW(job.newPage(), std::logic_error);
}

TEST(RecordingPrintRunTest, WithoutAPrinterTheRunIsReadyOnlyWithAFile) {
    const test::TempFolder folder;
    const std::string pdf = folder / "x.pdf";
    RecordingPrintRun run;
    EXPECT_TRUE(run.ready());
    run.setHasPrinter(false);
    EXPECT_FALSE(run.ready());
    run.printToFile(pdf);
    EXPECT_TRUE(run.ready());
    EXPECT_EQ(run.file(), pdf);
}

}  // namespace
}  // namespace rk

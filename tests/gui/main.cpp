// GUI tests run under Qt's offscreen platform in the C locale, each in a
// working folder of its own, with the per-user folders of the desktop (where
// Qt's file dialog keeps its settings) in a folder of the run's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "gui/platform/application.h"
#include "test_support.h"

namespace {

QString testFolder;  // the running test's folder, its path without links

// Each test starts in a folder made for it under TMPDIR and removed after
// it: what the program writes into the working folder (a file named by the
// plan, a relative name, the copies of the golden files a test opens) stays
// in the test's own folder, also where the test fails.
class OwnFolderPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        before_ = QDir::currentPath();
        folder_ = std::make_unique<QTemporaryDir>();
        if (!folder_->isValid() || !QDir::setCurrent(folder_->path())) {
            fprintf(stderr, "no working folder of the test's own under %s\n", qPrintable(QDir::tempPath()));
            std::exit(1);
        }
        testFolder = QDir::current().canonicalPath();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        QDir::setCurrent(before_);
        folder_.reset();
        testFolder.clear();
    }

private:
    QString before_;
    std::unique_ptr<QTemporaryDir> folder_;
};

// The offscreen platform reports each window operation it leaves out.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (msg.startsWith("This plugin does not support")) return;
    if (type != QtDebugMsg) fprintf(stderr, "%s\n", qPrintable(msg));
}

}  // namespace

QString rk::gui::test::TestFolder() { return testFolder; }

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietHandler);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The file dialogs write their state into the user's configuration
    // (~/.config/QtProject.conf); the tests write it into the run's folder,
    // removed when they end, as what Qt keeps at run time or in a cache.
    QTemporaryDir userFolders;
    if (!userFolders.isValid()) {
        fprintf(stderr, "no folder of the run's own under %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    const QDir user(userFolders.path());
    for (const char* sub : {"config", "cache", "data"}) user.mkdir(sub);
    setenv("XDG_CONFIG_HOME", qPrintable(user.filePath("config")), 1);
    setenv("XDG_CACHE_HOME", qPrintable(user.filePath("cache")), 1);
    setenv("XDG_DATA_HOME", qPrintable(user.filePath("data")), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(user.path()), 1);
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    rk::gui::InitApplication(app, "ロクサム");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnFolderPerTest);
    return RUN_ALL_TESTS();
}

/*
 * Routes every message box, question, file dialog and printer set-up through one place. Each
 * public Dialogs method first cleans its text with Shown, then does one of two things: it hands a
 * DialogRequest to the installed responder and returns its reply, or it builds the Qt dialog
 * parented to the active window and runs it inside a ModalScope. The responder lives in one
 * function-local static, so setResponder affects every later call until it is replaced. File
 * dialogs are set up by ConfigureFileDialog, and their answer is made absolute against the folder
 * shown. The printer dialog edits the single process-wide printer from ThePrinter.
 */
#include "gui/platform/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>
#include <string_view>
#include <utility>

#include "core/text/cp932.h"
#include "gui/platform/application.h"

namespace rk::gui {

namespace {

// Built empty on first use; hasResponder reports whether a callable has been stored in it since.
DialogResponder& Responder() {
    static DialogResponder r;
    return r;
}

// May be null when no window of the application is active; the box then opens without a parent.
QWidget* DialogParent() { return QApplication::activeWindow(); }

// A text as it reaches the box or the test responder: a control character
// (a NUL would end the text there) becomes "?"; line ends and carriage
// returns stay.
std::string Shown(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Line breaks are tested before the control-character check so that they pass through
        // unchanged.
        if (c == '\n' || c == '\r') {
            out.push_back(c);
        } else if (const size_t control = ControlCharLength(text, i)) {
            out.push_back('?');
            // A control sequence that ControlCharLength reports as several bytes yields one '?': a
            // length of 2 at i advances i by 1 here and by 1 more in the loop.
            i += control - 1;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// A request of this kind with its caption and text; the rest as a request
// starts.
DialogRequest Request(DialogKind kind, std::string caption, std::string text = {}) {
    DialogRequest r;
    r.kind = kind;
    r.caption = std::move(caption);
    r.text = std::move(text);
    return r;
}

// The folder a file dialog shows: the one given, or the working folder.
QDir ShownFolder(const std::string& folder) {
    // Used both to set up the dialog and to resolve its answer, so both follow the same rule for
    // an empty folder.
    return folder.empty() ? QDir::current() : QDir(QString::fromStdString(folder));
}

QMessageBox::StandardButton Exec(QMessageBox& box) {
    // The ModalScope spans exactly the run of exec; the int that exec returns is cast back to the
    // button it stands for.
    ModalScope scope;
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

// Pairs are read two parts at a time, with ';' in patterns turned into spaces. For example,
// "Docs|*.doc;*.txt|ロクサム(*.rk5)|*.rk5" gives "Docs (*.doc *.txt);;ロクサム(*.rk5)".
QString QtNameFilters(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    // A trailing description without a pattern part is dropped, since the loop needs both parts of
    // a pair.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // A description that ends in its own patterns is shown as it stands.
        if (description.endsWith('(' + patterns + ')')) out << description;
        else out << description + " (" + patterns + ")";
    }
    return out.join(";;");
}

namespace {

// The file dialog's list with its sizes and dates in the program's locale:
// the file-system model writes them in the system's, which need not be
// Japanese where the program's texts are; and a folder's type, which Qt's
// Japanese texts leave in English.
class ProgramLocaleFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    static constexpr int kSizeColumn = 1;
    static constexpr int kTypeColumn = 2;
    static constexpr int kDateColumn = 3;

    // Only the display texts of the size, type and date columns are rewritten, and only when the
    // source is a QFileSystemModel; every other role and column passes through.
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < kSizeColumn || index.column() > kDateColumn)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kDateColumn: return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            case kTypeColumn:
                if (files->isDir(source)) return QStringLiteral("フォルダー");
                return QIdentityProxyModel::data(index, role);
            default:
                // Folders show no size; files show their size formatted by the program's locale.
                if (files->isDir(source)) return QString();
                return QLocale().formattedDataSize(files->size(source));
        }
    }
};

}  // namespace

void ConfigureFileDialog(QFileDialog& dlg, bool save, const std::string& filter, const std::string& fileName,
                         bool askBeforeReplacing, const std::string& folder) {
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Only a save with askBeforeReplacing asks before overwriting; an open never asks.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !(save && askBeforeReplacing));
    // A proxy model is only used by Qt's own file dialog, not by the native one.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The check means configuring the same dialog again reuses its proxy instead of stacking a new
    // one.
    if (!dynamic_cast<ProgramLocaleFileModel*>(dlg.proxyModel())) dlg.setProxyModel(new ProgramLocaleFileModel(&dlg));
    // An empty suffix means the chosen name is taken as typed, with no extension appended.
    dlg.setDefaultSuffix(QString());
    dlg.setNameFilter(QtNameFilters(filter));
    dlg.setDirectory(ShownFolder(folder));
    if (!fileName.empty()) dlg.selectFile(QString::fromStdString(fileName));
}

void ConfigurePrinterSetupDialog(QPrintDialog& dlg, const std::string& caption) {
    dlg.setWindowTitle(QString::fromStdString(caption));
    // A set-up: the printer, its properties and the output file; the pages
    // and copies belong to each print.
    dlg.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Each step is guarded, so a dialog without a button box or an OK button is left as it is.
    if (auto* box = dlg.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
}

QString MessageBoxText(const std::string& message) {
    QString s = QString::fromStdString(Shown(message));
    // "\r\n" is replaced first so that it becomes one break, not two; a lone '\r' is replaced
    // after it.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void Dialogs::setResponder(DialogResponder responder) { Responder() = std::move(responder); }
bool Dialogs::hasResponder() { return static_cast<bool>(Responder()); }

void Dialogs::showMessage(const std::string& message) {
    const std::string text = Shown(message);
    if (hasResponder()) {
        Responder()(Request(DialogKind::Information, ApplicationTitle(), text));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(ApplicationTitle()),
                    MessageBoxText(text), QMessageBox::Ok, DialogParent());
    // The OK button exists because the box was created with QMessageBox::Ok.
    box.button(QMessageBox::Ok)->setText("OK");
    Exec(box);
}

void ConfigureQuestionBox(QMessageBox& box, Answer defaultAnswer) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText("はい(&Y)");
    box.button(QMessageBox::No)->setText("いいえ(&N)");
    box.button(QMessageBox::Cancel)->setText("キャンセル");
    // Any answer other than No or Cancel, Ok included, makes Yes the default.
    box.setDefaultButton(defaultAnswer == Answer::No       ? QMessageBox::No
                         : defaultAnswer == Answer::Cancel ? QMessageBox::Cancel
                                                           : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
}

Answer Dialogs::askYesNoCancel(const std::string& question, const std::string& caption, Answer defaultAnswer) {
    const std::string text = Shown(question);
    if (hasResponder()) {
        DialogRequest request = Request(DialogKind::Question, caption, text);
        request.defaultAnswer = defaultAnswer;
        return Responder()(request).answer;
    }
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), MessageBoxText(text),
                    QMessageBox::NoButton, DialogParent());
    ConfigureQuestionBox(box, defaultAnswer);
    // Cancel, and any other result exec returns, map to Answer::Cancel.
    switch (Exec(box)) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

void Dialogs::error(const std::string& message) {
    const std::string text = Shown(message);
    if (hasResponder()) {
        Responder()(Request(DialogKind::Error, ApplicationTitle(), text));
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(ApplicationTitle()),
                    MessageBoxText(text), QMessageBox::Ok, DialogParent());
    box.button(QMessageBox::Ok)->setText("OK");
    Exec(box);
}

bool Dialogs::fileDialog(bool save, const std::string& filter, std::string& fileName,
                         const std::string& caption, bool askBeforeReplacing, const std::string& folder) {
    std::string chosen;
    if (hasResponder()) {
        DialogRequest request = Request(save ? DialogKind::SaveFile : DialogKind::OpenFile, caption);
        request.filter = filter;
        request.fileName = fileName;
        request.askBeforeReplacing = save && askBeforeReplacing;
        request.folder = folder;
        DialogReply reply = Responder()(request);
        // Any reply but Ok counts as cancelled and leaves fileName untouched.
        if (reply.answer != Answer::Ok) return false;
        chosen = reply.fileName;
    } else {
        QFileDialog dlg(DialogParent());
        ConfigureFileDialog(dlg, save, filter, fileName, askBeforeReplacing, folder);
        if (!caption.empty()) dlg.setWindowTitle(QString::fromStdString(caption));
        {
            ModalScope scope;
            // The scope closes before the selection is read. On cancel or an empty selection,
            // fileName keeps its proposal.
            if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
        }
        chosen = dlg.selectedFiles().first().toStdString();
    }
    // The empty test comes before resolving, because resolving an empty name would yield the
    // folder itself.
    if (chosen.empty()) {
        // An answer without a file: nothing to resolve.
        fileName.clear();
        return true;
    }
    // A relative answer is resolved against the folder the dialog showed.
    fileName = QFileInfo(ShownFolder(folder), QString::fromStdString(chosen)).absoluteFilePath().toStdString();
    return true;
}

bool Dialogs::openFile(const std::string& filter, std::string& fileName) {
    // No caption and no folder, so the dialog opens in the working folder with Qt's title.
    return fileDialog(false, filter, fileName, {}, false, {});
}

bool Dialogs::saveFile(const std::string& filter, std::string& fileName, const std::string& caption,
                       bool askBeforeReplacing, const std::string& folder) {
    return fileDialog(true, filter, fileName, caption, askBeforeReplacing, folder);
}

bool Dialogs::printerSetup(const std::string& caption) {
    // With a responder, the printer is never touched; an Ok reply counts as accepted.
    if (hasResponder())
        return Responder()(Request(DialogKind::PrinterSetup, caption)).answer == Answer::Ok;
    // OK puts the choice into the program's printer; Cancel leaves it as it was.
    QPrintDialog dlg(&ThePrinter(), DialogParent());
    ConfigurePrinterSetupDialog(dlg, caption);
    // The scope lasts to the end of the function, covering exec.
    ModalScope scope;
    return dlg.exec() == QDialog::Accepted;
}

Answer Dialogs::respondToModalWindow(const std::string& caption) {
    // Without a responder, the answer is always Cancel.
    if (!hasResponder()) return Answer::Cancel;
    return Responder()(Request(DialogKind::ModalWindow, caption)).answer;
}

QPrinter& ThePrinter() {
    // Lives until the process ends, past the application object.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

}  // namespace rk::gui

#pragma once
// The one service for message boxes and common dialogs.
//
// Every message box, file dialog, printer dialog and modal window goes
// through here. A test installs a responder: it is then asked in place of
// the person at the screen, and nothing waits for input.
#include <functional>
#include <string>

class QFileDialog;
class QMessageBox;
class QPrintDialog;
class QPrinter;
class QString;

namespace rk::gui {

enum class DialogKind {
    Information,   // message with an OK button
    Question,      // Yes / No / Cancel, question icon
    Error,         // error box of the exception boundary
    OpenFile,
    SaveFile,
    PrinterSetup,
    ModalWindow,   // a window shown modally (its caption is the request's caption)
};

enum class Answer { Ok, Cancel, Yes, No };

struct DialogRequest {
    DialogKind kind = DialogKind::Information;
    std::string caption;
    std::string text;
    std::string filter;    // file dialogs: "Description(*.ext)|*.ext|..."
    std::string fileName;  // file dialogs: the proposed name
    bool askBeforeReplacing = false;  // save dialogs: a chosen file that exists is confirmed first
    Answer defaultAnswer = Answer::Yes;  // questions: the button that Enter presses
    std::string folder;    // file dialogs: the folder they open in (empty: the working folder)
};

struct DialogReply {
    Answer answer = Answer::Ok;
    std::string fileName;  // file dialogs: the chosen file (OK only)
};

using DialogResponder = std::function<DialogReply(const DialogRequest&)>;

// Every text shown in a box keeps its tail: a NUL or other control
// character in it is shown as "?" (line ends stay line ends). A carriage
// return breaks the line in the box; a test responder gets it as it is.
class Dialogs {
public:
    // A message with an OK button, captioned with the application title.
    static void showMessage(const std::string& text);
    // Yes, No or Cancel, with a question icon; Enter presses the default
    // answer (Yes, unless the question is one where No is the safe answer).
    static Answer askYesNoCancel(const std::string& text, const std::string& caption,
                                 Answer defaultAnswer = Answer::Yes);
    // The error box: the message with the application title as caption.
    static void error(const std::string& text);

    // The open and save dialogs. filter is "Description|pattern" pairs joined
    // by '|'; fileName holds the proposal and, on OK, the chosen file's full
    // path. No default extension is added, and no question is asked before a
    // file is replaced unless askBeforeReplacing is set: then the dialog asks
    // whether to replace a chosen file that exists, and No keeps it open. The
    // dialog opens in `folder`, or in the working folder where that is empty;
    // it leaves the working folder as it was (the main window moves it after
    // its own dialogs). A caption, where given, titles the dialog.
    static bool openFile(const std::string& filter, std::string& fileName);
    static bool saveFile(const std::string& filter, std::string& fileName, const std::string& caption = {},
                         bool askBeforeReplacing = false, const std::string& folder = {});

    // The printer set-up dialog on the program's printer, with its caption:
    // the printer (or a PDF file) and its properties; OK keeps the choice
    // for the program's run, Cancel changes nothing.
    static bool printerSetup(const std::string& caption);

    // The answer to a window shown modally, when a responder is installed.
    static Answer respondToModalWindow(const std::string& caption);

    static void setResponder(DialogResponder responder);
    static bool hasResponder();

private:
    static bool fileDialog(bool save, const std::string& filter, std::string& fileName,
                           const std::string& caption, bool askBeforeReplacing, const std::string& folder);
};

// The text a message box shows for a message: control characters as "?",
// a carriage return (alone or before a line feed) as a line break.
QString MessageBoxText(const std::string& message);

// The printer every print job and the printer set-up use.
QPrinter& ThePrinter();

// Qt's name filters of a "Description|pattern|..." filter. A description
// that already ends in its patterns ("ロクサム(*.rk5)|*.rk5") is shown once,
// as it stands; Qt filters by the patterns in the parentheses.
QString QtNameFilters(const std::string& filter);
// How the open and save dialogs and the printer set-up dialog are set up.
void ConfigureFileDialog(QFileDialog& dlg, bool save, const std::string& filter, const std::string& fileName,
                         bool askBeforeReplacing = false, const std::string& folder = {});
// How the Yes / No / Cancel question box is set up: its buttons' Japanese
// texts, the default button (the answer Enter gives) and Cancel on Escape.
void ConfigureQuestionBox(QMessageBox& box, Answer defaultAnswer);
void ConfigurePrinterSetupDialog(QPrintDialog& dlg, const std::string& caption);

}  // namespace rk::gui

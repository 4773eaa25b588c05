#pragma once
// The application object of the program: its title, its start-up settings
// and the exception boundary that every event handler runs in.
#include <functional>
#include <string>
#include <utility>

class QApplication;

namespace rk::gui {

// Sets the application title (the caption of message and error boxes), the
// program's icon on every window, Qt's Japanese translation of its own
// dialog texts (when installed) and Qt's default locale Japanese (the C
// library's locale is left as it is), the Fusion style with readable greyed
// controls and the default font "ＭＳ Ｐゴシック" 9 pt at 96 dpi.
void InitApplication(QApplication& app, const std::string& title);
const std::string& ApplicationTitle();

// Runs fn inside the exception boundary. At the outermost level an exception
// ends fn, its message is shown in an error box captioned with the
// application title and false is returned; the program goes on. Inside a
// handler that is already running (a handler set off by code of another
// handler), the exception goes on to the boundary of that outer handler, so
// that it ends the whole command, as an uncaught error does.
bool Guard(const std::function<void()>& fn);

// Calls a handler, if one is set, through Guard.
template <class... Params, class... Args>
void Fire(const std::function<void(Params...)>& handler, Args&&... args) {
    if (handler) Guard([&] { handler(std::forward<Args>(args)...); });
}

// A nested event loop (a modal window or dialog) is an outermost level of its
// own: handlers that run inside it have their own boundary.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    int savedDepth_;
};

}  // namespace rk::gui

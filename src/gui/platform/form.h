#pragma once
// Windows: the MDI frame of the program and the windows it holds.
//
// Behaviour the windows rely on:
// - OnShow runs when a hidden window is shown, OnHide whenever a shown window
//   is hidden, whoever hides it; the close box of a window hides it.
// - OnActivate and OnDeactivate run when the active child window of the MDI
//   frame changes (deactivate of the old one first), and never because a
//   message box, dialog or other top-level window took the focus. A change
//   made by an activation handler is handled after it returns, not inside it.
// - A window is created once and lives until the program ends.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/platform/controls.h"

class QAction;
class QEventLoop;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace rk::gui {

enum class FormKind {
    MdiChild,    // a child window of the MDI frame
    StayOnTop,   // a window that stays above the others
    Dialog,      // a dialog window, shown modally or not
    ToolWindow,  // a window with a small title bar
    Normal,      // an ordinary window of its own
};

// Modal results.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class Form : public QWidget {
public:
    // A window with its client area of the given size. An MDI child needs the
    // frame to exist. The window is hidden until show() or CreateForm shows it.
    Form(FormKind kind, const std::string& caption, int clientWidth, int clientHeight);
    ~Form() override;

    FormKind kind() const { return kind_; }
    // The window on the screen: the MDI sub-window for a child, else the form.
    QWidget* frame() const;

    void show();     // brings the window to the front and, for a child, activates it
    // Shows a child as show() does and runs its OnActivate once: through the
    // activation, or here when it was the active child already (a result the
    // window has to take in, whether it was in front or not).
    void showActivated();
    void hide();
    bool visible() const { return visible_; }
    // Shows the window modally and returns its modal result (mrCancel when
    // closed by its close box). With a test responder installed the responder
    // gives the result and no loop runs.
    int showModal();
    void setModalResult(int r);
    int modalResult() const { return modalResult_; }

    std::string caption() const;
    void setCaption(const std::string& s);
    // Maximises the window; a shown window also comes to the front.
    void maximize();
    void restore();
    bool maximized() const;
    void bringToFront();
    // Places the window in the middle of the desktop.
    void centreOnDesktop();
    // A window of its own that opens inside the frame's client area, below
    // the menu bar, so that it never covers a menu: each showing puts it at
    // the client area's top-left corner unless it lies inside already.
    void setOpensInsideFrame(bool on) { opensInsideFrame_ = on; }

    // The window's position and outer size (a child's relative to the frame).
    void setBounds(int left, int top, int width, int height);
    int left() const;
    int top() const;
    void setLeft(int v);
    void setTop(int v);
    void setClientSize(int width, int height);
    int clientWidth() const { return width(); }
    int clientHeight() const { return height(); }
    void setColor(Color c);

    // The focused control changed (see NoteFocus): runs OnExit of the control
    // that had the focus and of every container of it the focus leaves, then
    // OnEnter of every container of w it comes into and of w.
    void controlFocused(QWidget* w);

    // Windows shown from creation on: CreateForm shows them (and runs OnShow)
    // once their constructor has finished.
    void setVisibleAtCreation(bool on, bool maximised = false) {
        visibleAtCreation_ = on;
        maximisedAtCreation_ = maximised;
    }
    void finishCreation();

    Handler OnShow;
    Handler OnHide;
    Handler OnActivate;
    Handler OnDeactivate;
    // The wheel turned over the window: shift state, signed delta (120 a
    // notch, positive away from the user), position in client pixels.
    std::function<void(ShiftState shift, int delta, int x, int y, bool& handled)> OnMouseWheel;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    friend class MdiFrame;
    void showFrame();
    void hideFrame();

    FormKind kind_;
    QMdiSubWindow* sub_ = nullptr;
    bool visible_ = false;
    bool visibleAtCreation_ = false;
    bool maximisedAtCreation_ = false;
    bool maximisePending_ = false;
    bool opensInsideFrame_ = false;
    int modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
    QPointer<QWidget> activeControl_;
};

// The Form a widget lies on, or null.
Form* FormOf(QWidget* w);

// Creates a window, then shows it when it is visible from creation on.
template <class T, class... A>
T* CreateForm(A&&... args) {
    T* f = new T(std::forward<A>(args)...);
    f->finishCreation();
    return f;
}

// A menu entry: a command, a submenu or a separator ("-").
class MenuItem {
public:
    std::string caption() const;
    void setCaption(const std::string& s);
    bool isSubmenu() const { return menu_ != nullptr; }
    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }
    // A command was chosen, or a submenu is about to open.
    Handler OnClick;

private:
    friend class MdiFrame;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
};

class MdiFrame : public QMainWindow {
public:
    MdiFrame();
    ~MdiFrame() override;
    // The program's one frame, or null before it exists.
    static MdiFrame* instance();

    QMdiArea* mdiArea() const { return area_; }
    // The active child window, as the activation handlers saw it last.
    Form* activeChild() const { return active_; }
    std::string caption() const;
    void setCaption(const std::string& s);
    void setClientColor(Color c);

    // Menus: parent null for the menu bar. A submenu's OnClick runs when it opens.
    MenuItem* addSubmenu(MenuItem* parent, const std::string& caption);
    MenuItem* addItem(MenuItem* parent, const std::string& caption);
    const std::vector<std::unique_ptr<MenuItem>>& menuItems() const { return items_; }

    // Asked before the frame closes; set canClose to false to stay open. An
    // exception in it keeps the frame open too.
    std::function<void(bool& canClose)> OnCloseQuery;
    // The frame has closed (the program's message loop ends here).
    Handler OnClosed;
    bool closed() const { return closed_; }

    // Moves every shown, normal child that does not lie inside the client
    // area into it; several are cascaded from the top-left corner. Runs when
    // a child is shown or restored.
    void keepChildrenInside();
    // Moves a window of its own that does not lie inside the client area to
    // the area's top-left corner, below the menu bar.
    void placeInsideClientArea(QWidget* window);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class Form;
    QMdiSubWindow* attach(Form* f);
    void forget(Form* f);
    void subWindowActivated(QMdiSubWindow* sub);
    void childHidden(Form* f);
    void dispatchActivation();
    Form* formOf(QMdiSubWindow* sub) const;

    QMdiArea* area_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    Form* active_ = nullptr;
    Form* wanted_ = nullptr;
    bool dispatching_ = false;
    int activationReports_ = 0;
    bool dispatchQueued_ = false;
    bool closed_ = false;
    bool shuttingDown_ = false;
    bool placementQueued_ = false;
};

}  // namespace rk::gui

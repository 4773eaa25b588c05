/*
 * Windows are Form widgets, each either wrapped in a QMdiSubWindow of the single MdiFrame's
 * QMdiArea or a top-level window parented to the frame. Form keeps its own visible_ flag apart
 * from Qt's visibility: show() and hide() fire OnShow or OnHide, then showFrame() or hideFrame()
 * change what is on screen. The frame keeps active_, the child its handlers last saw as active,
 * and wanted_, the child Qt last reported or the code asked for. dispatchActivation() fires
 * handlers until the two agree. Close boxes hide windows instead of destroying them, and the
 * frame's destructor deletes the forms. g_frame points at the one frame while it exists.
 */
#include "gui/platform/form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <QWheelEvent>

#include "gui/platform/application.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/fonts.h"

namespace rk::gui {

namespace {
// Set by MdiFrame's constructor and cleared by its destructor; every Form path checks it for null
// before use.
MdiFrame* g_frame = nullptr;
}

// Starts at w itself, so a Form passed in is returned as is; a null widget gives null.
Form* FormOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<Form*>(w)) return f;
    return nullptr;
}

// ---- Form

Form::Form(FormKind kind, const std::string& caption, int clientWidth, int clientHeight) : kind_(kind) {
    // Keeps Qt from deleting the form when it closes, because the close box only hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    resize(clientWidth, clientHeight);
    // A child is wrapped in a sub-window of the frame; without a frame, construction throws
    // std::logic_error.
    if (kind_ == FormKind::MdiChild) {
        MdiFrame* frame = MdiFrame::instance();
        if (!frame) throw std::logic_error("an MDI child window needs the frame");
        sub_ = frame->attach(this);
    } else {
        Qt::WindowFlags flags = Qt::Window;
        switch (kind_) {
            case FormKind::StayOnTop: flags = Qt::Window | Qt::WindowStaysOnTopHint; break;
            case FormKind::Dialog:
                flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
                break;
            case FormKind::ToolWindow: flags = Qt::Tool; break;
            default: break;
        }
        // The other kinds become top-level windows parented to the frame, so the frame's
        // destructor finds them among its children and deletes them.
        setParent(MdiFrame::instance(), flags);
        // QWidget::hide, not Form::hide, so no OnHide fires and visible_ stays false.
        QWidget::hide();
    }
    setCaption(caption);
}

Form::~Form() {
    // Clears the frame's active_ and wanted_ if they point here, so no handler is fired on a
    // destroyed form.
    if (g_frame) g_frame->forget(this);
}

// Title and geometry of a child go through the outer sub-window, not the form inside it.
QWidget* Form::frame() const { return sub_ ? static_cast<QWidget*>(sub_) : const_cast<Form*>(this); }

void Form::finishCreation() {
    // CreateForm calls this after the most-derived constructor has finished, so OnShow runs with
    // handlers and state set there in place.
    if (!visibleAtCreation_) return;
    if (maximisedAtCreation_) maximisePending_ = true;
    show();
}

void Form::showFrame() {
    if (sub_) {
        const bool wasHidden = sub_->isHidden();
        if (maximisePending_) sub_->showMaximized();
        else sub_->show();
        maximisePending_ = false;
        // Placement runs only when the sub-window goes from hidden to shown, so bringing a shown
        // child forward never moves it.
        if (wasHidden && g_frame) g_frame->keepChildrenInside();
        sub_->raise();
        if (g_frame) {
            // Snapshot of the counter that subWindowActivated increments; if it is unchanged after
            // the next line, Qt sent no report.
            int reports = g_frame->activationReports_;
            g_frame->area_->setActiveSubWindow(sub_);
            // Qt reports no activation while the frame itself is not the
            // active window; the child counts as active all the same.
            if (g_frame->activationReports_ == reports) g_frame->wanted_ = this;
            // Fires the handlers now if wanted_ differs from active_; a dispatch queued by
            // subWindowActivated then finds nothing left to do.
            g_frame->dispatchActivation();
        }
    } else {
        // Only on a first showing, so a window the user has moved is not moved back when it is
        // brought forward again.
        if (opensInsideFrame_ && isHidden() && g_frame) g_frame->placeInsideClientArea(this);
        if (maximisePending_) QWidget::showMaximized();
        else QWidget::show();
        maximisePending_ = false;
        raise();
        activateWindow();
    }
}

void Form::hideFrame() {
    if (sub_) {
        sub_->hide();
        if (g_frame) g_frame->childHidden(this);
    } else {
        QWidget::hide();
    }
}

void Form::show() {
    // OnShow follows visible_, not Qt's visibility, and visible_ is set first so the handler sees
    // visible() as true.
    bool wasHidden = !visible_;
    visible_ = true;
    try {
        // If OnShow throws, the frame is still shown so that visible_ and the screen agree, and
        // then the exception propagates.
        if (wasHidden) Fire(OnShow);
    } catch (...) {
        showFrame();
        throw;
    }
    showFrame();
}

void Form::showActivated() {
    // Checked before show(): re-activating the child that is already active makes Qt send no
    // report, so OnActivate is fired here, and only if the child is still active after show().
    const bool wasActive = sub_ && g_frame && g_frame->active_ == this && visible_;
    show();
    if (wasActive && g_frame->active_ == this) Fire(OnActivate);
}

void Form::hide() {
    bool wasVisible = visible_;
    visible_ = false;
    // A hide during showModal ends its loop; showModal then returns modalResult_.
    if (modalLoop_) modalLoop_->quit();
    try {
        if (wasVisible) Fire(OnHide);
    } catch (...) {
        hideFrame();
        throw;
    }
    hideFrame();
}

int Form::showModal() {
    modalResult_ = mrNone;
    // With a responder, Ok or Yes gives mrOk and any other answer mrCancel; the window is still
    // shown and hidden, so OnShow and OnHide run.
    if (Dialogs::hasResponder()) {
        show();
        Answer a = Dialogs::respondToModalWindow(caption());
        modalResult_ = (a == Answer::Ok || a == Answer::Yes) ? mrOk : mrCancel;
        hide();
        return modalResult_;
    }
    bool hidden = !visible_;
    // Application modality is set only on a top-level window that was hidden, before it is shown,
    // and is undone at the end only if it was set here.
    if (hidden && !sub_) setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    modalLoop_ = &loop;
    {
        ModalScope scope;
        // An OnShow handler may already have hidden the window, and then found no loop to quit, so
        // the loop runs only while the window is still shown.
        if (visible_) loop.exec();
    }
    modalLoop_ = nullptr;
    if (visible_) hide();
    if (hidden && !sub_) setWindowModality(Qt::NonModal);
    // A window hidden without a result counts as cancelled.
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return modalResult_;
}

void Form::setModalResult(int r) {
    modalResult_ = r;
    // Any result other than mrNone during a modal loop hides the window, which quits the loop;
    // outside a loop the result is only stored.
    if (r != mrNone && modalLoop_) hide();
}

// For a child this reads the sub-window's title, which setCaption keeps equal to the form's.
std::string Form::caption() const { return frame()->windowTitle().toStdString(); }

void Form::setCaption(const std::string& s) {
    QString q = QString::fromStdString(s);
    setWindowTitle(q);
    if (sub_) sub_->setWindowTitle(q);
}

void Form::maximize() {
    if (!visible_) {
        // Deferred: the next showFrame maximises the window and clears the flag.
        maximisePending_ = true;
        return;
    }
    if (sub_) {
        sub_->showMaximized();
        bringToFront();
    } else {
        QWidget::showMaximized();
    }
}

void Form::restore() {
    maximisePending_ = false;
    if (!visible_) return;
    if (!sub_) {
        QWidget::showNormal();
        return;
    }
    sub_->showNormal();
    // Qt may restore a child to an old position that now lies outside the client area.
    if (g_frame) g_frame->keepChildrenInside();
}

bool Form::maximized() const {
    // For a hidden window this reports the pending request, not the window's state.
    if (!visible_) return maximisePending_;
    return frame()->isMaximized();
}

void Form::bringToFront() {
    if (visible_) showFrame();
}

void Form::centreOnDesktop() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect desk = screen->availableGeometry();
    QSize size = frame()->frameGeometry().size();
    frame()->move(desk.center() - QPoint(size.width() / 2, size.height() / 2));
}

void Form::setBounds(int left, int top, int width, int height) { frame()->setGeometry(left, top, width, height); }
int Form::left() const { return frame()->x(); }
int Form::top() const { return frame()->y(); }
void Form::setLeft(int v) { frame()->move(v, frame()->y()); }
void Form::setTop(int v) { frame()->move(frame()->x(), v); }

void Form::setClientSize(int width, int height) {
    if (!sub_) {
        // A top-level form is resized directly. For a child, the sub-window grows by its margins:
        // with margins of 4, 30, 4, 4, a 200×100 client gives a 208×134 sub-window.
        resize(width, height);
        return;
    }
    QMargins m = sub_->contentsMargins();
    sub_->resize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void Form::setColor(Color c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    setPalette(pal);
    // Without auto-fill the palette's Window colour would not be painted behind the form.
    setAutoFillBackground(true);
}

void Form::controlFocused(QWidget* w) {
    // A null widget, or refocusing the control that already has focus, fires nothing.
    if (!w || w == activeControl_) return;
    QPointer<QWidget> before = activeControl_;
    activeControl_ = w;
    // The widgets from a focused one up to the window.
    const auto chain = [this](QWidget* x) {
        std::vector<QWidget*> out;
        for (; x && x != this; x = x->parentWidget()) out.push_back(x);
        return out;
    };
    // before may be null (no earlier focus, or that widget destroyed); its chain is then empty and
    // only enter events fire.
    const std::vector<QWidget*> from = chain(before.data());
    const std::vector<QWidget*> to = chain(w);
    const auto holds = [](const std::vector<QWidget*>& c, QWidget* x) { return std::find(c.begin(), c.end(), x) != c.end(); };
    // The control that had the focus and every container the focus leaves
    // with it are exited, innermost first; then every container the focus
    // comes into is entered, outermost first, and the control last.
    std::vector<QPointer<QWidget>> exits, enters;
    // Example: focus moves from edit E inside panel P to button B placed directly on the form.
    // from = [E, P] and to = [B], so OnExit fires for E then P, and OnEnter for B. Only
    // ControlBase widgets get either event.
    for (QWidget* x : from)
        if (!holds(to, x) && dynamic_cast<ControlBase*>(x)) exits.emplace_back(x);
    for (auto it = to.rbegin(); it != to.rend(); ++it)
        if (!holds(from, *it) && dynamic_cast<ControlBase*>(*it)) enters.emplace_back(*it);
    // QPointer lets a widget deleted by an earlier handler read as null; dynamic_cast of null
    // gives null, so that widget is skipped.
    for (const QPointer<QWidget>& x : exits)
        if (auto* c = dynamic_cast<ControlBase*>(x.data())) Fire(c->OnExit);
    for (const QPointer<QWidget>& x : enters)
        if (auto* c = dynamic_cast<ControlBase*>(x.data())) Fire(c->OnEnter);
}

void Form::closeEvent(QCloseEvent* e) {
    // The close box hides the window; it is never destroyed before the end.
    e->ignore();
    // Set before hide(), so a modal window closed by its close box makes showModal return
    // mrCancel.
    if (modalLoop_ && modalResult_ == mrNone) modalResult_ = mrCancel;
    Guard([this] { hide(); });
}

void Form::keyPressEvent(QKeyEvent* e) {
    bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    bool esc = e->key() == Qt::Key_Escape;
    if (enter || esc) {
        // Enter clicks the first visible, enabled default button in findChildren order, and Escape
        // the first such cancel button; other keys, or no matching button, get the normal
        // handling.
        for (Button* b : findChildren<Button*>()) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            if ((enter && b->isDefaultButton()) || (esc && b->isCancelButton())) {
                b->click();
                e->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(e);
}

void Form::wheelEvent(QWheelEvent* e) {
    // Without a handler the base class handles the event, so it can pass on to the parent.
    if (!OnMouseWheel) {
        QWidget::wheelEvent(e);
        return;
    }
    bool handled = false;
    // The global position is mapped into this form's client coordinates. The event is accepted
    // whatever the handler does.
    QPoint p = mapFromGlobal(e->globalPosition().toPoint());
    Fire(OnMouseWheel, ShiftFromQt(e->modifiers(), e->buttons()), e->angleDelta().y(), p.x(), p.y(), handled);
    e->accept();
}

// ---- MenuItem

std::string MenuItem::caption() const {
    // A submenu's caption is its menu title and a command's is its action text; an item with
    // neither gives an empty string.
    if (menu_) return menu_->title().toStdString();
    return action_ ? action_->text().toStdString() : std::string();
}

void MenuItem::setCaption(const std::string& s) {
    if (menu_) menu_->setTitle(QString::fromStdString(s));
    else if (action_) action_->setText(QString::fromStdString(s));
}

// ---- MdiFrame

MdiFrame::MdiFrame() : area_(new QMdiArea(this)) {
    // Registers this as the single frame; Form::instance() lookups and the g_frame checks all go
    // through this pointer.
    g_frame = this;
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCentralWidget(area_);
    area_->setBackground(ToQColor(clBtnShadow));
    // A child that reaches past the client area can be scrolled to.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) { subWindowActivated(sub); });
}

MdiFrame::~MdiFrame() {
    // Set first, so the event filter, placement and activation code do nothing while children are
    // deleted; the disconnect stops further activation reports.
    shuttingDown_ = true;
    disconnect(area_, nullptr, this, nullptr);
    if (g_frame == this) g_frame = nullptr;
    // The windows go with the frame; their handlers must not run any more.
    const QObjectList kids = children();
    for (QObject* o : kids)
        if (auto* f = dynamic_cast<Form*>(o)) delete f;
    const QList<QMdiSubWindow*> subs = area_->subWindowList();
    for (QMdiSubWindow* s : subs) delete s;
}

MdiFrame* MdiFrame::instance() { return g_frame; }

std::string MdiFrame::caption() const { return windowTitle().toStdString(); }
void MdiFrame::setCaption(const std::string& s) { setWindowTitle(QString::fromStdString(s)); }
void MdiFrame::setClientColor(Color c) { area_->setBackground(ToQColor(c)); }

MenuItem* MdiFrame::addSubmenu(MenuItem* parent, const std::string& caption) {
    // items_ owns the MenuItem and only ever grows, so the raw pointer captured by the lambdas
    // stays valid as long as the frame.
    auto item = std::make_unique<MenuItem>();
    MenuItem* raw = item.get();
    QString title = QString::fromStdString(caption);
    raw->menu_ = parent && parent->menu_ ? parent->menu_->addMenu(title) : menuBar()->addMenu(title);
    raw->action_ = raw->menu_->menuAction();
    // A submenu's OnClick fires just before it opens, so its handler can update the entries first.
    connect(raw->menu_, &QMenu::aboutToShow, this, [raw] { Fire(raw->OnClick); });
    items_.push_back(std::move(item));
    return raw;
}

MenuItem* MdiFrame::addItem(MenuItem* parent, const std::string& caption) {
    auto item = std::make_unique<MenuItem>();
    MenuItem* raw = item.get();
    // A separator gets no triggered connection, so its OnClick never fires.
    if (caption == "-") {
        raw->action_ = parent && parent->menu_ ? parent->menu_->addSeparator() : menuBar()->addSeparator();
    } else {
        QString text = QString::fromStdString(caption);
        raw->action_ = parent && parent->menu_ ? parent->menu_->addAction(text) : menuBar()->addAction(text);
        connect(raw->action_, &QAction::triggered, this, [raw] { Fire(raw->OnClick); });
    }
    items_.push_back(std::move(item));
    return raw;
}

QMdiSubWindow* MdiFrame::attach(Form* f) {
    QMdiSubWindow* sub = area_->addSubWindow(f);
    // Not deleted on close; the event filter turns a close of the sub-window into a hide of the
    // form, and it also watches state changes.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->installEventFilter(this);
    QMargins m = sub->contentsMargins();
    // Sized so that the form inside keeps the client size passed to its constructor, as
    // setClientSize computes; it stays hidden until showFrame.
    sub->resize(f->width() + m.left() + m.right(), f->height() + m.top() + m.bottom());
    sub->hide();
    return sub;
}

void MdiFrame::forget(Form* f) {
    if (active_ == f) active_ = nullptr;
    if (wanted_ == f) wanted_ = nullptr;
}

Form* MdiFrame::formOf(QMdiSubWindow* sub) const {
    return sub ? dynamic_cast<Form*>(sub->widget()) : nullptr;
}

void MdiFrame::keepChildrenInside() {
    if (shuttingDown_) return;
    // The viewport rectangle is in the same coordinates as sub->geometry().
    const QRect client = area_->viewport()->rect();
    // The children that need a place, from the back to the front, cascaded
    // from the top-left corner by the height of a title bar.
    std::vector<QMdiSubWindow*> outside;
    int occupied = 0;
    for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::StackingOrder)) {
        if (sub->isHidden() || sub->isMaximized() || sub->isMinimized()) continue;
        // Children already inside stay where they are and are only counted.
        if (client.contains(sub->geometry())) ++occupied;
        else outside.push_back(sub);
    }
    if (outside.empty()) return;
    const int step = std::max(1, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, area_));
    // A single outsider cascades past the children already inside: with 3 inside and a step of 20
    // it goes to (60, 60), clamped. Several outsiders start from 0.
    int k = outside.size() > 1 ? 0 : occupied;
    for (QMdiSubWindow* sub : outside) {
        const QSize size = sub->size();
        // Cascade only as far as the child still fits; one larger than the
        // client area starts at its top-left corner and the scroll bars reach the rest.
        const int x = std::clamp(k * step, 0, std::max(0, client.width() - size.width()));
        const int y = std::clamp(k * step, 0, std::max(0, client.height() - size.height()));
        sub->move(x, y);
        ++k;
    }
}

void MdiFrame::placeInsideClientArea(QWidget* window) {
    if (shuttingDown_) return;
    const QWidget* viewport = area_->viewport();
    // Global coordinates, since a top-level window's frame geometry is given in screen
    // coordinates.
    const QRect client(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    // The frame's outer rectangle, title bar included, as far as it is known.
    if (client.contains(window->frameGeometry())) return;
    window->move(client.topLeft());
}

bool MdiFrame::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::WindowStateChange && !shuttingDown_) {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        auto* change = static_cast<QWindowStateChangeEvent*>(e);
        // The restore button of a maximised child: Qt puts it back where it
        // was last, which may lie outside the client area by now.
        if (sub && (change->oldState() & Qt::WindowMaximized) && !sub->isMaximized() && !placementQueued_) {
            placementQueued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    placementQueued_ = false;
                    keepChildrenInside();
                },
                Qt::QueuedConnection);
        }
    }
    if (e->type() == QEvent::Close && !shuttingDown_) {
        if (Form* f = formOf(qobject_cast<QMdiSubWindow*>(watched))) {
            // The close box of a child hides it.
            e->ignore();
            Guard([f] { f->hide(); });
            // Returning true consumes the close, so the sub-window stays open and only its form is
            // hidden.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void MdiFrame::subWindowActivated(QMdiSubWindow* sub) {
    // Null: another top-level window (a message box, a dialog) took the
    // focus. The active child stays what it was.
    Form* f = formOf(sub);
    // A null sub-window, a form whose visible_ is false, or a frame that is shutting down changes
    // nothing.
    if (!f || !f->visible() || shuttingDown_) return;
    // Lets showFrame tell whether its setActiveSubWindow call produced this report.
    ++activationReports_;
    wanted_ = f;
    // The handlers run once Qt has finished the activation (a handler that
    // activates another child must not do so inside Qt's own activation).
    if (!dispatchQueued_) {
        dispatchQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                dispatchQueued_ = false;
                dispatchActivation();
            },
            Qt::QueuedConnection);
    }
}

void MdiFrame::childHidden(Form* f) {
    // Hiding a form that is neither active nor wanted changes no activation.
    if (shuttingDown_ || (wanted_ != f && active_ != f)) return;
    Form* next = nullptr;
    QList<QMdiSubWindow*> order = area_->subWindowList(QMdiArea::StackingOrder);
    // StackingOrder runs from back to front, so the reverse walk picks the topmost other shown
    // child. With none, wanted_ becomes null and the hidden child is only deactivated.
    for (auto it = order.rbegin(); it != order.rend() && !next; ++it) {
        Form* g = formOf(*it);
        if (g && g != f && g->visible()) next = g;
    }
    wanted_ = next;
    if (next) area_->setActiveSubWindow(next->sub_);
    dispatchActivation();
}

void MdiFrame::dispatchActivation() {
    // A call from inside a handler returns at once; the running loop takes up the change in its
    // next round.
    if (dispatching_ || shuttingDown_) return;
    dispatching_ = true;
    // Resets dispatching_ on every exit, including an exception thrown by a handler.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{dispatching_};
    // A handler that changes the active child again is answered by the next
    // round of the loop; a ping-pong between handlers stops after a few.
    for (int round = 0; round < 8 && wanted_ != active_; ++round) {
        Form* before = active_;
        Form* now = wanted_;
        active_ = now;
        if (before) Fire(before->OnDeactivate);
        // Skipped when active_ has changed since it was set, as forget() does if the deactivate
        // handler destroyed the form.
        if (now && active_ == now) Fire(now->OnActivate);
    }
}

void MdiFrame::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    // A false result from Guard keeps the frame open, just as canClose set to false does.
    if (OnCloseQuery && !Guard([&] { OnCloseQuery(canClose); })) canClose = false;
    if (!canClose) {
        e->ignore();
        return;
    }
    // Set before OnClosed, so the handler sees closed() as true.
    closed_ = true;
    e->accept();
    Fire(OnClosed);
}

}  // namespace rk::gui

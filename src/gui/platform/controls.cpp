/*
 * Wraps Qt widgets as the program's controls, each reporting events through callbacks (OnClick,
 * OnChange, OnKeyPress, mouse and scroll callbacks) that are run by Fire, so every callback runs
 * inside the exception boundary. Changes the program makes itself are bracketed by a byCode_ or
 * settingByCode_ flag, so the Qt signals they raise do not fire user-level callbacks; where such a
 * change must still be reported, the method fires the callback once by hand. Key presses in the
 * text controls first pass through PressKey, which lets the handler swallow a key or swap a
 * printable character. Radio buttons and grouped speed buttons keep their exclusivity themselves,
 * among siblings under the same parent widget. Focus reaches the owning Form through NoteFocus.
 */
#include "gui/platform/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <algorithm>

#include "gui/platform/application.h"
#include "gui/platform/form.h"

namespace rk::gui {

// Folds modifiers and held buttons into one bit set; for example, Ctrl held with the left button
// down gives ssCtrl | ssLeft.
ShiftState ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
    ShiftState s = 0;
    if (mods & Qt::ShiftModifier) s |= ssShift;
    if (mods & Qt::AltModifier) s |= ssAlt;
    if (mods & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// Every button other than right and middle, including none, counts as Left.
MouseButton ButtonFromQt(Qt::MouseButton b) {
    if (b == Qt::RightButton) return MouseButton::Right;
    if (b == Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::Left;
}

// The character code a key handler sees: Enter 13, Esc 27, Backspace 8 and Tab 9, otherwise the
// event text's code point if it is printable (32 or more, not 127), else 0, which means the key
// has no handler code.
int KeyCharOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        default: break;
    }
    QString t = e->text();
    if (t.isEmpty()) return 0;
    // Only the first code point of the text counts; value(0) gives 0 when the conversion is empty.
    char32_t c = t.toUcs4().value(0);
    return c >= 32 && c != 127 ? static_cast<int>(c) : 0;
}

// Nothing happens when FormOf finds no form above w.
void NoteFocus(QWidget* w) {
    if (Form* f = FormOf(w)) f->controlFocused(w);
}

namespace {

// Runs the key-press handler; true when it swallowed the key. A replaced
// printable character is returned in replacement.
bool PressKey(const KeyPressHandler& h, QKeyEvent* e, int& replacement) {
    replacement = 0;
    if (!h) return false;
    int original = KeyCharOf(e);
    // Keys with code 0 never reach the handler and go to Qt unchanged.
    if (original == 0) return false;
    int key = original;
    // The handler gets key by reference and may rewrite it.
    Fire(h, key);
    // A handler that sets the key to 0 swallows it; the caller then accepts the event.
    if (key == 0) return true;
    // Example: the handler turns 'a' (97) into 'A' (65), so replacement is 65 and false is
    // returned. A change to a code below 32 neither swallows nor replaces, and Qt gets the
    // original key.
    if (key != original && key >= 32) replacement = key;
    return false;
}

}  // namespace

// ---- Label, Panel, Button

Label::Label(QWidget* parent, const std::string& caption) : Control(parent) {
    setCaption(caption);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

Label* NewLabel(QWidget* parent, const std::string& name, int left, int top, const std::string& caption) {
    auto* l = new Label(parent, caption);
    l->setName(name);
    // Only the position is given; adjustSize fits the size to the caption.
    l->move(left, top);
    l->adjustSize();
    return l;
}

Panel::Panel(QWidget* parent) : Control(parent) { setFrameStyle(QFrame::Panel | QFrame::Raised); }

Button::Button(QWidget* parent, const std::string& caption) : Control(parent) {
    setCaption(caption);
    // Without auto-default, a focused button does not take over Enter; only the button set as
    // default answers it.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // OnClick runs first; only then is a non-zero modal result handed to the form.
        Fire(OnClick);
        if (modalResult_ != 0)
            if (Form* f = FormOf(this)) f->setModalResult(modalResult_);
    });
}

// ---- Edit

Edit::Edit(QWidget* parent) : Control(parent) {
    // textEdited comes only from the user's typing, so setText below fires OnChange itself.
    connect(this, &QLineEdit::textEdited, this, [this] { Fire(OnChange); });
}

void Edit::setText(const std::string& s) {
    QString q = QString::fromStdString(s);
    // An unchanged text fires no OnChange.
    if (q == QLineEdit::text()) return;
    QLineEdit::setText(q);
    Fire(OnChange);
}

// The caret goes after the last character with nothing selected.
void Edit::focusAtEnd() {
    setFocus(Qt::OtherFocusReason);
    deselect();
    end(false);
}

void Edit::keyPressEvent(QKeyEvent* e) {
    int replacement = 0;
    if (PressKey(OnKeyPress, e, replacement)) {
        e->accept();
        return;
    }
    if (replacement) {
        // The handler's character goes in place of the typed one. insert raises no textEdited, so
        // OnChange is fired by hand.
        insert(QString::fromUcs4(reinterpret_cast<const char32_t*>(&replacement), 1));
        Fire(OnChange);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// ---- Memo

Memo::Memo(QWidget* parent) : Control(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // textChanged also comes from the program's own changes; setPlain and addLine mute it with
    // settingByCode_ and fire OnChange once themselves.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingByCode_) Fire(OnChange);
    });
}

std::string Memo::text() const { return toPlainText().toStdString(); }

void Memo::setPlain(const QString& s) {
    if (s == toPlainText()) return;
    settingByCode_ = true;
    setPlainText(s);
    settingByCode_ = false;
    Fire(OnChange);
}

void Memo::setText(const std::string& s) { setPlain(QString::fromStdString(s)); }

std::vector<std::string> Memo::lines() const {
    std::vector<std::string> out;
    QString t = toPlainText();
    // Example: "a\nb\n" gives {"a","b"}, "a\n\nb" gives {"a","","b"}, and an empty text gives no
    // lines.
    if (t.isEmpty()) return out;
    QStringList parts = t.split('\n');
    if (t.endsWith('\n')) parts.removeLast();
    for (const QString& p : parts) out.push_back(p.toStdString());
    return out;
}

std::string Memo::line(int i) const {
    // Builds the whole list on each call; an index out of range gives an empty string.
    auto l = lines();
    return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<size_t>(i)] : std::string();
}

void Memo::setLines(const std::vector<std::string>& lines) {
    QStringList parts;
    for (const auto& l : lines) parts << QString::fromStdString(l);
    // Joined with no trailing break, so lines() returns the same list.
    setPlain(parts.join('\n'));
}

void Memo::addLine(const std::string& s) {
    // Appended at the end, not set again as a whole: a long list of lines
    // stays quick to fill.
    settingByCode_ = true;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    // A text that ends in a line break has an empty last line to write into.
    if (!document()->lastBlock().text().isEmpty()) end.insertBlock();
    end.insertText(QString::fromStdString(s));
    settingByCode_ = false;
    // The visible caret follows the appended line.
    moveCursor(QTextCursor::End);
    Fire(OnChange);
}

void Memo::clear() { setPlain(QString()); }

void Memo::setScrollBars(bool vertical, bool horizontal) {
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void Memo::setWordWrap(bool on) { setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }

void Memo::keyPressEvent(QKeyEvent* e) {
    int replacement = 0;
    if (PressKey(OnKeyPress, e, replacement)) {
        e->accept();
        return;
    }
    if (replacement) {
        // No OnChange is fired here: the insert raises textChanged, which fires it.
        insertPlainText(QString::fromUcs4(reinterpret_cast<const char32_t*>(&replacement), 1));
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

// ---- ComboBox

ComboBox::ComboBox(QWidget* parent, bool editable) : Control(parent) {
    setEditable(editable);
    // Typed text never becomes a list item, and with the completer off, typing is not completed
    // from the list.
    setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            // A typed text no longer stands for a list item.
            itemIndex_ = -1;
            Fire(OnChange);
        });
    }
    // activated comes only from the user's pick; OnClick then OnChange run for one pick, in that
    // order.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        itemIndex_ = i;
        Fire(OnClick);
        Fire(OnChange);
    });
}

void ComboBox::addItem(const std::string& s) {
    // With signals blocked, the added item changes neither the selection nor the typed text.
    QSignalBlocker block(this);
    QString keep = isEditable() ? lineEdit()->text() : QString();
    QComboBox::addItem(QString::fromStdString(s));
    // Qt selects the first item added to an empty box; the box keeps its state.
    setCurrentIndex(itemIndex_);
    if (isEditable()) lineEdit()->setText(keep);
}

void ComboBox::setItems(const std::vector<std::string>& items) {
    // clearItems keeps the typed text, so refilling the list leaves the box's text as it was.
    clearItems();
    for (const auto& s : items) addItem(s);
}

void ComboBox::clearItems() {
    QSignalBlocker block(this);
    QString keep = isEditable() ? lineEdit()->text() : QString();
    QComboBox::clear();
    itemIndex_ = -1;
    if (isEditable()) lineEdit()->setText(keep);
}

void ComboBox::setItemIndex(int i) {
    // An index out of range becomes -1: no item is selected and an editable box's text is emptied.
    if (i < 0 || i >= count()) i = -1;
    itemIndex_ = i;
    QSignalBlocker block(this);
    setCurrentIndex(i);
    if (isEditable()) {
        QSignalBlocker blockEdit(lineEdit());
        lineEdit()->setText(i >= 0 ? itemText(i) : QString());
    }
}

std::string ComboBox::text() const {
    // An editable box gives its typed text, whether or not it matches an item.
    if (isEditable()) return lineEdit()->text().toStdString();
    return itemIndex_ >= 0 ? itemText(itemIndex_).toStdString() : std::string();
}

void ComboBox::setText(const std::string& s) {
    QString q = QString::fromStdString(s);
    if (!isEditable()) {
        // A non-editable box changes only on an exact match; otherwise nothing changes. An
        // editable box takes the text silently and leaves itemIndex_ as it is.
        int i = findText(q, Qt::MatchExactly);
        if (i >= 0) setItemIndex(i);
        return;
    }
    QSignalBlocker block(this);
    QSignalBlocker blockEdit(lineEdit());
    lineEdit()->setText(q);
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    int replacement = 0;
    if (PressKey(OnKeyPress, e, replacement)) {
        e->accept();
        return;
    }
    // Enter in the text selects nothing; it goes on to the window.
    if (isEditable() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        // The key handler has already seen Enter as 13; an ignored event goes on to the parent
        // widget.
        e->ignore();
        return;
    }
    // Only an editable box takes a replacement; a non-editable box gets the original key from Qt.
    if (replacement && isEditable()) {
        lineEdit()->insert(QString::fromUcs4(reinterpret_cast<const char32_t*>(&replacement), 1));
        itemIndex_ = -1;
        Fire(OnChange);
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

// ---- CheckBox

CheckBox::CheckBox(QWidget* parent, const std::string& caption) : Control(parent) {
    setCaption(caption);
    // toggled also comes from setChecked by the program, so OnClick fires for those changes too.
    connect(this, &QCheckBox::toggled, this, [this] { Fire(OnClick); });
}

// ---- RadioButton

RadioButton::RadioButton(QWidget* parent, const std::string& caption) : Control(parent) {
    setCaption(caption);
    // Qt's exclusivity is off: uncheckSiblings clears only the RadioButtons that share this parent
    // widget, and ignores other children.
    setAutoExclusive(false);
    connect(this, &QRadioButton::clicked, this, [this] {
        // clicked also comes for a click on a button that is already checked; changedByClick_ is
        // set only when nextCheckState checked the button, so OnClick fires only on an
        // unchecked-to-checked change.
        if (changedByClick_) {
            changedByClick_ = false;
            Fire(OnClick);
        }
    });
}

void RadioButton::uncheckSiblings() {
    if (!parentWidget()) return;
    for (QObject* o : parentWidget()->children())
        if (auto* r = dynamic_cast<RadioButton*>(o); r && r != this) r->QRadioButton::setChecked(false);
}

void RadioButton::setChecked(bool on) {
    // A check made by the program clears the siblings but raises no clicked, so OnClick does not
    // fire.
    if (on) uncheckSiblings();
    QRadioButton::setChecked(on);
}

void RadioButton::nextCheckState() {
    // Qt calls this on a click: a checked button stays checked, so a click never unchecks a radio
    // button.
    changedByClick_ = !isChecked();
    if (changedByClick_) {
        uncheckSiblings();
        QRadioButton::setChecked(true);
    }
}

// ---- ListBox, CheckListBox

ListBox::ListBox(QWidget* parent) : Control(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on a new row fires OnClick once, through currentRowChanged; itemClicked then finds
    // the row differs from rowAtPress_ and stays silent.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!byCode_) Fire(OnClick);
    });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        // A click on the item that was selected already changes no row.
        if (currentRow() == rowAtPress_) Fire(OnClick);
    });
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    // The row is taken before Qt's press handling moves the current row.
    rowAtPress_ = currentRow();
    QListWidget::mousePressEvent(e);
}

void ListBox::focusInEvent(QFocusEvent* e) {
    // Qt makes the first row of a list without a current row current when
    // the list gets the focus: nobody chose it, so it is taken back.
    const bool noneBefore = currentRow() < 0;
    byCode_ = true;
    QListWidget::focusInEvent(e);
    if (noneBefore && currentRow() >= 0) {
        setCurrentRow(-1);
        clearSelection();
    }
    byCode_ = false;
    NoteFocus(this);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // A Ctrl-click in single selection would deselect the selected item; ClearAndSelect keeps it
    // selected instead.
    if (selectionMode() == SingleSelection && index.isValid() &&
        (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::ClearAndSelect;
    return flags;
}

void ListBox::addItem(const std::string& s) {
    // Any row change raised by adding is muted, so it fires no OnClick.
    byCode_ = true;
    QListWidget::addItem(QString::fromStdString(s));
    byCode_ = false;
}

void ListBox::setItems(const std::vector<std::string>& items) {
    clearItems();
    for (const auto& s : items) addItem(s);
}

void ListBox::clearItems() {
    byCode_ = true;
    QListWidget::clear();
    byCode_ = false;
}

std::string ListBox::item(int i) const {
    const QListWidgetItem* it = QListWidget::item(i);
    return it ? it->text().toStdString() : std::string();
}

void ListBox::setItemIndex(int i) {
    byCode_ = true;
    // An index out of range clears both the current row and the selection, with no OnClick.
    if (i < 0 || i >= count()) {
        setCurrentRow(-1);
        clearSelection();
    } else {
        setCurrentRow(i);
    }
    byCode_ = false;
}

CheckListBox::CheckListBox(QWidget* parent) : ListBox(parent) {
    // itemChanged is muted around the program's check changes in addItem and setChecked, so
    // OnClickCheck is left to the user's checks.
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        if (!byCode_) Fire(OnClickCheck);
    });
}

void CheckListBox::addItem(const std::string& s, bool on) {
    byCode_ = true;
    auto* it = new QListWidgetItem(QString::fromStdString(s), this);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    byCode_ = false;
}

bool CheckListBox::checked(int i) const {
    const QListWidgetItem* it = QListWidget::item(i);
    return it && it->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int i, bool on) {
    QListWidgetItem* it = QListWidget::item(i);
    if (!it) return;
    byCode_ = true;
    it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    byCode_ = false;
}

// ---- GroupBox

GroupBox::GroupBox(QWidget* parent, const std::string& caption) : Control(parent) { setCaption(caption); }

// ---- PageControl, TabSheet

PageControl::PageControl(QWidget* parent) : Control(parent) {
    // Every current-tab change runs pageChanged, which compares against shown_, so one switch
    // gives one set of callbacks.
    connect(this, &QTabWidget::currentChanged, this, [this](int) { pageChanged(); });
    // A click on a tab takes the focus to the tab strip, out of the page.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
    tabBar()->installEventFilter(this);
}

bool PageControl::eventFilter(QObject* watched, QEvent* e) {
    if (watched == tabBar() && e->type() == QEvent::FocusIn) NoteFocus(tabBar());
    return QTabWidget::eventFilter(watched, e);
}

TabSheet* PageControl::activePage() const {
    int i = currentIndex();
    // sheets_ is kept in the order of add, which matches the tab indices.
    return i >= 0 && i < pageCount() ? sheets_[static_cast<size_t>(i)] : nullptr;
}

int PageControl::add(TabSheet* sheet, const std::string& caption) {
    sheets_.push_back(sheet);
    // Adding the first tab makes it current; byCode_ stops that from firing OnChange.
    byCode_ = true;
    int i = addTab(sheet, QString::fromStdString(caption));
    byCode_ = false;
    return i;
}

void PageControl::setActivePage(TabSheet* sheet) {
    auto it = std::find(sheets_.begin(), sheets_.end(), sheet);
    // A sheet that is not on this control is ignored.
    if (it == sheets_.end()) return;
    byCode_ = true;
    setCurrentIndex(static_cast<int>(it - sheets_.begin()));
    byCode_ = false;
    // A page switch made by the program fires OnHide and OnShow but no OnChange.
    pageChanged();
}

void PageControl::pageChanged() {
    TabSheet* now = activePage();
    // Example: the user clicks tab 2 while tab 1 is shown, giving tab 1's OnHide, tab 2's OnShow,
    // then OnChange. A click on the shown tab gives nothing.
    if (now == shown_) return;
    TabSheet* before = shown_;
    shown_ = now;
    bool byUser = !byCode_;
    if (before) Fire(before->OnHide);
    if (now) Fire(now->OnShow);
    if (byUser) Fire(OnChange);
}

TabSheet::TabSheet(PageControl* owner, const std::string& caption) : Control(nullptr), owner_(owner) {
    owner_->add(this, caption);
    // The first page added counts as the one shown.
    if (owner_->pageCount() == 1) owner_->shown_ = this;
}

TabSheet* NewTabSheet(PageControl* owner, const std::string& name, const std::string& caption) {
    auto* s = new TabSheet(owner, caption);
    s->setName(name);
    s->setColor(clSilver);
    return s;
}

int TabSheet::pageIndex() const { return owner_->indexOf(const_cast<TabSheet*>(this)); }
std::string TabSheet::caption() const { return owner_->tabText(pageIndex()).toStdString(); }
void TabSheet::setCaption(const std::string& s) { owner_->setTabText(pageIndex(), QString::fromStdString(s)); }
bool TabSheet::tabVisible() const { return owner_->isTabVisible(pageIndex()); }

void TabSheet::setTabVisible(bool on) {
    owner_->byCode_ = true;
    owner_->QTabWidget::setTabVisible(pageIndex(), on);
    owner_->byCode_ = false;
    // Hiding the current tab may change the page shown; pageChanged brings shown_ and the page
    // callbacks up to date.
    owner_->pageChanged();
}

// ---- SpeedButton

SpeedButton::SpeedButton(QWidget* parent, const std::string& caption) : Control(parent) {
    setCaption(caption);
    // Checkable, so the pressed look can be held; clicked() decides the group state.
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, [this] { clicked(); });
}

void SpeedButton::setDown(bool on) {
    // A button with group 0 never stays down. With a group, the buttons that share its parent and
    // group are raised first.
    if (on && groupIndex_ != 0 && parentWidget()) {
        for (QObject* o : parentWidget()->children())
            if (auto* b = dynamic_cast<SpeedButton*>(o); b && b != this && b->groupIndex_ == groupIndex_)
                b->QToolButton::setChecked(false);
    }
    QToolButton::setChecked(on && groupIndex_ != 0);
}

void SpeedButton::clicked() {
    if (groupIndex_ != 0) {
        if (!down()) setDown(true);
        else if (allowAllUp_) setDown(false);
    }
    // OnClick fires after the group state is set.
    Fire(OnClick);
}

void SpeedButton::mousePressEvent(QMouseEvent* e) {
    QPoint p = e->position().toPoint();
    // OnMouseDown runs before Qt's own press handling, with the position in the button's own
    // pixels.
    Fire(OnMouseDown, ButtonFromQt(e->button()), ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
    QToolButton::mousePressEvent(e);
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* e) {
    QPoint p = e->position().toPoint();
    Fire(OnMouseUp, ButtonFromQt(e->button()), ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
    QToolButton::mouseReleaseEvent(e);
}

// ---- ScrollBox

ScrollBox::ScrollBox(QWidget* parent) : Control(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this](int) {
            if (!byCode_) Fire(OnScroll);
        });
}

void ScrollBox::updateBars() {
    // Range changes that clamp the value fire no OnScroll.
    ByCode scope(byCode_);
    QSize vis = viewport()->size();
    // Example: content 1000 wide in a 300-wide viewport gives range 0..700 and page 300; content
    // narrower than the viewport gives 0..0.
    horizontalScrollBar()->setRange(0, std::max(0, hRange_ - vis.width()));
    horizontalScrollBar()->setPageStep(vis.width());
    verticalScrollBar()->setRange(0, std::max(0, vRange_ - vis.height()));
    verticalScrollBar()->setPageStep(vis.height());
}

void ScrollBox::setHorzRange(int r) {
    hRange_ = std::max(0, r);
    updateBars();
}

void ScrollBox::setVertRange(int r) {
    vRange_ = std::max(0, r);
    updateBars();
}

int ScrollBox::horzPosition() const { return horizontalScrollBar()->value(); }
int ScrollBox::vertPosition() const { return verticalScrollBar()->value(); }
void ScrollBox::setHorzPosition(int p) {
    ByCode scope(byCode_);
    horizontalScrollBar()->setValue(p);
}

void ScrollBox::setVertPosition(int p) {
    ByCode scope(byCode_);
    verticalScrollBar()->setValue(p);
}

// Moves the viewport's pixels and children by the delta.
void ScrollBox::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }

void ScrollBox::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateBars();
}

// The wheel does not scroll the box; the event passes on to the parent widget.
void ScrollBox::wheelEvent(QWheelEvent* e) { e->ignore(); }

}  // namespace rk::gui

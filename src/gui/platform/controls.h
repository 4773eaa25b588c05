#pragma once
// The controls the windows are built from, named as the windows name them.
//
// Each control is a Qt widget placed by absolute pixel geometry (left, top,
// width, height) on its parent. Handlers are std::function members; every
// handler runs inside the exception boundary of application.h.
//
// Event behaviour that the windows rely on:
// - Edit and Memo: setting the text from code runs OnChange when the text
//   changes, as typing does.
// - ComboBox: typing runs OnChange and leaves no item selected (index -1);
//   picking an item runs OnClick, then OnChange. Setting the text or the item
//   index from code runs no handler.
// - CheckBox: OnClick runs whenever the check changes, by the user or by code.
// - RadioButton, ListBox, CheckListBox: handlers run for the user only.
//   Radio buttons with the same parent form a group; code may uncheck them all.
// - PageControl: OnChange runs when the user picks a page; a page set by code
//   runs none. A tab sheet's OnShow and OnHide run whenever it comes and goes.
// - Disabling a container greys its children but keeps each child's own
//   enabled flag, which enabled() reports.
// - OnEnter and OnExit run when the focus moves between controls of one
//   window, not when another window or a message box takes it. A container
//   (a panel, a tab sheet) is exited when the focus leaves it for a control
//   outside it, and entered when it comes in; the tab strip of a page control
//   takes the focus when clicked and lies outside the control's pages.
// - ListBox: OnClick runs for the user's choice only (a click, or a key that
//   moves the selection); a list without a current item that gets the focus
//   stays without one (Qt would make its first row current).
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "core/canvas/canvas.h"

class QFocusEvent;
class QKeyEvent;

namespace rk::gui {

using Handler = std::function<void()>;
// The character of a key press (13 Enter, 27 Esc, 8 Backspace); setting it to
// 0 swallows the key.
using KeyPressHandler = std::function<void(int& key)>;

enum class MouseButton { Left, Right, Middle };
enum ShiftBits : int {
    ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64
};
using ShiftState = int;
using MouseHandler = std::function<void(MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveHandler = std::function<void(ShiftState shift, int x, int y)>;

ShiftState ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);
MouseButton ButtonFromQt(Qt::MouseButton b);
// The character a key event stands for, 0 for none.
int KeyCharOf(const QKeyEvent* e);

// What every control has, whatever its widget.
class ControlBase {
public:
    virtual ~ControlBase() = default;
    Handler OnEnter;  // the control receives the focus
    Handler OnExit;   // the focus moves to another control of the window
};

// Tells the window of w that w has received the focus (runs OnExit of the
// control that had it and OnEnter of w).
void NoteFocus(QWidget* w);

template <class W>
class Control : public W, public ControlBase {
public:
    // Visible like its parent: a control made on a shown window shows at once.
    explicit Control(QWidget* parent) : W(parent) {
        if (parent && parent->isVisible()) this->setVisible(true);
    }

    void setBounds(int left, int top, int width, int height) { this->setGeometry(left, top, width, height); }
    int left() const { return this->x(); }
    int top() const { return this->y(); }
    void setLeft(int v) { this->move(v, this->y()); }
    void setTop(int v) { this->move(this->x(), v); }
    void setWidth(int v) { this->resize(v, this->height()); }
    void setHeight(int v) { this->resize(this->width(), v); }

    // The control's own flag, whatever its containers say.
    bool enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    // The control's own flag, whatever its window says.
    bool visible() const { return !this->isHidden(); }

    void setColor(Color c) {
        color_ = c;
        QPalette pal = this->palette();
        QColor q(RedOf(c), GreenOf(c), BlueOf(c));
        pal.setColor(QPalette::Base, q);
        pal.setColor(QPalette::Window, q);
        this->setPalette(pal);
        this->setAutoFillBackground(true);
    }
    Color color() const { return color_; }
    void setFontColor(Color c) {
        QPalette pal = this->palette();
        QColor q(RedOf(c), GreenOf(c), BlueOf(c));
        pal.setColor(QPalette::Text, q);
        pal.setColor(QPalette::WindowText, q);
        pal.setColor(QPalette::ButtonText, q);
        this->setPalette(pal);
    }
    void setName(const std::string& name) { this->setObjectName(QString::fromStdString(name)); }
    std::string name() const { return this->objectName().toStdString(); }

protected:
    void focusInEvent(QFocusEvent* e) override {
        W::focusInEvent(e);
        NoteFocus(this);
    }

private:
    Color color_ = clWindow;
};

class Label : public Control<QLabel> {
public:
    explicit Label(QWidget* parent, const std::string& caption = {});
    std::string caption() const { return QLabel::text().toStdString(); }
    void setCaption(const std::string& s) { QLabel::setText(QString::fromStdString(s)); }
};

// A label named name with its top-left corner at left, top, as large as its
// caption in the font it has from its parent.
Label* NewLabel(QWidget* parent, const std::string& name, int left, int top, const std::string& caption);

class Panel : public Control<QFrame> {
public:
    explicit Panel(QWidget* parent);
};

class Button : public Control<QPushButton> {
public:
    explicit Button(QWidget* parent, const std::string& caption = {});
    std::string caption() const { return QPushButton::text().toStdString(); }
    void setCaption(const std::string& s) { QPushButton::setText(QString::fromStdString(s)); }
    // A button with a modal result ends the modal run of its window with it.
    void setModalResult(int r) { modalResult_ = r; }
    int modalResult() const { return modalResult_; }
    // Enter anywhere in the window presses the default button, Esc the cancel button.
    void setDefaultButton(bool on) { default_ = on; }
    void setCancelButton(bool on) { cancel_ = on; }
    bool isDefaultButton() const { return default_; }
    bool isCancelButton() const { return cancel_; }
    Handler OnClick;

private:
    int modalResult_ = 0;
    bool default_ = false, cancel_ = false;
};

class Edit : public Control<QLineEdit> {
public:
    explicit Edit(QWidget* parent);
    std::string text() const { return QLineEdit::text().toStdString(); }
    // Runs OnChange when the text changes.
    void setText(const std::string& s);
    // Focus with the caret after the last character and nothing selected.
    void focusAtEnd();
    Handler OnChange;
    KeyPressHandler OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class Memo : public Control<QPlainTextEdit> {
public:
    explicit Memo(QWidget* parent);
    // The lines joined by "\n".
    std::string text() const;
    void setText(const std::string& s);  // runs OnChange when the text changes
    // An empty memo has no lines; a final line break starts no line.
    std::vector<std::string> lines() const;
    int lineCount() const { return static_cast<int>(lines().size()); }
    std::string line(int i) const;
    void setLines(const std::vector<std::string>& lines);
    void addLine(const std::string& s);  // runs OnChange
    void clear();                         // runs OnChange when there was text
    void setScrollBars(bool vertical, bool horizontal);
    void setWordWrap(bool on);
    Handler OnChange;
    KeyPressHandler OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void setPlain(const QString& s);
    bool settingByCode_ = false;
};

class ComboBox : public Control<QComboBox> {
public:
    // An editable box takes typed text; a list box only takes its items.
    explicit ComboBox(QWidget* parent, bool editable = true);
    void addItem(const std::string& s);
    void setItems(const std::vector<std::string>& items);
    void clearItems();
    int itemCount() const { return count(); }
    std::string item(int i) const { return itemText(i).toStdString(); }

    // -1 when no item is selected (nothing picked, or a text typed since).
    int itemIndex() const { return itemIndex_; }
    // No handler runs; the text becomes the item's (empty for -1).
    void setItemIndex(int i);
    std::string text() const;
    // No handler runs; the item index stays as it was.
    void setText(const std::string& s);

    Handler OnChange;
    Handler OnClick;
    KeyPressHandler OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int itemIndex_ = -1;
};

class CheckBox : public Control<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent, const std::string& caption = {});
    bool checked() const { return isChecked(); }
    // setChecked (Qt's) runs OnClick when the state changes, as a click does.
    std::string caption() const { return QCheckBox::text().toStdString(); }
    void setCaption(const std::string& s) { QCheckBox::setText(QString::fromStdString(s)); }
    Handler OnClick;
};

class RadioButton : public Control<QRadioButton> {
public:
    explicit RadioButton(QWidget* parent, const std::string& caption = {});
    bool checked() const { return isChecked(); }
    // No handler runs. Checking unchecks the other buttons of the group.
    void setChecked(bool on);
    std::string caption() const { return QRadioButton::text().toStdString(); }
    void setCaption(const std::string& s) { QRadioButton::setText(QString::fromStdString(s)); }
    // The user checked the button.
    Handler OnClick;

protected:
    void nextCheckState() override;

private:
    void uncheckSiblings();
    bool changedByClick_ = false;
};

class ListBox : public Control<QListWidget> {
public:
    explicit ListBox(QWidget* parent);
    void addItem(const std::string& s);
    void setItems(const std::vector<std::string>& items);
    void clearItems();
    int itemCount() const { return count(); }
    std::string item(int i) const;
    int itemIndex() const { return currentRow(); }
    void setItemIndex(int i);  // no handler
    // The user selected an item, by mouse or keys. The user cannot take the
    // selection away (a ctrl-click on the selected item keeps it), so a list
    // with a choice keeps one; only code clears it. Item texts are shown as
    // given, leading, trailing and lone blanks included.
    Handler OnClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    bool byCode_ = false;

private:
    int rowAtPress_ = -1;
};

class CheckListBox : public ListBox {
public:
    explicit CheckListBox(QWidget* parent);
    void addItem(const std::string& s, bool checked = false);
    bool checked(int i) const;
    void setChecked(int i, bool on);  // no handler
    // The user ticked or unticked an item.
    Handler OnClickCheck;
};

class GroupBox : public Control<QGroupBox> {
public:
    explicit GroupBox(QWidget* parent, const std::string& caption = {});
    std::string caption() const { return title().toStdString(); }
    void setCaption(const std::string& s) { setTitle(QString::fromStdString(s)); }
};

class TabSheet;

class PageControl : public Control<QTabWidget> {
public:
    explicit PageControl(QWidget* parent);
    int pageCount() const { return static_cast<int>(sheets_.size()); }
    TabSheet* page(int i) const { return sheets_.at(static_cast<size_t>(i)); }
    TabSheet* activePage() const;
    // No OnChange; the sheets' OnHide and OnShow run.
    void setActivePage(TabSheet* sheet);
    // The user picked another page.
    Handler OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class TabSheet;
    int add(TabSheet* sheet, const std::string& caption);
    void pageChanged();
    std::vector<TabSheet*> sheets_;
    TabSheet* shown_ = nullptr;
    bool byCode_ = false;
};

class TabSheet : public Control<QWidget> {
public:
    TabSheet(PageControl* owner, const std::string& caption);
    PageControl* pageControl() const { return owner_; }
    int pageIndex() const;
    std::string caption() const;
    void setCaption(const std::string& s);
    bool tabVisible() const;
    void setTabVisible(bool on);
    Handler OnShow;
    Handler OnHide;

private:
    PageControl* owner_;
};

// A page of owner named name, on the windows' silver.
TabSheet* NewTabSheet(PageControl* owner, const std::string& name, const std::string& caption);

class SpeedButton : public Control<QToolButton> {
public:
    explicit SpeedButton(QWidget* parent, const std::string& caption = {});
    // Buttons with the same non-zero group index and parent stay down one at a
    // time; with allowAllUp, a click on the down button puts it up.
    void setGroupIndex(int g) { groupIndex_ = g; }
    int groupIndex() const { return groupIndex_; }
    void setAllowAllUp(bool on) { allowAllUp_ = on; }
    bool down() const { return isChecked(); }
    void setDown(bool on);  // no handler
    std::string caption() const { return QToolButton::text().toStdString(); }
    void setCaption(const std::string& s) { QToolButton::setText(QString::fromStdString(s)); }
    Handler OnClick;        // after the release, when the down state is set
    MouseHandler OnMouseDown;
    MouseHandler OnMouseUp;

protected:
    void nextCheckState() override {}
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void clicked();
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};

// A scrolled area in which the children keep their client positions: a
// child's top is its place in the visible area, so scrolling moves the
// children, and the ranges are set, not derived from the children.
class ScrollBox : public Control<QAbstractScrollArea> {
public:
    explicit ScrollBox(QWidget* parent);
    // The parent of the controls inside the box.
    QWidget* client() const { return viewport(); }
    int horzRange() const { return hRange_; }
    int vertRange() const { return vRange_; }
    void setHorzRange(int r);
    void setVertRange(int r);
    // Positions are limited to the range less the visible size.
    int horzPosition() const;
    int vertPosition() const;
    void setHorzPosition(int p);
    void setVertPosition(int p);
    // The user moved a scroll bar (not code, nor a change of range or size).
    Handler OnScroll;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;  // left to the window

private:
    // Marks the positions set by code for as long as it lives.
    struct ByCode {
        explicit ByCode(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
        ~ByCode() { flag_ = was_; }
        bool& flag_;
        bool was_;
    };
    void updateBars();
    int hRange_ = 0, vRange_ = 0;
    bool byCode_ = false;
};

}  // namespace rk::gui

#include "gui/app/form_sousa.h"

#include <QScrollBar>

#include "core/model/overview_text.h"

namespace rk::gui {

TForm_Sousa* Form_Sousa() { return TForm_Sousa::instance(); }

TForm_Sousa::TForm_Sousa() : Form(FormKind::Normal, "操作の概要", 825, 443) {
    setObjectName(QStringLiteral("Form_Sousa"));
    setColor(clSilver);

    Memo1 = new Memo(this);
    Memo1->setName("Memo1");
    Memo1->setBounds(16, 16, 793, 417);
    Memo1->setReadOnly(true);
    // Only a vertical bar: a line wider than the memo goes on below.
    Memo1->setScrollBars(true, false);
    Memo1->setWordWrap(true);

    OnShow = [this] { FormShow(); };
    setOpensInsideFrame(true);
    setVisibleAtCreation(false, false);
}

void TForm_Sousa::FormShow() {
    Memo1->clear();
    for (const std::string& line : rk::OperationOverviewLines()) Memo1->addLine(line);
    // The reader starts at the top.
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);
}

}  // namespace rk::gui

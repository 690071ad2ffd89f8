#include "dicedit/DicEditForm.h"

#include <QAction>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/Cp1251.h"

namespace zuv {

bool MorphsLoaded = false;

TDicEditForm::TDicEditForm(QWidget* parent) : QWidget(parent) {
  DicEditor = new QTextEdit(this);
  WordEditor = new QTextEdit(this);
  InsertLog1 = new QAction(ToQString("Вести лог новых слов"), this);
  InsertLog1->setCheckable(true);
  SplitVert1 = new QAction(ToQString("Вертикальный разделитель"), this);
  SplitVert1->setCheckable(true);
}

void TDicEditForm::AddWordEditorLine(const std::string& text) {
  QTextCursor end(WordEditor->document());
  end.movePosition(QTextCursor::End);
  if (!WordEditor->document()->isEmpty()) end.insertBlock();
  end.insertText(ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TDicEditForm::SetSplitVert(bool vertical) {
  SplitVert1->setChecked(vertical);
}

bool TDicEditForm::IsSplitVert() const {
  return SplitVert1->isChecked();
}

}  // namespace zuv

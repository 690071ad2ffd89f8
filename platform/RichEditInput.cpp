// The user's input into the pane: typing, paste, drops and the clipboard, and the changes
// the user makes, which the pane reports as the control does.
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

#include "core/LineBreaks.h"
#include "platform/Cp1251.h"
#include "platform/QtFormat.h"
#include "platform/RichEdit.h"

namespace zuv {

namespace {

// A character of a key press that reaches OnKeyPress: printable, Backspace, Enter, Tab, Escape.
bool IsTypedCharacter(const QString& text) {
  if (text.size() != 1) return false;
  const char16_t c = text[0].unicode();
  return c >= 0x20 || c == '\b' || c == '\r' || c == '\t' || c == 0x1B;
}

}  // namespace

void TRichEdit::CopyToClipboard() {
  FlushEdits();
  copy();
}

void TRichEdit::CutToClipboard() {
  FlushEdits();
  if (!isReadOnly()) PrepareLineMode(sel_.selectionStart(), sel_.selectionEnd(), 0);
  cut();
}

void TRichEdit::PasteFromClipboard() {
  FlushEdits();
  paste();
}

bool TRichEdit::MayUserInsert(const TTextShape& inserted) {
  if (isReadOnly()) return false;
  if (maxLength_ > 0 && TextLength() - SelLength() + inserted.Chars > maxLength_) return false;
  const QTextCursor c = textCursor();
  return (inserted.Lines == 1 && inserted.Chars <= kLongLine) ||
         RoomForInsert(c.selectionStart(), c.selectionEnd(), inserted);
}

// Pasted and dropped text enters as our own runs: the document keeps only formatted text in
// blocks, a line separator becomes a line break, and the length limit holds.
void TRichEdit::insertFromMimeData(const QMimeData* source) {
  FlushEdits();
  TRichText text;
  bool rich = false;
  if (source->hasHtml() && acceptRichText()) {
    QTextDocument pasted;
    pasted.setDefaultFont(document()->defaultFont());
    pasted.setHtml(source->html());
    text = RichTextOf(pasted, defaultFormat_.Color);
    rich = true;
  } else if (source->hasText()) {
    text.Runs.push_back({FromQtLine(source->text()), defaultFormat_});
  }
  if (text.Runs.empty()) return;
  const TTextShape shape = ShapeOf(text);
  // A paste of more fonts than the text is shown in goes in as a text put in whole would.
  TShownFonts shown = rich ? TShownFonts::For(text) : TShownFonts();
  if (shown.ShowsAsIs()) shown = shownFonts_;
  // Pasted fonts count for how tall the text may be laid out.
  const TFontExtent extent = extent_;
  if (rich) Widen(ExtentOf(text, shown));
  if (!MayUserInsert(shape)) {
    extent_ = extent;
    return;
  }
  shownFonts_ = std::move(shown);
  PrepareLineMode(sel_.selectionStart(), sel_.selectionEnd(), static_cast<int>(shape.Chars));
  tabs_ += shape.Tabs;
  const QTextCharFormat format =
      sel_.hasSelection() ? *QtFormatAt(sel_.selectionStart()) : InsertionFormat();
  {
    const TSelectionMove move(*this);
    QTextCursor& c = EditCursor();
    c.setPosition(sel_.selectionStart());
    c.setPosition(sel_.selectionEnd(), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    InsertRuns(text, rich ? std::nullopt : std::optional<QTextCharFormat>(format));
    sel_.setPosition(c.position());
    caretFormat_.reset();
    modified_ = true;
    Edited();
  }
  FlushEdits();
}

void TRichEdit::keyPressEvent(QKeyEvent* e) {
  // Alt with a character is a menu key in the system's control, never typing; Ctrl+Alt is
  // AltGr on some keyboards and types.
  const Qt::KeyboardModifiers altOrCtrl = e->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
  if (altOrCtrl == Qt::AltModifier && IsTypedCharacter(e->text())) {
    e->ignore();
    return;
  }
  if (IsTypedCharacter(e->text())) {
    if (OnKeyPress) {
      char key = UnicodeToCp1251(e->text()[0].unicode());
      OnKeyPress(key);
      if (key == 0) {
        e->accept();
        return;
      }
    }
    const QChar c = e->text()[0];
    if ((c >= QChar(0x20) || c == QLatin1Char('\t')) && !isReadOnly() &&
        !MayUserInsert({1, 1, false})) {
      e->accept();
      return;
    }
    const QTextCursor at = textCursor();
    if (c == QLatin1Char('\r') && !isReadOnly() &&
        !RoomForInsert(at.selectionStart(), at.selectionEnd(), {2, 1, false})) {
      e->accept();
      return;
    }
  }
  if (!isReadOnly()) {
    const QTextCursor c = textCursor();
    PrepareLineMode(c.selectionStart(), c.selectionEnd(), static_cast<int>(e->text().size()));
    tabs_ += e->text().count(QLatin1Char('\t'));
  }
  // Shift+Enter would put a line separator inside the block: make it a real line break.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
      (e->modifiers() & Qt::ShiftModifier)) {
    QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(),
                    e->isAutoRepeat(), e->count());
    QTextEdit::keyPressEvent(&plain);
    e->setAccepted(plain.isAccepted());
    return;
  }
  QTextEdit::keyPressEvent(e);
}

void TRichEdit::OnUserContentsChange() {
  DropCaches();
  if (flushing_) return;  // the pane's own edits, already reported
  modified_ = true;
  if (OnChange) OnChange();
}

void TRichEdit::OnUserSelectionChange() {
  if (flushing_ || selectionPending_) return;
  const QTextCursor now = textCursor();
  if (now.anchor() == sel_.anchor() && now.position() == sel_.position()) return;
  sel_ = now;
  caretFormat_.reset();
  if (OnSelectionChange) OnSelectionChange();
}

}  // namespace zuv

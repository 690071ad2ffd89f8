// The deferral of the pane's own edits: they are grouped in one edit block of the document,
// the selection is shown later, the layout stops during bulk runs, and the pane's event hooks
// close the group before anything else sees the document.
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cassert>
#include <set>

#include "platform/pane/PaintMarker.h"
#include "platform/pane/RichEdit.h"
#include "platform/pane/SteadyCaret.h"
#include "platform/window/UserInput.h"

namespace zuv {

namespace {

// During bulk edits, the layout stops before an edit block closes whose changed lines hold
// more characters than this: Qt would lay them out again for some 15 ms or more.
constexpr int kBulkLayoutChars = 100000;
// An edit block inserting more lines than this is laid out again as a whole (see
// CloseEditBlock).
constexpr int kBulkLayoutBreaks = 1000;
// Qt places this many lines after a change in some 15 ms: fewer are not worth a relayout.
constexpr int kFewLinesToPlace = 20000;
// Laying a line out costs Qt about this many times placing it again.
constexpr int kLayoutToPlacing = 10;
// How often a caret waiting for the background layout looks whether its line is laid out.
constexpr int kCatchUpInterval = 50;
// A caret no deeper in a new text than this is scrolled to at once: Qt lays the text out down
// to it in a fraction of a second, and the view need not jump after the first picture.
constexpr int kScrollWaitChars = 1000000;
// While a key waits for the caret's line, the pane lays the text out towards it for this long
// at each look, a few thousand characters at a time; the window answers in between.
constexpr int kLayoutStepMs = 100;
constexpr int kLayoutStepChars = 20000;

double relayoutSeconds = 0;

// Panes that hold an open edit block or a selection not yet shown.
std::set<TRichEdit*>& PendingPanes() {
  static std::set<TRichEdit*> panes;
  return panes;
}

// Input that works on the caret or the selection: the caret must be where the program put it,
// even if Qt has to lay the text out up to it at once. Moving the mouse or the wheel waits.
bool ActsAtTheCaret(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Drop:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

TRichEdit::~TRichEdit() {
  FlushEdits();
  PendingPanes().erase(this);
}

// The scroll happens when the edits are flushed: first to the caret of the next to last call,
// then to the last, so that a question's word shows with the lines below it.
void TRichEdit::ScrollCaret() {
  scrollWhenLaidOut_ = false;
  keysWaitForLayout_ = false;
  bulk_ = false;
  if (layoutStopped_) ResumeLayout();
  if (scrollTargets_.size() == 2) scrollTargets_.erase(scrollTargets_.begin());
  scrollTargets_.push_back(sel_.position());
  MarkPending();
}

void TRichEdit::ScrollCaretWhenLaidOut() {
  ScrollCaret();
  // If the text is laid out in the background (see Flush).
  scrollWhenLaidOut_ = sel_.position() > kScrollWaitChars;
  keysWaitForLayout_ = scrollWhenLaidOut_;
}

void TRichEdit::DropScrollWhenLaidOut(bool takeShownCaret) {
  if (!scrollWhenLaidOut_) return;
  scrollWhenLaidOut_ = false;
  scrollTargets_.clear();
  // A click puts the caret where the user sees it: the one waiting deep in the text goes, and
  // nothing is laid out down to it.
  if (takeShownCaret) keysWaitForLayout_ = false;
  if (takeShownCaret && selectionPending_) {
    const TSelectionMove move(*this);
    sel_ = textCursor();
    caretFormat_.reset();
  }
}

// --- events ---------------------------------------------------------------------------------

bool TRichEdit::event(QEvent* e) {
  if (IsUserInput(e->type())) {
    if (HoldKey(e)) return true;
    // A shortcut of the window needs no caret shown.
    Flush(ActsAtTheCaret(e->type()) && !CaretAwaitsLayout());
  }
  return QTextEdit::event(e);
}

// The caret a text was opened at waits for Qt's background layout to reach it; the user's
// scrolling meanwhile leaves it waiting.
bool TRichEdit::CaretAwaitsLayout() const {
  return keysWaitForLayout_ && selectionPending_ && !SelectionLaidOut();
}

bool TRichEdit::HoldKey(QEvent* e) {
  const QEvent::Type type = e->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::InputMethod)
    return false;
  if (heldKeys_.empty() && (type == QEvent::KeyRelease || !CaretAwaitsLayout())) return false;
  heldKeys_.emplace_back(e->clone());
  e->accept();
  return true;
}

// Qt lays a text out in order from its top.
int TRichEdit::FirstLineNotLaidOut(int upTo) const {
  int lo = 0;
  int hi = upTo;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    const QTextLayout* layout = document()->findBlockByNumber(mid).layout();
    if (layout && layout->lineCount() > 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

void TRichEdit::LayOutTowardsSelection() {
  QElapsedTimer clock;
  clock.start();
  QAbstractTextDocumentLayout& layout = *document()->documentLayout();
  const QTextBlock target = sel_.block();
  int at = document()->findBlockByNumber(FirstLineNotLaidOut(target.blockNumber())).position();
  while (at <= target.position() && clock.elapsed() < kLayoutStepMs) {
    at = std::min(at + kLayoutStepChars, target.position());
    layout.blockBoundingRect(document()->findBlock(at));  // lays out every line before it
    ++at;
  }
}

void TRichEdit::ReplayHeldKeys() {
  if (selectionPending_ || heldKeys_.empty()) return;
  std::vector<std::unique_ptr<QEvent>> keys;
  keys.swap(heldKeys_);
  for (const std::unique_ptr<QEvent>& key : keys)
    QCoreApplication::sendEvent(this, key.get());
}

bool TRichEdit::viewportEvent(QEvent* e) {
  // Nothing is painted from the layout of a document with an open edit block.
  if (IsUserInput(e->type())) {
    // The user acts on what is shown: the text is not to move away from under the mouse.
    if (e->type() == QEvent::Wheel) DropScrollWhenLaidOut(false);
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
      // Keys pressed before the click go in first, where they were pressed.
      if (!heldKeys_.empty()) {
        Flush(true);
        ReplayHeldKeys();
      }
      DropScrollWhenLaidOut(true);
    }
    Flush(ActsAtTheCaret(e->type()));
  } else if (e->type() == QEvent::Paint) {
    FlushEdits();
    const bool done = QTextEdit::viewportEvent(e);
    MarkFirstPaint(*document());
    steadyCaret_->Hold(SlowLineInView());
    return done;
  }
  return QTextEdit::viewportEvent(e);
}

// --- grouping of the pane's own edits -------------------------------------------------------

QTextCursor& TRichEdit::EditCursor() {
  if (!blockOpen_) {
    editBlock_ = QTextCursor(document());
    editBlock_.beginEditBlock();
    blockOpen_ = true;
    MarkPending();
  }
  CheckPending();
  return editBlock_;
}

void TRichEdit::CheckPending() const {
  // FlushAll reaches only the pending panes: an edit block left open elsewhere would stay
  // open through the Escape poll and the question.
  assert((!blockOpen_ && !selectionPending_) ||
         PendingPanes().count(const_cast<TRichEdit*>(this)) == 1);
}

void TRichEdit::Edited(TChange change) {
  if (change == TChange::Lines) DropCaches();
  if (change == TChange::Text) cachedLine_ = -1;
  modified_ = true;
  if (OnChange) OnChange();
}

void TRichEdit::DropCaches() {
  cachedLine_ = -1;
  block_.Number = -1;
}

TRichEdit::TSelectionMove::TSelectionMove(TRichEdit& pane)
    : pane_(pane), oldStart_(pane.SelStart()), oldLength_(pane.SelLength()) {}

TRichEdit::TSelectionMove::~TSelectionMove() {
  pane_.MarkPending();
  if ((pane_.SelStart() != oldStart_ || pane_.SelLength() != oldLength_) && pane_.OnSelectionChange)
    pane_.OnSelectionChange();
}

void TRichEdit::MarkPending() {
  selectionPending_ = true;
  PendingPanes().insert(this);
  if (!flushTimer_.isActive()) flushTimer_.start(0);
}

void TRichEdit::FlushEdits() {
  Flush(false);
}

void TRichEdit::Flush(bool force) {
  if (applyingFormat_ || (!blockOpen_ && !selectionPending_)) return;
  flushing_ = true;
  ApplyPendingFormat();
  if (blockOpen_) CloseEditBlock();
  const bool scrollNow = !scrollTargets_.empty() && !(scrollWhenLaidOut_ && catchingUp_);
  if (selectionPending_ && !force && !heldKeys_.empty() && !SelectionLaidOut())
    LayOutTowardsSelection();
  if (selectionPending_ && (force || scrollNow || SelectionLaidOut())) {
    if (layoutStopped_) ResumeLayout();
    ShowSelection();
    selectionPending_ = false;
    catchingUp_ = false;
    scrollWhenLaidOut_ = false;
    keysWaitForLayout_ = false;
  }
  if (keptTopLine_ >= 0 && !layoutStopped_) PutTopLineBack();
  flushing_ = false;
  if (!selectionPending_) {
    PendingPanes().erase(this);
    flushTimer_.stop();
    if (!heldKeys_.empty()) flushTimer_.start(0);  // they go in from the event loop
  } else if (!layoutStopped_) {
    flushTimer_.start(kCatchUpInterval);  // until Qt's layout reaches the caret
  }
  assert(!blockOpen_);
  CheckPending();
}

// Qt lays the change of an edit block out at once as the block closes: a big paste or a new
// text would hold the window until all of it is laid out. A big change is laid out as a text
// just opened instead, from the top in the background and the visible part first.
//
// Once Qt's layout has reached the end of the text, it also places every line after a change
// again as the block closes, some 0.7 µs a line: a pass whose caret is shown closes its edits
// every 50 ms, and over hundreds of thousands of lines that took most of its time and held the
// window. A change whose caret is to be shown, high in a long text, is laid out again as a
// text just opened instead: the lines down to the caret cost less than placing those after it,
// and while Qt's background layout has not reached the end it places only a few lines past a
// change, so the pass's later closes are cheap as well.
void TRichEdit::CloseEditBlock() {
  blockOpen_ = false;
  if (bulk_ && !layoutStopped_ && editedChars_ > kBulkLayoutChars) StopLayout();
  const bool relayout =
      !layoutStopped_ && (relayoutAll_ || insertedChars_ > kBulkLayoutChars ||
                          insertedBreaks_ > kBulkLayoutBreaks || PlacingAfterCostsMore());
  editedChars_ = 0;
  firstEditedBlock_ = -1;
  lastEditedBlock_ = -1;
  relayoutAll_ = false;
  insertedChars_ = 0;
  insertedBreaks_ = 0;
  if (relayout) document()->setLayoutEnabled(false);
  editBlock_.endEditBlock();
  editBlock_ = QTextCursor();
  if (relayout) {
    QElapsedTimer clock;
    clock.start();
    document()->setLayoutEnabled(true);  // Qt forgets the layout of every line
    relayoutSeconds += clock.nsecsElapsed() / 1e9;
    catchingUp_ = true;
  }
}

double TRichEdit::TakeRelayoutSeconds() {
  const double seconds = relayoutSeconds;
  relayoutSeconds = 0;
  return seconds;
}

bool TRichEdit::PlacingAfterCostsMore() const {
  if (tall_ || firstEditedBlock_ < 0 || scrollTargets_.empty()) return false;
  const int count = document()->blockCount();
  const int after = count - lastEditedBlock_;
  if (after < kFewLinesToPlace) return false;
  int deepest = sel_.blockNumber();
  for (const int target : scrollTargets_)
    deepest = std::max(deepest, document()->findBlock(target).blockNumber());
  if (int64_t{deepest} * kLayoutToPlacing >= after) return false;
  const QTextLayout* last = document()->lastBlock().layout();
  return last && last->lineCount() > 0;  // Qt lays a text out from the top
}

void TRichEdit::NoteInserted(const QString& text) {
  insertedChars_ += text.size();
  insertedBreaks_ += text.count(QChar::ParagraphSeparator) + text.count(QLatin1Char('\n'));
}

// Counts the characters of the lines the open edit block has changed: what Qt will lay out
// again when it closes. A pass goes forward, so a line once left is not counted twice. While
// the text is watched, the block closes once the changed lines hold many characters, so that
// no closing holds the window long.
void TRichEdit::NoteEditedLine(int position) {
  FromQt(position);
  if (block_.Number == lastEditedBlock_) return;
  if (!bulk_ && editedChars_ > kBulkLayoutChars) {
    const bool flushing = flushing_;
    flushing_ = true;  // the program's own edits, already reported
    CloseEditBlock();
    flushing_ = flushing;
    EditCursor();
    FromQt(position);
  }
  if (firstEditedBlock_ < 0 || block_.Number < firstEditedBlock_) firstEditedBlock_ = block_.Number;
  lastEditedBlock_ = block_.Number;
  editedChars_ += block_.Length;
}

// A line waiting for Qt's layout in the background: showing the caret there would lay out
// everything before it at once.
bool TRichEdit::SelectionLaidOut() const {
  if (layoutStopped_) return false;
  if (tall_) return true;  // the pane's own layout lays a line out when it is asked for
  if (!catchingUp_ || !isVisible()) return true;
  const QTextLayout* layout = sel_.block().layout();
  return layout && layout->lineCount() > 0;
}

void TRichEdit::ShowSelection() {
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  const int x = h->value();
  const int y = v->value();
  const int last = document()->characterCount() - 1;
  for (int target : scrollTargets_) {
    QTextCursor c(document());
    c.setPosition(std::clamp(target, 0, last));
    setTextCursor(c);
  }
  setTextCursor(sel_);
  if (scrollTargets_.empty()) {
    h->setValue(x);
    v->setValue(y);
  }
  scrollTargets_.clear();
}

TRichEdit::TShownView TRichEdit::ShownView() {
  if (!isVisible() || document()->isEmpty()) return {};
  FlushEdits();  // nothing reads the layout while the edits are grouped
  TShownView view;
  // A caret on a line Qt has not laid out yet is not on the screen, and measuring it would
  // lay out the text down to it.
  const QTextLayout* layout = textCursor().block().layout();
  view.CaretShown = !selectionPending_ && (tall_ || (layout && layout->lineCount() > 0)) &&
                    viewport()->rect().intersects(cursorRect());
  // Inside the top line's left end: Qt looks for a point left of every line through all.
  view.TopLine = cursorForPosition(QPoint(static_cast<int>(document()->documentMargin()) + 1, 1))
                     .blockNumber();
  return view;
}

void TRichEdit::KeepView(const TShownView& view) {
  if (view.CaretShown) {
    ScrollCaret();
  } else if (view.TopLine >= 0) {
    keptTopLine_ = view.TopLine;
    MarkPending();
  }
}

void TRichEdit::PutTopLineBack() {
  const int line = std::min(keptTopLine_, document()->blockCount() - 1);
  keptTopLine_ = -1;
  const QTextBlock block = document()->findBlockByNumber(line);
  verticalScrollBar()->setValue(
      line == 0 ? 0
                : static_cast<int>(document()->documentLayout()->blockBoundingRect(block).top()));
}

void TRichEdit::BeginBulkEdits() {
  bulk_ = true;
  DropScrollWhenLaidOut(false);  // the run's own selection is shown when it ends
}

void TRichEdit::EndBulkEdits() {
  bulk_ = false;
  if (layoutStopped_) {
    Flush(false);
    ResumeLayout();
  }
  FlushEdits();
}

void TRichEdit::StopLayout() {
  layoutStopped_ = true;
  viewport()->setUpdatesEnabled(false);  // the picture stays as it was
  document()->setLayoutEnabled(false);
}

void TRichEdit::ResumeLayout() {
  layoutStopped_ = false;
  catchingUp_ = true;
  document()->setLayoutEnabled(true);  // lays the whole text out again, lazily
  viewport()->setUpdatesEnabled(true);
}

void TRichEdit::FlushAll() {
  const std::set<TRichEdit*> panes = PendingPanes();
  for (TRichEdit* pane : panes)
    pane->FlushEdits();
}

}  // namespace zuv

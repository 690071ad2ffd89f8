/*
 * The expression is compiled when one is given, the start offset is chosen from firstFind and the
 * remembered selection, then the plain or the regular-expression search runs and its match is
 * selected. The regular-expression path keeps in TRegExprSearch the pane and selection it last set
 * and the offset to resume from, so a match whose ends were widened over a CR LF is not found
 * again.
 */
#include "common/FindInRichEdit.h"

#include <algorithm>
#include <string>

#include "platform/dialogs/FindDialog.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

namespace {

struct TMatch {
  int Pos = -1;
  int Length = 0;
};

TMatch FindPlain(TRichEdit& pane, const TFindDialog& dialog, int from) {
  const std::string text = dialog.FindText();
  const int pos =
      pane.FindText(text, from, pane.TextLength() - from, dialog.WholeWord(), dialog.MatchCase());
  return {pos, static_cast<int>(text.size())};
}

// A match is widened to whole line breaks, as the pane selects them; an empty match inside
// a CR LF is none.
TMatch FindRegExpr(TRichEdit& pane, TRegExprSearch& search, int from) {
  TRegExpr& re = search.RegExpr;
  // The expression object shares the kept text: let go of it, so that a text built anew
  // never lives beside the old one.
  re.SetInputText(QString());
  const QString& text = search.Text.Of(pane);
  re.SetInputText(text);
  const auto insideBreak = [&](int pos) {
    return pos > 0 && pos < text.size() && text[pos - 1] == u'\r' && text[pos] == u'\n';
  };
  // ExecPos counts from 1 and pane offsets from 0: the +1 here and the -1 on MatchPos convert
  // between them.
  if (!re.ExecPos(from + 1)) return {};
  TMatch match{re.MatchPos() - 1, re.MatchLen()};
  // Example: in "a\r\nb" an empty match at 2 sits between CR and LF; ExecPos(4) resumes at pane
  // offset 3, on "b".
  if (match.Length == 0 && insideBreak(match.Pos)) {
    if (!re.ExecPos(match.Pos + 2)) return {};
    match = {re.MatchPos() - 1, re.MatchLen()};
  }
  // A match that starts on the LF of a CR LF is pulled back onto the CR, and one that ends just
  // before such an LF is stretched over it.
  if (match.Length > 0 && insideBreak(match.Pos)) {
    --match.Pos;
    ++match.Length;
  }
  if (match.Length > 0 && insideBreak(match.Pos + match.Length)) ++match.Length;
  return match;
}

}  // namespace

TFindOutcome FindInRichEdit(TRichEdit& pane, TFindDialog& dialog, bool& firstFind,
                            TRegExprSearch* regExpr) {
  pane.setFocus();
  if (regExpr) {
    TRegExpr& re = regExpr->RegExpr;
    re.ModifierI = !dialog.MatchCase();
    re.SetExpression(dialog.FindText());
    if (!re.Compile()) {
      ShowError("Ошибка в регулярном выражении\n" + dialog.FindText() + "\n" + re.ErrorText());
      dialog.BringForward();
      return TFindOutcome::BadExpression;
    }
  }
  const int start = pane.SelStart();
  int from = start;
  // The plain search skips the find text's length, so the match selected by the last press is not
  // found again.
  if (!firstFind && !regExpr) from = start + static_cast<int>(dialog.FindText().size());
  if (!firstFind && regExpr) {
    const bool stillSelected = regExpr->SelectedPane == &pane && regExpr->SelectedStart == start &&
                               regExpr->SelectedLength == pane.SelLength();
    from = stillSelected ? regExpr->NextFrom : start + std::max(pane.SelLength(), 1);
  }
  const TMatch match = regExpr ? FindRegExpr(pane, *regExpr, from) : FindPlain(pane, dialog, from);
  TFindOutcome outcome;
  if (match.Pos < 0) {
    pane.SetSelLength(0);
    firstFind = true;
    outcome = TFindOutcome::NotFound;
  } else {
    SetRichEditCaret(pane, match.Pos);
    pane.SetSelLength(match.Length);
    firstFind = false;
    outcome = TFindOutcome::Found;
    if (regExpr) {
      regExpr->SelectedPane = &pane;
      regExpr->SelectedStart = pane.SelStart();
      regExpr->SelectedLength = pane.SelLength();
      regExpr->NextFrom = match.Pos + std::max(match.Length, 1);
    }
  }
  dialog.BringForward();
  return outcome;
}

}  // namespace zuv

// One press of the find dialog's "find next" on a rich-edit pane: the next match forward
// from the pane's selection is selected and scrolled into view; a miss collapses the
// selection at its start and arms the next search to start there. There is no wrap to the
// start of the text and no message for a miss.
#pragma once

#include "common/PaneText.h"
#include "platform/regexpr/RegExpr.h"

namespace zuv {

class TFindDialog;
class TRichEdit;

// The regular-expression search: the expression object (multi-line on) and the text of the
// pane last searched.
struct TRegExprSearch {
  TRegExprSearch() { RegExpr.ModifierM = true; }
  TRegExpr RegExpr;
  TPaneText Text;
  // The match last selected, and where the next search starts while it stays selected: a
  // match may begin or end inside a CR LF, where the pane's selection cannot.
  const TRichEdit* SelectedPane = nullptr;
  int SelectedStart = -1;
  int SelectedLength = 0;
  int NextFrom = 0;
};

enum class TFindOutcome { Found, NotFound, BadExpression };

// firstFind: true, the search starts at the selection's start; false, a match is selected
// and the search starts past it (plain: by the find text's length; regular expression: by
// the selected match's length, at least one character, so an empty match never holds the
// search; past the match itself while it stays selected). regExpr: nullptr for the plain search
// with the dialog's whole-word and match-case boxes; otherwise the dialog's text is an expression,
// the match-case box clears the modifier i and the whole-word box does nothing. An expression that
// does not compile is reported in an error box naming it; the selection and firstFind stay as they
// were.
TFindOutcome FindInRichEdit(TRichEdit& pane, TFindDialog& dialog, bool& firstFind,
                            TRegExprSearch* regExpr);

}  // namespace zuv

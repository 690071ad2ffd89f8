#include "bench/tool/BenchCommands.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/tool/BenchCompact.h"
#include "bench/tool/BenchHost.h"
#include "bench/tool/BenchMeasure.h"
#include "bench/tool/BenchScore.h"
#include "bench/tool/BenchText.h"
#include "core/CombiDicLoader.h"
#include "core/DicFile.h"
#include "core/DicLoader.h"
#include "core/Engine.h"
#include "core/EngineOptions.h"
#include "core/Letters.h"
#include "core/LineBreaks.h"
#include "core/MemoryPane.h"
#include "dicedit/MorphFile.h"
#include "dicedit/MorphoGen.h"
#include "platform/files/Cp1251.h"
#include "platform/files/FileName.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/Keys.h"

namespace zuv {

std::string TextOfArg(const std::string& arg) {
  return FromQString(ToQStringWithNames(arg));
}

// The system's messages are Windows-1251; the terminal reads UTF-8.
void PrintProblem(const std::string& cp1251Text) {
  std::fprintf(stderr, "zuv-bench: %s\n", ToQStringWithNames(cp1251Text).toUtf8().constData());
}

namespace {

constexpr long long kMaxRuns = 1000;

// Shows the loaders' messages, each once.
class TLoadHost : public TSilentHost {
 public:
  bool quiet = false;
  void ShowError(const std::string& text) override {
    ++errors;
    if (!quiet) PrintProblem(text);
  }
};

bool ReadRuns(const TBenchArgs& args, int& runs) {
  long long value = 1;
  if (args.Has("runs") && !ParseCount(args.Get("runs"), 1, kMaxRuns, value)) {
    PrintProblem("--runs takes a whole number from 1 to " + std::to_string(kMaxRuns));
    return false;
  }
  runs = static_cast<int>(value);
  return true;
}

bool Require(const TBenchArgs& args, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (args.Get(name).empty()) {
      PrintProblem("--" + name + " is required");
      return false;
    }
  }
  return true;
}

// The main dictionary, or false when it could not be read or holds nothing.
bool LoadDictionary(const std::string& name, TDic& dic, TLoadHost& host) {
  std::string file = name;
  ReadDic(dic, file, host);
  if (file.empty() || !IsDicLoaded(dic)) {
    PrintProblem("no dictionary loaded from " + name);
    return false;
  }
  return true;
}

// The main dictionary of --dict and, with --combi, the combinations; false when either could
// not be read or holds nothing.
bool LoadDictionaries(const TBenchArgs& args, TDic& dic, TCombiWordsDic& combi) {
  TLoadHost host;
  if (!LoadDictionary(args.Get("dict"), dic, host)) return false;
  if (!args.Has("combi")) return true;
  std::string file = args.Get("combi");
  ReadCombiDic(combi, file, host);
  if (file.empty() || combi.Count() == 0) {
    PrintProblem("no combinations loaded from " + args.Get("combi"));
    return false;
  }
  return true;
}

// A text file as the pane holds it (CR LF breaks), and the line end the file itself uses.
bool ReadPaneText(const std::string& name, std::string& text, std::string& lineEnd) {
  std::string bytes;
  std::string error;
  if (!ReadWholeFile(name, bytes, &error)) {
    PrintProblem(error);
    return false;
  }
  const size_t first = bytes.find_first_of("\r\n");
  lineEnd = first == std::string::npos || bytes.compare(first, 2, "\r\n") == 0 ? "\r\n"
            : bytes[first] == '\r'                                             ? "\r"
                                                                               : "\n";
  text = ToCrLf(bytes);
  return true;
}

std::string WithLineEnds(const std::string& crLfText, const std::string& lineEnd) {
  if (lineEnd == "\r\n") return crLfText;
  std::string out;
  out.reserve(crLfText.size());
  for (size_t i = 0; i < crLfText.size(); ++i) {
    if (crLfText.compare(i, 2, "\r\n") == 0) {
      out += lineEnd;
      ++i;
    } else {
      out += crLfText[i];
    }
  }
  return out;
}

bool WriteBytes(const std::string& name, const std::string& bytes) {
  std::string error;
  if (WriteFileAtomically(name, bytes, &error)) return true;
  PrintProblem(error);
  return false;
}

// Letters and words of the result that differ from the true text (same offsets).
struct TTruthDifferences {
  long long Letters = 0;
  long long Words = 0;
};

TTruthDifferences CompareWithTruth(const std::string& result, const std::string& truth) {
  TTruthDifferences d;
  bool wordDiffers = false;
  for (size_t i = 0; i < truth.size(); ++i) {
    const bool letter = IsRussianLetter(static_cast<unsigned char>(truth[i]));
    if (!letter) {
      d.Words += wordDiffers;
      wordDiffers = false;
      continue;
    }
    if (i >= result.size() || result[i] != truth[i]) {
      ++d.Letters;
      wordDiffers = true;
    }
  }
  d.Words += wordDiffers;
  return d;
}

struct TRunFigures {
  double Seconds = 0;
  double LoadSeconds = 0;
  double PollSeconds = 0;      // of Seconds, in the Escape poll (Qt: closing edits, layout, paint)
  double RelayoutSeconds = 0;  // after the pass, until Qt has laid the text out again
  double LoadPeakMb = 0;       // peak memory once the text is in the pane, before the pass
  int ReplacedLetters = 0;
  int Questions = 0;
};

// zuvmini counts the words it changed, zuv the letters.
void PrintRestoreLine(const char* label, const std::string& pane, size_t bytes, int words,
                      const TRunFigures& run, bool compact = false) {
  const double seconds = run.Seconds > 0 ? run.Seconds : 1e-9;
  std::printf(
      "%s pane=%s bytes=%zu words=%d seconds=%.4f mb_per_s=%.2f words_per_s=%.0f "
      "replaced_%s=%d questions=%d peak_rss_mb=%.1f load_peak_rss_mb=%.1f load_seconds=%.4f "
      "poll_seconds=%.4f relayout_seconds=%.4f\n",
      label, pane.c_str(), bytes, words, run.Seconds, static_cast<double>(bytes) / 1e6 / seconds,
      words / seconds, compact ? "words" : "letters", run.ReplacedLetters, run.Questions,
      PeakRssMb(), run.LoadPeakMb, run.LoadSeconds, run.PollSeconds, run.RelayoutSeconds);
  std::fflush(stdout);
}

// The options of a measured pass: marking and fast scrolling on, no ё checking, the word
// window only with a combination dictionary, and no questions unless they can be answered.
void SetBenchOptions(bool combi, bool answers) {
  EngineOptions = TEngineOptions{};
  EngineOptions.Mark1 = true;
  EngineOptions.FastScroll1 = true;
  EngineOptions.CheckZuv1 = false;
  EngineOptions.CombiWords1 = combi;
  EngineOptions.NoVarOnly1 = !answers;
}

// The words of a score's list, most frequent first (ties in dictionary order of the bytes).
void PrintScoreWords(const char* pass, const char* what, const std::map<std::string, int>& words,
                     long long count) {
  std::vector<std::pair<std::string, int>> sorted(words.begin(), words.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (static_cast<long long>(sorted.size()) > count) sorted.resize(static_cast<size_t>(count));
  for (const auto& [word, times] : sorted)
    std::printf("%s %s: %s %d\n", pass, what, ToQString(word).toUtf8().constData(), times);
}

// One pass over the е-text of the true text on the in-memory pane, with a freshly loaded
// dictionary: sure-only, or with every question answered from the true text.
bool ScorePass(const TBenchArgs& args, const std::string& truth, bool answered, int words,
               long long details) {
  TDic dic;
  TCombiWordsDic combi;
  if (!LoadDictionaries(args, dic, combi)) return false;
  SetBenchOptions(args.Has("combi"), answered);
  TMemoryPane pane;
  pane.SetText(ZuvToYe(truth));
  TBenchHost host(pane, answered ? std::string_view(truth) : std::string_view());
  TZuvEngine engine(pane, host, dic, combi);
  engine.ScanText(0, 1);
  for (const std::string& error : host.Errors)
    PrintProblem(error);
  const TZuvScore score = ScoreAgainstTruth(pane.Text(), truth);
  const char* pass = answered ? "answered" : "sure";
  std::printf(
      "pass=%s words=%d true_yo=%lld right=%lld wrong=%lld missed=%lld precision=%.4f "
      "recall=%.4f questions=%d questions_per_1000_words=%.2f\n",
      pass, words, score.TrueZuv, score.Right, score.Wrong, score.Missed, score.Precision(),
      score.Recall(), host.Questions, words > 0 ? host.Questions * 1000.0 / words : 0.0);
  PrintScoreWords(pass, "wrong", score.WrongWords, details);
  PrintScoreWords(pass, "missed", score.MissedWords, details);
  std::fflush(stdout);
  return true;
}

}  // namespace

int RunRestoreCommand(const TBenchArgs& args, int& argc, char** argv) {
  int runs = 1;
  if (!Require(args, {"dict", "text"}) || !ReadRuns(args, runs)) return 2;
  const std::string paneName = args.Get("pane", "memory");
  if (paneName != "memory" && paneName != "qt" && paneName != "qt-hidden") {
    PrintProblem("--pane is memory, qt or qt-hidden");
    return 2;
  }
  const std::string program = args.Get("program", "zuv");
  if (program != "zuv" && program != "compact") {
    PrintProblem("--program is zuv or compact");
    return 2;
  }
  const std::string rules = args.Get("rules", "with");
  if (rules != "with" && rules != "without" && rules != "both") {
    PrintProblem("--rules is with, without or both");
    return 2;
  }
  if (rules != "with" && program == "compact") {
    PrintProblem("--rules without or both measures zuv's pass alone");
    return 2;
  }

  TDic dic;
  TCombiWordsDic combi;
  if (!LoadDictionaries(args, dic, combi)) return 1;
  if (rules == "without") dic.ClearRules();
  // The text is read again for every run and dropped once it is in the pane, as the main
  // window holds no copy of it: the peak memory is the pane's.
  std::string text, lineEnd;
  if (!ReadPaneText(args.Get("text"), text, lineEnd)) return 1;
  const size_t bytes = text.size();
  const int words = CountWords(text);
  std::string truth, truthLineEnd;
  if (args.Has("answers-from")) {
    if (!ReadPaneText(args.Get("answers-from"), truth, truthLineEnd)) return 1;
    if (truth.size() != bytes) {
      PrintProblem("the true text and the text differ in length");
      return 1;
    }
  }
  text = std::string();
  SetBenchOptions(args.Has("combi"), !truth.empty());

  std::unique_ptr<QApplication> app;
  std::unique_ptr<TEditorPane> pane;
  TRichEdit* shownEdit = nullptr;
  if (paneName != "memory") {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    auto edit = std::make_unique<TRichEdit>();
    // Shown, as in the main window, so that layout and repainting cost what they cost there;
    // hidden, the pane's own work alone.
    edit->resize(1000, 700);
    edit->SetFont(QFont(QStringLiteral("Courier New"), 10));  // the main window's editor font
    if (paneName == "qt") {
      edit->SetWordWrap(false);  // the main window's default; it also lays the text out
      edit->show();
    }
    shownEdit = paneName == "qt" ? edit.get() : nullptr;
    pane = std::move(edit);
  } else {
    pane = std::make_unique<TMemoryPane>();
  }

  // One engine for every run, as the main window keeps one: the first run also pays for
  // what the engine prepares once per dictionary.
  TBenchHost host(*pane, truth);
  if (app) host.EscapePoll = [] { return EscapePressed(); };
  TZuvEngine engine(*pane, host, dic, combi);
  // With --rules both, the same word forms without the rules beside it: what the rules cost.
  std::unique_ptr<TDic> withoutRules;
  std::unique_ptr<TZuvEngine> engineWithoutRules;
  if (rules == "both") {
    withoutRules = std::make_unique<TDic>(dic);
    withoutRules->ClearRules();
    engineWithoutRules = std::make_unique<TZuvEngine>(*pane, host, *withoutRules, combi);
  }
  // zuvmini's pass beside it, on the same pane and text, from the same dictionary file.
  std::unique_ptr<TCompactBench> compact;
  if (program == "compact") {
    compact = std::make_unique<TCompactBench>(*pane, truth, !truth.empty());
    std::string error;
    if (!compact->Load(args.Get("dict"), error)) {
      PrintProblem(error);
      return 1;
    }
  }

  // One pass of a program over a fresh copy of the text; false when the text is unreadable.
  auto measure = [&](bool compactPass, TZuvEngine& zuv, TRunFigures& run) {
    const TStopwatch load;
    if (!ReadPaneText(args.Get("text"), text, lineEnd)) return false;
    pane->SetText(text);
    text = std::string();
    if (app) QCoreApplication::processEvents();
    // Qt lays a new text out in the background; a user starts the pass once it is shown, and
    // its layout belongs to the opening.
    if (shownEdit) shownEdit->document()->documentLayout()->documentSize();
    run.LoadSeconds = load.Seconds();
    run.LoadPeakMb = PeakRssMb();

    const int lettersBefore = zuv.NewZuvCount + zuv.NewYeCount;
    const int questionsBefore = compactPass ? compact->Questions : host.Questions;
    const double pumpedBefore = PumpSeconds();
    const TStopwatch pass;
    if (shownEdit) shownEdit->BeginBulkEdits();  // as the main window runs a fast-scroll pass
    if (compactPass)
      compact->Pass();
    else
      zuv.ScanText(0, 1);
    if (shownEdit) shownEdit->EndBulkEdits();
    run.Seconds = pass.Seconds();
    // What Qt still lays out in the background once the pass is over.
    const TStopwatch relayout;
    if (shownEdit) shownEdit->document()->documentLayout()->documentSize();
    run.RelayoutSeconds = relayout.Seconds();
    run.PollSeconds = PumpSeconds() - pumpedBefore;
    run.ReplacedLetters =
        compactPass ? compact->ChangedWords() : zuv.NewZuvCount + zuv.NewYeCount - lettersBefore;
    run.Questions = (compactPass ? compact->Questions : host.Questions) - questionsBefore;
    for (const std::string& error : host.Errors)
      PrintProblem(error);
    host.Errors.clear();
    if (app) QCoreApplication::processEvents();
    return true;
  };

  struct TProgramRuns {
    const char* Label;
    bool Compact;
    TZuvEngine* Engine;
    std::vector<double> Seconds, LoadSeconds, PollSeconds, RelayoutSeconds;
    TRunFigures Last;
  };
  std::vector<TProgramRuns> programs = {{"", false, &engine, {}, {}, {}, {}, {}}};
  if (compact) {
    programs[0].Label = "zuv ";
    programs.push_back({"compact ", true, &engine, {}, {}, {}, {}, {}});
  }
  if (rules == "both") {
    // The pass with the rules last, so that --out and the truth line describe it.
    programs[0] = {"no_rules ", false, engineWithoutRules.get(), {}, {}, {}, {}, {}};
    programs.push_back({"rules ", false, &engine, {}, {}, {}, {}, {}});
  }
  for (int r = 1; r <= runs; ++r) {
    for (TProgramRuns& p : programs) {
      TRunFigures& run = p.Last;
      if (!measure(p.Compact, *p.Engine, run)) return 1;
      p.Seconds.push_back(run.Seconds);
      p.LoadSeconds.push_back(run.LoadSeconds);
      p.PollSeconds.push_back(run.PollSeconds);
      p.RelayoutSeconds.push_back(run.RelayoutSeconds);
      PrintRestoreLine((std::string(p.Label) + "run " + std::to_string(r) + ":").c_str(), paneName,
                       bytes, words, run, p.Compact);
    }
  }
  for (TProgramRuns& p : programs) {
    TRunFigures& run = p.Last;
    run.Seconds = Median(p.Seconds);
    run.LoadSeconds = Median(p.LoadSeconds);
    run.PollSeconds = Median(p.PollSeconds);
    run.RelayoutSeconds = Median(p.RelayoutSeconds);
    PrintRestoreLine((std::string(p.Label) + "median:").c_str(), paneName, bytes, words, run,
                     p.Compact);
  }
  if (compact)
    std::printf("compact_speed_to_zuv=%.2f\n",
                programs[0].Last.Seconds / std::max(programs[1].Last.Seconds, 1e-9));
  if (rules == "both")
    std::printf("rules_speed_to_no_rules=%.3f\n",
                programs[0].Last.Seconds / std::max(programs[1].Last.Seconds, 1e-9));

  const std::string result = pane->Text();
  if (!truth.empty()) {
    const TTruthDifferences d = CompareWithTruth(result, truth);
    std::printf("truth: differing_letters=%lld differing_words=%lld\n", d.Letters, d.Words);
  }
  if (args.Has("out") && !WriteBytes(args.Get("out"), WithLineEnds(result, lineEnd))) return 1;
  return 0;
}

int RunLoadCommand(const TBenchArgs& args) {
  int runs = 1;
  if (!Require(args, {"dict"}) || !ReadRuns(args, runs)) return 2;
  TLoadHost host;
  std::vector<double> seconds;
  int entries = 0;
  for (int r = 1; r <= runs; ++r) {
    TDic dic;
    std::string file = args.Get("dict");
    const TStopwatch load;
    ReadDic(dic, file, host);
    seconds.push_back(load.Seconds());
    host.quiet = true;
    if (file.empty()) return 1;  // the loader has said why
    entries = dic.WordFormCount() + dic.RuleCount();
    std::printf("run %d: seconds=%.4f entries=%d\n", r, seconds.back(), entries);
  }
  std::printf("median: seconds=%.4f entries=%d\n", Median(seconds), entries);
  return 0;
}

int RunTextCommand(const TBenchArgs& args) {
  if (!Require(args, {"dict", "mb", "truth", "out"})) return 2;
  char* end = nullptr;
  const std::string mbText = args.Get("mb");
  const double mb = std::strtod(mbText.c_str(), &end);
  long long seed = 1;
  if (end != mbText.c_str() + mbText.size() || !(mb > 0 && mb <= 2000)) {
    PrintProblem("--mb takes a number above 0 and up to 2000");
    return 2;
  }
  if (args.Has("seed") && !ParseCount(args.Get("seed"), 0, 1LL << 62, seed)) {
    PrintProblem("--seed takes a whole number from 0");
    return 2;
  }
  long long dicPercent = kDefaultDicPercent;
  if (args.Has("dict-percent") && !ParseCount(args.Get("dict-percent"), 0, 98, dicPercent)) {
    PrintProblem("--dict-percent takes a whole number from 0 to 98");
    return 2;
  }
  TLoadHost host;
  TDic dic;
  if (!LoadDictionary(args.Get("dict"), dic, host)) return 1;
  const std::string truth = GenerateTruthText(dic, static_cast<size_t>(mb * 1e6), seed,
                                              static_cast<unsigned>(dicPercent));
  if (!WriteBytes(args.Get("truth"), truth) || !WriteBytes(args.Get("out"), ZuvToYe(truth)))
    return 1;
  std::printf("bytes=%zu words=%d\n", truth.size(), CountWords(truth));
  return 0;
}

int RunScoreCommand(const TBenchArgs& args) {
  if (!Require(args, {"dict", "truth"})) return 2;
  long long details = 0;
  if (args.Has("details") && !ParseCount(args.Get("details"), 0, 1000000, details)) {
    PrintProblem("--details takes a whole number from 0");
    return 2;
  }
  std::string truth, lineEnd;
  if (!ReadPaneText(args.Get("truth"), truth, lineEnd)) return 1;
  const int words = CountWords(truth);
  for (const bool answered : {false, true})
    if (!ScorePass(args, truth, answered, words, details)) return 1;
  return 0;
}

}  // namespace zuv

namespace zuv {

int RunFormsCommand(const TBenchArgs& args) {
  if (!Require(args, {"rules", "word"})) return 2;
  std::vector<std::string> lines;
  int problem = 0;
  if (!LoadMorphFile(args.Get("rules"), lines, &problem)) {
    PrintProblem(CannotReadMessage(args.Get("rules"), problem));
    return 1;
  }
  TMorphRules rules;
  ParseMorphRules(lines, rules);
  const std::string word = TextOfArg(args.Get("word"));
  std::vector<std::string> endings, labels;
  TIntegerList cuts;
  FindMorphRules(rules, word, endings, labels, cuts);
  if (labels.empty()) PrintProblem("no rule fits " + word);
  for (size_t i = 0; i < labels.size(); ++i) {
    std::vector<std::string> forms;
    GenerateWordForms(word, forms, endings[i], cuts[static_cast<int>(i)]);
    if (i > 0) std::printf("\n");
    std::printf("%s\n", ToQString(labels[i]).toUtf8().constData());
    for (const std::string& form : forms)
      std::printf("%s\n", ToQString(form).toUtf8().constData());
  }
  return 0;
}

}  // namespace zuv

// zuv-combibuild: writes the combination dictionary combi.dat from the hand-made phrase list,
// keeping only the phrases that a true text (the measuring text, with every ё written) never
// contradicts, and checks that the file loads without a message. tools/build-combinations.sh
// gathers the inputs and runs it. All texts Windows-1251.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/CombiDicLoader.h"
#include "core/MyLists.h"
#include "core/SilentHost.h"
#include "tools/combibuild/CombiDatFile.h"
#include "tools/combibuild/PhraseCheck.h"
#include "tools/combibuild/PhraseList.h"
#include "tools/dicbuild/ToolFiles.h"

namespace {

const std::vector<std::string> kOptions = {"--phrases", "--truth", "--header", "--output"};

int Fail(const std::string& message) {
  std::fprintf(stderr, "zuv-combibuild: %s\n", message.c_str());
  return 1;
}

// Collects what the loader would show the user.
class TLoadHost : public zuv::TSilentHost {
 public:
  std::vector<std::string> Errors;
  void ShowError(const std::string& text) override { Errors.push_back(text); }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace zuv::combibuild;
  zuv::dicbuild::TToolFiles files;
  std::string error;
  if (!zuv::dicbuild::ReadToolFiles("zuv-combibuild", argc, argv, kOptions, {"--output"}, files,
                                    error))
    return Fail(error);
  std::map<std::string, std::string>& text = files.Texts;

  // The program's default: the longest combination its word window finds.
  const int wordsBufferLength = zuv::WordBufferSize - 1;
  std::vector<TPhrase> phrases;
  if (!ReadPhraseList(text["--phrases"], wordsBufferLength, phrases, error)) return Fail(error);
  std::vector<std::string> texts;
  for (const TPhrase& phrase : phrases)
    texts.push_back(phrase.Text);
  const std::vector<TPhraseUse> uses = CheckPhrases(texts, text["--truth"], wordsBufferLength);

  std::vector<std::string> kept;
  int unseen = 0, refusedByCorpus = 0, refusedByList = 0;
  for (size_t p = 0; p < phrases.size(); ++p) {
    const TPhrase& phrase = phrases[p];
    const TPhraseUse& use = uses[p];
    // Windows-1251, as the lists (tools/build-combinations.sh turns it into UTF-8).
    if (phrase.Refused) {
      ++refusedByList;
      std::printf("refused by the list: %s (%d for, %d against)\n", phrase.Text.c_str(),
                  use.Agreeing, use.Contradicting);
    } else if (use.Contradicting > 0) {
      ++refusedByCorpus;
      std::printf(
          "refused by the true text: %s (%d for, %d against; mark it \"/-\" with why): %s\n",
          phrase.Text.c_str(), use.Agreeing, use.Contradicting, use.Example.c_str());
    } else {
      unseen += use.Agreeing == 0;
      kept.push_back(phrase.Text);
    }
  }

  std::string bytes;
  if (!FormatCombiDat(text["--header"], kept, bytes, error)) return Fail(error);
  if (!zuv::dicbuild::WriteToolFile(files.Names["--output"], bytes))
    return Fail("cannot write " + files.Names["--output"]);

  // The program's own loader must take every phrase without a word.
  TLoadHost host;
  zuv::TCombiWordsDic loaded;
  std::string name = files.Names["--output"];
  zuv::ReadCombiDic(loaded, name, host);
  for (const std::string& message : host.Errors)
    std::printf("loader: %s\n", message.c_str());
  if (!host.Errors.empty() || loaded.Count() != static_cast<int>(kept.size()))
    return Fail("the written file does not load cleanly");

  std::printf(
      "phrases %zu: written %zu (of them not in the true text %d), refused by the list %d, "
      "refused by the true text %d\n",
      phrases.size(), kept.size(), unseen, refusedByList, refusedByCorpus);
  return 0;
}

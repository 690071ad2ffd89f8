// The combination dictionary builder: the phrase list's checks, the search of each phrase in
// a true text as the word window finds phrases, and the file the loader takes in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CombiDic.h"
#include "core/Letters.h"
#include "core/LineBreaks.h"
#include "tests/core/RecordingHost.h"
#include "tools/combibuild/CombiDatFile.h"
#include "tools/combibuild/PhraseCheck.h"
#include "tools/combibuild/PhraseList.h"

namespace zuv::combibuild {
namespace {

TEST(CombiBuild, ReadsKeptAndRefusedPhrases) {
  std::vector<TPhrase> phrases;
  std::string error;
  ASSERT_TRUE(ReadPhraseList("# comment\n\nвсё, что\n  о чём   # after о\nи всё/-  # и все знали\n",
                             3, phrases, error))
      << error;
  ASSERT_EQ(phrases.size(), 3u);
  EXPECT_EQ(phrases[0].Text, "всё, что");
  EXPECT_EQ(phrases[1].Text, "о чём");
  EXPECT_FALSE(phrases[1].Refused);
  EXPECT_EQ(phrases[2].Text, "и всё");
  EXPECT_TRUE(phrases[2].Refused);
  EXPECT_EQ(phrases[2].Reason, "и все знали");
  EXPECT_EQ(phrases[2].Line, 5);
}

TEST(CombiBuild, RefusesLinesThatMakeNoSoundCombination) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"всё\n", "line 1, \"всё\": a single word is no combination"},
      {", ;\n", "line 1, \", ;\": no word"},
      {"всё равно и так\n", "line 1, \"всё равно и так\": more than 3 words"},
      {"так что\n", "line 1, \"так что\": no word with е or ё: it would decide nothing"},
      {"всё  равно\n", "line 1, \"всё  равно\": blanks must be single spaces"},
      {"и всё/-\n", "line 1, \"и всё\": a refused phrase needs its reason after \"#\""},
      {"всё равно\nвсе равно  # the same key\n", "line 2, \"все равно\": listed twice"},
  };
  for (const auto& [text, message] : cases) {
    std::vector<TPhrase> phrases;
    std::string error;
    EXPECT_FALSE(ReadPhraseList(text, 3, phrases, error)) << text;
    EXPECT_EQ(error, message);
  }
}

// Each phrase is found where the word window finds it: with its separators, in capitals,
// "\0" for a number, and a line break after a word as one blank.
TEST(CombiBuild, FindsEachPhraseAsTheWordWindowDoes) {
  const std::vector<std::string> phrases = {"всё, что", "\\0 лет", ", чем",
                                            "о чём",    "и всё",   "тёмно-"};
  const std::string truth =
      "Это всё, что есть; ВСЁ, ЧТО есть, и все что есть.\r\n"
      "Прошло 25 лет и лет пять.\r\n"
      "Лучше, чем вчера. О чём-то\r\n"
      "думал о\r\n"
      "чём и все знали; и всё.\r\n"
      "всё,\r\n"
      "что тёмно-синий и темно.";
  const std::vector<TPhraseUse> uses = CheckPhrases(phrases, truth, 3);
  ASSERT_EQ(uses.size(), phrases.size());
  // Not «все что» (no comma), nor «всё,» ending its line: the line break adds no blank there.
  EXPECT_EQ(uses[0].Agreeing, 2);
  EXPECT_EQ(uses[0].Contradicting, 0);
  EXPECT_EQ(uses[1].Agreeing, 1);  // «25 лет», not «и лет»
  EXPECT_EQ(uses[2].Agreeing, 1);
  EXPECT_EQ(uses[3].Agreeing, 2);  // «О чём-то», and «о» / «чём» across a line break
  EXPECT_EQ(uses[4].Agreeing, 1);
  EXPECT_EQ(uses[4].Contradicting, 2);  // «и все что», «и все знали»
  EXPECT_EQ(uses[4].Example, "Это всё, что есть; ВСЁ, ЧТО есть, и все что есть.");
  EXPECT_EQ(uses[5].Agreeing, 1);  // not «темно.»: the separator is no hyphen
}

TEST(CombiBuild, WritesTheHeaderAndThePhrasesInTheLoadersOrder) {
  std::string bytes, error;
  ASSERT_TRUE(FormatCombiDat("# header\n#\n", {"о чём", "всё-таки", "\\0 лет", ", чем", "Тер-"},
                             bytes, error))
      << error;
  EXPECT_EQ(bytes, "# header\r\n#\r\n, чем\r\n\\0 лет\r\nвсё-таки\r\nо чём\r\nТер-\r\n");
  TCombiWordsDic dic;
  TRecordingHost host;
  ForEachLine(bytes, [&](std::string_view line) {
    if (!IsCommentLine(line)) AddCombiEntry(dic, line, host);
  });
  EXPECT_EQ(host.Errors, std::vector<std::string>{});
  EXPECT_EQ(dic.Count(), 5);

  EXPECT_FALSE(FormatCombiDat("# header\nвсё\n", {"о чём"}, bytes, error));
  EXPECT_EQ(error, "header line is not a comment: всё");
}

}  // namespace
}  // namespace zuv::combibuild

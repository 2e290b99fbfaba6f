// The save file's scramble, checked against a known key.
#include <gtest/gtest.h>

#include "core/scramble.h"
#include "platform/random.h"

namespace {

using game::ScrambleKey;

// Checks the scramble from single characters up to whole texts: each position is shifted around
// the ring of 95 printable codes, then random characters are appended, which unscrambling drops.
// Tests with exact expected output use this small key, whose last number is the count of appended
// characters; the round trips use the game's own key.
const ScrambleKey kKnown{1, 2, 3, 4, 3};

TEST(Scramble, ShiftCharWrapsAroundThePrintableRing) {
  struct Case { char in; int s; bool forward; char out; };
  // The ring runs from code 32 to 126. 'A' is place 33, so 94 forward gives 127, less 95 is 32,
  // which is '@'; 62 back gives -29, plus 95 is 66, which is 'b'.
  const Case cases[] = {
      {'A', 1, true, 'B'},   {'~', 1, true, ' '},  {' ', 1, false, '~'}, {'A', 94, true, '@'},
      {'A', 0, true, 'A'},   {'A', 95 - 33, false, 'b'}, {'}', 5, true, '#'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::shiftChar(c.in, c.s, c.forward), c.out) << c.in << " by " << c.s << (c.forward ? " fwd" : " back");
}

TEST(Scramble, PositionsUseS2S3S4S1AndPadWithPrintables) {
  pv::Random rng;
  std::string out = game::scrambleText("AAAAAA", kKnown, rng);
  ASSERT_EQ(out.size(), 6u + 3u);
  // The shifts run 2, 3, 4, 1 and start over, so the fifth A becomes C again.
  EXPECT_EQ(out.substr(0, 6), "CDEBCD");
  for (char c : out.substr(6)) EXPECT_TRUE(c >= 32 && c <= 126);
  EXPECT_EQ(game::unscrambleText(out, kKnown), "AAAAAA");
}

TEST(Scramble, RoundTripAndPaddingDiffers) {
  pv::Random rng;
  const std::string text = R"({"player.totalcash":500,"resto":[{"name":"burger"}],"x":"~ !\"\\"})";
  std::string a = game::scrambleText(text, game::scrambleKey, rng);
  std::string b = game::scrambleText(text, game::scrambleKey, rng);
  EXPECT_NE(a, b);  // the appended characters are random
  EXPECT_EQ(game::unscrambleText(a, game::scrambleKey), text);
  EXPECT_EQ(game::unscrambleText(b, game::scrambleKey), text);
}

TEST(Scramble, ShortInputsUnscrambleToNothing) {
  for (std::string s : {std::string(), std::string("a"), std::string("abc")})
    EXPECT_EQ(game::unscrambleText(s, kKnown), "") << s.size();
  // Three of the four characters are padding; the one left, C, goes back by 2.
  EXPECT_EQ(game::unscrambleText("Cabc", kKnown), "A");
}

TEST(Scramble, AlteringOneCharacterChangesOnlyThatPosition) {
  pv::Random rng;
  const std::string text = R"({"a":12345,"b":"text"})";
  std::string file = game::scrambleText(text, game::scrambleKey, rng);
  // A padding character: nothing changes.
  std::string padded = file;
  padded[file.size() - 1] = padded[file.size() - 1] == 'x' ? 'y' : 'x';
  EXPECT_EQ(game::unscrambleText(padded, game::scrambleKey), text);
  // An earlier character: only the same position of the text changes.
  std::string altered = file;
  altered[7] = game::shiftChar(altered[7], 1, true);
  std::string back = game::unscrambleText(altered, game::scrambleKey);
  ASSERT_EQ(back.size(), text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 7) EXPECT_NE(back[i], text[i]);
    else EXPECT_EQ(back[i], text[i]) << i;
  }
}

}  // namespace

/*
 * Checks the small HTML reader: parseHtmlSubset cuts markup into runs of text with their style,
 * and plainText joins the runs again without it.
 */
#include <gtest/gtest.h>

#include "runtime/display.h"

namespace {

using runtime::parseHtmlSubset;
using runtime::plainText;

TEST(HtmlTextTest, PlainTextIsTheTextWithoutMarkup) {
  struct Case {
    const char* html;
    const char* plain;
  };
  // Paragraphs are parted by a newline with none after the last. Markup or an entity that is not
  // closed stays as text: in "&&amp;&amp" just the middle one is decoded. The number 1575 is
  // U+0627, the two UTF-8 bytes D8 A7.
  const Case cases[] = {
      {"http://example.com/app", "http://example.com/app"},
      {"<p><b>Play</b> <i>now</i></p>", "Play now"},
      {"<font color=\"#FF0000\">red</font><br>next", "red\nnext"},
      {"<a href=\"http://x.example\">http://x.example</a>", "http://x.example"},
      {"<p>one</p><p>two</p>", "one\ntwo"},
      {"fish &amp; chips &lt;3 &#1575;", "fish & chips <3 \xD8\xA7"},
      {"<script>alert(1)</script>", "alert(1)"},
      {"unclosed <b", "unclosed <b"},
      {"&&amp;&amp", "&&&amp"},
      {"& far away;", "& far away;"},
      {"&#1575 and later; &amp;", "&#1575 and later; &"},
  };
  for (const Case& c : cases) EXPECT_EQ(plainText(parseHtmlSubset(c.html)), c.plain) << c.html;
}

TEST(HtmlTextTest, RunsCarryBoldItalicColourAndLink) {
  auto runs = parseHtmlSubset(
      "<b>A<i>B</i></b><font color='#00ff00'>C</font><a href=\"http://l.example\">D</a>");
  // A run ends where the style changes: A is bold, B bold and italic, C coloured and D linked.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_TRUE(runs[0].bold);
  EXPECT_FALSE(runs[0].italic);
  EXPECT_TRUE(runs[1].bold && runs[1].italic);
  EXPECT_EQ(runs[2].color, 0x00FF00u);
  EXPECT_FALSE(runs[2].bold);
  EXPECT_EQ(runs[3].link, "http://l.example");
}

}  // namespace

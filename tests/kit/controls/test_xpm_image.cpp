// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// An embedded XPM source read into an image: as Qt's own reader reads it, or no image at all
// when the source is cut short (QImage would read past its strings).

#include "CaseName.h"
#include "XpmImage.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageReader>
#include <fstream>
#include <sstream>
#include <string>

namespace {
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

QImage ReadByQt(const std::string& source) {
  QBuffer buffer;
  buffer.setData(QByteArray::fromStdString(source));
  QImageReader reader(&buffer, "xpm");
  return reader.read();
}

// An XPM file begins with its comment; Qt's reader takes nothing else.
const std::string kSmall =
    "/* XPM */\nstatic const char* small[] = {\n/* columns rows colours chars */\n\"2 2 2 1\",\n"
    "\". c #FF0000\",\n\"# c None\",\n/* pixels */\n\".#\",\n\"#.\"};\n";

struct ReadCase {
  std::string what;
  std::string source;
};

class XpmReads : public testing::TestWithParam<ReadCase> {};

TEST_P(XpmReads, AsQtReadsIt) {
  const QImage expected = ReadByQt(GetParam().source);
  ASSERT_FALSE(expected.isNull());
  const QImage image = kit::qt::XpmImage(GetParam().source);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, XpmReads,
    testing::Values(ReadCase{"the program's icon", FileText(SHEETS_SOURCE_DIR "/resources/mainicon.xpm")},
                    ReadCase{"two colours, one of them none", kSmall},
                    ReadCase{"a header with a hot spot",
                             "/* XPM */ static char* x[] = {\"1 1 1 1 0 0\", \"a c #00FF00\", \"a\"};"}),
    CaseName());

class XpmRefused : public testing::TestWithParam<ReadCase> {};

TEST_P(XpmRefused, GetsNoImage) { EXPECT_TRUE(kit::qt::XpmImage(GetParam().source).isNull()); }

INSTANTIATE_TEST_SUITE_P(
    Sources, XpmRefused,
    // Qt's reader takes a quoted text in a comment for a string too, and then refuses the header.
    testing::Values(ReadCase{"a quote in a comment", "/* XPM */\n/* \"a quote\" */" + kSmall.substr(10)},
                    ReadCase{"cut short after a colour",
                             FileText(SHEETS_SOURCE_DIR "/tests/app/corrupt_icon.xpm")},
                    ReadCase{"a row missing", "{\"2 2 1 1\", \"a c #00FF00\", \"aa\"}"},
                    ReadCase{"a row short", "{\"2 2 1 1\", \"a c #00FF00\", \"aa\", \"a\"}"},
                    ReadCase{"colours missing", "{\"1 1 3 1\", \"a c #00FF00\", \"a\"}"},
                    ReadCase{"a header not of numbers", "{\"two 2 1 1\", \"a c #00FF00\", \"aa\", \"aa\"}"},
                    ReadCase{"a height past an int", "{\"1 99999999999 1 1\", \"a c #00FF00\", \"a\"}"},
                    ReadCase{"a string never closed", "{\"1 1 1 1\", \"a c #00FF00\", \"a"},
                    ReadCase{"no strings", "/* XPM */"}, ReadCase{"empty", ""}),
    CaseName());
}  // namespace

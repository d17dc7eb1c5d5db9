#include "base/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

// Each case holds in both directions: the text becomes the units and the units give the text
// back, byte for byte.
TEST(Utf16Test, TextAndUnitsConvertLosslessly) {
    struct Case {
        const char* rule;
        std::string text;
        std::u16string units;
    };
    const Case cases[] = {
        {"empty", "", u""},
        {"ASCII", "Tessaly 4.0", u"Tessaly 4.0"},
        {"two, three and four bytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8E\xB5",
         u"\u00e9\u4e2d\U0001F3B5"},
        {"lone high surrogate as its three bytes", "a\xED\xA0\x80z", u"a\xD800z"},
        {"lone low surrogate as its three bytes", "\xED\xB0\x80", u"\xDC00"},
        {"low before high stays two units", "\xED\xB0\x80\xED\xA0\x80", u"\xDC00\xD800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(Utf16FromUtf8(c.text), c.units);
        EXPECT_EQ(Utf8FromUtf16(c.units), c.text);
    }
}

// Bytes that are no UTF-8 stand for the units of their own value, as Latin-1 text would, and
// never stop the conversion of what follows.
TEST(Utf16Test, BytesThatAreNoUtf8BecomeTheirOwnUnits) {
    struct Case {
        const char* rule;
        std::string text;
        std::u16string units;
    };
    const Case cases[] = {
        {"Latin-1 letter", "J\xF6rg", u"J\u00f6rg"},
        {"lone continuation byte", "\x80x", u"\u0080x"},
        {"sequence cut short at the end", "ab\xE4\xB8", u"ab\u00e4\u00b8"},
        {"sequence broken by ASCII", "\xE4z\xAD", u"\u00e4z\u00ad"},
        {"overlong slash", "\xC0\xAF", u"\u00c0\u00af"},
        {"overlong three-byte form", "\xE0\x80\xAF", u"\u00e0\u0080\u00af"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\u00f4\u0090\u0080\u0080"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(Utf16FromUtf8(c.text), c.units);
    }
}

}  // namespace
}  // namespace tessaly

#include "config/profile_line.h"

#include <algorithm>

namespace tessaly {

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\v';
}

char16_t FoldCase(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

}  // namespace

std::u16string_view TrimProfileBlanks(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view TrimTrailingSpaces(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::string_view TrimSpaces(std::string_view text) {
    text = TrimTrailingSpaces(text);
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

ProfileLineParts ParseProfileLine(std::u16string_view line) {
    line = TrimProfileBlanks(line);
    if (line.empty()) {
        return {ProfileLineKind::Blank, {}, {}};
    }
    if (line.front() == u';') {
        return {ProfileLineKind::Comment, {}, {}};
    }
    if (line.front() == u'[') {
        const std::u16string_view inside = line.substr(1);
        return {
            ProfileLineKind::Section, TrimProfileBlanks(inside.substr(0, inside.find(u']'))), {}};
    }
    const std::size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos) {
        return {ProfileLineKind::Text, {}, {}};
    }
    return {ProfileLineKind::Key, TrimProfileBlanks(line.substr(0, equals)),
            TrimProfileBlanks(line.substr(equals + 1))};
}

std::u16string_view StripOuterQuotes(std::u16string_view value) {
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\'')) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool ProfileNamesEqual(std::u16string_view a, std::u16string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
}

}  // namespace tessaly

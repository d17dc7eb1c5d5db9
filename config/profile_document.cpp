#include "config/profile_document.h"

#include <utility>

#include "config/profile_line.h"

namespace tessaly {

namespace {

// The platform ends every line it writes with CR LF.
constexpr std::u16string_view kNewLineEnding = u"\r\n";

}  // namespace

ProfileDocument ProfileDocument::Parse(std::string_view bytes) {
    const ProfileUnits text = DecodeProfileBytes(bytes);
    ProfileDocument document;
    document.encoding_ = text.encoding;
    const std::u16string_view units = text.units;
    std::size_t start = 0;
    while (start < units.size()) {
        const std::size_t end = units.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos) {
            document.lines_.push_back({std::u16string(units.substr(start)), {}});
            break;
        }
        const bool crlf = units[end] == u'\r' && end + 1 < units.size() && units[end + 1] == u'\n';
        const std::size_t next = end + (crlf ? 2 : 1);
        document.lines_.push_back({std::u16string(units.substr(start, end - start)),
                                   std::u16string(units.substr(end, next - end))});
        start = next;
    }
    return document;
}

std::string ProfileDocument::Serialize() const {
    ProfileUnits text{encoding_, {}};
    for (const Line& line : lines_) {
        text.units += line.text;
        text.units += line.ending;
    }
    return EncodeProfileUnits(text);
}

std::optional<ProfileDocument::SectionSpan> ProfileDocument::FindSection(
    std::u16string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const ProfileLineParts parts = ParseProfileLine(lines_[i].text);
        if (parts.kind != ProfileLineKind::Section || !ProfileNamesEqual(parts.name, name)) {
            continue;
        }
        SectionSpan span{i, i + 1};
        while (span.end < lines_.size() &&
               ParseProfileLine(lines_[span.end].text).kind != ProfileLineKind::Section) {
            ++span.end;
        }
        return span;
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileDocument::FindKey(const SectionSpan& span,
                                                    std::u16string_view name) const {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const ProfileLineParts parts = ParseProfileLine(lines_[i].text);
        if (parts.kind == ProfileLineKind::Key && ProfileNamesEqual(parts.name, name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ProfileDocument::FindValue(std::string_view section,
                                                      std::string_view key) const {
    const std::optional<SectionSpan> span =
        FindSection(ToProfileUnits(TrimSpaces(section), encoding_));
    if (!span) {
        return std::nullopt;
    }
    const std::optional<std::size_t> line =
        FindKey(*span, ToProfileUnits(TrimSpaces(key), encoding_));
    if (!line) {
        return std::nullopt;
    }
    return FromProfileUnits(StripOuterQuotes(ParseProfileLine(lines_[*line].text).value),
                            encoding_);
}

void ProfileDocument::InsertLine(std::size_t index, std::u16string text) {
    // The line before the new one may be a last line without a line end.
    if (index > 0 && lines_[index - 1].ending.empty()) {
        lines_[index - 1].ending = kNewLineEnding;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index),
                  Line{std::move(text), std::u16string(kNewLineEnding)});
}

void ProfileDocument::SetValue(std::string_view section, std::string_view key,
                               std::string_view value) {
    const std::u16string sectionName = ToProfileUnits(TrimSpaces(section), encoding_);
    const std::u16string keyName = ToProfileUnits(TrimSpaces(key), encoding_);
    const std::u16string wideValue = ToProfileUnits(value, encoding_);

    const std::optional<SectionSpan> span = FindSection(sectionName);
    if (!span) {
        InsertLine(lines_.size(), u"[" + sectionName + u"]");
        InsertLine(lines_.size(), keyName + u"=" + wideValue);
        return;
    }
    if (const std::optional<std::size_t> line = FindKey(*span, keyName)) {
        const std::u16string storedName(ParseProfileLine(lines_[*line].text).name);
        lines_[*line].text = storedName + u"=" + wideValue;
        return;
    }
    // After the last key, so blank lines and comments that close the section stay below it.
    std::size_t after = span->header;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        if (ParseProfileLine(lines_[i].text).kind == ProfileLineKind::Key) {
            after = i;
        }
    }
    InsertLine(after + 1, keyName + u"=" + wideValue);
}

}  // namespace tessaly

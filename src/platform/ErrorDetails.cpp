#include "platform/ErrorDetails.h"

#include "platform/Translation.h"

#include <optional>
#include <string_view>

namespace rnx10::detail {

namespace {

constexpr const char *kTexts[] = {kNoDisplayVariables, kNoDisplayThroughPlatform, kNoX11Display, kNoWaylandDisplay};

// The value of part when it is text with some value for %1 (or text itself, without one).
std::optional<std::string> valueIn(std::string_view part, std::string_view text)
{
    const std::size_t at = text.find("%1");
    if (at == std::string_view::npos)
        return part == text ? std::optional<std::string>(std::string()) : std::nullopt;
    const std::string_view before = text.substr(0, at), after = text.substr(at + 2);
    if (part.size() < before.size() + after.size() || !part.starts_with(before) || !part.ends_with(after))
        return std::nullopt;
    return std::string(part.substr(before.size(), part.size() - before.size() - after.size()));
}

// One part in the user's language; a trailing note is a part of its own.
std::string shownPart(std::string_view part)
{
    for (const char *text : kTexts)
        if (const auto value = valueIn(part, text))
            return fillIn(tx("ErrorDetail", text), {*value});
    const std::string_view note = kNoWaylandPlatform;
    if (part.size() > note.size() + 1 && part.ends_with(note) && part[part.size() - note.size() - 1] == ' ') {
        const std::string_view head = part.substr(0, part.size() - note.size() - 1);
        const std::string shownHead = shownPart(head);
        if (shownHead != head)
            return shownHead + " " + tx("ErrorDetail", kNoWaylandPlatform);
    }
    return std::string(part);
}

} // namespace

std::string english(const char *text, const std::string &value) { return fillIn(text, {value}); }

std::string shown(const std::string &detail)
{
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = detail.find("; ", start);
        result += shownPart(std::string_view(detail).substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return result;
        result += "; ";
        start = end + 2;
    }
}

} // namespace rnx10::detail

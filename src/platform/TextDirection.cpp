#include "platform/TextDirection.h"

#include <atomic>

namespace rnx10 {

namespace {

std::atomic<bool> g_rightToLeft{false};

// U+2066 and U+2069 in UTF-8.
constexpr char kIsolateStart[] = "\xE2\x81\xA6";
constexpr char kIsolateEnd[] = "\xE2\x81\xA9";

} // namespace

bool rightToLeftWindows() { return g_rightToLeft.load(std::memory_order_relaxed); }

void setRightToLeftWindows(bool rightToLeft) { g_rightToLeft.store(rightToLeft, std::memory_order_relaxed); }

std::string leftToRightRun(const std::string &text)
{
    if (!rightToLeftWindows())
        return text;
    return kIsolateStart + text + kIsolateEnd;
}

QString leftToRightRun(const QString &text)
{
    if (!rightToLeftWindows())
        return text;
    return QChar(0x2066) + text + QChar(0x2069);
}

QString rightToLeftLine(const QString &text)
{
    if (!rightToLeftWindows())
        return text;
    return QChar(0x200F) + text;
}

} // namespace rnx10

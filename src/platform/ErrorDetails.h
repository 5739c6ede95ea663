// Details of errors the component raises in English (callers compare descriptions) that a person
// reads in their own language: each is a fixed text with at most one quoted value.
#pragma once

#include <QtGlobal>

#include <string>

namespace rnx10::detail {

inline constexpr const char *kNoDisplayVariables =
    QT_TRANSLATE_NOOP("ErrorDetail", "DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are not set");
inline constexpr const char *kNoDisplayThroughPlatform =
    QT_TRANSLATE_NOOP("ErrorDetail", "QT_QPA_PLATFORM is \"%1\" and no display can be reached through it");
inline constexpr const char *kNoX11Display = QT_TRANSLATE_NOOP("ErrorDetail", "cannot connect to the X display \"%1\"");
inline constexpr const char *kNoWaylandDisplay =
    QT_TRANSLATE_NOOP("ErrorDetail", "cannot connect to the Wayland display \"%1\"");
inline constexpr const char *kNoWaylandPlatform = QT_TRANSLATE_NOOP("ErrorDetail", "(Qt's Wayland platform is not installed)");

// The English detail: text with value in place of %1.
std::string english(const char *text, const std::string &value = {});

// detail in the user's language where it is made of the texts above (joined by "; ", each
// perhaps followed by " " and the Wayland note); as it is otherwise.
std::string shown(const std::string &detail);

} // namespace rnx10::detail

#pragma once
#include "platform/Hooks.h"

#include <functional>

// What the preview position control needs of the preview window that hosts it.
// The window fills these; empty entries do nothing (no pictures, Scrub Mode off).
namespace PreviewHooks {
inline std::function<void()> PreviewUpdate;  // WindowPreview.PreviewUpdate: remake both thumbnails
inline std::function<bool()> scrubMode;      // WindowPreview.CheckBoxRealTime ("Scrub Mode") ticked

Hooks::Table table();
} // namespace PreviewHooks

#pragma once
#include <QtGlobal>

#include <functional>

// The page loaders the settings row routing runs, by page. The loaders fill
// these at start-up; an empty slot loads nothing and the page shows what it had.
namespace PageLoaderSlots {

// (item, record index): the index of the stream, subtitle or filter the page
// edits; the one-record pages ignore it.
using Loader = std::function<bool(qint64 item, qint64 index)>;
inline Loader general, advanced, metadata, chapters, video, audio, softSubtitle, hardSubtitle, filter;
// Turns the window to a filter row's page at its height and titles it.
inline std::function<void(qint64 row)> showWindowFilter;

} // namespace PageLoaderSlots

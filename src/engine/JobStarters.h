#pragma once
#include <QtGlobal>

#include <functional>

// The job starters' entry points that other folders call. The job starters
// install them at start-up; an empty entry starts nothing.
namespace EncodeFunctions {

// Queues batch item `index` for a normal conversion: builds its command lines,
// sets status 1 (unless the user cancels in the command-line editor) and arms
// the dispatch timer.
inline std::function<void(qint64 index)> startEncoding;

} // namespace EncodeFunctions

#pragma once
#include <QString>

namespace Executable {

// True when the file is an ELF program that loads shared libraries (it names a
// program interpreter): a copy of it breaks when the system's libraries change.
bool isDynamicallyLinked(const QString &path);

// The system's ffmpeg found on PATH; empty when there is none.
QString systemFFmpeg();

} // namespace Executable

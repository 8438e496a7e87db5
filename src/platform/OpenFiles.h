#pragma once
#include <QString>

// Whether a process of this user that can be inspected (through /proc) holds
// the file open for writing. Writers on other machines are not seen.
bool openForWritingByAnyProcess(const QString &path);

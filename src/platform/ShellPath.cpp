#include "platform/ShellPath.h"

// Placeholder until the command splitter lands with it.
QString shellPath(const QString &text) { return text; }

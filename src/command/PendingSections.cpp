#include "command/EncodeFunctions.h"

// Sections whose compilers are not part of the program yet: they add nothing.
namespace EncodeFunctions {
QString SplitAudioChannelsCommandline(qint64, const FileRef &) { return {}; }
} // namespace EncodeFunctions

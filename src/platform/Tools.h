#pragma once
#include <QString>

// Absolute path of a helper tool ("mediainfo", "atools", "isotool"): the
// executable's own folder first, then PATH under the Debian names (atools is
// dvdauthor; isotool is genisoimage, else mkisofs). Empty when not found.
QString findTool(const QString &name);

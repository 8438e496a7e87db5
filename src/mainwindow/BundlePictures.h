#pragma once
#include <QImage>
#include <QString>

// Pictures of the application's resources by file name ("time_play_84.png"), read
// on first use and kept for the life of the program. A picture the resources do not
// hold is drawn once in code at the size its users expect.
namespace BundlePictures {
QImage get(const QString &fileName);
}

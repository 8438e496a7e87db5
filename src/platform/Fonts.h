#pragma once
#include <QStringList>

// Where this system keeps its fonts, as fontconfig knows them.
namespace Fonts {

// The font folders to hand to a private fontconfig setup: /usr/share/fonts and
// ~/.local/share/fonts always, /usr/local/share/fonts and ~/.fonts when they
// exist, and the folders of any font fc-list reports outside those. Absolute
// paths, no folder inside another; looked up once per run.
QStringList systemFontFolders();

// The file of a font by its name ("Arial", "tahoma"): a "<name>.ttf" in the
// font folders (letter case ignored), else what `fc-match -f %{file} <name>`
// names (with a time-out). Answers are kept for the run; empty when neither
// finds a file.
QString fontFile(const QString &name);

} // namespace Fonts

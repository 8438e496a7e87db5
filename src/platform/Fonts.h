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
// finds a file, and for a name holding a path separator ("../x").
QString fontFile(const QString &name);

// The TrueType fonts under the folders: every "*.ttf" file (extension in any
// letter case), subfolders included, as its name without the extension;
// sorted, each name once. The font menu of the Draw Text page.
QStringList trueTypeFonts(const QStringList &folders);
QStringList trueTypeFonts();  // under systemFontFolders()

} // namespace Fonts

#pragma once
#include <QString>

// The private fontconfig setup ffmpeg's subtitle renderer reads while it burns
// subtitles into the picture. Jobs run ffmpeg with FONTCONFIG_PATH set to
// fontConfigFolder().
namespace EncodeFunctions {

// "fontconfig" in the application's temporary folder; empty when there is no
// temporary folder.
QString fontConfigFolder();

// The whole text of "fonts.conf": every line ends with a carriage return.
QString fontsConfText();

// Makes the folder and writes "fonts.conf" when the file is missing. An
// existing file is left exactly as it is; failures are silent.
void writeFontsConfFile();

} // namespace EncodeFunctions

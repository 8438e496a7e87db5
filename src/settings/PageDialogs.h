#pragma once
#include <QColor>
#include <QString>

#include <functional>

class QWidget;

// The dialogs the Audio, Subtitle and Metadata pages open. Tests answer
// through the hooks; unset, the desktop's own dialog asks.
namespace SettingsHandlers {

// (title, name filter such as "Subtitles (*.ass *.srt)") -> the chosen path, empty when cancelled.
inline std::function<QString(const QString &title, const QString &filter)> openFileQuestion;
// Starts in the Documents folder.
QString chooseOpenFile(QWidget *parent, const QString &title, const QString &filter);

// (prompt, preselected colour) -> the colour picked; invalid when cancelled.
inline std::function<QColor(const QString &prompt, const QColor &initial)> colourQuestion;
QColor chooseColour(QWidget *parent, const QString &prompt, const QColor &initial);

} // namespace SettingsHandlers

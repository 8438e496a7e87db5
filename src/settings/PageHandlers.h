#pragma once
#include <QString>

#include <functional>

class QWidget;

// What the General and Video page handlers ask of the user, and the Video
// page's bitrate proposal. Tests answer the question through the hook.
namespace SettingsHandlers {

// "2 pass encoding does not work when Constant Rate Factor is enabled."
// true: the action button ("Disable CRF and use 2 pass encoding"); false: Cancel.
// Unset, a window-modal warning box asks.
inline std::function<bool(int passes)> passCountQuestion;
bool askPassCount(int passes, QWidget *parent);

// The AAC encoder popup's refusal of a library the ffmpeg build lacks: the
// message, once the user has dismissed it. Unset, a modal box shows it.
inline std::function<void(const QString &message)> aacRefusalNotice;

// "Same as original": the leading number of a size text such as "1.5 GB",
// converted to megabytes by its unit (1024-based, as the batch list shows it).
double sizeTextInMegabytes(const QString &sizeText);

// Height for a typed width by the aspect-ratio row (2 to 11); empty for rows
// that derive none. Row 2 ("1:1") copies the width text as it stands.
QString heightForWidth(const QString &widthText, int aspectRow);

} // namespace SettingsHandlers

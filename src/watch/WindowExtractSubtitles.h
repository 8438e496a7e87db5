#pragma once
#include <QDialog>

#include <functional>

class PopupMenuAdv;
class QLabel;
class QProcess;
class QProgressBar;
class QPushButton;

// The subtitle extraction sheet: one subtitle stream of the selected item
// written to a file of the chosen format by one ffmpeg run. One instance,
// created hidden on first use, destroyed when closed.
class WindowExtractSubtitles : public QDialog
{
    Q_OBJECT
public:
    static WindowExtractSubtitles *instance();
    static bool exists();

    // The toolbar button: fills the sheet from the selected item and shows it
    // on the main window, or tells why not.
    static void toolbarClick();

    PopupMenuAdv *ListSubtitlesStreams = nullptr;
    PopupMenuAdv *ExtractToFormat = nullptr;
    QPushButton *PushButton1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    void ExtractToFormat_Change(int row);
    void PushButton1_Action();
    void PushButton2_Action();

    // The save dialog: the suggested path in, the chosen path out (empty:
    // cancelled). Tests answer it.
    static inline std::function<QString(const QString &suggested)> chooseTarget;
    // Messages of the sheet and the button; tests record them.
    static inline std::function<void(const QString &text)> showMessage;

    static QString failureText();

    // The format rows: encoder, extra options, extension.
    struct Format {
        const char *caption, *encoder, *container, *extension;
    };
    static const Format kFormats[4];

private:
    WindowExtractSubtitles();
    void finish(const QString &target, bool ok);
    QProcess *m_run = nullptr;
};
